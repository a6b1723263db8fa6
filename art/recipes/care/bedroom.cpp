// The bedroom: the bed that the pet sits in, its lamp, and what the room shows and sounds like at night.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

// Builds the bedroom, its lamp and mobile, and what is laid over them at night. Room and night
// views are separate models that share the window's size and place, and the lamp and its light
// share one shade, so a night piece fits over its day piece without further placing. Shapes for
// the bed and the teddy are sculpted first, then turned into meshes and joined with hard-edged
// pieces. The loops swing by a sine whose period is the length of the loop, so they close without
// a jump.
constexpr Color kQuilt = 0x6FB7F5, kPine = 0xEDBB7E, kGlow = 0xFFF3A8;
constexpr Vec2 kWindowSize{1.1f, 1.1f};
// The room's window and both night views use this place; a view placed by other numbers would slip
// out of its frame.
constexpr Vec3 kWindowAt{-0.75f, 2.5f, kWallZ};

// Rounding, depth and bevel grow with the radius, so a star has the same shape at any size.
Mesh Star(float radius) { return Extrude(Rounded(StarOutline(radius), radius / 8), radius / 4, radius / 12); }

// A crescent outline: down the outer half circle on the -x side, then back up a curve 0.35 times
// as wide. The way back skips both ends, as the tips are already in the outline and would be
// doubled. At its middle the moon is 0.65 of the radius thick.
Mesh Moon(float radius) {
    Outline outline;
    for (int i = 0; i <= 12; ++i) outline.push_back(radius * Vec2(-std::sin(kPi * i / 12), std::cos(kPi * i / 12)));
    for (int i = 11; i > 0; --i)
        outline.push_back(radius * Vec2(-0.35f * std::sin(kPi * i / 12), std::cos(kPi * i / 12)));
    return Extrude(outline, radius / 4, radius / 24).Turn(0, 0, 25);
}

/// A board with an arched top between two posts.
Mesh BedEnd(float height, float arch) {
    Outline board{{-0.7f, 0.14f}, {0.7f, 0.14f}};
    // Runs from the right post to the left, carrying on from the lower right corner so that the
    // outline doesn't cross itself. The sine is 0 at both ends, so the board meets the posts at
    // the given height and peaks at height + arch.
    for (int i = 0; i <= 14; ++i) board.push_back({0.7f - 0.1f * i, height + arch * std::sin(kPi * i / 14)});
    return Extrude(board, 0.08f, 0.025f).Paint(kPine) +
           (Cylinder(0.06f, height + 0.08f, 0.02f, 12).Paint(kWood) +
            Ball(0.09f, 12).Paint(kCoral).Glossy().At(0, height + 0.14f, 0))
               .At(0.72f, 0, 0)
               .Mirrored();
}

Mesh Bed() {
    Sculpt quilt(kQuilt, 0.12f);
    quilt.Box({0, 0.42f, -0.52f}, {1.44f, 0.34f, 1.1f}, 0.14f);
    quilt.Ball({0, 0.52f, -0.2f}, {0.46f, 0.22f, 0.36f});
    quilt.Ball({0.16f, 0.57f, -0.68f}, 0.11f).Mirror();
    Mesh bed = quilt.Build({.triangles = 1500, .occlusion = 0.3f});

    std::vector<Vec3> fold;
    // Hit drops a ray from y = 2 onto the sculpted quilt, and the fold follows the points it
    // finds. Anything that shapes the quilt has to be added before this.
    for (int i = -6; i <= 6; ++i) fold.push_back(quilt.Hit({0.11f * i, 2, -0.17f}, -kUp));
    bed += Sweep(fold, 0.065f, 0.065f, 10).Paint(kCream);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5 - row % 2; ++i) {
            // Rows have 5, 4 and 5 stars, and the middle one is shifted by half a step: its x runs
            // from -0.405 to 0.405, the others from -0.54 to 0.54. The 2.f matters, as
            // whole-number division would drop the half.
            const Vec3 at = quilt.Hit({0.27f * (i - 2 + row % 2 / 2.f), 2, -0.38f - 0.24f * row}, -kUp);
            // The star's front is its -z side, so looking along the reversed normal turns it
            // outwards and lays it flat on the slope.
            bed += Star(0.075f).Paint(kSun).Transformed(Compose(at, LookRotation(-quilt.At(at).normal), Vec3(1)));
        }

    Sculpt pillow(kWhite, 0.16f);
    pillow.Box({}, {1.1f, 0.72f, 0.2f}, 0.1f);
    pillow.Ball({}, {0.5f, 0.34f, 0.18f});
    return bed + pillow.Build({.triangles = 500}).Turn(22, 0, 0).At(0, 1.08f, 0.72f) +
           Box({1.36f, 0.28f, 2}, 0.1f).Paint(kCream).At(0, 0.36f, -0.04f) +
           Box({1.42f, 0.14f, 2.06f}).Paint(kWood).At(0, 0.22f, -0.04f) + BedEnd(1.45f, 0.5f).At(0, 0, 1) +
           BedEnd(0.32f, 0.14f).At(0, 0, -1.1f) + Extrude(HeartOutline(0.1f), 0.03f).Paint(kCoral).At(0, 0.3f, -1.15f);
}

Mesh NightStand() {
    return Box({0.5f, 0.62f, 0.46f}, 0.04f).Paint(kPink).At(0, 0.41f, 0) +
           Box({0.56f, 0.06f, 0.52f}).Paint(kCream).At(0, 0.73f, 0) +
           (Box({0.4f, 0.22f, 0.04f}).Paint(kPink.Lighter(0.4f)) + Ball(0.035f, 8).Paint(kSun).At(0, 0, -0.04f))
               .At(0, 0.41f, -0.23f)
               .Row(2, {0, 0.27f, 0}) +
           Cylinder(0.035f, 0.12f, 0.01f, 8).Paint(kWood).At(0.18f, 0, -0.16f).Mirrored();
}

Mesh Teddy() {
    Sculpt teddy(kWood, 0.025f);
    teddy.Ball({0, 0.13f, 0}, {0.12f, 0.14f, 0.1f});
    teddy.Ball({0, 0.33f, 0}, {0.125f, 0.11f, 0.1f});
    teddy.Ball({0.1f, 0.43f, 0}, 0.04f).Mirror();
    teddy.Limb({0.1f, 0.2f, 0}, {0.16f, 0.12f, -0.05f}, 0.04f, 0.04f).Mirror();
    teddy.Limb({0.06f, 0.05f, 0}, {0.11f, 0.05f, -0.14f}, 0.05f, 0.05f).Mirror();
    teddy.Ball({0, 0.305f, -0.085f}, 0.042f).Paint(kCream);
    // Eyes and nose are smaller than the sculpt's blend of 0.025, so they are joined as meshes and
    // keep their edges.
    return teddy.Build({.triangles = 800}) + Ball(0.03f, 6).Paint(kRed).At(0.03f, 0.225f, -0.085f).Mirrored() +
           (Ball(0.013f, 6).At(0.05f, 0.36f, -0.087f).Mirrored() + Ball(0.016f, 6).At(0, 0.318f, -0.125f)).Paint(kInk);
}

Model Bedroom() {
    Mesh room =
        RoomShell({.pattern = Wallpaper::Stars, .paper = 0xD9C6FA, .print = 0xF3EAFF, .wainscotColor = 0xFFF0DC});
    room +=
        Window(kWindowSize, kSun).At(kWindowAt) + Rug({1.4f, 1.1f}, {kPink, kCream, kGrape, kCream}).At(0, 0, -0.9f) +
        Bed().At(-0.2f, 0, 0) + NightStand().At(0.84f, 0, -0.1f) + Teddy().Turn(0, 20, 0).At(0.8f, 0, -0.95f) +
        (Shelf(0.95f) + Books(6, 3).At(0, 0, -0.15f)).At(1.35f, 1.85f, kWallZ) + PotPlant(kSky, 5).At(-1.5f, 0, 1.8f);
    return room;
}

Model Mobile() {
    Model mobile;
    Mesh toys = Rod({}, kUp * 2.f, 0.006f, 4) + Torus(0.27f, 0.015f, 20, 5).Paint(kWood);
    for (int i = 0; i < 4; ++i) {
        // Four arms, 90 degrees apart. The cords are 0.4 and 0.24 long in turn, so neighbouring
        // toys hang at different heights.
        const Vec3 top = AngleAxis(90.f * i, kUp) * kRight * 0.27f, end = top - kUp * (i % 2 ? 0.24f : 0.4f);
        // The first toy is the moon; the others are stars in the bright colours 1, 3 and 5, so
        // that list needs at least six entries.
        toys += Rod(kUp * 0.2f, top, 0.004f, 4) + Rod(top, end, 0.004f, 4) +
                (i ? Star(0.1f).Paint(kBrights[i * 2 - 1]) : Moon(0.14f).Paint(kSun).At(0.05f, -0.08f, 0)).At(end);
    }
    mobile.Add("Toys", toys);
    mobile.AddLoop("idle", 10).Layer([](float t) {
        return Pose{{"Toys", {.turn = {0, 50 * std::sin(kPi * t / 5), 0}}}};
    });
    return mobile;
}

Mesh Shade() { return Cone(0.24f, 0.32f, 0.13f, 20).At(0, 0.4f, 0); }

Model Lamp() {
    const Vec3 cordTop(-0.12f, 0.42f, -0.1f);
    Model lamp = (Ball({0.13f, 0.14f, 0.13f}).Paint(kCoral).At(0, 0.14f, 0) + Cylinder(0.1f, 0.03f).Paint(kCream) +
                  Cylinder(0.025f, 0.42f).Paint(kCream))
                     .Glossy() +
                 Shade().Paint(kSun) + Ball(0.025f, 6).Paint(kCoral).At(0.24f, 0.39f, 0).Around(14);
    // Cord and star are given in the lamp's coordinates, and the last argument makes the cord's
    // top the point they swing about.
    lamp.Add("Cord", Rod(cordTop, cordTop - kUp * 0.16f, 0.006f, 4) + Star(0.05f).Paint(kSun).At(cordTop - kUp * 0.2f),
             cordTop);
    lamp.AddLoop("idle", 2).Layer([](float t) { return Pose{{"Cord", {.turn = {0, 0, 12 * std::sin(kPi * t)}}}}; });
    return lamp;
}

/// Laid over the room while the pet sleeps: the night outside, and stars that glow on the wall.
Model Night() {
    Mesh stars;
    // x and y place a star on the wall, but z is its radius. The place also sets the tilt: x = 0.5
    // turns it by 45 degrees.
    for (const Vec3& star : {Vec3(0.5f, 3.5f, 0.09f), Vec3(1.3f, 3.25f, 0.12f), Vec3(0.55f, 2.35f, 0.07f),
                             Vec3(-1.4f, 1.5f, 0.09f), Vec3(1.4f, 2.6f, 0.07f), Vec3(1, 3.8f, 0.07f)})
        stars += Star(star.z).Turn(0, 0, star.x * 90).At(star.x, star.y, kWallZ - 0.03f);
    return WindowView(kWindowSize, View::Night).At(kWindowAt) + stars.Paint(kGlow).Unlit();
}

const Recipes kBedroom([](Book& book) {
    book.AddModel("bedroom/room", Bedroom);
    book.AddModel("bedroom/mobile", Mobile);
    book.AddModel("bedroom/lamp", Lamp);
    book.AddModel("cards/home/lamp", Lamp);
    book.AddModel("bedroom/lamp_light", [] {
        // A shell just outside the lamp's own shade, 0.247 wide against 0.24, so that it covers
        // it. The height grows far less because scaling starts from y = 0: 1.03 would lift the
        // lower edge from 0.4 to 0.412 and bare the shade beneath.
        return Shade().Gradient(0xFFFBD8, 0xFFD95E).Unlit().Scale({1.03f, 1.003f, 1.03f});
    });
    book.AddModel("bedroom/night", Night);
    book.AddModel("bedroom/window_night", [] { return WindowView(kWindowSize, View::Night).At(kWindowAt); });
    book.AddPicture("bedroom/z", [] {
        const Figure z = Stroke({{-0.5f, 0.55f}, {0.5f, 0.55f}, {-0.5f, -0.55f}, {0.5f, -0.55f}}, 0.3f);
        // The grown letter goes first and shows as a border of 0.1 around the white one.
        return Picture(96, 96).Fill(z.Grown(0.1f), 0x5B4BC4).Fill(z, kWhite);
    });
    book.AddSound("bedroom/switch", [] {
        return Hiss({.hz = 2600, .seconds = 0.025f}) + Hiss({.hz = 1500, .seconds = 0.04f}).At(0.07f) +
               Chimes("G5 E5 C5", 0.12f, 0.6f).Echo().Gain(0.4f).At(0.12f);
    });
});

} // namespace
} // namespace chirpo::art
