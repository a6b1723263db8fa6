// The kitchen: its fittings, the table that the pet eats at, and the sounds of a meal.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

constexpr Color kMint = 0x8FDCC4, kSteel = 0xD5DEE8, kIron = 0x55506A;
// The stove's top plate and the worktops both end at y = 1.055 (1.03 + 0.05 / 2 and 1.02 + 0.07 /
// 2), so what stands at this height sinks in by 0.005 and shows no gap.
constexpr float kCounterTop = 1.05f;

Mesh Knob(Color color) { return Ball(0.04f, 8).Paint(color).Glossy(); }

Mesh Fridge() {
    const Color enamel = 0xFF8E7E;
    // `y` is the middle of the door, not its foot. The two calls below span 0.13 to 1.43 and 1.48
    // to 2.16, which leaves a seam of 0.05 between the doors.
    const auto door = [&](float y, float height) {
        return Box({0.86f, height, 0.1f}, 0.05f, 2).Paint(enamel.Lighter(0.12f)).At(0, y, -0.38f) +
               Rod({0.33f, y - 0.15f, -0.47f}, {0.33f, y + 0.15f, -0.47f}, 0.028f).Paint(kCream);
    };
    // The heart lies at z = -0.008 because the paper's front face is at -0.005; on the same plane
    // the two would flicker.
    const Mesh drawing = Box({0.3f, 0.36f, 0.01f}, 0.003f, 0) +
                         Flat(HeartOutline(0.1f)).Paint(kRed).At(0, -0.02f, -0.008f) + Knob(kSky).At(0, 0.16f, 0);
    return (Box({0.94f, 2.2f, 0.72f}, 0.12f, 2).Paint(enamel).At(0, 1.14f, 0) + door(0.78f, 1.3f) + door(1.82f, 0.68f))
               .Glossy(0.5f) +
           drawing.Turn(0, 0, 7).At(0.02f, 1.1f, -0.44f) +
           Extrude(StarOutline(0.09f), 0.03f).Paint(kSun).At(-0.12f, 1.93f, -0.44f) +
           Knob(kGrass).At(0.1f, 1.75f, -0.44f);
}

Mesh Cupboard(float width, float height, float depth) {
    // This is the right-hand door only. Its inner edge stays 0.025 from the middle, so mirroring
    // it gives a pair with a gap of 0.05 and both knobs beside that gap.
    const Mesh door = Box({width / 2 - 0.05f, height - 0.12f, 0.05f}).Paint(kMint.Lighter(0.3f)).At(width / 4, 0, 0) +
                      Knob(kSun).At(0.1f, 0, -0.05f);
    return Box({width, height, depth}, 0.03f).Paint(kMint) + door.Mirrored().At(0, 0, -depth / 2);
}

Mesh Stove() {
    return Box({0.84f, 1, 0.7f}, 0.05f).Paint(kCream).At(0, 0.52f, 0) +
           Box({0.66f, 0.5f, 0.05f}, 0.024f).Paint(kIron).At(0, 0.42f, -0.35f) +
           Box({0.52f, 0.34f, 0.02f}, 0.008f).Gradient(0xFF9A3A, 0xFFD98A).Unlit().At(0, 0.42f, -0.375f) +
           Rod({-0.28f, 0.73f, -0.41f}, {0.28f, 0.73f, -0.41f}, 0.022f).Paint(kSteel) +
           Knob(kRed).At(0, 0.89f, -0.36f).Row(4, {0.18f, 0, 0}) +
           Box({0.86f, 0.05f, 0.72f}).Paint(kIron).At(0, 1.03f, 0);
}

Mesh CookingPot() {
    return (Cylinder(0.22f, 0.26f, 0.04f).Paint(kRed) + Torus(0.06f, 0.018f, 10, 6).At(0.25f, 0.19f, 0).Mirrored() +
            Ball({0.03f, 0.03f, 0.01f}, 6).At(0, 0.12f, -0.216f).Around(9))
        .Glossy();
}

Mesh Jar(Color filling, float height) {
    // The label's radius is 0.003 more than the jar's, which keeps it outside the filling. It
    // scales with the height: on a jar of 0.24 it runs from 0.072 to 0.156.
    return Cylinder(0.1f, height, 0.03f, 12).Paint(filling).Glossy() +
           Cylinder(0.103f, height * 0.35f, 0, 12).Paint(kCream).At(0, height * 0.3f, 0) +
           Cylinder(0.085f, 0.05f, 0.015f, 12).Paint(kWood).At(0, height, 0);
}

Mesh Clock() {
    // Turning the cylinder by -90 degrees brings its top to z = -0.06. Face, dots and hands then
    // lie at -0.062, -0.064 and -0.07, each a little nearer the viewer than the last.
    return Cylinder(0.25f, 0.06f, 0.02f, 24).Paint(kCoral).Turn(-90, 0, 0) +
           Flat(CircleOutline(0.2f, 24)).At(0, 0, -0.062f) +
           (Flat(CircleOutline(0.012f, 6)).At(0, 0.165f, -0.064f).Around(12, kForward) +
            Rod({0, 0, -0.07f}, {0, 0.13f, -0.07f}, 0.012f, 5) +
            Rod({0, 0, -0.07f}, {0.08f, -0.04f, -0.07f}, 0.014f, 5))
               .Paint(kInk);
}

Model Kitchen() {
    // The deepest piece, the worktop, is 0.74 deep, so its back just meets the wall. The fridge
    // and the stove, 0.72 deep, stop 0.01 short of it.
    const float z = kWallZ - 0.37f;
    Mesh room = RoomShell({.pattern = Wallpaper::Dots,
                           .paper = 0xFFE9A8,
                           .print = 0xFFF8DC,
                           .wainscot = Wainscot::Tiles,
                           .wainscotColor = 0xFFFDF5,
                           .wainscotHeight = 1.6f,
                           .flooring = Flooring::Tiles,
                           .floor = 0xFFF1D6,
                           .otherFloor = 0x8FD3E8});
    // The window's size and place are repeated for "kitchen/window_night", so change both
    // together. The plant's y of 2.24 is the top of the fridge, 1.14 + 2.2 / 2.
    room += Window({1.05f, 1.05f}, kCoral).At(0.05f, 2.45f, kWallZ) + Fridge().At(-1.2f, 0, z) +
            Stove().At(1.02f, 0, z) + Bunting(3.4f, 9).At(0, 3.72f, kWallZ) +
            Clock().Scale(0.85f).At(-1.05f, 2.55f, kWallZ) + PotPlant(kSky, 2).Scale(0.42f).At(-1.45f, 2.24f, z - 0.1f);
    // These places fill the gaps between the tall pieces: the cupboard at -0.06 runs from -0.71 to
    // 0.59, between the fridge's side at -0.73 and the stove's at 0.6.
    for (const float x : {-0.06f, 2.1f, -2.35f})
        room += Cupboard(1.3f, 0.98f, 0.66f).At(x, 0.51f, z) + Box({1.32f, 0.07f, 0.74f}).Paint(kWood).At(x, 1.02f, z);
    room += (Shelf(0.8f) + Jar(kRed, 0.24f).At(-0.25f, 0, -0.15f) + Jar(kSun, 0.32f).At(0, 0, -0.15f) +
             Jar(kGrape, 0.2f).At(0.25f, 0, -0.15f))
                .At(1.35f, 2.32f, kWallZ);
    room += Rod({0.95f, 2.15f, kWallZ - 0.05f}, {1.75f, 2.15f, kWallZ - 0.05f}, 0.015f).Paint(kWood);
    // The colours are kBrights[2] to kBrights[4], so the palette needs at least five entries.
    for (int i = 0; i < 3; ++i)
        room += (Rod({}, {0, -0.25f, 0}, 0.016f) + Ball({0.06f, 0.08f, 0.02f}, 8).At(0, -0.3f, 0))
                    .Paint(kBrights[i + 2])
                    .At(1.08f + 0.22f * i, 2.15f, kWallZ - 0.07f);
    room += Rug({1.35f, 1.15f}, {kMint, kCream, kMint, kCream}).At(0, 0, -0.45f);

    // The x repeats the stove's, so the pot must be moved along with it. The lid's centre is at
    // the pot's rim, 0.26 up, which hides its lower half inside.
    const Vec3 hob(1.02f, kCounterTop, z - 0.08f);
    return room + CookingPot().At(hob) +
           (Ball({0.225f, 0.06f, 0.225f}) + Knob(kInk).At(0, 0.08f, 0)).Glossy().At(hob + kUp * 0.26f);
}

/// Its top is at y = 0.42.
Model Table() {
    Mesh table = Box({2.02f, 0.07f, 0.56f}, 0.03f).At(0, 0.38f, 0);
    for (const float z : {-0.19f, 0.19f})
        table += Cone(0.04f, 0.36f, 0.06f, 10).Paint(kWood).At(0.85f, 0, z).Mirrored();
    constexpr int kColumns = 16;
    constexpr float kCheck = 0.124f;
    for (int column = 0; column < kColumns; ++column) {
        // Dividing by 2.f gives 7.5, which centres the 16 columns from -0.93 to 0.93. A
        // whole-number division would shift the cloth by half a check.
        const float x = (column - (kColumns - 1) / 2.f) * kCheck;
        // Two even indices give white, one odd index the half tone and two odd ones full red, as
        // in woven cloth.
        const auto gingham = [column](int row) { return Lerp(kWhite, Color(0xFF6B5E), (column % 2 + row % 2) / 2.f); };
        for (int row = 0; row < 4; ++row)
            table += Ground(Vec2(kCheck)).Paint(gingham(row)).At(x, 0.418f, (row - 1.5f) * kCheck);
        // The hem takes row 1 and the scallops row 0, so the checks go on alternating over the
        // front edge from the cloth's row 0.
        table += Flat(BoxOutline({kCheck, 0.08f})).Paint(gingham(1)).At(x, 0.35f, -0.283f) +
                 Flat(CircleOutline(kCheck / 2, 12)).Paint(gingham(0)).At(x, 0.31f, -0.281f);
    }
    return table;
}

Model Plate() {
    // The profile runs from the axis along the underside, out to the rim and back over the top,
    // which gives the plate a thickness of 0.015.
    return (Lathe({{0, 0}, {0.13f, 0}, {0.205f, 0.03f}, {0.13f, 0.015f}, {0, 0.015f}}, 24) +
            Torus(0.205f, 0.012f, 24, 6).Paint(kSky).At(0, 0.03f, 0))
        .Glossy();
}

Audio Munch() {
    Audio meal;
    // Each bite has its own seed, so the crunches differ. The last one ends at 0.52 s, before the
    // gulp at 0.68 s and the voice at 0.88 s.
    for (int i = 0; i < 3; ++i)
        meal += (Hiss({.hz = {2400, 900}, .seconds = 0.1f, .seed = i + 1}).Gain(0.7f) +
                 Tone({.hz = {220, 130}, .seconds = 0.09f}))
                    .At(0.21f * i);
    return meal + Tone({.hz = {330, 160, 420}, .seconds = 0.16f, .decay = 2}).At(0.68f) +
           Voice({.hz = {330, 440, 350}, .vowels = "mum", .seconds = 0.42f}).Gain(0.7f).At(0.88f);
}

const Recipes kKitchen([](Book& book) {
    book.AddModel("kitchen/room", Kitchen);
    book.AddModel("kitchen/window_night", [] {
        return WindowView({1.05f, 1.05f}, View::Night).At(0.05f, 2.45f, kWallZ);
    });
    book.AddModel("kitchen/table", Table);
    book.AddModel("cards/home/table", Table);
    book.AddModel("kitchen/plate", Plate);
    book.AddSound("kitchen/munch", Munch);
});

} // namespace
} // namespace chirpo::art
