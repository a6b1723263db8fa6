#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Makes an animated body give way where it is poked, and wobble back.
///
///     reaction.Hit(*hit.collider, ray.direction * force, hit.point);
class HitReaction : public Component {
public:
    /// Those that give way: each that the collider hangs from does, the nearest most.
    std::vector<Ref<Node>> Bones;
    /// The swing of the nearest bone at a force of 1.
    float DegreesPerForce = 42;

    /// Force and point are in world space. Hits add up.
    void Hit(const Collider& collider, Vec3 force, Vec3 point);

private:
    struct Wobble {
        Ref<Node> bone;
        Vec3 axis;
        float degrees;
        float age = 0;
    };

    void OnIk() override;
    void OnDisable() override { wobbles_.clear(); }

    std::vector<Wobble> wobbles_;
};

} // namespace chirpo
