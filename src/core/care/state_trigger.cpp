/*
 * Washes the pet by itself when its node is activated. With the first-run guide present it plays
 * the show wash, whatever the cleanliness; otherwise it washes only at 55 or below. The real wash
 * runs the start list, raises cleanliness in steps and then runs the end list.
 */
#include "core/care/state_trigger.h"

#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "rooms/bath_room_ui_control.h"
#include "rooms/ui_guide.h"

namespace chirpo {
namespace {

constexpr float kDirty = 55, kClean = 100, kCleanPerStep = 5;

} // namespace

void StateTrigger::OnEnable() {
    if (UIGuide::instance) Run(GuideWash());
    else if (PlayerPrefsKey::GetStateCleanData() <= kDirty) Run(Wash());
}

Routine StateTrigger::GuideWash() {
    co_await Wait(deleytime);
    // Checked again, as the guide may have gone during the wait.
    if (UIGuide::instance) UIGuide::instance->BathroomStep1();
    if (playreactioncollection) playreactioncollection->React();
    if (playreactioncollectionExit) playreactioncollectionExit->React();
}

Routine StateTrigger::Wash() {
    co_await Wait(deleytime);
    if (BathRoomUIControl::instance) BathRoomUIControl::instance->BackToMainCameraposition(false);
    if (playreactioncollection) playreactioncollection->React();
    // Two pauses let the water run for 1 s before the first gain.
    co_await waitsecond;
    co_await waitsecond;
    // Without a manager the loop is skipped, as cleanliness could not rise. From 55, nine gains of
    // 5 reach 100, which takes 4.5 s with the pause after each.
    for (bool clean = !PLayerStateManager::instance; !clean;) {
        PLayerStateManager::instance->ChangeValueClean(kCleanPerStep, true);
        clean = PlayerPrefsKey::GetStateCleanData() >= kClean;
        co_await waitsecond;
    }
    if (playreactioncollectionExit) playreactioncollectionExit->React();
}

} // namespace chirpo
