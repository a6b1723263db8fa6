/*
 * Runs a ball, a fish and a pool for the seal. The ball goes by a chain: its first jump ends in
 * ActionA2, which hangs it on the body, then timers lead to ActionA4 and ActionA5, whose last
 * tween calls HideChildItem. The fish and the pool set their later steps as timers at the start.
 */
#include "rooms/props/seal_props.h"

namespace chirpo {

void MoveSealBall::StartMove() {
    Node& ball = *ChildItem;
    ball.SetActive(true);
    Tween::KillAll(ball);
    Tween::Jump(ball, ball_posA1->Position(), 1, 1, 0.6f).Delay(0.5f).Then([this] { ActionA2(); });
}

void MoveSealBall::ActionA2() {
    // As a child of the body, the ball moves along with the seal until ActionA5 takes it out.
    ChildItem->SetParent(ball_body_parent.Get());
    After("ActionA4", JumpTime, &MoveSealBall::ActionA4);
}

void MoveSealBall::ActionA4() {
    // A jump to the place where it already is tosses the ball up and lets it fall back.
    Tween::Jump(*ChildItem, ChildItem->Position(), 0.5f, 1, 0.5f);
    After("ActionA5", JumpTime2, &MoveSealBall::ActionA5);
}

void MoveSealBall::ActionA5() {
    Node& ball = *ChildItem;
    ball.SetParent(ball_out_parent.Get());
    // If JumpTime2 is shorter than the toss, the toss is still running and would pull against the
    // next jump.
    Tween::KillAll(ball);
    Tween::Jump(ball, ball_posA51->Position(), 0.6f, 1, 0.5f);
    // Both tweens are set now; the 1.3 s delay holds this one back until the jump is over.
    Linear(Tween::Move(ball, ball_posA52->Position(), 0.5f)).Delay(1.3f).Then([this] { HideChildItem(); });
}

void MoveSealBall::HideChildItem() {
    if (Shown(ChildItem)) {
        Node& ball = *ChildItem;
        // Stopped while it rides on the seal, it would stay on the body: it goes back to the lawn.
        if (ball_out_parent && ball.Parent() != ball_out_parent.Get()) ball.SetParent(ball_out_parent.Get());
        Tween::KillAll(ball);
        ball.SetActive(false);
        if (EndPos) ball.SetPosition(EndPos->Position());
    }
    IsMove = false;
}

void MoveSealFish::StartMove() {
    Node& fish = *ChildItem;
    fish.SetActive(true);
    Tween::KillAll(fish);
    Tween::Jump(fish, actionB_path->Position(), 1, 1, 0.6f).Delay(0.5f);
}

void MoveSealFish::StartTimers() {
    After("HideChildItem", MoveTime, &MoveSealFish::HideChildItem);
    After("ShowMouthFish", ShowTime, [this] {
        ChildItem->SetActive(false);
        // Place stops the jump and takes the hidden fish back, so the end then has only MouthFish
        // to hide.
        Place(*ChildItem, EndPos->Position());
        Show(MouthFish, true);
    });
}

void MoveSealFish::HideChildItem() {
    if (Shown(ChildItem)) {
        Tween::KillAll(*ChildItem);
        ChildItem->SetActive(false);
        if (EndPos) ChildItem->SetPosition(EndPos->Position());
    }
    Show(MouthFish, false);
    IsMove = false;
}

void MoveSealWater::StartMove() {
    Show(ChildItem, true);
    if (playerControl && PlayerPos) playerControl->Self().SetPosition(PlayerPos->Position());
}

void MoveSealWater::StartTimers() {
    After("HideChildItem", MoveTime, &MoveSealWater::HideChildItem);
    After("ShowWaterEffect", ShowTime, [this] { Show(WaterEffect, true); });
    After("HideWaterEffect", HideTime, [this] { Show(WaterEffect, false); });
}

void MoveSealWater::HideChildItem() {
    if (Shown(ChildItem)) ChildItem->SetActive(false);
    if (Shown(WaterEffect)) WaterEffect->SetActive(false);
    // The pet goes to EndPos, not to where it stood before the action.
    if (playerControl && EndPos) playerControl->Self().SetPosition(EndPos->Position());
    IsMove = false;
}

} // namespace chirpo
