#pragma once

#include "engine/audio/sound_source.h"

#include <string>

/// Plays the bubble game's sounds and music, behind its two switches (`CommonDataBubble::game_sound` and
/// `game_music`). Made on first use and kept for the app's life; it owns no scene object. Each sound overlaps the
/// others; the music is one looping source on the scene, which goes with it.
///
///     AudioManager::Instance().PlaySound("boom0");       // bakes as "bubble/boom0"
///     AudioManager::Instance().PlayMusic(scene, "bubble/tune_play");
namespace chirpo::BubbleShooter {

class AudioManager {
public:
    static AudioManager& Instance();

    /// A clip of the game's, by name, once; nothing while sounds are off.
    void PlaySound(const std::string& clip);
    /// Unless it plays already, stops the music playing, then starts `music` looping on a child of `owner`, while music
    /// is on.
    void PlayMusic(Node& owner, const std::string& music);
    void stopMusic();
    void PauseMusic();
    void UnpauseMusic();
    bool IsMusicPlaying() const;

private:
    Ref<SoundSource> _activeMusic;
    std::string playing;
};

} // namespace chirpo::BubbleShooter
