// The bubble game's sound player.
#include "bubble/board/audio_manager.h"

#include "bubble/board/constants.h"

namespace chirpo::BubbleShooter {

AudioManager& AudioManager::Instance() {
    static AudioManager instance;
    return instance;
}

void AudioManager::PlaySound(const std::string& clip) {
    if (CommonDataBubble::game_sound == 1) chirpo::PlaySound("bubble/" + clip);
}

void AudioManager::PlayMusic(Node& owner, const std::string& music) {
    if (playing == music && IsMusicPlaying()) return;
    stopMusic();
    if (CommonDataBubble::game_music != 1) return;
    playing = music;
    Node& node = owner.AddChild("Music");
    SoundSource& source = node.Add<SoundSource>();
    source.Clip = LoadSound(music);
    source.Loop = source.PlaysOnEnable = true;
    _activeMusic = source;
}

void AudioManager::stopMusic() {
    if (_activeMusic) _activeMusic->Self().Destroy();
    _activeMusic = nullptr;
}

void AudioManager::PauseMusic() {
    if (_activeMusic) _activeMusic->SetPaused(true);
}

void AudioManager::UnpauseMusic() {
    if (_activeMusic) _activeMusic->SetPaused(false);
}

bool AudioManager::IsMusicPlaying() const { return _activeMusic && _activeMusic->IsPlaying(); }

} // namespace chirpo::BubbleShooter
