/*
 * Times two fish with the component's timers: one is only shown and hidden, the other flies by
 * Throw and is put away by EndThrow.
 */
#include "rooms/props/cat_props.h"

namespace chirpo {

void MoveCatFish::StartTimers() {
    After("DelayAction", DelayTime, [this] { Show(ChildItem, true); });
    After("HideChildItem", MoveTime, &MoveCatFish::HideChildItem);
}

void MoveCatFish::HideChildItem() {
    if (Shown(ChildItem)) ChildItem->SetActive(false);
    IsMove = false;
}

void MoveFish::StartMove() {
    ChildItem->SetLocalRotation(FromEuler({}));
    Throw(StartPosition, Path1, 0.6f, 1.5f, true, HandFish);
    // Set after Throw, whose Place kills the node's tweens; its delay and length match the
    // flight's.
    Tween::Spin(*ChildItem, RotationSet, 0.6f).Delay(1.5f);
}

void MoveFish::StartTimers() { After("HideChildItem", MoveTime, &MoveFish::HideChildItem); }

void MoveFish::HideChildItem() { EndThrow(HandFish); }

} // namespace chirpo
