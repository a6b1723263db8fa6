/*
 * Loads the sound and music switches from stored settings, then plays clips by name, the coin
 * sound and the background track. Named clips and coins stay silent while Sound_state is off; for
 * the music only ToggleBGM consults Music_state.
 */
#include "learning/letter_runner/sound_controller.h"

#include "platform/prefs.h"

namespace chirpo::Runner {

void SoundController::OnCreate() {
    Static = this;
    GameData::Sound_state = Prefs::GetInt("SoundOn", 1) == 1;
    GameData::Music_state = Prefs::GetInt("MusicOn", 1) == 1;
    if (!GameData::Music_state) CloseBG();
}

void SoundController::playSoundFromName(const std::string& name) {
    if (!GameData::Sound_state || audioSources.empty()) return;
    const auto found = std::find(ClipsName.begin(), ClipsName.end(), name);
    if (found == ClipsName.end()) return;
    // ClipsName and Clips run in parallel: a name found at index 2 plays Clips[2], so both lists
    // must keep the same order.
    const SoundPtr& clip = Clips.at(found - ClipsName.begin());
    SoundSource* source = audioSources.front().Get();
    if (source && source->IsPlaying() && audioSources.size() > 1) source = audioSources[1].Get();
    if (source) source->PlayOneShot(clip);
}

void SoundController::playCoinSound() {
    if (!GameData::Sound_state || !coinsCount || coinsCount->IsPlaying()) return;
    coinsCount->Play();
}

void SoundController::PlayBG() {
    if (!bgSound) return;
    // Undoes both ways of silencing: StopBG's zero volume and CloseBG's mute.
    bgSound->Volume = 1;
    bgSound->Mute = false;
    if (!bgSound->IsPlaying()) bgSound->Play();
}

void SoundController::CloseBG() {
    if (bgSound) bgSound->Mute = true;
}

void SoundController::StopBG() {
    if (bgSound) bgSound->Volume = 0;
}

// Applies Music_state without flipping it, so the setting must be changed before the call.
void SoundController::ToggleBGM() { GameData::Music_state ? PlayBG() : CloseBG(); }

void PlayRunnerSound(const std::string& name) {
    if (SoundController::Static) SoundController::Static->playSoundFromName(name);
}

} // namespace chirpo::Runner
