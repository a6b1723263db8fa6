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

/// Turns a bone so that a line of it points at a world point, by at most `maxAngle` degrees and by a weight of 0..1.
/// The line runs from `origin` along `axis`, both in the bone's own space.
void AimBone(Node& bone, Vec3 origin, Vec3 axis, Vec3 target, float maxAngle, float weight);

/// Three bones, each the child of the one before: an arm or a leg. A limb with no middle joint, such as a short leg,
/// leaves `Lower` empty: its upper bone turns and its end slides along it.
struct Limb {
    Ref<Node> Upper, Lower, End;
    /// The side that the elbow points to, in the space of the upper bone's parent.
    Vec3 Elbow = -kUp;
    /// How many times its length it may grow to get there.
    float Stretch = 1;
    /// How short a limb with no middle joint may get, as a share of its length.
    float Squash = 1;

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
