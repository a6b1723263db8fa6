/*
 * Builds the meshes of two renderers from points in world space: a round tube and a flat ribbon.
 * `Tube` smooths its points into a curve, sets a ring of vertices around each point of it and
 * joins neighbouring rings. `Trail` gathers and ages its points in `OnLateFrame`, and `Submit`
 * turns those still alive into quads. Both rebuild their mesh at each `Submit` and hand over
 * pointers to their own members, so they must outlive the drawing of those items.
 */
#include "engine/render/lines.h"

#include "engine/time/time.h"

namespace chirpo {
namespace {

// Runs from b at t = 0 to c at t = 1; a and d only shape the bend.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * b) + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, int pieces) {
    if (points.size() < 3 || pieces < 2) return points;
    std::vector<Vec3> curve;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The first and last points stand in for the neighbours that they lack.
        const Vec3 before = points[i > 0 ? i - 1 : 0], after = points[std::min(i + 2, last)];
        for (int k = 0; k < pieces; ++k)
            curve.push_back(CatmullRom(before, points[i], points[i + 1], after, static_cast<float>(k) / pieces));
    }
    // The pieces stop short of t = 1, so the end is added by itself. Three points with 4 pieces
    // give 2 * 4 + 1 = 9.
    curve.push_back(points[last]);
    return curve;
}

/// Any direction square to this one.
Vec3 Across(Vec3 direction) {
    // Measured on the unit direction, or a short upright piece would be crossed with the up axis itself.
    const Vec3 way = Normalized(direction);
    // A direction close to the up axis would give a cross product near zero, which has no sound
    // direction.
    const Vec3 other = std::abs(way.y) < 0.9f ? kUp : kRight;
    return Normalized(Cross(way, other));
}

} // namespace

Bounds Tube::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : Points) bounds.Add(Bounds{point - Radius, point + Radius});
    return bounds;
}

void Tube::Submit(std::vector<DrawItem>& items, Quat) {
    mesh_.Clear();
    const std::vector<Vec3> curve = Smoothed(Points, Smoothness);
    if (curve.size() < 2 || Sides < 3) return;
    // Each ring's frame is carried along from the last, so that the tube never twists.
    Vec3 normal = Across(curve[1] - curve[0]);
    std::vector<std::vector<Vertex>> rings;
    float travelled = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        if (i > 0) travelled += Distance(curve[i], curve[i - 1]);
        const float v = TextureLength > 0 ? travelled / TextureLength : static_cast<float>(i);
        // Taken from the neighbours on both sides, so a ring at a bend tilts halfway; the end
        // rings use their one neighbour.
        const Vec3 along = Normalized(curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0]);
        // Removes what now points along the tube, so that the ring stays square to it.
        normal = Normalized(normal - along * Dot(normal, along));
        const Vec3 side = Cross(along, normal);
        std::vector<Vertex>& ring = rings.emplace_back();
        // The first vertex is repeated with u = 1, or the last side would run the texture
        // backwards to 0. Eight sides make nine vertices.
        for (int j = 0; j <= Sides; ++j) {
            const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(Sides);
            const Vec3 out = normal * std::cos(angle) + side * std::sin(angle);
            ring.push_back(
                {.position = curve[i] + out * Radius, .normal = out, .uv = {static_cast<float>(j) / Sides, v}});
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < Sides; ++j)
            mesh_.AddQuad(rings[i][j], rings[i][j + 1], rings[i + 1][j + 1], rings[i + 1][j]);
    mesh_.Changed();
    items.push_back({&mesh_, &Look, Mat4(1)});
}

Trail::Trail() {
    CastsShadow = false;
    look_ = {.unlit = true, .twoSided = true, .blending = Material::Alpha};
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::OnLateFrame() {
    // Points age even while nothing is emitted, so old marks go on fading.
    for (Point& point : points_) point.age += Time::Delta();
    while (!points_.empty() && points_.front().age >= Seconds) points_.pop_front();
    if (!points_.empty()) points_.front().starts = true;
    const bool starting = Emitting && !wasEmitting_;
    wasEmitting_ = Emitting;
    if (!Emitting) return;
    const Vec3 here = Self().Position();
    // An empty list also starts a new ribbon, as after `OnDisable`, when `wasEmitting_` may still
    // be true.
    if (starting || points_.empty()) points_.push_back({here, 0, true});
    else if (Distance(points_.back().position, here) >= Spacing) points_.push_back({here, 0, false});
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points_) bounds.Add(Bounds{point.position - Width, point.position + Width});
    return bounds;
}

void Trail::Submit(std::vector<DrawItem>& items, Quat) {
    mesh_.Clear();
    const Vec3 up = Normalized(Facing);
    const auto edges = [&](size_t i, Vec3 along) {
        const Vec3 side = Normalized(Cross(up, along)) * (Width / 2);
        // With `Seconds` at 3, a point aged 1.5 has a fade of 0.5, and an alpha of 0.6 becomes
        // 0.3.
        const float fade = 1 - points_[i].age / Seconds;
        const auto color = Tint.WithAlpha(Tint.a * fade).Bytes();
        return std::pair{Vertex{.position = points_[i].position - side, .normal = up, .color = color},
                         Vertex{.position = points_[i].position + side, .normal = up, .color = color}};
    };
    for (size_t i = 1; i < points_.size(); ++i) {
        if (points_[i].starts) continue;
        Vec3 along = points_[i].position - points_[i - 1].position;
        // Only movement square to `Facing` counts. A step straight along it leaves no direction to
        // set the width across, and is skipped.
        along -= up * Dot(along, up);
        if (Length(along) < 1e-5f) continue;
        const auto [a, d] = edges(i - 1, along);
        const auto [b, c] = edges(i, along);
        // Both older corners come from one call and both newer ones from the other; this order
        // goes round the quad so that its front looks towards `Facing`.
        mesh_.AddQuad(a, b, c, d);
    }
    mesh_.Changed();
    if (!mesh_.Indices.empty()) items.push_back({&mesh_, &look_, Mat4(1)});
}

} // namespace chirpo
