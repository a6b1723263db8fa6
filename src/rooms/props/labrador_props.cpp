/*
 * Plays two balls and a bone. The first ball runs as a chain in which the end of one tween starts
 * the next, up to HideChildItem, while the bone and the small ball fly by Throw and end on a
 * MoveTime timer.
 */
#include "rooms/props/labrador_props.h"

namespace chirpo {

void MoveBallController::StartMove() {
    Node& ball = *ChildItem;
    ball.SetActive(true);
    Place(ball, StartPosition);
    Tween::Path(ball, Path1, 1.4f, kCurved).Then([this] { Bounce(); });
}

void MoveBallController::Bounce() {
    Node& ball = *ChildItem;
    const Vec3 at = ball.Position();
    Linear(Tween::Move(ball, at + Vec3(0, 1.5f, 0), 0.35f)).Then([this, at] {
        Node& ball = *ChildItem;
        // Falling, it gathers speed, and rising it slows.
        Tween::Move(ball, at, 0.35f).With(Ease::InQuad).Loop(6).Then([this, at] {
            Node& ball = *ChildItem;
            // The six legs leave the ball at the top of its bounce, 1.5 above the landing point,
            // so this target, 6.5 above it, is 5 higher still.
            const Vec3 up = at + Vec3(0, 1.5f + 5, 0);
            Linear(Tween::Move(ball, up, 0.5f)).Then([this, up] {
                // 3.85 is a fixed height, not an offset from the landing point.
                Linear(Tween::Move(*ChildItem, {up.x, 3.85f, up.z}, 0.5f)).Delay(0.5f).Then([this] { Exit(); });
            });
        });
    });
}

void MoveBallController::Exit() {
    Tween::Path(*ChildItem, PathExit, 0.5f, kCurved).Then([this] { HideChildItem(); });
}

void MoveBallController::HideChildItem() {
    if (ChildItem) {
        Place(*ChildItem, StartPosition);
        ChildItem->SetActive(false);
    }
    IsMove = false;
}

void MoveBone::StartMove() {
    ChildItem->SetLocalRotation(FromEuler({}));
    Throw(StartPosition, Path1, 0.8f, 0.5f, true, HandBone);
    Tween::Spin(*ChildItem, RotationSet, 0.4f);
}

void MoveBone::StartTimers() { After("HideChildItem", MoveTime, &MoveBone::HideChildItem); }

void MoveBone::HideChildItem() {
    // Once the bone has landed, ChildItem is already hidden and only HandBone is left to put away;
    // before that, Place stops the flight.
    if (Shown(ChildItem)) {
        Place(*ChildItem, StartPosition);
        ChildItem->SetActive(false);
    }
    Show(HandBone, false);
    IsMove = false;
}

void MoveSmallBallControl::StartMove() { Linear(Throw(StartPosition, Path1, 3, 0.5f, false, HandBall)); }

void MoveSmallBallControl::StartTimers() { After("HideChildItem", MoveTime, &MoveSmallBallControl::HideChildItem); }

void MoveSmallBallControl::HideChildItem() { EndThrow(HandBall); }

} // namespace chirpo
