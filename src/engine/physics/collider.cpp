/*
 * Finds where rays meet colliders. Raycast asks the listed colliders through Cast, which carries
 * the ray into the node's space, lets the shape's CastLocal answer there, and turns the hit back
 * into world terms. Shapes therefore work about their own centre with a direction of length 1, and
 * know nothing of position, rotation or scale.
 */
#include "engine/physics/collider.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace chirpo {

std::optional<RayHit> Collider::Cast(const Ray& ray, float maxDistance) {
    // A ray that passes wide of the ball round the collider misses it, which is cheap to tell.
    const Mat4& toWorld = Self().Matrix();
    const Bounds extent = LocalBounds();
    // The longest axis is used, so that uneven scale does not leave the ball smaller than the
    // shape.
    const float scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
    const float radius = Length(extent.Size()) * 0.5f * scale;
    const Vec3 centre = TransformPoint(toWorld, extent.Centre()) - ray.origin;
    const float along = Dot(centre, ray.direction);
    // The last test compares squared distances from the ball's centre to the ray's line, and needs
    // a direction of length 1. A centre at (3, 4, 0) and a ray along x give 25 - 9 = 16, a hit for
    // radius 5 and a miss for radius 3.
    if (along < -radius || along > maxDistance + radius || Dot(centre, centre) - along * along > radius * radius)
        return std::nullopt;
    const Mat4 toLocal = Inverse(toWorld);
    const Vec3 direction = TransformVector(toLocal, ray.direction);
    // Inverse maps everything in a space of scale 0 to its origin, so such a node cannot be hit.
    if (direction == Vec3(0)) return std::nullopt;
    const auto local = CastLocal({TransformPoint(toLocal, ray.origin) - Centre, Normalized(direction)});
    if (!local) return std::nullopt;
    // Back to world units: at scale 2 the local direction has length 0.5, so a local distance of 3
    // is 6 in the world.
    const float distance = local->distance / Length(direction);
    if (distance > maxDistance) return std::nullopt;
    // The transposed inverse keeps the normal square to the surface under uneven scale, where the
    // matrix itself would tilt it.
    return RayHit{this, ray.At(distance), Normalized(TransformVector(glm::transpose(toLocal), local->normal)),
                  distance};
}

std::optional<RayHit> BoxCollider::CastLocal(const Ray& ray) const {
    // The ray is inside the box between its latest entry and its earliest exit over the three
    // axes. A start inside leaves the latest entry below zero, which the last line turns away.
    RayHit hit{.distance = -1};
    float leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2, origin = ray.origin[axis], slope = ray.direction[axis];
        // Running along this pair of faces, the ray is either between them all the way or never.
        if (std::abs(slope) < 1e-9f) {
            if (std::abs(origin) > half) return std::nullopt;
            continue;
        }
        // For size 2, origin -5 and slope 1, it enters at 4 and leaves at 6.
        const float enter = (-Sign(slope) * half - origin) / slope;
        leave = std::min(leave, (Sign(slope) * half - origin) / slope);
        if (enter <= hit.distance) continue;
        hit = {.distance = enter};
        hit.normal[axis] = -Sign(slope);
    }
    return hit.distance >= 0 && hit.distance <= leave ? std::optional(hit) : std::nullopt;
}

std::optional<RayHit> SphereCollider::CastLocal(const Ray& ray) const {
    // How far along the ray its closest point to the centre lies. From 5 away, straight at a
    // sphere of radius 1, this is 5 and the surface is met at 4.
    const float nearest = -Dot(ray.origin, ray.direction);
    const float depthSquared = Radius * Radius - Dot(ray.At(nearest), ray.At(nearest));
    if (depthSquared < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(depthSquared);
    // Negative when the ray starts inside or has passed the sphere. The normal keeps the length of
    // the radius, as Cast normalizes it.
    return distance < 0 ? std::nullopt : std::optional(RayHit{.normal = ray.At(distance), .distance = distance});
}

Bounds CapsuleCollider::LocalBounds() const {
    // A height below two radii still leaves a whole ball, matching the `reach` of 0 in CastLocal.
    const Vec3 half(Radius, std::max(Height / 2, Radius), Radius);
    return {Centre - half, Centre + half};
}

std::optional<RayHit> CapsuleCollider::CastLocal(const Ray& ray) const {
    // The side first, as an endless cylinder about y, then the two end caps as spheres.
    const float reach = std::max(Height / 2 - Radius, 0.f);
    const Vec2 origin(ray.origin.x, ray.origin.z), slope(ray.direction.x, ray.direction.z);
    const auto inBall = [&](float y) { return Length(ray.origin - Vec3(0, y, 0)) < Radius; };
    // Starts inside are turned away first, because from there the ray could still meet the hidden
    // inner half of a cap's sphere.
    if ((Length(origin) < Radius && std::abs(ray.origin.y) <= reach) || inBall(reach) || inBall(-reach))
        return std::nullopt;
    std::optional<RayHit> nearest;
    const auto offer = [&](float distance, Vec3 normal) {
        if (distance >= 0 && (!nearest || distance < nearest->distance))
            nearest = RayHit{.normal = Normalized(normal), .distance = distance};
    };
    // Seen from above the side is a circle. A ray along y does not cross it, and `a` would then
    // divide by zero.
    if (const float a = Dot(slope, slope); a > 1e-12f) {
        const float b = Dot(origin, slope), c = Dot(origin, origin) - Radius * Radius;
        if (const float square = b * b - a * c; square >= 0) {
            const float distance = (-b - std::sqrt(square)) / a;
            const Vec3 at = ray.At(distance);
            // A crossing further up or down is on the endless cylinder but not on the capsule; the
            // caps answer there.
            if (std::abs(at.y) <= reach) offer(distance, {at.x, 0, at.z});
        }
    }
    for (const float y : {reach, -reach}) {
        const Vec3 from = ray.origin - Vec3(0, y, 0);
        const float middle = -Dot(from, ray.direction);
        const float square = Radius * Radius - Dot(from + ray.direction * middle, from + ray.direction * middle);
        if (square < 0) continue;
        const float distance = middle - std::sqrt(square);
        offer(distance, from + ray.direction * distance);
    }
    return nearest;
}

Bounds MeshCollider::LocalBounds() const {
    // Meshes are compared by pointer, so points changed in place would go unnoticed. Holding
    // `measured_` also keeps a new mesh from reusing the old address.
    if (measured_ == Mesh && measuredAt_ == Centre) return bounds_;
    bounds_ = {};
    if (Mesh)
        for (const Vec3& point : Mesh->points) bounds_.Add(Centre + point);
    measured_ = Mesh;
    measuredAt_ = Centre;
    return bounds_;
}

std::optional<RayHit> MeshCollider::CastLocal(const Ray& ray) const {
    if (!Mesh) return std::nullopt;
    std::optional<RayHit> nearest;
    const auto& [points, corners] = *Mesh;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        // A triangle that names a point the mesh lacks is passed over rather than read out of
        // bounds.
        if (std::max({corners[i], corners[i + 1], corners[i + 2]}) >= points.size()) continue;
        const Vec3 a = points[corners[i]], ab = points[corners[i + 1]] - a, ac = points[corners[i + 2]] - a;
        const Vec3 across = Cross(ray.direction, ac);
        const float det = Dot(ab, across);
        // The ray runs along the triangle's plane, or the triangle has no area.
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 offset = ray.origin - a;
        const float u = Dot(offset, across) / det;
        const Vec3 up = Cross(offset, ab);
        const float v = Dot(ray.direction, up) / det, distance = Dot(ac, up) / det;
        // The ray meets the plane at a + u * ab + v * ac, which is in the triangle only if neither
        // weight is negative and they sum to at most 1.
        if (u < 0 || v < 0 || u + v > 1 || distance < 0 || (nearest && distance >= nearest->distance)) continue;
        const Vec3 normal = Normalized(Cross(ab, ac));
        // Turned to face the ray, so the winding does not matter.
        nearest = RayHit{.normal = Dot(normal, ray.direction) > 0 ? -normal : normal, .distance = distance};
    }
    return nearest;
}

void Collider::OnEnable() {
    Listed::OnEnable();
    serial_ = NextPhysicsSerial();
}

uint64_t NextPhysicsSerial() {
    // The first number given is 1, so the 0 a collider is made with is not among them.
    static uint64_t last = 0;
    return ++last;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, bool triggersToo) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::All()) {
        if (!InMask(mask, collider->Self().Layer) || (collider->IsTrigger && !triggersToo)) continue;
        // Each hit shortens the reach for the colliders after it, so whatever Cast returns is no
        // further than the last; on a tie the later one wins.
        if (const auto hit = collider->Cast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

} // namespace chirpo
