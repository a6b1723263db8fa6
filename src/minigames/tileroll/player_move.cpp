/*
 * Turns touches into swipes, and swipes into quarter-turn rolls of a block that paints the floor.
 * `SwipeController` raises flags for a frame; `PlayerMove::OnFrame` looks for walls, paints, then
 * hands a swipe to `Swiped`, which starts `Rolling`. Rays start from probes set about the body,
 * and `Rolling` moves these once the body has settled. `roll_Right_Left` means lying along z,
 * `roll_Up_Down` lying along x, neither means standing, so flags and probes have to change
 * together.
 */
#include "minigames/tileroll/player_move.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "minigames/tileroll/game_controller.h"

namespace chirpo::Tileroll {
namespace {

constexpr float kLift = 0.3f, kInset = 0.1f;
constexpr float kStandingRay = 2.5f, kLyingRay = 1;

// Height comes from the offset alone, since the body's centre is 2 up when standing but 1 when
// lying.
void Put(Node& probe, Vec3 p, Vec3 offset) { probe.SetPosition({p.x + offset.x, offset.y, p.z + offset.z}); }

/// Where a roll lands, to the half unit, and square to the axes, so that no error gathers over many rolls.
void Settle(Node& body) {
    const Vec3 at = body.Position();
    body.SetPosition(glm::round(at * 2.f) / 2.f);
    const Vec3 turn = body.Euler();
    body.SetEuler(glm::round(turn / 90.f) * 90.f);
}

} // namespace

// Swipes.

void SwipeController::OnFrame() {
    tap = doubleTap = swipeLeft = swipeRight = swipeUp = swipeDown = false;
    const std::vector<Touch> touches = Input::Touches();
    if (!touches.empty()) {
        const Touch& touch = touches[0];
        if (touch.phase == Touch::Began) {
            tap = true;
            startTouch = touch.position;
            const float now = Time::Unscaled();
            doubleTap = now - lastTap < doubleTapDelta;
            Log::Debug("tap interval {}", now - lastTap);
            lastTap = now;
        } else if (touch.phase == Touch::Ended) {
            Reset();
        }
    }
    swipeDelta = {};
    // A zero `startTouch` means that no swipe is being followed. `Reset` zeroes it after a swipe,
    // so one touch gives one swipe however far it goes on.
    if (startTouch != Vec2() && !touches.empty()) swipeDelta = touches[0].position - startTouch;
    // With a dead zone of 100, (80, 70) passes, as 6400 + 4900 is over 10000, and goes right; (60,
    // 80) makes exactly 10000 and doesn't pass.
    if (glm::dot(swipeDelta, swipeDelta) <= sqrDeadZone) return;
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) (swipeDelta.x < 0 ? swipeLeft : swipeRight) = true;
    else (swipeDelta.y < 0 ? swipeDown : swipeUp) = true;
    Reset();
}

// The block.

void PlayerMove::OnStart() {
    if (!materials.empty()) colour = Random.Pick(materials);
    ColourChosen.Raise(colour);
    if (!ad) ad = Self().Get<SoundSource>();
    distane = kStandingRay;
    PlaceStanding();
    if (Banner) Banner(true);
}

void PlayerMove::OnDestroy() {
    if (Banner) Banner(false);
}

void PlayerMove::PlaceStanding() {
    const Vec3 p = player->Position();
    distane = kStandingRay;
    Put(*up, p, {0, 0, 1});
    Put(*down, p, {0, 0, -1});
    Put(*left, p, {-1, 0, 0});
    Put(*right, p, {1, 0, 0});
    Put(*vertical, p, {0, 1, 0});
}

void PlayerMove::PlaceAlongZ() {
    const Vec3 p = player->Position();
    distane = kLyingRay;
    Put(*up, p, {0, 0, 2});
    Put(*down, p, {0, 0, -2});
    Put(*left, p, {-1, 0, 0});
    Put(*right, p, {1, 0, 0});
    Put(*leftup, p, {-1, 0, 1});
    Put(*rightup, p, {1, 0, 1});
    Put(*leftdown, p, {-1, 0, -1});
    Put(*rightdown, p, {1, 0, -1});
    Put(*rightleft_DOWN, p, {0, 0.5f, -1});
    Put(*rightleft_UP, p, {0, 0.5f, 1});
}

void PlayerMove::PlaceAlongX() {
    const Vec3 p = player->Position();
    distane = kLyingRay;
    Put(*up, p, {0, 0, 1});
    Put(*down, p, {0, 0, -1});
    Put(*left, p, {-2, 0, 0});
    Put(*right, p, {2, 0, 0});
    Put(*forwardleft, p, {-1, 0, 1});
    Put(*forwardright, p, {1, 0, 1});
    Put(*backleft, p, {-1, 0, -1});
    Put(*backright, p, {1, 0, -1});
    Put(*updown_left, p, {-1, 0.5f, 0});
    Put(*updown_right, p, {1, 0.5f, 0});
}

// True if something is in the way, so `moveU` and its like mean blocked. The lift takes the ray
// over the tiles, whose tops are at 0.
bool PlayerMove::raycast_All(Vec3 direction, const Node& probe) const {
    // From just inside the block's side, a little above the floor.
    const Vec3 from = probe.Position() - direction * kInset + Vec3(0, kLift, 0);
    return Raycast({from, direction}, distane).has_value();
}

// Runs each frame, so a tile that has its colour is left alone. The ray passes y = 0 in both
// poses: from 1 to -1.5 standing, from 0.5 to -0.5 lying.
void PlayerMove::detectGrounds(const Node& probe) const {
    const auto hit = Raycast({probe.Position(), -kUp}, distane);
    if (!hit || hit->collider->Self().Tag != "GameTag1") return;
    if (auto* tile = hit->collider->Self().Get<GroundPiece>(); tile && !tile->isColored) tile->changeColor(colour);
}

void PlayerMove::OnFrame() {
    const Vec3 ahead = kForward, behind = -kForward, toRight = kRight, toLeft = -kRight;
    if (roll_Right_Left) {
        moveU = raycast_All(ahead, *up);
        moveL = raycast_All(toLeft, *leftup) || raycast_All(toLeft, *leftdown);
        moveR = raycast_All(toRight, *rightdown) || raycast_All(toRight, *rightup);
        moveD = raycast_All(behind, *down);
        detectGrounds(*rightleft_UP);
        detectGrounds(*rightleft_DOWN);
    } else if (roll_Up_Down) {
        moveU = raycast_All(ahead, *forwardleft) || raycast_All(ahead, *forwardright);
        moveL = raycast_All(toLeft, *left);
        moveR = raycast_All(toRight, *right);
        moveD = raycast_All(behind, *backleft) || raycast_All(behind, *backright);
        detectGrounds(*updown_left);
        detectGrounds(*updown_right);
    } else {
        moveU = raycast_All(ahead, *up);
        moveL = raycast_All(toLeft, *left);
        moveR = raycast_All(toRight, *right);
        moveD = raycast_All(behind, *down);
        detectGrounds(*vertical);
    }
    const SwipeController* swipe = SwipeController::instance;
    if (!input || !swipe) return;
    if (swipe->swipeUp) Swiped(moveU, *up, kRight, true);
    else if (swipe->swipeDown) Swiped(moveD, *down, -kRight, true);
    else if (swipe->swipeRight) Swiped(moveR, *right, -kForward, false);
    else if (swipe->swipeLeft) Swiped(moveL, *left, kForward, false);
}

void PlayerMove::Swiped(bool blocked, Node& pivot, Vec3 axis, bool upOrDown) {
    if (blocked) {
        if (ad && moveForbidden) ad->PlayOneShot(moveForbidden);
        return;
    }
    if (ad && moveAudio) ad->PlayOneShot(moveAudio);
    // Shut until `Rolling` ends, so a swipe during a roll is dropped, not queued, and two rolls
    // can't turn the body at once.
    input = false;
    Run(Rolling(pivot, axis, upOrDown));
}

// Standing at (0, 2, 0) and rolled up about (0, 0, 1), the body ends at (0, 1, 3), over the tiles
// at z = 2 and z = 4.
Routine PlayerMove::Rolling(Ref<Node> pivot, Vec3 axis, bool upOrDown) {
    const Vec3 around = pivot->Position();
    // Ten turns of 9 make 90. `step` must be above 0 for the loop to end, and divide 90 for it to
    // end there.
    for (int turned = 0; turned < 90; turned += step) {
        const Quat turn = AngleAxis(static_cast<float>(step), axis);
        player->SetPosition(around + turn * (player->Position() - around));
        player->SetRotation(turn * player->Rotation());
        co_await Wait(speed);
    }
    Settle(*player);
    // A block that lies across the way of the swipe rolls over its long side and stays lying, so
    // its flags keep their values; otherwise it lies down or stands up.
    if (upOrDown) {
        if (roll_Up_Down) PlaceAlongX();
        else {
            roll_Right_Left ? PlaceStanding() : PlaceAlongZ();
            roll_Right_Left = !roll_Right_Left;
        }
    } else {
        if (roll_Right_Left) PlaceAlongZ();
        else {
            roll_Up_Down ? PlaceStanding() : PlaceAlongX();
            roll_Up_Down = !roll_Up_Down;
        }
    }
    input = true;
}

} // namespace chirpo::Tileroll
