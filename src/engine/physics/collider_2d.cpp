/*
 * Answers bounds and ray queries for flat colliders from the corners or radius that each shape's
 * `LocalForm` gives, lifted into space by the current world's plane.
 */
#include "engine/physics/physics_2d.h"

namespace chirpo {

Bounds Collider2D::LocalBounds() const {
    const Form form = LocalForm();
    Bounds bounds;
    // For a circle, the opposite corners (-r, -r) and (r, r) of its square are enough to span it.
    for (const float side : {-1.f, 1.f}) bounds.Add(Centre + Physics2D::Lift(Vec2(side * form.radius)));
    for (const Vec2& corner : form.corners) bounds.Add(Centre + Physics2D::Lift(corner));
    return bounds;
}

// To a ray, such as the pointer's, the shape is a flat cut-out.
std::optional<RayHit> Collider2D::CastLocal(const Ray& ray) const {
    const Vec3 normal = Cross(Physics2D::Lift({1, 0}), Physics2D::Lift({0, 1}));
    const auto met = ray.OnPlane({}, normal);
    if (!met) return std::nullopt;
    const Vec2 point = Physics2D::Flatten(*met);
    const Form form = LocalForm();
    if (form.corners.empty() && Length(point) > form.radius) return std::nullopt;
    for (size_t i = 0; i < form.corners.size(); ++i) {
        const Vec2 edge = form.corners[(i + 1) % form.corners.size()] - form.corners[i];
        // On an anticlockwise outline (-y, x) of an edge points inward: a unit box's bottom edge
        // (1, 0) gives (0, 1), and a point 0.2 below it -0.2, a miss.
        if (Dot(Vec2(-edge.y, edge.x), point - form.corners[i]) < 0) return std::nullopt;
    }
    return RayHit{.normal = normal * -Sign(Dot(normal, ray.direction)), .distance = Distance(ray.origin, *met)};
}

Collider2D::Form BoxCollider2D::LocalForm() const {
    const Vec2 half = Size / 2.f;
    return {.corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

} // namespace chirpo
