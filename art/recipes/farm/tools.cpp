// What tends and sells a crop. Each tool's clip lasts the two seconds for which it is shown.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

/// Pops up, tips over by `tilt`, rocks at its work and shrinks away.
Model Working(Mesh mesh, float tilt, float rock, float rocksPerSecond) {
    Model tool = std::move(mesh);
    const Pose gone{{"Mesh", {.scale = Vec3(0.05f)}}}, tipped{{"Mesh", {.turn = {0, 0, tilt}}}};
    tool.AddClip("idle", 2)
        .Key(0, gone)
        .Key(0.25f, tipped, Ease::OutBack)
        .Key(1.8f, tipped)
        .Key(2, gone)
        .Layer([=](float t) {
            return Pose{{"Mesh", {.turn = {0, 0, rock * std::sin(2 * kPi * rocksPerSecond * t)}}}};
        });
    return tool;
}

Model Can() {
    const Mesh can = Cylinder(0.26f, 0.48f, 0.06f).At(0, -0.24f, 0) +
                     Rod({-0.2f, -0.12f, 0}, {-0.52f, 0.18f, 0}, 0.05f) +
                     Torus(0.17f, 0.04f, 14, 6).Turn(90, 0, 0).At(0.3f, 0.02f, 0);
    return Working((can.Paint(0x3FAEF0) + Cone(0.05f, 0.13f, 0.13f, 10).Turn(0, 0, 48).Paint(kSun).At(-0.5f, 0.16f, 0) +
                    Torus(0.24f, 0.035f, 16, 6).Paint(kSun).At(0, 0.23f, 0))
                       .Glossy(),
                   36, 7, 1.5f);
}

Model Sack() {
    // The profile narrows to 0.17 at the neck, where the red ring ties it. A tilt of 115 degrees
    // takes the mouth past level, so that the sack pours.
    const Mesh sack =
        Lathe(
            {{0, -0.38f}, {0.26f, -0.36f}, {0.35f, -0.18f}, {0.31f, 0.08f}, {0.17f, 0.25f}, {0.26f, 0.38f}, {0, 0.34f}},
            14)
            .Paint(0xD9A868);
    const Mesh leaves = Ball({0.05f, 0.11f, 0.03f}, 8).Paint(kLeaf).At(0, 0.1f, 0).Turn(0, 0, 35).Mirrored();
    return Working(sack + Torus(0.18f, 0.035f, 14, 6).Paint(kRed).At(0, 0.24f, 0) +
                       Ball({0.19f, 0.19f, 0.06f}, 12).Paint(kCream).At(0, -0.1f, -0.3f) + leaves.At(0, -0.19f, -0.36f),
                   115, 12, 4);
}

Model Sprayer() {
    const Mesh bottle =
        Lathe({{0, -0.42f}, {0.22f, -0.42f}, {0.25f, -0.3f}, {0.23f, 0}, {0.09f, 0.16f}, {0.09f, 0.24f}}, 14)
            .Paint(kGrape);
    const Mesh head =
        Box({0.42f, 0.16f, 0.16f}, 0.05f).At(-0.07f, 0.3f, 0) + Rod({-0.16f, 0.24f, 0}, {-0.24f, 0.08f, 0}, 0.03f);
    // Three rods laid across the body make six legs. The bug is a badge, set in front of the
    // bottle before the whole is tilted.
    const Mesh bug =
        Ball({0.1f, 0.11f, 0.05f}, 10).Paint(kGrass) +
        (Ball(0.055f, 8).At(0, 0.11f, 0) + Rod({-0.15f, 0, 0}, {0.15f, 0, 0}, 0.012f, 4).Row(3, {0, 0.06f, 0}))
            .Paint(kInk);
    return Working((bottle + head.Paint(kCoral) + bug.At(0, -0.2f, -0.25f)).Glossy(), 12, 9, 2);
}

// The disc is only 0.17 deep from its middle, so eyes and mouth at about -0.16 lie near its front.
// Rays start at 0.32, inside the edge at 0.34, so they join it without a gap. With no tilt, it
// just rocks 16 degrees to either side.
Model Sun() {
    const Mesh smile =
        Sweep(Curve({{-0.12f, -0.07f, -0.155f}, {0, -0.14f, -0.16f}, {0.12f, -0.07f, -0.155f}}), 0.018f, 0.018f, 5);
    const Mesh face = (Ball({0.035f, 0.05f, 0.03f}, 8).At(0.11f, 0.06f, -0.155f).Mirrored() + smile).Paint(kInk);
    const Mesh rays = Cone(0.09f, 0.22f, 0.015f, 6).Paint(0xFFA928).At(0, 0.32f, 0).Around(10, kForward);
    return Working((Ball({0.34f, 0.34f, 0.17f}).Paint(0xFFDD3C) + rays + face).Unlit().Turn(25, 0, 0), 0, 16, 1);
}

Model Basket() {
    Mesh basket =
        Lathe({{0, 0}, {0.34f, 0}, {0.48f, 0.4f}, {0.43f, 0.4f}, {0.3f, 0.08f}, {0, 0.08f}}, 16).Paint(kWood) +
        Sweep(Curve({{-0.45f, 0.4f, 0}, {-0.3f, 0.76f, 0}, {0, 0.88f, 0}, {0.3f, 0.76f, 0}, {0.45f, 0.4f, 0}}), 0.05f,
              0.05f, 6)
            .Paint(kCoral);
    // The hoops widen with height to follow the slanting wall: radius 0.38, 0.425 and 0.47 at y =
    // 0.13, 0.26 and 0.39. The top one takes the handle's colour.
    for (int i = 1; i <= 3; ++i)
        basket += Torus(0.335f + 0.045f * i, 0.04f, 16, 6).Paint(i == 3 ? kCoral : Color(0xF5D48A)).At(0, 0.13f * i, 0);
    Model model = basket;
    // It has its own clip because it leaves at the end: it pops up, waits, squashes at 1.1, leaps
    // stretched at 1.4 and flies up and back while it spins and shrinks. An empty pose is the
    // model at rest. The basket stands on y = 0, so the squash keeps its foot on the ground.
    model.AddClip("idle", 2)
        .Key(0, {{"Mesh", {.scale = Vec3(0.05f)}}})
        .Key(0.4f, {}, Ease::OutBack)
        .Key(0.9f, {})
        .Key(1.1f, {{"Mesh", {.scale = {1.25f, 0.7f, 1.25f}}}})
        .Key(1.4f, {{"Mesh", {.move = {0, 0.5f, 0}, .scale = {0.9f, 1.15f, 0.9f}}}})
        .Key(2, {{"Mesh", {.turn = {0, 160, 0}, .move = {0, 2, 1}, .scale = Vec3(0.05f)}}});
    return model;
}

Model Coin() {
    // One toe above the pad, turned by 19 and 56 degrees and mirrored, makes four.
    const Mesh toe = Ball({0.042f, 0.052f, 0.06f}, 8).At(0, 0.165f, 0);
    const Mesh paw = Ball({0.1f, 0.08f, 0.07f}, 10) + (toe.Turn(0, 0, 19) + toe.Turn(0, 0, 56)).Mirrored();
    // The disc is lowered by half its thickness before it is stood up, so it turns about its
    // middle.
    Model coin = (Cylinder(0.28f, 0.08f, 0.025f).At(0, -0.04f, 0).Turn(90, 0, 0).Paint(0xFFC21F) +
                  paw.At(0, -0.06f, -0.015f).Paint(0xFFF0A0) +
                  Torus(0.27f, 0.035f, 16, 6).Turn(90, 0, 0).At(0, 0, -0.03f).Paint(0xF59E1B))
                     .Turn(30, 0, 0)
                     .Glossy();
    coin.AddLoop("idle", 1.6f).Layer([](float t) {
        // One sway and two bobs fit the 1.6 seconds exactly, so the loop has no jump. Keep the
        // divisor equal to the loop's length.
        const float phase = 2 * kPi * t / 1.6f;
        return Pose{{"Mesh", {.turn = {0, 30 * std::sin(phase), 0}, .move = {0, 0.05f * std::sin(2 * phase), 0}}}};
    });
    return coin;
}

// The can and the basket are registered twice, for the farm and for the cards, from the same
// functions, so their clips play in both.
const Recipes kTools([](Book& book) {
    book.AddModel("farm/can", Can, {.yaw = 0});
    book.AddModel("farm/sack", Sack, {.yaw = 0});
    book.AddModel("farm/sprayer", Sprayer, {.yaw = 0});
    book.AddModel("farm/sun", Sun, {.yaw = 0});
    book.AddModel("farm/basket", Basket, {.yaw = 0});
    book.AddModel("cards/farm/watering_can", Can, {.yaw = 0});
    book.AddModel("cards/farm/basket", Basket, {.yaw = 0});
    book.AddModel("farm/coin", Coin);
    // One seed, set above the origin, is spread into three round the forward axis.
    book.AddPicture("farm/seeds", [] {
        return Photo(
            Ball({0.06f, 0.1f, 0.05f}, 10).Gradient(kWood, kCream).At(0, 0.14f, 0).Around(3, kForward).Glossy());
    });
});

} // namespace
} // namespace chirpo::art
