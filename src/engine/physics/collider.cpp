#include "engine/physics/collider.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace chirpo {

std::optional<RayHit> Collider::Cast(const Ray& ray, float maxDistance) {
    // A ray that passes wide of the ball round the collider misses it, which is cheap to tell.
    const Mat4& toWorld = Self().Matrix();
    const Bounds extent = LocalBounds();
    const float scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
    const float radius = Length(extent.Size()) * 0.5f * scale;
    const Vec3 centre = TransformPoint(toWorld, extent.Centre()) - ray.origin;
    const float along = Dot(centre, ray.direction);
    if (along < -radius || along > maxDistance + radius || Dot(centre, centre) - along * along > radius * radius)
        return std::nullopt;
    const Mat4 toLocal = Inverse(toWorld);
    const Vec3 direction = TransformVector(toLocal, ray.direction);
    if (direction == Vec3(0)) return std::nullopt;
    const auto local = CastLocal({TransformPoint(toLocal, ray.origin) - Centre, Normalized(direction)});
    if (!local) return std::nullopt;
    const float distance = local->distance / Length(direction);
    if (distance > maxDistance) return std::nullopt;
    return RayHit{this, ray.At(distance), Normalized(TransformVector(glm::transpose(toLocal), local->normal)),
                  distance};
}

std::optional<RayHit> BoxCollider::CastLocal(const Ray& ray) const {
    RayHit hit{.distance = -1};
    float leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2, origin = ray.origin[axis], slope = ray.direction[axis];
        if (std::abs(slope) < 1e-9f) {
            if (std::abs(origin) > half) return std::nullopt;
            continue;
        }
        const float enter = (-Sign(slope) * half - origin) / slope;
        leave = std::min(leave, (Sign(slope) * half - origin) / slope);
        if (enter <= hit.distance) continue;
        hit = {.distance = enter};
        hit.normal[axis] = -Sign(slope);
    }
    return hit.distance >= 0 && hit.distance <= leave ? std::optional(hit) : std::nullopt;
}

std::optional<RayHit> SphereCollider::CastLocal(const Ray& ray) const {
    const float nearest = -Dot(ray.origin, ray.direction);
    const float depthSquared = Radius * Radius - Dot(ray.At(nearest), ray.At(nearest));
    if (depthSquared < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(depthSquared);
    return distance < 0 ? std::nullopt : std::optional(RayHit{.normal = ray.At(distance), .distance = distance});
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool triggersToo) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (!InMask(mask, collider->Self().Layer) || (collider->IsTrigger && !triggersToo)) continue;
        if (const auto hit = collider->Cast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

} // namespace chirpo
