// The dragon's sixteen fruits, as pictures. Each is about 2 across, and numbered so that it matches its score's colour.

#include "art/recipes/palette.h"

#include <fmt/core.h>

namespace chirpo::art {
namespace {

constexpr SculptDef kFine{.triangles = 3000, .occlusion = 0.35f};

// The ball is raised by its own half-height, so the leaf grows from the origin and turns about its
// base. Its full length is twice `length`.
Mesh Leaf(float angle, float length = 0.36f) {
    return Ball({length * 0.45f, length, 0.05f}, 12).Gradient(kLeaf, kGrass).At(0, length, 0).Turn(0, 0, angle);
}

// `y` is the top of the fruit. The stalk starts 0.1 below it, so that it looks rooted.
Mesh Stalk(float y) {
    return (Sweep({{0, -0.1f, 0}, {0.06f, 0.32f, 0}}, 0.05f, 0.07f).Paint(kInk) + Leaf(-62)).At(0, y, -0.1f);
}

Mesh Orange() { return Ball(1, 32).Gradient(0xFF7B07, 0xFFA22E) + Leaf(-60).At(0, 0.95f, -0.3f).Mirrored(); }

Mesh Banana() {
    Mesh bunch = Rod({-0.55f, 0.85f, 0}, {-0.6f, 1.1f, 0}, 0.11f).Paint(0x8A9A30);
    for (int i = 0; i < 2; ++i) {
        // The curve of one banana for t from 0 to 1. Both start at (-0.55, 0.9, 0), under the
        // shared stem. The second dips less, ending at y = -0.32 instead of -0.95, and drifts 0.3
        // back.
        const auto arc = [i](float t) {
            return Vec3(-0.55f - 0.5f * std::sin(t * 2.6f) + 1.7f * t * t,
                        0.9f - (1.9f - 0.65f * i) * std::sin(t * 1.8f), 0.3f * i * t);
        };
        Sculpt banana(0xFFE02E, 0.01f);
        // Runs from 0.09 at the ends to 0.31 in the middle. The clamp matters at t = 1, where the
        // sine of a rounded pi can come out just below zero and its root would not be a number.
        const auto girth = [](float t) { return 0.09f + 0.22f * std::sqrt(std::max(std::sin(t * kPi), 0.f)); };
        // Each limb starts at the point and thickness where the last one ended, so the 16 read as
        // one smooth curve.
        for (int k = 0; k < 16; ++k)
            banana.Limb(arc(k / 16.f), arc((k + 1) / 16.f), girth(k / 16.f), girth((k + 1) / 16.f));
        bunch += banana.Build(kFine) + Ball(0.11f).Paint(kInk).At(arc(1.01f));
    }
    return bunch;
}

Mesh Peach() {
    Sculpt peach(kWhite, 0.05f);
    // Two overlapping balls with little blending leave the crease down the middle.
    peach.Ball({0.2f, 0, 0}, {0.8f, 0.92f, 0.85f}).Mirror();
    // Painted before the stalk is added, which therefore keeps its own colours.
    return peach.Build(kFine).Paint([](Vec3 p) {
        return Lerp(Color(0xFFB548), Color(0xFF6E3E), 0.5f + 0.4f * (p.x + p.y));
    }) + Stalk(0.9f);
}

Mesh Apple(Color color) {
    Sculpt apple(color, 0.25f);
    apple.Ball({0.3f, 0.15f, 0}, {0.68f, 0.72f, 0.8f}).Mirror();
    apple.Ball({0.22f, -0.4f, 0}, 0.5f).Mirror();
    // Carves the dimple down to y = 0.86, where the stalk goes in.
    apple.Ball({0, 1.08f, -0.1f}, 0.22f).Carve();
    return apple.Build(kFine) + Stalk(0.85f);
}

Mesh Strawberry() {
    Sculpt berry(0xEE2A3A, 0.2f);
    berry.Limb({0.2f, 0.25f, 0}, {0.04f, -0.55f, 0}, 0.62f, 0.36f).Mirror();
    Mesh mesh = berry.Build(kFine) + Leaf(-100, 0.34f).Turn(0, 20, 0).Around(7).At(0, 0.93f, 0) +
                Rod({0, 0.9f, 0}, {0.05f, 1.2f, 0}, 0.06f).Paint(kLeaf);
    // Rows of 4, 3, 2 and 1 seeds, each centred: the top row is at x = -0.54, -0.18, 0.18 and
    // 0.54. A ray from in front finds the berry's surface, so the seeds follow its shape.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 4 - row; ++i)
            mesh += Ball({0.04f, 0.065f, 0.03f}, 8)
                        .Paint(0xFFE98A)
                        .At(berry.Hit({0.36f * (i - (3 - row) / 2.f), 0.42f - 0.34f * row, -2}, kForward));
    return mesh;
}

Mesh Lemon() {
    Sculpt lemon(0xFFE824, 0.2f);
    lemon.Ball({}, {1, 0.76f, 0.76f});
    lemon.Ball({1.02f, 0, 0}, 0.14f).Mirror();
    return (lemon.Build(kFine) + Leaf(20).At(0.95f, 0.15f, 0)).Turn(0, 0, 30);
}

Mesh Mango() {
    Sculpt mango(kWhite, 0.3f);
    mango.Ball({0, 0.05f, 0}, {0.72f, 0.92f, 0.62f});
    mango.Ball({-0.14f, -0.5f, 0}, 0.4f);
    return (mango.Build(kFine).Gradient(0xFFB820, 0xFF5A14) + Stalk(1)).Turn(0, 0, -25);
}

Mesh Cherries() {
    // The stem ends at x = 0, so it meets its mirror image under the leaf.
    return (Ball(0.52f, 24).Paint(0xD80F2E).At(0.55f, -0.5f, 0) +
            Sweep(Curve({{0.55f, -0.1f, 0}, {0.38f, 0.5f, 0}, {0, 0.95f, 0}}), 0.05f, 0.05f).Paint(kLeaf))
               .Mirrored() +
           Leaf(-80).At(0, 0.95f, 0);
}

/// Rows of little balls, of these lengths from the top down.
Mesh Cluster(std::initializer_list<int> rows, float radius, Color color) {
    Mesh cluster;
    float y = 0.6f;
    for (const int count : rows) {
        // Every row has a second one in front of it, a radius nearer and half a radius lower, with
        // one ball fewer to fill the gaps. A row of one still gets one ball in front.
        cluster += Ball(radius).Row(count, {radius * 1.65f, 0, 0}).At(0, y, 0) +
                   Ball(radius).Row(std::max(count - 1, 1), {radius * 1.65f, 0, 0}).At(0, y - radius * 0.5f, -radius);
        y -= radius * 1.45f;
    }
    return cluster.Gradient(color.Darker(0.1f), color.Lighter(0.15f));
}

Mesh Grapes() { return Cluster({3, 4, 3, 2, 1}, 0.27f, 0x9A30B8) + Stalk(0.9f); }

Mesh Raspberry() {
    return Cluster({4, 5, 5, 4, 3}, 0.21f, 0xE01846) + (Leaf(-70) + Leaf(-25, 0.25f)).At(0, 0.72f, -0.3f).Mirrored();
}

/// A disc that faces the camera; higher layers lie in front.
Mesh Cut(float radius, int layer, Color color) {
    // Thickness grows by 0.04 a layer and the backs are level, so each disc's face is clear of the
    // one below and they cannot flicker through each other.
    return Cylinder(radius, 0.04f * layer, 0.02f, 32).Paint(color).Turn(-90, 0, 0);
}

Mesh Half(Color skin) {
    // Keeps the far half of the ball and presses the near half to 2% of its depth. The cut face
    // bulges only to z = -0.02, behind the first `Cut` at -0.04.
    return Ball(1, 32).Warp([](Vec3 p) { return Vec3(p.x, p.y, std::max(p.z, p.z * 0.02f)); }).Paint(skin);
}

Mesh Coconut() {
    // The noise changes six times more slowly along y than across it, which draws it out into
    // upright fibres.
    return Ball({0.95f, 1, 0.95f}, 48).Paint([](Vec3 p) {
        return Lerp(Color(0x84461A), Color(0xBC7838), 0.5f + 0.6f * Noise(p * Vec3(9, 1.5f, 9)));
    }) + Ball({0.11f, 0.11f, 0.05f}, 10).Paint(0x40220C).At(0, 0.24f, -0.91f).Around(3, kForward).Turn(22, 0, 0);
}

Mesh Watermelon() {
    // A 72-degree slice with its point at the origin, hanging down. The rind, pith and flesh get
    // smaller in radius but deeper, so each stands 0.02 in front of the last, and the seeds at z =
    // -0.19 lie on the flesh.
    const auto wedge = [](float radius, float depth, Color color) {
        Outline outline{{0, 0}};
        for (int i = 0; i <= 12; ++i)
            outline.push_back(Vec2(std::sin(Radians(6.f * i - 36)), -std::cos(Radians(6.f * i - 36))) * radius);
        return Extrude(outline, depth, 0.03f).Paint(color);
    };
    Mesh slice = wedge(2, 0.3f, kLeaf) + wedge(1.84f, 0.34f, 0xF0FFD8) + wedge(1.72f, 0.38f, 0xF5384A);
    for (const Vec2& at :
         {Vec2(0, -0.7f), {-0.25f, -1.05f}, {0.25f, -1.05f}, {0, -1.4f}, {-0.55f, -1.33f}, {0.55f, -1.33f}})
        slice += Ball({0.05f, 0.085f, 0.03f}, 8).Paint(0x301820).At(at.x, at.y, -0.19f);
    return slice;
}

Mesh Pear() {
    Sculpt pear(0x84CE2C, 0.3f);
    pear.Ball({0, -0.35f, 0}, 0.75f);
    pear.Ball({0, 0.55f, 0}, 0.38f);
    return pear.Build(kFine) + Stalk(0.95f);
}

Mesh Kiwi() {
    // The seeds ring the core at 0.41, between the discs of radius 0.24 and 0.52.
    return (Half(0xAC6A28) + Cut(0.84f, 1, 0x8CCE38) + Cut(0.52f, 2, 0xB8E464) + Cut(0.24f, 3, 0xF6FAD0) +
            Ball({0.035f, 0.07f, 0.02f}, 8).Paint(0x30200C).At(0, 0.41f, -0.09f).Around(12, kForward))
        .Scale({1, 1, 1.6f})
        .Turn(10, -32, 0);
}

Mesh Pineapple() {
    Mesh fruit = Ball({0.68f, 0.8f, 0.68f}).Paint(0xE8A018);
    // Rows draw in from 0.58 to 0.38 at top and bottom. Ten bumps are 36 degrees apart, so 18
    // degrees a row staggers them like bricks.
    for (int row = -2; row <= 2; ++row)
        fruit += Ball(0.19f, 10)
                     .Paint(0xFFDC2E)
                     .At(0.58f - 0.05f * row * row, 0.29f * row, 0)
                     .Around(10)
                     .Turn(0, 18.f * row, 0);
    // The outer leaves come forward by up to 0.18, in front of the middle one.
    for (const float angle : {-55.f, -28.f, 0.f, 28.f, 55.f})
        fruit += Leaf(angle, 0.4f).Scale({0.85f, 1, 1}).At(0, 0.66f, std::abs(angle) / -300);
    return fruit;
}

// These wrap `Apple` so that both fit the list below, which needs functions without arguments.
Mesh GreenApple() { return Apple(0x54C42C); }
Mesh RedApple() { return Apple(0xE42828); }

const Recipes kFruit([](Book& book) {
    int number = 0;
    // The order of this list is the numbering, from F01 for the orange to F16 for the green apple.
    // Moving a fruit changes the picture that a score gets.
    for (const auto make : {Orange, Banana, Peach, RedApple, Strawberry, Lemon, Mango, Cherries, Grapes, Watermelon,
                            Coconut, Raspberry, Pear, Kiwi, Pineapple, GreenApple})
        book.AddPicture(fmt::format("dragon/F{:02}", ++number),
                        [make] { return Photo(make().Glossy(0.6f), {.yaw = 0, .pitch = 8}); });
});

} // namespace
} // namespace chirpo::art
