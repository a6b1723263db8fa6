/*
 * Keeps the saved switch, the master volume and the icon in step: start and each switch both go
 * through `ApplySwitch`, which reads the saved value again.
 */
#include "minigames/maths_quiz/sound_controller.h"

#include "engine/audio/mixer.h"
#include "kit/theme.h"
#include "platform/prefs.h"

namespace chirpo::GameMath {
namespace {

// Sound counts as on until a 0 has been saved.
bool IsSoundOn() { return Prefs::GetInt("sound", 1) != 0; }

} // namespace

void SoundController::OnStart() {
    sound = this;
    ApplySwitch();
}

void SoundController::switchSound() {
    Prefs::SetInt("sound", !IsSoundOn());
    ApplySwitch();
}

void SoundController::ApplySwitch() {
    Mixer::SetMasterVolume(IsSoundOn() ? 1 : 0);
    soundIcon->Show(IsSoundOn() ? Icons::kSoundOn : Icons::kSoundOff);
}

} // namespace chirpo::GameMath
