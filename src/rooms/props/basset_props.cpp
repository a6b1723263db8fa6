/*
 * Plays the ball's sequence as tweens: StartMove begins the first hop from the place saved in
 * OnStart, and timers start the later moves until HideChildItem ends the run.
 */
#include "rooms/props/basset_props.h"

namespace chirpo {

void MoveBassetBall::OnStart() {
    MoveProp::OnStart();
    if (ChildItem) ballbeginpos = ChildItem->Position();
}

void MoveBassetBall::StartMove() {
    Node& ball = *ChildItem;
    Place(ball, ballbeginpos);
    ball.SetActive(true);
    Tween::Jump(ball, ball_posA1->Position(), 1, 1, 0.6f).Delay(0.5f);
}

void MoveBassetBall::StartTimers() {
    // The position is read when the timer fires, so the ball bounces where it then is.
    After("ActionA2", Action2Time, [this] { Tween::Jump(*ChildItem, ChildItem->Position(), 0.6f, 3, 2.5f); });
    After("ActionA3", Action3Time, [this] {
        // Bounces still running would fight the roll over the ball's position.
        Tween::KillAll(*ChildItem);
        Linear(Tween::Move(*ChildItem, ball_posA31->Position(), 1));
    });
    After("ActionA4", Action4Time, [this] {
        Tween::KillAll(*ChildItem);
        Linear(Tween::Move(*ChildItem, ball_posA41->Position(), 0.5f));
    });
    After("HideChildItem", MoveTime, &MoveBassetBall::HideChildItem);
}

void MoveBassetBall::HideChildItem() {
    if (Shown(ChildItem)) {
        Tween::KillAll(*ChildItem);
        ChildItem->SetActive(false);
    }
    IsMove = false;
}

} // namespace chirpo
