// The farmyard with its beds, and the pantry inside the barn.

#include "art/recipes/interior.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kSoil = 0x7A4A2B, kStraw = 0xF5CE62;

// Row centres its copies on the origin, so two rows in turn put a post at each of the four
// corners.
Mesh Bed() {
    const Mesh frame = Box({2.05f, 0.26f, 0.13f}, 0.04f).Row(2, {0, 0, 1.62f}) +
                       Box({0.13f, 0.26f, 1.7f}, 0.04f).Row(2, {1.94f, 0, 0}) +
                       Box({0.2f, 0.42f, 0.2f}, 0.05f).Row(2, {1.94f, 0, 0}).Row(2, {0, 0, 1.62f});
    // A rod flattened to 0.11 high makes a ridge, half sunk in the soil's top at 0.18, so its
    // crest is at 0.29. The two ridges lie at z = -0.4 and 0.4, the same rows in which plants.cpp
    // sets its plants, with their feet at 0.26 just inside the earth. Change both files together.
    const Mesh ridge = Rod({-0.68f, 0, 0}, {0.68f, 0, 0}, 0.2f).Scale({1, 0.55f, 1.3f}).Gradient(kSoil, 0x9C6740);
    // The name is given before the soil and ridges join, so it is put on the woodwork alone.
    return frame.At(0, 0.13f, 0).Named("Frame") + Box({1.9f, 0.18f, 1.6f}, 0, 0).Paint(kSoil).At(0, 0.09f, 0) +
           ridge.Row(2, {0, 0, 0.8f}).At(0, 0.18f, 0);
}

/// Turf, weeds and a padlock over a bed that is not open yet.
Mesh Locked() {
    const Mesh tuft = Cone(0.05f, 0.3f, 0, 4).Gradient(kLeaf, kGrass.Lighter(0.3f)).Turn(0, 0, 24).Around(4);
    const Mesh padlock =
        Box({0.44f, 0.36f, 0.16f}, 0.06f).Paint(kSun) +
        Torus(0.135f, 0.04f, 14, 6).Turn(90, 0, 0).Paint(0xDDE4EE).At(0, 0.2f, 0) +
        (Ball(0.05f, 8) + Box({0.04f, 0.12f, 0.06f}, 0, 0).At(0, -0.05f, 0)).Paint(kInk).At(0, 0.02f, -0.06f);
    // The turf's top is at 0.31, just high enough to cover the ridges of Bed. The padlock is
    // tilted about its own middle before it is moved to the front edge.
    Mesh turf =
        Box({1.84f, 0.2f, 1.52f}, 0.09f).Paint(0x5FAE45).At(0, 0.21f, 0) + padlock.Turn(30, 0, 0).At(0, 0.36f, -0.86f);
    // Tufts start at 0.3, slightly inside the turf, so that no gap shows beneath them.
    for (const Vec2& at : {Vec2(-0.65f, 0.45f), Vec2(0.6f, -0.35f), Vec2(0.35f, 0.5f), Vec2(-0.35f, -0.2f)})
        turf += tuft.At(at.x, 0.3f, at.y);
    return turf + Ball({0.17f, 0.11f, 0.14f}, 8).Paint(0xC4C4CC).At(-0.64f, 0.33f, -0.42f) +
           Ball({0.13f, 0.09f, 0.12f}, 8).Paint(0xC4C4CC).At(0.66f, 0.33f, 0.2f);
}

Mesh Sign() {
    const Mesh plus = Box({0.5f, 0.15f, 0.08f}, 0.03f) + Box({0.15f, 0.5f, 0.08f}, 0.03f);
    // The layers step towards -z: the wood's front is at -0.05, the cream panel's at -0.08 and the
    // plus sign's at -0.12. They are joined before the tilt, so they lean as one.
    const Mesh board =
        Box({1, 0.8f, 0.1f}, 0.05f).Paint(kWood) + Box({0.86f, 0.66f, 0.1f}, 0.04f).Paint(kCream).At(0, 0, -0.03f) +
        plus.Paint(0x3FB838).At(0, 0, -0.08f) + Extrude(StarOutline(0.2f), 0.08f).Paint(kSun).At(0.44f, 0.36f, -0.1f);
    return Box({0.12f, 0.6f, 0.1f}).Paint(kWood).At(0, 0.5f, 0.04f) + board.Turn(22, 0, 0).At(0, 1, 0);
}

Mesh Barn() {
    const Outline gable{{-1.1f, 0}, {1.1f, 0}, {1.1f, 1.2f}, {0.7f, 1.8f}, {0, 2.15f}, {-0.7f, 1.8f}, {-1.1f, 1.2f}};
    // The slabs follow the right side of the gable. Its lower slope rises 0.6 over 0.4, about 56
    // degrees, and the upper 0.35 over 0.7, about 26.5. Mirroring adds the left side, so a change
    // to the gable needs new angles and positions here.
    const Mesh roof = Box({0.92f, 0.12f, 1.8f}, 0.04f).Turn(0, 0, -56).At(0.96f, 1.47f, 0) +
                      Box({0.88f, 0.12f, 1.8f}, 0.04f).Turn(0, 0, -26.5f).At(0.36f, 2.02f, 0);
    // Mirroring the slanted bar makes the cross on the door. The bars are still unpainted and get
    // one coat of cream when they are joined to the barn.
    const Mesh trim = Box({0.08f, 1.35f, 0.05f}).Turn(0, 0, 44).Mirrored() +
                      Box({0.09f, 1.05f, 0.07f}).Row(2, {1, 0, 0}) + Box({1.09f, 0.09f, 0.07f}).At(0, 0.52f, 0);
    // Ring and pane are built lying flat and are stood up against the wall by the turn below.
    const Mesh loft = Torus(0.21f, 0.05f, 14, 6).Paint(kCream) + Cylinder(0.2f, 0.02f, 0, 14).Paint(kSky);
    return Extrude(gable, 1.5f, 0.03f).Paint(0xF0604A) + roof.Mirrored().Paint(0x5AA9DC) +
           Box({1, 1, 0.04f}).Paint(0xC9432F).At(0, 0.5f, -0.76f) + trim.Paint(kCream).At(0, 0.52f, -0.79f) +
           loft.Turn(-90, 0, 0).At(0, 1.52f, -0.77f);
}

Mesh Bale() {
    // The bands are 0.02 larger than the bale in height and depth, so they show on its surface.
    return Box({0.8f, 0.45f, 0.5f}, 0.09f).Paint(kStraw).At(0, 0.22f, 0) +
           Box({0.04f, 0.47f, 0.52f}, 0.01f, 0).Paint(kWood).Row(2, {0.36f, 0, 0}).At(0, 0.22f, 0);
}

Mesh Land() {
    // An outline is extruded along z, so the turn lays it flat as a path. The strip to the barn
    // overlaps its far end and is 0.028 thick against 0.03, which keeps the two top faces from
    // flickering in the same plane.
    const Mesh path = Extrude(Rounded(BoxOutline({5.1f, 7.3f}), 0.6f), 0.03f, 0).Turn(90, 0, 0).At(0, 0, 0.6f) +
                      Box({1.1f, 0.028f, 2}, 0, 0).At(0.9f, 0, 5);
    return LawnAndHills() + path.Paint(0xF0DBA8) + Barn().At(0.9f, 0, 6.4f) + PicketFence(12).At(0, 0, 7.6f) +
           Tree(1).At(-4.2f, 0, 9) + Tree(2, kGrass).At(3.9f, 0, 8.6f) + Bush(3).At(-1.2f, 0, 8.4f) +
           Bush(4).At(3.2f, 0, 3.4f) + Bush(5).At(-3.25f, 0, 2.6f) + Bale().Turn(0, 20, 0).At(2.7f, 0, 5.2f) +
           FlowerBed({0.35f, 3.6f}, 7, 0, 3).Scale(2).At(2.95f, 0, 1.5f).Mirrored() +
           FlowerBed({3, 0.25f}, 7, 0, 5).Scale(2).At(0, 0, -3.35f);
}

Model Windmill() {
    // The hub serves both to place the sails and as the point they turn about; keep the two the
    // same or the sails will swing off centre.
    const Vec3 hub(0, 1.6f, -0.5f);
    Model mill = Cone(0.55f, 1.6f, 0.36f, 12).Paint(kCream) + Cone(0.48f, 0.55f, 0, 12).Paint(kCoral).At(0, 1.6f, 0) +
                 Box({0.28f, 0.46f, 0.1f}, 0.04f).Paint(kWood).At(0, 0.23f, -0.5f);
    // One sail, standing on the origin so that four copies can be spun round the forward axis.
    const Mesh sail = Box({0.05f, 0.9f, 0.04f}, 0, 0).Paint(kWood).At(0, 0.45f, 0) +
                      Box({0.24f, 0.62f, 0.03f}, 0.01f, 0).Paint(kSun).At(0.13f, 0.58f, 0);
    mill.Add("Sails", (sail.Around(4, kForward) + Ball(0.1f, 8).Paint(kCoral)).At(hub + Vec3(0, 0, -0.05f)), hub);
    // 45 degrees a second for 8 seconds is one full turn, so the loop starts again without a jump.
    // Change the speed and the length together.
    mill.AddLoop("idle", 8).Layer([](float t) { return Pose{{"Sails", {.turn = {0, 0, 45 * t}}}}; });
    return mill;
}

Mesh Pantry() {
    // Two slats between two end boards, centred on the origin. With three crates to a shelf and
    // three shelves, the pantry holds nine.
    const Mesh crate = Box({0.92f, 0.16f, 0.5f}).Row(2, {0, 0.175f, 0}).Paint(kCream) +
                       Box({0.08f, 0.37f, 0.54f}).Row(2, {0.9f, 0, 0}).Paint(0xE3A868);
    const Mesh shelf =
        Box({3.6f, 0.09f, 0.66f}).Paint(kWood).At(0, -0.26f, 0.02f) + crate.Row(3, {1.15f, 0, 0}).At(0, -0.04f, 0);
    return RoomShell({.paper = 0xBFE6F0, .print = 0xAEDDEB, .wainscotColor = 0xF0806A}) +
           shelf.Row(3, {0, 1.2f, 0}).At(0, 2.9f, 2.05f) + Bunting(4, 9).At(0, 5.7f, kWallZ) +
           Rug({1.5f, 0.9f}, {kGrass, kCream, kSun}).At(0, 0, 0.5f) + Bale().At(1.15f, 0, 1.7f) +
           Bale().Turn(0, 14, 0).At(1.25f, 0.45f, 1.75f) + Bale().Turn(0, -20, 0).At(0.45f, 0, 1.45f);
}

const Recipes kPlaces([](Book& book) {
    book.AddModel("farm/land", Land);
    book.AddModel("farm/bed", Bed);
    book.AddModel("farm/locked", Locked);
    book.AddModel("farm/sign", Sign, {.yaw = 0});
    book.AddModel("farm/windmill", Windmill);
    // The card shares the function with the farm, so a change to the windmill shows in both.
    book.AddModel("cards/farm/windmill", Windmill);
    book.AddModel("farm/pantry", Pantry);
    book.AddPicture("farm/barn", [] { return Photo(Barn()); });
});

} // namespace
} // namespace chirpo::art
