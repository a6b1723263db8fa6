#pragma once

#include "core/care/foam_factory.h"
#include "core/care/touch_move_trigger.h"
#include "engine/anim/animator.h"

// What the bathroom's tools do at each step of a drag. Their `time_add` counts only the frames of those steps, so
// sound and cleanliness stop when the finger does.
namespace chirpo {

/// Soap: puts foam where the pointer meets the pet.
class PLayerMoveTowerReaction : public PlayerReaction {
public:
    Ref<FoamFactory> foamfactory;
    SoundPtr _clip;
    float time_add = 0.6f;

private:
    void ImmediateReaction(Component&) override;
};

/// Shower: runs the water and washes off one foam under the nozzle.
class PLayerMoveNozzleReaction : public PlayerReaction {
public:
    Ref<FoamFactory> foamfactory;
    Ref<Node> nozzle, water;
    SoundPtr _clip;
    Ref<Animator> PlayerAni;
    float time_add = 0;

private:
    void ImmediateReaction(Component&) override;
};

/// Turns the shower off.
class PLayerMoveEndNozzleReaction : public PlayerReaction {
public:
    Ref<Animator> PlayerAni;
    Ref<Node> water;

private:
    void ImmediateReaction(Component&) override;
};

/// Tooth brush: the head follows the brush, and the pet gets cleaner.
class PLayerMoveToothBrushReaction : public PlayerReaction {
public:
    Ref<Node> toothbrush;
    Ref<Animator> playertoothbrush;
    Ref<TouchMoveZoneTrigger> movezone;
    Vec3 start_position;
    float time_add = 0;
    SoundPtr _clip;

    /// The animator's "BlendX" and "BlendY" for a brush that far from its start. The zone is 20 across either way.
    static Vec2 BlendFor(Vec3 moved, const TouchMoveZoneTrigger& zone);

private:
    void SpecificInit() override;
    void ImmediateReaction(Component&) override;
};

} // namespace chirpo
