#include "engine/physics/character_controller.h"

namespace chirpo {
namespace {

/// Closer than this counts as standing, so a figure at rest on the ground stays grounded.
constexpr float kSkin = 0.01f;

bool IsWithin(const Node& node, const Node& root) {
    for (const Node* up = &node; up; up = up->Parent())
        if (up == &root) return true;
    return false;
}

} // namespace

std::optional<RayHit> CharacterController::GroundBelow(Vec3 top, float reach) const {
    const Ray ray{top, -kUp};
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (collider->IsTrigger || !InMask(GroundLayers, collider->Self().Layer)) continue;
        if (IsWithin(collider->Self(), Self())) continue;
        if (const auto hit = collider->Cast(ray, nearest ? nearest->distance : reach)) nearest = hit;
    }
    return nearest;
}

void CharacterController::Move(Vec3 motion) {
    const Vec3 from = Self().Position();
    Vec3 to = from + motion;
    // From a step above the higher end of the move down to a hair below its lower end, so no floor is passed through.
    const Vec3 top(to.x, std::max(from.y, to.y) + StepOffset, to.z);
    const auto ground = GroundBelow(top, top.y - (to.y - kSkin));
    grounded_ = ground.has_value();
    if (grounded_) to.y = std::max(to.y, ground->point.y);
    Self().SetPosition(to);
}

} // namespace chirpo
