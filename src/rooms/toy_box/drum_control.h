#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"

namespace chirpo {

/// The drum kit. A tap on an instrument sends a hand, or the belly, to it, and it sounds on arrival. All three can be
/// busy at once. The scene binds the pet to the three targets.
class DrumControl : public Component {
public:
    /// The names of their colliders, which lie on `kLayer`.
    static constexpr std::array kInstruments{"Left_Drum", "Left_Cymbal", "Right_Drum", "Right_Cymbal", "Center_Drum"};
    static constexpr const char* kLayer = "OutRoom";

    Ref<Node> LeftHandTarget, RightHandTarget, BellyTarget;
    /// At rest, on the drum and, for a hand, on the cymbal.
    std::vector<Ref<Node>> LeftHandPos, RightHandPos, BellyPos;
    /// Both in the order of `kInstruments`.
    std::vector<Ref<Animator>> InsAnimators;
    std::vector<SoundPtr> InsClips;
    Ref<SoundSource> AudioSet;
    float lerpMoveDuration = 0.3f, lerpBackDuration = 0.3f;
    /// Added to each phase.
    float timeAdd = 0;

private:
    /// What one target is doing.
    struct Stroke {
        enum State { Idle, Striking, Returning } state = Idle;
        float elapsed = 0;
        int pose = 0, instrument = 0;
    };

    void OnEnable() override;
    void OnFrame() override;
    void Strike(int instrument);
    void Step(Stroke& stroke, Node& target, const std::vector<Ref<Node>>& poses);

    /// Left hand, right hand, belly.
    std::array<Stroke, 3> strokes_;
    float EnterTime = 0;
};

} // namespace chirpo
