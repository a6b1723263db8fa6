/*
 * Each check sets blinking and the eye shape anew from the saved flag, but triggers the animator
 * only when its current state's tag differs.
 */
#include "core/pet/player_sleep_controller.h"

#include "core/prefs/player_prefs_key.h"

namespace chirpo {

void PlayerSleepController::CheckSleep() {
    const bool asleep = PlayerPrefsKey::GetStatePLayerIsSleepData();
    randomeyes3d->Blinks = !asleep;
    SkinRender->SetBlendShape(EyeBlindIndex, asleep ? 100 : 0);
    const char* trigger = asleep ? "Sleep" : "WakeUp";
    if (PlayerAni && PlayerAni->Current().tag != trigger) PlayerAni->SetTrigger(trigger);
}

} // namespace chirpo
