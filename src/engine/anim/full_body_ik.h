#pragma once

#include "engine/anim/ik.h"

namespace chirpo {

/// Fits an animated body to the ground under it. Each foot rises or sinks with the ground beneath it and tilts to
/// its slope; the hips go as far up or down as the lower foot needs, and the other leg bends or reaches for the rest.
/// A hand may reach for a point and the head look at one, each by its own weight.
///
///     FullBodyIk& body = pet.Add<FullBodyIk>();
///     body.Hips = pet.Child("Hips");
///     body.Legs = {{{pet.Child("LegL"), {}, pet.Child("FootL"), kForward, 1.2f, 0.5f}, sole}, ...};
///     body.Ground = MaskOf("Ground");
///
/// The ground is what a ray on the `Ground` layers meets below each foot; where it meets nothing, it is the level of
/// this component's node, where the body stands, so a flat floor leaves the pose alone. A foot that the clip lifts
/// stays as far above the ground. It eases in when enabled, and disabled it leaves no trace on the next pose.
class FullBodyIk : public Component {
public:
    struct Leg {
        /// Thigh, shin and foot; the foot bone keeps its turn, tilted to the ground.
        Limb Bones;
        /// The point of the foot that stands on the ground, in the foot bone's own space.
        Vec3 Sole;
    };

    /// Moves the whole body but the legs' ends.
    Ref<Node> Hips;
    std::vector<Leg> Legs;
    LayerMask Ground = 0;
    /// How far above and below the body's level the ground may lie.
    float Reach = 0.5f;
    /// In degrees.
    float MaxTilt = 30;
    float Weight = 1;

    /// Reaches for `HandTarget`, in world space, by `HandWeight`.
    Limb Hand;
    Vec3 HandTarget;
    float HandWeight = 0;
    /// Turns the head so that its forward line from `HeadOrigin`, in its own space, points at `LookTarget`.
    Ref<Node> Head;
    Vec3 HeadOrigin, LookTarget;
    float LookWeight = 0;
    float MaxLook = 30;

private:
    struct Footing {
        float rise = 0;
        Vec3 normal = kUp;
        /// How far the foot may go up and down from its pose before its leg is folded or stretched to its limit.
        float up = 0, down = 0;
    };

    void OnEnable() override;
    void OnIk() override;
    void FitLegs(float weight);
    Footing GroundUnder(Vec3 sole) const;

    float easedIn_ = 0;
    /// As followed, so that a step onto a ledge is not a jump.
    std::vector<Footing> footings_;
};

} // namespace chirpo
