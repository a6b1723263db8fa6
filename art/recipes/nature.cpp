/*
 * Builds the plants, clouds, fence and land of outdoor scenes. Trees, bushes and clouds all start
 * as a lump of balls from one shared helper, and differ in its spread, size, colouring and lift.
 * Scattered shapes draw their numbers from a generator started with the caller's seed, so a seed
 * stands for one fixed shape.
 */
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

Mesh Puffs(int seed, Vec3 spread, float radius, int triangles) {
    Rng rng(seed);
    Sculpt puffs(kWhite, radius * 0.18f);
    puffs.Ball({}, radius);
    for (int i = 0; i < 6; ++i) {
        // The balls sit 60 degrees apart, give or take 15, so neighbours keep at least 30 degrees
        // between them and the ring has no large hole.
        const Vec3 way = AngleAxis(60.f * i + rng.Range(-15, 15), kUp) * kRight + kUp * rng.Range(-0.6f, 0.1f);
        puffs.Ball(way * spread, radius * rng.Range(0.55f, 0.75f));
    }
    return puffs.Build({.triangles = triangles, .cell = radius / 9});
}

} // namespace

Mesh Tree(int seed, Color leaves, int triangles) {
    const Mesh trunk = Lathe({{0.32f, 0}, {0.2f, 0.3f}, {0.15f, 1}, {0.16f, 2}}, 10).Paint(0x9A6238);
    return trunk +
           Puffs(seed, Vec3(0.8f), 1, triangles).Gradient(leaves.Darker(0.15f), leaves.Lighter(0.2f)).At(0, 2.4f, 0);
}

Mesh Bush(int seed, Color leaves) {
    return Puffs(seed, {0.45f, 0.25f, 0.3f}, 0.45f, 360)
        .Gradient(leaves.Darker(0.2f), leaves.Lighter(0.2f))
        .At(0, 0.3f, 0);
}

Mesh Cloud(int seed) { return Puffs(seed, {1.4f, 0.5f, 0.4f}, 0.9f, 500).Gradient(0xD9ECFF, kWhite).Unlit(); }
Mesh VinylCloud(int seed) {
    return Puffs(seed, {1.4f, 0.5f, 0.4f}, 0.9f, 900).Gradient(0xC8DCF4, kWhite).Glossy(0.35f);
}

Mesh Flower(Color petals) {
    const Mesh head =
        Ball({0.036f, 0.014f, 0.03f}, 6).Paint(petals).At(0.045f, 0, 0).Around(5) + Ball(0.026f, 6).Paint(0xFFA928);
    return head.Turn(-50, 0, 0).At(0, 0.12f, 0) + Cone(0.009f, 0.11f, 0.007f, 3).Paint(kLeaf);
}

Mesh FlowerBed(Vec2 size, int count, float clearing, int seed) {
    const Mesh tuft = Cone(0.018f, 0.13f, 0, 3).Gradient(kLeaf, kGrass.Lighter(0.2f)).Turn(0, 0, 22).Around(3);
    const std::array colors{kWhite, kPink, kSun, kGrape};
    Rng rng(seed);
    Mesh bed;
    // Odd turns plant a tuft and even ones a flower, so `count` is the number of each before those
    // in the clearing are dropped.
    for (int i = 0; i < 2 * count; ++i) {
        const Vec2 at = Vec2{rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)} * size;
        if (Length(at) > clearing)
            bed += (i % 2 ? tuft : Flower(rng.Pick(colors))).Turn(0, rng.Range(-30, 30), 0).At(at.x, 0, at.y);
    }
    return bed;
}

Mesh PicketFence(float length) {
    const Mesh picket = Extrude({{-0.08f, 0}, {0.08f, 0}, {0.08f, 0.72f}, {0, 0.84f}, {-0.08f, 0.72f}}, 0.04f, 0);
    // The count is rounded: a length of 22 gives 85 pickets, which span about 22.1.
    return picket.Row(RoundToInt(length / 0.26f), {0.26f, 0, 0}) +
           Box({length, 0.08f, 0.04f}, 0, 0).Row(2, {0, 0.36f, 0}).At(0, 0.4f, 0.04f);
}

Mesh LawnAndHills() {
    const auto land = [](float u, float v) {
        // The cubes crowd the sheet's points near the middle and stretch them far out: x reaches
        // 60 either way, z runs from -8 to 60.
        const float x = (2 * u - 1) * (6 + 54 * std::pow(2 * u - 1, 2.f)), z = -8 + 16 * v + 52 * v * v * v;
        return Vec3(x, SmoothStep(12, 45, z) * (2.2f + 2 * Noise({x / 6, 0, z / 9})), z);
    };
    return Sheet(36, 32, land).Paint([](Vec3 p) {
        return Lerp(Color(0x74C245), Color(0x98DA5C), 0.5f + 0.5f * Noise(p * 0.7f));
    });
}

} // namespace chirpo::art
