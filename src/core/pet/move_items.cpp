/*
 * Each prop waits for the avatar's MoveComplete signal. The number in CurrentAniType brings it out
 * and starts its timers; any other number, kNoAction included, ends it at once. End cancels the
 * timers before hiding, so a pending swap cannot bring an item back afterwards.
 */
#include "core/pet/move_items.h"

#include "engine/scene/scenes.h"

namespace chirpo {

void ActionProps::OnStart() {
    if (!Player) Player = Find<PlayerAniController>();
    Player->MoveComplete.Add(this, &ActionProps::OnAction);
}

void ActionProps::OnAction(int action) {
    if (action != CurrentAniType) return End();
    if (std::exchange(IsMove, true)) return;
    Begin();
    After("End", MoveTime, &ActionProps::End);
}

void ActionProps::End() {
    CancelTimers();
    IsMove = false;
    HideAll();
}

void MoveItems2::Begin() {
    ChildItem->SetActive(true);
    After("Swap", ShowItemTime, [this] {
        ChildItem->SetActive(false);
        ChildItem2->SetActive(true);
    });
}

void MoveItems2::HideAll() {
    ChildItem->SetActive(false);
    ChildItem2->SetActive(false);
}

void MoveItems3::Begin() {
    for (size_t i = 0; i < ChildItems.size(); ++i) {
        // Each delay counts from the start of the action, not from the item before. A list with
        // fewer times than items makes at() throw.
        After("ShowItem", ShowItemsTime.at(i), [this, i] {
            HideAll();
            ChildItems[i]->SetActive(true);
        });
    }
}

void MoveItems3::HideAll() {
    for (const Ref<Node>& item : ChildItems) item->SetActive(false);
}

} // namespace chirpo
