#pragma once

#include "engine/physics/collider.h"

namespace chirpo {

/// Walks its node over the colliders below it, as a figure on the ground: a move that would take it under the ground
/// leaves it standing there instead.
///
///     fall.y -= gravity * Time::Delta();
///     walker.Move(fall * Time::Delta());
///     if (walker.IsGrounded()) fall.y = 0;
///
/// Its own colliders, and those of its children, are never ground to it. It keeps no speed of its own.
class CharacterController : public Component {
public:
    /// How high a step it climbs: the ground is looked for from this far above the node's origin.
    float StepOffset = 0.3f;
    LayerMask GroundLayers = kAllLayers;

    /// Moves by `motion` in world space, standing on the ground below where that would end under it.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded_; }

private:
    std::optional<RayHit> GroundBelow(Vec3 top, float reach) const;

    bool grounded_ = false;
};

} // namespace chirpo
