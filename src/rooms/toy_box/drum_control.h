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
    /// What a target is doing.
    enum TargetState { Idle = 0, MovingThere = 1, MovingBack = 2 };

    Ref<Node> LeftHandTarget, RightHandTarget, BellyTarget;
    /// At rest, on the drum and, for a hand, on the cymbal.
    std::vector<Ref<Node>> LeftHandPos, RightHandPos, BellyPos;
    /// The pose that each hand is on its way to.
    Ref<Node> LeftMoveTarget, RightMoveTarget;
    /// Both in the order of `kInstruments`.
    std::vector<Ref<Animator>> InsAnimators;
    std::vector<SoundPtr> InsClips;
    Ref<SoundSource> AudioSet;
    /// A `TargetState` each.
    int LeftHandState = Idle, RightHandState = Idle, CenterDrumState = Idle;
    /// How long each target has been in its present state.
    float timeLeftElapsed = 0, timeRightElapsed = 0, timeCenterElapsed = 0;
    /// Added to each phase.
    float timeAdd = 0;
    float lerpMoveDuration = 0.3f, lerpBackDuration = 0.3f;
    /// What each hand strikes: 0 the drum, 1 the cymbal.
    int LeftIndex = 0, RightIndex = 0;
    float EnterTime = 0;

private:
    /// One hand's share of the fields above.
    struct Hand {
        Ref<Node>& target;
        const std::vector<Ref<Node>>& poses;
        Ref<Node>& moveTarget;
        int& state;
        float& elapsed;
        int& index;
        /// Its drum, in `kInstruments`; its cymbal follows.
        int drum;
    };
    Hand Left() { return {LeftHandTarget, LeftHandPos, LeftMoveTarget, LeftHandState, timeLeftElapsed, LeftIndex, 0}; }
    Hand Right() {
        return {RightHandTarget, RightHandPos, RightMoveTarget, RightHandState, timeRightElapsed, RightIndex, 2};
    }

    void OnEnable() override;
    void OnFrame() override;
    void Strike(std::string_view instrument);
    void Strike(Hand hand, int index);
    bool Accepts(int state, float elapsed) const;
    void StepHand(Hand hand);
    void StepBelly();
    /// Moves a target on towards its goal; true on the frame that it reaches an instrument.
    bool Step(int& state, float& elapsed, Node& target, const Node& goal);
    void Sound(int instrument);
};

} // namespace chirpo
