#pragma once

#include "engine/audio/sound_source.h"

namespace chirpo {

/// The court's sound bank: what the ball sounds like on each thing it meets, and the goal's fanfares.
class AudioControl : public Component {
public:
    /// The court's bank, once it has started.
    static inline Ref<AudioControl> data;

    std::vector<SoundPtr> ballImpactRing, ballImpactSheet, ballImpactFloor, ballImpactNet, ballImpactPole;
    SoundPtr goal, goalClear, complete;
    Ref<SoundSource> thisAudio;

    void PlayGoal() { Play(goal); }
    void PlayClearGoal() { Play(goalClear); }
    void PlayComplete() { Play(complete); }

private:
    void OnStart() override { data = this; }
    void Play(const SoundPtr& sound) {
        if (thisAudio && sound) thisAudio->PlayOneShot(sound);
    }
};

} // namespace chirpo
