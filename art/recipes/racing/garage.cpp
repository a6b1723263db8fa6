// The racer menu's garage: a bright toy workshop with a turntable, and the racing game's sounds and tunes.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

/// Where the turntable stands; the racer menu puts its platform and car there.
constexpr Vec3 kStage{3.2f, 0, 0.8f};
constexpr float kBackZ = 6;

/// How much of the lamps' light reaches a point: a warm pool about the turntable that fades into the corners.
float Lamplight(Vec3 p) {
    const float d = Length(Vec2(p.x - kStage.x, (p.z - kStage.z) * 1.3f));
    return Clamp01(1.1f - d / 9.f);
}

Color Lit(Color base, Vec3 p, float strength = 0.35f) {
    const float light = Lamplight(p);
    return light > 0.5f ? base.Lighter((light - 0.5f) * 2 * strength) : base.Darker((0.5f - light) * strength);
}

/// Cream and caramel tiles, lit from above the turntable.
Mesh Floor() {
    constexpr float kTile = 1.25f;
    // Each tile is drawn once, edge to edge: the floor fills much of the screen.
    Mesh floor;
    for (int x = -13; x <= 13; ++x)
        for (int z = -11; z <= 4; ++z) {
            const Vec3 at(kStage.x + x * kTile, 0, kStage.z + (z + 0.5f) * kTile);
            const Color tile = (x + z) % 2 ? Color(0xF6E6C6) : Color(0xE8C894);
            floor += Ground(Vec2(kTile)).At(at).Paint([tile](Vec3 p) { return Lit(tile, p, 0.4f); });
        }
    // A chequered start line painted across the floor in front of the turntable.
    for (int x = 0; x < 44; ++x)
        for (int row = 0; row < 2; ++row) {
            const Vec3 at(-10 + 0.5f * x, 0.006f, kStage.z - 4.2f + 0.5f * row);
            floor += Ground(Vec2(0.5f)).At(at).Paint(Lit((x + row) % 2 ? Color(0x3A3A44) : Color(0xFFFFFF), at, 0.3f));
        }
    return floor;
}

/// A piece of the painted wall between two corners, warm cream stripes that are brightest behind the turntable.
Mesh WallPiece(Vec2 low, Vec2 high) {
    const int columns = std::max(1, static_cast<int>(high.x - low.x)),
              rows = std::max(1, static_cast<int>(high.y - low.y));
    return Sheet(columns, rows,
                 [=](float u, float v) { return Vec3(Lerp(low.x, high.x, u), Lerp(low.y, high.y, v), kBackZ); })
        .Paint([](Vec3 p) {
            const bool stripe = static_cast<int>(std::floor((p.x + 15) / 1.5f)) % 2;
            return Lit(stripe ? Color(0xFFE4A8) : Color(0xFFD98E), p * Vec3(1, 0, 1), 0.5f);
        });
}

/// The wall across the back: painted above a band of red bricks. It leaves holes where the door and the tool board
/// stand, since every pixel drawn twice costs time.
Mesh BackWall() {
    constexpr float kBand = 1.2f;
    // The door's frame spans these x, and the tool board the next ones to its left.
    constexpr float kDoorLeft = kStage.x - 3.6f, kDoorRight = kStage.x + 3.6f, kDoorTop = 5.1f;
    constexpr float kBoardLeft = -4.0f, kBoardLow = 1.8f, kBoardHigh = 4.2f;
    Mesh wall = WallPiece({-15, kBand}, {kBoardLeft, 9}) + WallPiece({kBoardLeft, kBoardHigh}, {kDoorLeft, 9}) +
                WallPiece({kBoardLeft, kBand}, {kDoorLeft, kBoardLow}) +
                WallPiece({kDoorLeft, kDoorTop}, {kDoorRight, 9}) + WallPiece({kDoorRight, kBand}, {15, 9});
    // Bricks edge to edge, the light behind them showing as mortar; none behind the door.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 31; ++i) {
            const float x = -15.5f + (i + (row % 2) * 0.5f) * 1.0f;
            if (x + 0.5f > kDoorLeft && x - 0.5f < kDoorRight) continue;
            wall += Flat(BoxOutline({0.95f, 0.37f}))
                        .Paint(Lit(i % 3 ? Color(0xE0765A) : Color(0xEE8A6A), {x, 0, kBackZ}, 0.3f))
                        .At(x, 0.2f + 0.4f * row, kBackZ - 0.02f);
        }
    return wall + Box({30, 0.14f, 0.16f}, 0.04f).Paint(0xFFF6E0).At(0, kBand + 0.05f, kBackZ - 0.08f);
}

/// The big roller door behind the turntable, sky blue, in a deep frame.
Mesh RollerDoor() {
    constexpr float kWidth = 6.4f, kHigh = 4.6f;
    Mesh door = Box({kWidth + 0.8f, 0.5f, 0.6f}, 0.1f).Paint(0x8A96B4).At(0, kHigh + 0.25f, -0.1f) +
                Box({0.4f, kHigh + 0.5f, 0.5f}, 0.08f)
                    .Paint(0x8A96B4)
                    .At(kWidth / 2 + 0.2f, (kHigh + 0.5f) / 2, -0.1f)
                    .Mirrored();
    for (int i = 0; i < 12; ++i) {
        const float y = 0.2f + i * (kHigh / 12);
        door += Box({kWidth, kHigh / 12 - 0.04f, 0.12f}, 0.05f, 0)
                    .Paint(i % 2 ? Color(0x86C8F0) : Color(0x9ED6F6))
                    .At(0, y + kHigh / 24, 0.1f);
    }
    return door + Box({1.2f, 0.16f, 0.16f}, 0.06f).Paint(kSun).At(0, 0.55f, -0.02f);
}

/// A chequered flag on a pole above the door, and pennants along the wall.
Mesh Banners() {
    Mesh flag;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 4; ++y)
            flag += Flat(BoxOutline({0.42f, 0.42f}))
                        .Paint((x + y) % 2 ? 0x3A3A44 : 0xFFFFFF)
                        .At(-1.9f + 0.42f * x, 5.7f + 0.42f * y, kBackZ - 0.22f);
    flag += Box({4.5f, 0.12f, 0.1f}, 0.04f).Paint(kSun).At(0.05f, 7.5f, kBackZ - 0.22f) +
            Box({4.5f, 0.12f, 0.1f}, 0.04f).Paint(kSun).At(0.05f, 5.55f, kBackZ - 0.22f);
    flag = flag.At(kStage.x, 0, 0);
    for (int i = 0; i < 3; ++i) flag += Bunting(6.5f, 9).At(-9.5f + 6.5f * i, 8.6f, kBackZ - 0.05f);
    return flag;
}

Mesh Wrench(Color color) {
    return Rod({0, -0.45f, 0}, {0, 0.45f, 0}, 0.06f, 8).Paint(color) +
           Torus(0.12f, 0.05f, 12, 6).Turn(90, 0, 0).At(0, 0.55f, 0).Paint(color) +
           Torus(0.1f, 0.05f, 12, 6).Turn(90, 0, 0).At(0, -0.55f, 0).Paint(color);
}

/// A pegboard of bright tools to the left of the door.
Mesh ToolWall() {
    Mesh wall = Box({3.6f, 2.4f, 0.08f}, 0.04f).Paint(0xE8B878).At(0, 0, 0.02f) +
                Box({3.8f, 0.14f, 0.14f}, 0.05f).Paint(kWood).At(0, 1.25f, 0) +
                Box({3.8f, 0.14f, 0.14f}, 0.05f).Paint(kWood).At(0, -1.25f, 0);
    wall += Wrench(kCoral).Turn(0, 0, 20).At(-1.3f, 0.1f, -0.1f) + Wrench(kSky).Turn(0, 0, -15).At(-0.8f, 0.05f, -0.1f);
    const Mesh hammer = Rod({0, -0.55f, 0}, {0, 0.4f, 0}, 0.07f, 8).Paint(kWood) +
                        Box({0.55f, 0.22f, 0.22f}, 0.06f).Paint(0x8E96A8).Glossy(0.5f).At(0, 0.45f, 0);
    const Mesh driver = Cylinder(0.1f, 0.4f, 0.04f, 10).Paint(kSun).At(0, -0.55f, 0) +
                        Rod({0, -0.15f, 0}, {0, 0.45f, 0}, 0.035f, 6).Paint(0xB8C0CC);
    wall += hammer.At(-0.1f, 0, -0.14f) + driver.At(0.55f, 0, -0.12f) + driver.Paint(kGrass).At(0.85f, 0.05f, -0.12f);
    const Mesh saw = Extrude({{-0.5f, -0.15f}, {0.5f, -0.15f}, {0.5f, 0.1f}, {-0.5f, 0.2f}}, 0.03f, 0).Paint(0xC8D0DA) +
                     Box({0.3f, 0.34f, 0.08f}, 0.08f).Paint(kGrape).At(0.58f, 0.05f, 0);
    wall += saw.Turn(0, 0, 90).At(1.35f, 0.1f, -0.08f);
    return wall.At(-2.2f, 3.0f, kBackZ - 0.1f);
}

Mesh TyreStack(int count) {
    Mesh stack;
    for (int i = 0; i < count; ++i)
        stack += Torus(0.58f, 0.26f, 14, 6).Paint(0x3A3A44).At(0, 0.27f + 0.52f * i, 0) +
                 Cylinder(0.34f, 0.1f, 0, 12).Paint(kSun).Glossy(0.5f).At(0, 0.22f + 0.52f * i, 0);
    return stack;
}

/// A red tool chest with drawers, and a workbench with a vice and a can of oil.
Mesh Workshop() {
    Mesh chest = Box({1.6f, 1.9f, 0.9f}, 0.1f).Paint(kCoral).At(0, 1.05f, 0);
    for (int i = 0; i < 4; ++i)
        chest += Box({1.4f, 0.36f, 0.05f}, 0.04f).Paint(kCoral.Lighter(0.15f)).At(0, 0.45f + 0.42f * i, -0.46f) +
                 Box({0.5f, 0.06f, 0.06f}, 0.02f).Paint(0xE8E8F0).Glossy(0.7f).At(0, 0.52f + 0.42f * i, -0.5f);
    for (float x : {-0.6f, 0.6f})
        chest += Cylinder(0.1f, 0.1f, 0.02f, 10).Turn(0, 0, 90).Paint(0x3A3A44).At(x, 0.1f, 0);
    const Mesh bench = Box({3.4f, 0.16f, 1.1f}, 0.05f).Paint(kWood).At(0, 1.1f, 0) +
                       Box({0.14f, 1.05f, 0.14f}, 0.03f).Paint(kWood.Darker(0.2f)).At(1.55f, 0.52f, 0.4f).Mirrored() +
                       Box({0.14f, 1.05f, 0.14f}, 0.03f).Paint(kWood.Darker(0.2f)).At(1.55f, 0.52f, -0.4f).Mirrored() +
                       Box({3.2f, 0.1f, 0.9f}, 0.03f).Paint(kWood.Darker(0.1f)).At(0, 0.3f, 0) +
                       Cylinder(0.22f, 0.45f, 0.04f, 12).Paint(kGrass).At(-1.0f, 1.18f, 0) +
                       Cone(0.08f, 0.3f, 0.02f, 8).Paint(kGrass.Darker(0.2f)).At(-1.0f, 1.62f, 0) +
                       Box({0.5f, 0.35f, 0.4f}, 0.06f).Paint(kSky).At(0.9f, 1.36f, 0) +
                       TyreStack(1).Scale(0.6f).At(0.1f, 1.18f, 0);
    return chest.At(9.0f, 0, 4.6f) + bench.At(-4.2f, 0, kBackZ - 0.7f);
}

Mesh Trophy(float size) {
    const Mesh cup = Lathe(Rounded({{0, 0},
                                    {0.28f, 0},
                                    {0.28f, 0.1f},
                                    {0.08f, 0.16f},
                                    {0.07f, 0.42f},
                                    {0.32f, 0.62f},
                                    {0.36f, 0.98f},
                                    {0.3f, 0.98f},
                                    {0.0f, 0.7f}},
                                   0.04f, false),
                           12)
                         .Paint(kSun)
                         .Glossy(0.9f);
    const Mesh handle = Torus(0.14f, 0.035f, 12, 6).Turn(90, 0, 0).At(0.36f, 0.78f, 0).Paint(kSun).Glossy(0.9f);
    return (cup + handle + handle.Mirrored() + Box({0.5f, 0.14f, 0.5f}, 0.03f).Paint(kCoral).At(0, 0.05f, 0))
        .Scale(size);
}

/// A shelf of gold cups high on the wall, left of the door.
Mesh TrophyShelf() {
    return Box({5.4f, 0.14f, 0.6f}, 0.04f).Paint(kWood).At(0, 0, 0) +
           Box({0.12f, 0.4f, 0.5f}, 0.03f).Paint(kWood.Darker(0.2f)).At(2.3f, -0.25f, 0.05f).Mirrored() +
           Trophy(0.9f).At(-1.7f, 0.07f, 0) + Trophy(1.25f).At(-0.2f, 0.07f, 0) + Trophy(0.8f).At(1.3f, 0.07f, 0) +
           Box({0.5f, 0.4f, 0.08f}, 0.02f).Paint(kSky).At(2.2f, 0.3f, 0.15f);
}

/// A lamp that hangs over the turntable, its light falling as a soft cone.
Mesh HangingLamp(Vec3 at, float drop) {
    const Mesh shade = Lathe({{0.06f, 0.5f}, {0.22f, 0.45f}, {0.55f, 0.05f}, {0.6f, 0}}, 20).Paint(kCoral).TwoSided();
    const Mesh bulb = Ball(0.2f, 12).Paint(0xFFF4C8).Unlit().At(0, 0.02f, 0);
    const Mesh beam = Cone(1.6f, drop, 0.45f, 20).At(0, -drop, 0).Paint(0xFFF0C0).Unlit().Glass(0.11f);
    return (Rod({0, 0.5f, 0}, {0, 5, 0}, 0.025f, 5).Paint(0x3A3A44) + shade + bulb + beam).At(at);
}

/// Cones and a tyre or two about the floor.
Mesh Props() {
    const Mesh cone = Cone(0.35f, 0.8f, 0.05f, 12).Paint(0xFF8A2A) + Box({0.8f, 0.08f, 0.8f}, 0.03f).Paint(0xFF8A2A) +
                      Cylinder(0.24f, 0.12f, 0, 12).Paint(kWhite).At(0, 0.32f, 0);
    return cone.At(-3.2f, 0, -1.5f) + cone.At(-4.6f, 0, 1.2f) + cone.At(7.6f, 0, -1.6f) +
           TyreStack(3).At(7.8f, 0, 2.6f) + TyreStack(2).At(9.0f, 0, 1.6f) +
           TyreStack(1).Turn(80, 0, 0).At(6.8f, 0.6f, 3.6f);
}

Model Garage() {
    const Mesh side = Sheet(12, 6, [](float u, float v) {
                          return Vec3(-11, 9 * v, kBackZ - 16 * u);
                      }).Paint([](Vec3 p) {
        return Lit(0xFFD08A, p, 0.4f);
    }) + Window({2.2f, 1.8f}, kSky).Turn(0, -90, 0).At(-10.9f, 3.4f, 1.5f);
    return Floor() + BackWall() + RollerDoor().At(kStage.x, 0, kBackZ - 0.3f) + Banners() + ToolWall() + Workshop() +
           TrophyShelf().At(-3.0f, 4.6f, kBackZ - 0.4f) + Props() + side;
}

/// The lamps over the turntable, apart from the garage so that their see-through light cones cast no shadow.
Model GarageLamps() {
    return HangingLamp(kStage + Vec3(-1.6f, 5.4f, 0.4f), 5.3f) + HangingLamp(kStage + Vec3(1.6f, 5.4f, 0.4f), 5.3f);
}

/// The turntable's fixed base: a dark step ringed with bulbs.
Model TurntableBase() {
    Mesh base = Cylinder(2.75f, 0.22f, 0.06f, 48).Paint(0x5A6078) + Cylinder(3.0f, 0.06f, 0.02f, 48).Paint(0x454A5E) +
                Torus(2.73f, 0.05f, 48, 6).Paint(kSun).Glossy(0.7f).At(0, 0.2f, 0);
    for (int i = 0; i < 24; ++i)
        base += Ball(0.07f, 8).Paint(i % 2 ? 0xFFF4B0 : 0xFFB0C8).Unlit().At(0, 0.12f, -2.75f).Turn(0, 15.f * i, 0);
    return base;
}

/// The turning top: glossy, with stripes that show it turn.
Model Turntable() {
    constexpr int kWedges = 12;
    constexpr float kRadius = 2.45f;
    Mesh top = Cylinder(kRadius, 0.16f, 0.05f, 48).Paint(0xF2F2F8).Glossy(0.6f);
    Outline wedge{{0, 0}};
    for (int i = 0; i <= 4; ++i) {
        const float angle = Radians(360.f / kWedges * i / 4);
        wedge.push_back(Vec2(std::cos(angle), std::sin(angle)) * (kRadius - 0.12f));
    }
    const Mesh stripe = Flat(wedge).Turn(90, 0, 0).Paint(0xFFC8B8).Glossy(0.6f).At(0, 0.165f, 0);
    for (int i = 0; i < kWedges; i += 2) top += stripe.Turn(0, 360.f / kWedges * i, 0);
    top += Torus(kRadius - 0.02f, 0.06f, 48, 6).Paint(kCoral).Glossy(0.7f).At(0, 0.16f, 0) +
           Cylinder(0.8f, 0.012f, 0, 24).Paint(kSun).At(0, 0.16f, 0);
    return top.At(0, 0.22f, 0);
}

Audio Engine() {
    // A low, steady purr with a little rumble, cut to loop cleanly; the car's speed sets its pitch.
    Audio purr = Tone({.wave = Wave::Saw, .hz = 55, .seconds = 1.2f, .decay = 0}).LowPass(600).Gain(0.6f) +
                 Tone({.wave = Wave::Square, .hz = 110, .seconds = 1.2f, .decay = 0}).LowPass(400).Gain(0.25f) +
                 Hiss({.hz = 180, .seconds = 1.2f, .decay = 0}).Gain(0.35f);
    purr.Loops = true;
    return purr.Looped(0.1f).Quieter(0.6f);
}

const Recipes kRacingGarage([](Book& book) {
    book.AddModel("racing/garage", Garage);
    book.AddModel("racing/garage_lamps", GarageLamps);
    book.AddModel("racing/turntable_base", TurntableBase);
    book.AddModel("racing/turntable", Turntable);
    book.AddSound("racing/engine", Engine);
    book.AddSound("racing/crash", [] {
        return (Hiss({.hz = {900, 300}, .seconds = 0.35f, .decay = 6}) +
                Tone({.hz = {160, 60}, .seconds = 0.3f, .decay = 6}))
            .Quieter(0.8f);
    });
    book.AddSound("racing/boost", [] { return Hiss({.hz = {500, 2500}, .seconds = 0.5f, .decay = 3}).Quieter(0.7f); });
    book.AddSound("racing/beep",
                  [] { return Tone({.wave = Wave::Square, .hz = 660, .seconds = 0.25f, .decay = 3}).LowPass(2000); });
    book.AddSound("racing/go",
                  [] { return Tone({.wave = Wave::Square, .hz = 990, .seconds = 0.6f, .decay = 2}).LowPass(2500); });
    book.AddTune(
        "racing/menu_tune",
        {.beatsPerMinute = 126,
         .lines = {{Instrument::Marimba, "C5 E5 G5 E5 | A5 G5 E5 C5 | D5 F5 A5 F5 | G5 - . . | C5 E5 G5 C6 | A5 G5 E5 "
                                         "G5 | F5 E5 D5 F5 | C5 - . ."},
                   {Instrument::Bass,
                    "C2 . G2 . | A1 . E2 . | D2 . A2 . | G1 . D2 . | C2 . G2 . | A1 . E2 . | F1 . G1 . | C2 . . .",
                    0.7f},
                   {Instrument::Drums, "C2 F#2 D2 F#2", 0.5f}}});
    book.AddTune("racing/race_tune",
                 {.beatsPerMinute = 144,
                  .lines = {{Instrument::SteelDrum,
                             "G4 . B4 D5 . G5 . D5 | E5 . C5 . A4 . C5 . | D5 . F#5 A5 . D6 . A5 | G5 - . . D5 . B4 ."},
                            {Instrument::Bass, "G2 G2 G3 G2 | C2 C2 C3 C2 | D2 D2 D3 D2 | G1 G1 G2 G1", 0.8f},
                            {Instrument::Drums, "C2 F#2 D2 F#2 C2 C2 D2 F#2", 0.6f}}});
});

} // namespace
} // namespace chirpo::art
