/*
 * Starts and stops a prop's sequence from the pet's MoveComplete, and gives the props a shared
 * throw. The matching action runs StartMove and then StartTimers; another one cancels the timers
 * still due and calls HideChildItem.
 */
#include "rooms/props/move_prop.h"

#include "engine/scene/scenes.h"
#include "engine/time/tween.h"

namespace chirpo {
void MoveProp::OnCreate() {
    if (!playerControl || !KeepsGivenPet()) playerControl = Find<PlayerAniController>();
}

void MoveProp::OnStart() {
    if (playerControl) playerControl->MoveComplete.Add(this, &MoveProp::HandleMoveComplete);
}

void MoveProp::HandleMoveComplete(int e) {
    if (e == CurrentAniType) {
        // A repeat of the action during the sequence is ignored, so its steps are not set twice.
        if (IsMove) return;
        IsMove = true;
        StartMove();
        StartTimers();
        return;
    }
    if (!IsRunning()) return;
    CancelTimers();
    HideChildItem();
}

void MoveSounds::StartMove() {
    float last = 0;
    for (const Cue& cue : Cues) {
        After("PlayCue", cue.at, [this, cue] {
            if (Source) Source->PlayOneShot(cue.sound, cue.volume);
        });
        // Cues may come in any order: times 2, 5 and 3 put the end at 5, and an empty list puts it
        // at 0.
        last = std::max(last, cue.at);
    }
    After("HideChildItem", last, &MoveSounds::HideChildItem);
}

Tween& MoveProp::Throw(Vec3 start, const std::vector<Vec3>& path, float seconds, float delay, bool curved,
                       Ref<Node> held) {
    Node& item = *ChildItem;
    Place(item, start);
    item.SetActive(true);
    return Tween::Path(item, path, seconds, curved ? kCurved : kStraight).Delay(delay).Then([this, held] {
        ChildItem->SetActive(false);
        Show(held, true);
    });
}

void MoveProp::EndThrow(const Ref<Node>& held) {
    if (Shown(ChildItem)) {
        ChildItem->SetActive(false);
        // A flight left running would show the held item after the end.
        Tween::KillAll(*ChildItem);
    }
    Show(held, false);
    IsMove = false;
}

} // namespace chirpo
