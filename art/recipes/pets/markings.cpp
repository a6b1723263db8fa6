/*
 * Makes small meshes that sit on a sculpt or beside it. `Markings` builds each spot flat in the
 * tangent plane, has `Nearest` pull its vertices onto the surface and then lifts them a little, so
 * that the spot follows the curve without sinking in. `FrontOf` finds the surface by marching in
 * from the front, while `Brush` and `Pompom` use no sculpt and work from formulas alone.
 */
#include "art/recipes/pets/markings.h"

namespace chirpo::art::pets {
namespace {

constexpr float kMarkingLift = 0.004f, kCoarseMarkingLift = 0.01f;
constexpr float kFurGloss = 0.14f;
constexpr float kGoldenAngle = 137.5f;

Vertex Nearest(const Sculpt& sculpt, Vec3 point) {
    for (int step = 0; step < 4; ++step) point -= sculpt.At(point).normal * sculpt.DistanceTo(point);
    return sculpt.At(point);
}

Mesh Marking(const Sculpt& on, const Spot& spot, bool coarse) {
    const Vertex centre = Nearest(on, spot.near);
    // The slight forward tilt keeps the cross product from vanishing where the surface faces
    // straight up.
    const Vec3 across = AngleAxis(spot.roll, centre.normal) * Normalized(Cross(kUp + kForward * 0.01f, centre.normal));
    const Vec3 up = Cross(centre.normal, across);
    const bool lengthy = std::max(spot.radii.x, spot.radii.y) > 0.04f;
    const int rings = lengthy ? (coarse ? 2 : 3) : 1;
    const auto flat = [&](float u, float v) {
        const Vec2 way(std::cos(2 * kPi * u), std::sin(2 * kPi * u));
        // The noise is read on the unit circle, so the outline closes where `u` wraps round;
        // adding `near` gives spots in different places different outlines.
        const Vec2 out = way * spot.radii * v * (1 + spot.wobble * Noise(Vec3(way, 0) + spot.near * 31.f));
        return centre.position + across * out.x + up * out.y;
    };
    const bool big = spot.radii.x + spot.radii.y > 0.05f;
    // A coarse spot lies on a coarse skin, whose facets stray farther from the true surface.
    const float lift = coarse ? kCoarseMarkingLift : kMarkingLift;
    return Sheet(coarse ? (big ? 8 : 6) : (big ? 18 : 10), rings, flat).Edit([&](Vertex& vertex) {
        vertex = Nearest(on, vertex.position);
        vertex.position += vertex.normal * lift;
    });
}

} // namespace

Mesh Markings(const Sculpt& on, Color color, const std::vector<Spot>& spots, bool coarse) {
    Mesh all;
    for (const Spot& spot : spots) all += Marking(on, spot, coarse);
    return all.Paint(color);
}

Mesh Furred(const Mesh& mesh) { return mesh.Named("Fur").Glossy(kFurGloss); }

Vec3 FrontOf(const Sculpt& sculpt, Vec2 at) {
    Vec3 point(at, 0.7f);
    // Steps of less than the full distance guard against overshooting. The surface must lie behind
    // z = 0.7, and a miss is not reported.
    for (int step = 0; step < 30; ++step) point.z -= 0.9f * sculpt.DistanceTo(point);
    return point;
}

Mesh Brush(const std::function<Vec3(float)>& path, float radius, int steps) {
    return Sheet(6, steps, [&](float u, float v) {
        // The cosine crowds the rings towards both ends, where the width falls fastest: it is 0.74
        // of `radius` at t = 0.1 and nothing at 0. The `max` keeps a rounding error from giving
        // `pow` a negative base.
        const float t = (1 - std::cos(kPi * v)) / 2, width = radius * std::pow(std::max(4 * t * (1 - t), 0.f), 0.3f);
        const Vec3 along = Normalized(path(std::min(t + 0.02f, 1.f)) - path(std::max(t - 0.02f, 0.f)));
        const Vec3 side = Normalized(Cross(along, kForward)), out = Cross(side, along);
        return path(t) + (side * std::cos(2 * kPi * u) + out * std::sin(2 * kPi * u)) * width;
    });
}

Mesh Pompom(Color color, Vec3 radii, int curls) {
    // Curls shrink with the square root of their number, so they cover about the same area. `core`
    // must stay positive, which for equal radii takes at least three curls.
    const float size = (radii.x + radii.y + radii.z) * 0.66f / std::sqrt(static_cast<float>(curls));
    const Vec3 core = radii - size * 0.85f;
    // Only the outer part of each curl can be seen.
    const Mesh curl = Sheet(11, 3, [size](float u, float v) {
                          return AngleAxis(360 * u, kForward) * AngleAxis(105 * v, kUp) * kForward * size;
                      }).Edit([&](Vertex& vertex) {
        vertex.normal = Normalized(vertex.position);
        vertex.color = Lerp(color.Darker(0.2f), color.Lighter(0.15f), Clamp01(vertex.normal.z));
    });
    Mesh wool = Ball(core + size * 0.3f, 8).Paint(color.Darker(0.2f));
    for (int i = 0; i < curls; ++i) {
        const float y = 1 - (2.f * i + 1) / curls;
        const Vec3 way = AngleAxis(kGoldenAngle * i, kUp) * Vec3(std::sqrt(1 - y * y), y, 0);
        // On an ellipsoid `way / core` is the direction of the surface's normal, so each curl
        // faces straight out.
        wool += curl.Transformed(Compose(way * core, FromToRotation(kForward, way / core), Vec3(1)));
    }
    return wool;
}

} // namespace chirpo::art::pets
