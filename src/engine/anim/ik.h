#pragma once

#include "engine/scene/node.h"

// These bend the pose that an `Animator` has just set, so they may sit on any node, and leave no trace when disabled.
namespace chirpo {

/// Turns a bone, such as a head, towards a point. It eases in when enabled.
class AimIk : public Component {
public:
    Ref<Node> Bone;
    /// In world space.
    Vec3 Target;
    float Weight = 1;
    /// The line that is aimed, in the bone's own space.
    Vec3 Origin, Axis = kForward;
    float MaxAngle = 35;

private:
    void OnEnable() override { easedIn_ = 0; }
    void OnIk() override;

    float easedIn_ = 0;
};

/// Three bones, each the child of the one before: an arm or a leg.
struct Limb {
    Ref<Node> Upper, Lower, End;
    /// The side that the elbow points to, in the space of the upper bone's parent.
    Vec3 Elbow = -kUp;
    /// How many times its length it may grow to get there.
    float Stretch = 1;

    /// Brings the end to a world point, or as near as it can. A weight of 0 leaves the pose alone.
    void Reach(Vec3 target, float weight = 1) const;
};

/// Keeps the end of a limb on a point.
class TwoBoneIk : public Component {
public:
    Limb Bones;
    /// In world space.
    Vec3 Target;
    float Weight = 1;

private:
    void OnIk() override { Bones.Reach(Target, Weight); }
};

} // namespace chirpo
