#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"

namespace chirpo {

/// Plays dance mode's tracks, and turns the cues along each into the pet's steps.
class SoundControl : public Component {
public:
    struct MusicEvent {
        /// Seconds into the track.
        float time;
        std::string trigger;
    };

    static inline Ref<SoundControl> Instance;

    /// The pet, somewhere under this node's parent.
    std::string targetName;
    Ref<Animator> playeranimator;
    int current_tag = 0;
    std::vector<Ref<SoundSource>> musicSources;
    /// One for each source, in order of time.
    std::vector<std::vector<MusicEvent>> timelines;
    bool IsDance = false;
    /// The dances, and the pet's own machine, which it gets back afterwards.
    StateMachine animatorcontroller, lastanimatorcontroller;
    /// Off while dancing. May be null.
    Ref<Component> FullIKSet;
    float ani_speed = 1;

    static bool IsDancing() { return Instance && Instance->IsDance; }

    void PlaySound();
    void StopSound();
    void Left() { Turn(-1); }
    void Right() { Turn(1); }
    /// Pauses or resumes the music and the pet together.
    void Pause();
    bool GetIsPlaying() const { return Track().IsPlaying(); }
    std::string GetMusicName() const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { playeranimator = Self().Parent()->Child(targetName).Need<Animator>(); }
    void OnFrame() override;

    SoundSource& Track() const { return *musicSources.at(current_tag); }
    void Turn(int tracks);
    void SetAudioClip();
    void Rewind();
    void PlayDaceAnimation(const MusicEvent& event);

    size_t nextEvent_ = 0;
    float heardUntil_ = 0;
};

} // namespace chirpo
