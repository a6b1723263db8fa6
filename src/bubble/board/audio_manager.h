#pragma once

#include "engine/audio/sound_source.h"

#include <string>
#include <vector>

/// Plays the bubble game's sounds and music, behind its two switches (`CommonDataBubble::game_sound` and
/// `game_music`). Made on first use on a node of its own that lives as long as the app, at the world's origin.
/// Each sound gets a short-lived node of its own under its emitter, named "Audio: " and the clip, so that sounds
/// overlap freely; a sweep five times a second forgets the sounds that have gone. The music is one looping source on
/// the scene that asked for it, which takes it along when it goes.
///
///     AudioManager::Instance().PlaySound("boom0");       // bakes as "bubble/boom0"
///     AudioManager::Instance().PlayMusic(scene, "bubble/gamebgclip1");
namespace chirpo::BubbleShooter {

class AudioManager : public Component {
public:
    /// A sound started and not yet found gone.
    struct ClipInfo {
        Ref<SoundSource> source;
        float defaultVolume = 1;
    };
    /// Seconds between two sweeps.
    static constexpr float kSweep = 0.2f;

    static AudioManager& Instance();

    /// A clip of the game's, by name, once on the manager's own node; nothing while sounds are off.
    void PlaySound(const std::string& clip);
    SoundSource* Play(const std::string& clip);
    SoundSource* Play(const std::string& clip, Node& emitter, float volume);
    SoundSource* PlayLoop(const std::string& clip, Node& emitter, float volume);
    /// The core of the three above: a node of its own at the emitter, gone after the clip unless it loops.
    SoundSource* Play(const std::string& clip, Node& emitter, float volume, bool isLoop);
    /// Heard from where it plays: in full within 150 units, fading as a real sound does out to 1500.
    static void SetSource(SoundSource& source, SoundPtr clip, float volume, bool isLoop);
    void Stop(SoundSource* toStop);
    void PauseFX();
    void UnpauseFX();
    /// Forgets the sounds whose nodes have gone.
    void UpdateActiveAudio();
    const std::vector<ClipInfo>& ActiveAudio() const { return _activeAudio; }

    /// Unless it plays already, stops the music playing, then starts `music` looping on a child of `owner`, while music
    /// is on.
    void PlayMusic(Node& owner, const std::string& music);
    void stopMusic();
    void PauseMusic();
    void UnpauseMusic();
    bool IsMusicPlaying() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<ClipInfo> _activeAudio, toRemove;
    float timeSet = 0;
    Ref<SoundSource> _activeMusic;
    std::string playing;
};

} // namespace chirpo::BubbleShooter
