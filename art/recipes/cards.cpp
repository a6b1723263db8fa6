// The picture cards' rooms and the things that lead to them, and the musical instruments of the music set.

#include "art/recipes/interior.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kBrass = 0xFFC23D, kMaple = 0xE8B070, kDarkWood = 0x9A5B2E;

/// Two long shelves of three bays each on a starry wall: the picture sets stand on them.
Model Shelves() {
    // Boards 0.9 apart and 0.08 thick leave 0.82 clear, which is the height of the dividers: the
    // lower ones run from 0.70 to 1.52 about 1.11. Moving a board means moving them too.
    const auto board = [](float y) {
        return Box({2.5f, 0.08f, 0.5f}, 0.03f).Paint(kWood.Lighter(0.1f)).At(0, y, 2.12f);
    };
    Mesh unit = board(0.66f) + board(1.56f) + board(2.46f) +
                Box({0.1f, 2.0f, 0.5f}, 0.03f).Paint(kWood).At(1.25f, 1.56f, 2.12f).Mirrored() +
                Box({0.05f, 0.82f, 0.46f}, 0.02f).Paint(kWood.Darker(0.05f)).At(0.37f, 1.11f, 2.14f).Mirrored() +
                Box({0.05f, 0.82f, 0.46f}, 0.02f).Paint(kWood.Darker(0.05f)).At(0.37f, 2.01f, 2.14f).Mirrored() +
                Box({2.4f, 1.86f, 0.03f}, 0, 0).Paint(0xFFF0C8).At(0, 1.56f, 2.36f);
    unit += Books(5, 3).At(-1.6f, 0.08f, 2.2f) + PotPlant(kSky, 2).Scale(0.7f).At(1.7f, 0, 1.9f) +
            Bunting(2.4f, 9).At(0, 3.05f, kWallZ);
    return RoomShell({.pattern = Wallpaper::Stars,
                      .paper = 0xCFE9FF,
                      .print = 0xB4DBFF,
                      .wainscotColor = 0xFFD9A8,
                      .wainscotHeight = 0.6f,
                      .width = 5}) +
           unit + Rug({1.3f, 0.7f}, {kSun, kCoral, kPink}).At(0, 0, 0.6f);
}

constexpr float kHall = 9, kPlinthTop = 0.34f;

/// How much light falls on the floor at a distance from the plinth.
float StageLight(Vec3 p) { return Clamp01(1.15f - Length(Vec2(p.x, p.z)) / 7.5f); }

/// Rings of warm marble that shine near the plinth and fall towards peach at the walls.
Mesh ShowroomFloor() {
    Mesh floor;
    constexpr int kRings = 9;
    for (int ring = 0; ring < kRings; ++ring) {
        // The rings start at 1.9, the radius of the plinth's foot, so the middle stays open. Each
        // is 7.1 / 9, about 0.79, wide: the first runs from 1.9 to 2.69 and the last ends at the
        // wall.
        const float inner = 1.9f + (kHall - 1.9f) * ring / kRings, outer = 1.9f + (kHall - 1.9f) * (ring + 1) / kRings;
        const Color tone = ring % 2 ? Color(0xF2C8A4) : Color(0xFFE4C4);
        // StageLight is 1.15 - 1.9 / 7.5, about 0.90, at the plinth's foot and 0 at the wall, so
        // the tone goes from nearly its lighter form to its darker one.
        floor += Lathe({{outer, 0}, {inner, 0}}, 48).Paint([tone](Vec3 p) {
            return Lerp(tone.Darker(0.15f), tone.Lighter(0.08f), StageLight(p));
        });
    }
    // Spokes of gold between the rings, and a soft shade round the plinth's foot.
    for (int i = 0; i < 16; ++i)
        floor += Flat(BoxOutline({0.06f, kHall - 2.2f}))
                     .Turn(90, 0, 0)
                     .Paint(0xF2C46A)
                     .At(0, 0.004f, 2.1f + (kHall - 2.2f) / 2)
                     .Turn(0, 22.5f * i, 0);
    // The floor is at 0, the spokes at 0.004 and this shade at 0.006, so that the layers do not
    // flicker against one another.
    floor += Lathe({{2.6f, 0.006f}, {1.9f, 0.006f}}, 48)
                 .Paint(0x6A4A5A)
                 .Edit([](Vertex& v) {
                     // Opacity falls from 0.28 at the plinth, where (2.6 - 1.9) / 0.7 = 1, to
                     // nothing at 2.6, so the shade has no hard outer edge.
                     v.color.a = 0.28f * Clamp01((2.6f - Length(Vec2(v.position.x, v.position.z))) / 0.7f);
                 })
                 .Glass(1)
                 .Unlit();
    return floor.Glossy(0.15f);
}

/// A two-step plinth with gold lips. Its top is tinted glass over an empty well, so that the car's upside-down twin
/// below it reads as the car's reflection; the floor leaves a hole for the well.
Mesh Plinth() {
    // The profiles are pairs of radius and height, turned about the y axis. The lower step ends at
    // radius 1.6, where the upper one rises, and no face closes the middle below the glass.
    Mesh plinth = Lathe({{1.9f, 0}, {1.9f, 0.14f}, {1.6f, 0.14f}}, 48).Paint(0x3E64B0) +
                  Lathe({{1.6f, 0.14f}, {1.6f, kPlinthTop}}, 48).Paint(0x4A78D0) +
                  Torus(1.6f, 0.05f, 48, 6).Paint(kSun).At(0, kPlinthTop - 0.02f, 0) +
                  Torus(1.9f, 0.04f, 48, 6).Paint(kSun).At(0, 0.13f, 0);
    // Applied before the bulbs and the glass top are added, so those keep finishes of their own.
    plinth = plinth.Glossy(0.7f);
    for (int i = 0; i < 20; ++i)
        plinth += Ball(0.05f, 6).Paint(0xFFF4C0).Unlit().At(0, 0.07f, -1.9f).Turn(0, 18.f * i, 0);
    return plinth + Lathe({{1.6f, kPlinthTop}, {0, kPlinthTop}}, 48).Paint(0x34406E).Glass(0.66f);
}

/// The hall's round wall: tall windows on the sky between cream pillars, each pillar with a banner and a plant.
Mesh ShowroomWall() {
    constexpr int kBays = 12;
    Mesh wall = Lathe({{kHall, 0}, {kHall, 0.9f}}, 48).Paint(0xE87A68).TwoSided() +
                Lathe({{kHall, 0.9f}, {kHall, 6}}, 48).Gradient(0xFFDCC0, 0xFFF3E4).TwoSided() +
                Lathe({{kHall - 0.06f, 0.9f}, {kHall - 0.06f, 1.0f}}, 48).Paint(kSun).TwoSided();
    for (int i = 0; i < kBays; ++i) {
        const float turn = 360.f / kBays * i;
        const Mesh window = Box({2.2f, 2.8f, 0.05f}, 0.02f).Gradient(0xCFF0FF, 0x7CCBF2).Unlit().At(0, 2.7f, 0) +
                            Box({2.4f, 0.14f, 0.16f}, 0.04f).Paint(kWhite).At(0, 1.25f, -0.04f) +
                            Box({2.4f, 0.14f, 0.16f}, 0.04f).Paint(kWhite).At(0, 4.15f, -0.04f) +
                            Box({0.1f, 2.8f, 0.1f}, 0.02f).Paint(kWhite).At(0, 2.7f, -0.04f) +
                            Ball({0.5f, 0.22f, 0.02f}, 10).Paint(kWhite).Unlit().At(-0.4f, 3.5f, -0.02f) +
                            Ball({0.35f, 0.18f, 0.02f}, 10).Paint(kWhite).Unlit().At(0.1f, 3.55f, -0.03f);
        const Color banner = kBrights[i % kBrights.size()];
        const Mesh pillar =
            Box({0.7f, 6, 0.5f}, 0.08f).Paint(0xFFF6E8).At(0, 3, 0) +
            Extrude({{-0.35f, 0.6f}, {0.35f, 0.6f}, {0.35f, -0.5f}, {0, -0.3f}, {-0.35f, -0.5f}}, 0.04f, 0)
                .Paint(banner)
                .At(0, 3.6f, -0.28f) +
            Flat(StarOutline(0.18f)).Paint(kWhite).At(0, 3.75f, -0.31f) +
            PotPlant(banner.Darker(0.1f), i).Scale(0.9f).At(0, 0, -0.6f);
        // Window and pillar are modelled at the origin with their fronts towards -z, pushed out
        // along +z so that they face the middle of the hall, and only then turned about the y
        // axis. Turning first would leave them all in one place. With 12 bays the windows stand at
        // 0, 30, 60 degrees and so on, and the pillars half a bay further, at 15, 45, 75.
        wall += window.At(0, 0, kHall - 0.12f).Turn(0, turn, 0) +
                pillar.At(0, 0, kHall - 0.3f).Turn(0, turn + 180.f / kBays, 0);
    }
    return wall;
}

/// A low round stand for a car on show by the wall, blue with a gold lip and a ring of bulbs.
Model ShowroomStand() {
    Mesh stand = Lathe({{1.25f, 0}, {1.25f, 0.2f}, {0, 0.2f}}, 32).Paint(0x4A78D0).Glossy(0.7f) +
                 Torus(1.25f, 0.04f, 32, 6).Paint(kSun).Glossy(0.7f).At(0, 0.19f, 0);
    // The bulbs are moved out first and turned second, 30 degrees apart. Their centres are 0.02
    // outside the stand's radius of 1.25, so they bulge from its side.
    for (int i = 0; i < 12; ++i)
        stand += Ball(0.04f, 6).Paint(0xFFF4C0).Unlit().At(0, 0.1f, -1.27f).Turn(0, 30.f * i, 0);
    return stand;
}

/// A round hall with its plinth in the middle, seen from every side as the camera circles it.
Model CarShowroom() { return ShowroomFloor() + Plinth() + ShowroomWall(); }

/// A ring of little lamp posts around the plinth. Their globes are the finish "Glow", which the showroom colours.
Model ShowroomLamps() {
    Mesh lamps;
    // Eight lamps stand 45 degrees apart. The start at 22.5 puts them on every second spoke of the
    // floor, at radius 2.3, clear of the plinth's foot at 1.9.
    for (int i = 0; i < 8; ++i) {
        const Mesh lamp = Cylinder(0.035f, 0.3f, 0.01f, 8).Paint(0xD8DCE8).Glossy(0.8f) +
                          Cylinder(0.1f, 0.03f, 0.01f, 10).Paint(0xD8DCE8).Glossy(0.8f) +
                          Ball(0.09f, 12).Paint(kWhite).Unlit().Named("Glow").At(0, 0.36f, 0);
        lamps += lamp.At(0, 0, 2.3f).Turn(0, 22.5f + i * 45.f, 0);
    }
    return lamps;
}

/// A fat picture book that leans on the bookcase, its cover an apple and a star.
Model PictureBook() {
    const Mesh cover = Box({0.42f, 0.52f, 0.04f}, 0.015f).Paint(kGrape);
    Mesh book = cover.At(0, 0, -0.05f) + cover.At(0, 0, 0.05f) + Box({0.4f, 0.5f, 0.09f}, 0.01f).Paint(kCream) +
                Box({0.05f, 0.52f, 0.14f}, 0.02f).Paint(kGrape.Darker(0.15f)).At(-0.2f, 0, 0);
    // The front is towards -z: the cover's face is at -0.07, and the pictures are set just before
    // it.
    book += Ball({0.08f, 0.08f, 0.02f}, 12).Paint(kRed).At(0.02f, 0.06f, -0.075f) +
            Flat(StarOutline(0.07f)).Paint(kSun).At(0.08f, -0.14f, -0.072f) +
            Box({0.3f, 0.05f, 0.01f}, 0.005f).Paint(kCream).At(0, 0.19f, -0.072f);
    return book.Turn(0, 0, 10).At(0, 0.26f, 0);
}

/// A chunky toy car with big wheels, which leads to the showroom.
Model ToyCar() {
    // A cylinder stands along y, so a quarter turn about z lays the axle along x. The radius of
    // 0.075 is also the height at which the wheels are set, so they touch the ground.
    const Mesh wheel =
        (Cylinder(0.075f, 0.06f, 0.015f, 16).Paint(kInk) + Cylinder(0.035f, 0.064f, 0.01f, 12).Paint(kSun))
            .Turn(0, 0, 90);
    Mesh car = Box({0.28f, 0.12f, 0.46f}, 0.05f, 2).Paint(kSky).At(0, 0.14f, 0) +
               Box({0.24f, 0.12f, 0.22f}, 0.05f, 2).Paint(kSky.Lighter(0.2f)).At(0, 0.25f, -0.02f) +
               Box({0.25f, 0.07f, 0.2f}, 0.02f).Paint(0xCFF2FF).Glass(0.7f).At(0, 0.26f, -0.02f);
    // The yellow lights are at +z and the red ones at -z, so the car faces +z.
    car += wheel.At(0.15f, 0.075f, 0.14f).Mirrored() + wheel.At(0.15f, 0.075f, -0.15f).Mirrored() +
           Ball(0.025f, 8).Paint(kSun).At(0.08f, 0.15f, 0.23f).Mirrored() +
           Ball(0.022f, 8).Paint(kRed).At(0.08f, 0.15f, -0.23f).Mirrored();
    return car.Glossy(0.5f);
}

Model Guitar() {
    // The outline is written out for both halves, so a change on one side needs its mirror image
    // on the other. The front is towards -z, where the thickness of 0.1 puts the body's face at
    // -0.05.
    const Mesh body = Extrude(Rounded({{0, -0.25f},
                                       {0.17f, -0.2f},
                                       {0.19f, -0.04f},
                                       {0.11f, 0.04f},
                                       {0.14f, 0.16f},
                                       {0, 0.2f},
                                       {-0.14f, 0.16f},
                                       {-0.11f, 0.04f},
                                       {-0.19f, -0.04f},
                                       {-0.17f, -0.2f}},
                                      0.08f),
                              0.1f, 0.02f)
                          .Paint(kCoral);
    Mesh guitar = body + Cylinder(0.055f, 0.02f, 0.005f, 16).Turn(90, 0, 0).Paint(kInk).At(0, -0.02f, -0.05f) +
                  Box({0.06f, 0.5f, 0.04f}, 0.01f).Paint(kDarkWood).At(0, 0.42f, -0.02f) +
                  Box({0.11f, 0.14f, 0.05f}, 0.02f).Paint(kDarkWood).At(0, 0.72f, -0.02f) +
                  Box({0.1f, 0.03f, 0.03f}, 0.005f).Paint(kInk).At(0, -0.14f, -0.06f);
    // The strings are 0.78 long about 0.26, so they run from the bridge, at -0.13, to the foot of
    // the head at 0.65. At z = -0.062 they clear both the body and the neck.
    for (int s = 0; s < 4; ++s)
        guitar += Box({0.004f, 0.78f, 0.004f}, 0, 0).Paint(kCream).At(-0.018f + 0.012f * s, 0.26f, -0.062f);
    // Row repeats the peg three times upwards before Mirrored doubles it, which gives three a
    // side.
    guitar += Ball(0.018f, 6).Paint(kCream).At(0.07f, 0.72f, -0.02f).Row(3, {0, 0.04f, 0}).Mirrored();
    return guitar.Glossy(0.5f).At(0, 0.25f, 0);
}

Model Trumpet() {
    // The bell is shaped along y from 0 to 0.21 and then laid along +x, so its mouth is at 0.17 +
    // 0.21 = 0.38. The tubes reach into one another and into the bell, so no gap shows at the
    // joints.
    Mesh trumpet = Lathe(Rounded({{0, 0}, {0.03f, 0}, {0.035f, 0.12f}, {0.13f, 0.2f}, {0.13f, 0.21f}, {0.0f, 0.21f}},
                                 0.02f, false),
                         20)
                       .Turn(0, 0, -90)
                       .At(0.17f, 0, 0) +
                   Rod({-0.22f, 0, 0}, {0.19f, 0, 0}, 0.03f, 12) + Rod({-0.29f, 0, 0}, {-0.2f, 0, 0}, 0.022f, 10);
    trumpet += Torus(0.07f, 0.02f, 16, 6).Turn(90, 0, 0).Scale({1.6f, 1, 1}).At(-0.02f, -0.08f, 0);
    for (int v = 0; v < 3; ++v)
        trumpet += Cylinder(0.022f, 0.14f, 0.005f, 10).At(-0.08f + 0.05f * v, -0.02f, 0) +
                   Cylinder(0.03f, 0.02f, 0.005f, 10).Paint(kCream).At(-0.08f + 0.05f * v, 0.12f, 0);
    return trumpet.Paint(kBrass).Glossy(0.9f).At(0, 0.16f, 0);
}

Model Xylophone() {
    Mesh xylophone = Box({0.05f, 0.06f, 0.5f}, 0.015f).Paint(kDarkWood).At(-0.3f, 0.03f, 0).Mirrored();
    for (int bar = 0; bar < 7; ++bar) {
        const float length = 0.44f - 0.035f * bar;
        xylophone += Box({0.075f, 0.035f, length}, 0.012f)
                         .Paint(kBrights[bar % kBrights.size()])
                         .At(-0.27f + 0.09f * bar, 0.08f, 0);
    }
    // The head is placed by hand at the tip of the stick: a length of 0.32 turned by 70 degrees
    // ends 0.32 * cos 70 = 0.11 up and 0.32 * sin 70 = 0.30 along. A new length or angle needs a
    // new place for the ball.
    const Mesh mallet = Cylinder(0.01f, 0.32f, 0.003f, 8).Paint(kMaple).Turn(70, 0, 0) +
                        Ball(0.03f, 10).Paint(kCoral).At(0, 0.11f, 0.3f);
    return (xylophone + mallet.Turn(0, 20, 0).At(0.12f, 0.13f, -0.18f)).Glossy(0.5f).Turn(-15, 0, 0);
}

Model Tambourine() {
    // The skin is narrower, 0.074 tall and raised by 0.001, so its top is 0.005 above the rim's at
    // 0.07.
    Mesh tambourine =
        Cylinder(0.2f, 0.07f, 0.01f, 28).Paint(kCoral) + Cylinder(0.185f, 0.074f, 0, 28).Paint(kCream).At(0, 0.001f, 0);
    for (int i = 0; i < 6; ++i)
        tambourine += (Cylinder(0.035f, 0.008f, 0, 12).Paint(kBrass).At(0, 0.02f, 0) +
                       Cylinder(0.035f, 0.008f, 0, 12).Paint(kBrass).At(0, 0.045f, 0))
                          .At(0.2f, 0, 0)
                          .Turn(0, 60.f * i, 0);
    return tambourine.Glossy(0.7f).Turn(-70, 0, 0).At(0, 0.2f, 0);
}

Model Triangle() {
    const float side = 0.36f;
    // The factor 0.87 is close to sin 60, so the corners make a nearly equilateral triangle about
    // 0.313 high.
    const Vec3 a{-side / 2, 0.04f, 0}, b{side / 2, 0.04f, 0}, c{0, 0.04f + side * 0.87f, 0};
    // The last rod stops 0.04 across and 0.07 up from the corner a, which leaves the triangle open
    // there.
    Mesh triangle = Rod(a, b, 0.012f, 8) + Rod(b, c, 0.012f, 8) + Rod(c, a + Vec3(0.04f, 0.07f, 0), 0.012f, 8);
    // The steel is painted before the cord and the beater are added, since Paint colours the whole
    // mesh it is called on.
    triangle = triangle.Paint(0xC8CCD8).Glossy(0.9f) + Rod(c, c + Vec3(0, 0.12f, 0), 0.006f, 6).Paint(kRed) +
               Rod({0.22f, 0.1f, -0.05f}, {0.12f, 0.3f, -0.05f}, 0.008f, 6).Paint(0xC8CCD8);
    return triangle;
}

Model Maracas() {
    const auto maraca = [](Color color) {
        return Ball({0.09f, 0.11f, 0.09f}, 16).Paint(color).At(0, 0.27f, 0) +
               Cylinder(0.022f, 0.2f, 0.008f, 10).Paint(kMaple) +
               Torus(0.07f, 0.012f, 16, 6).Paint(kCream).At(0, 0.27f, 0);
    };
    // Both are turned about the foot of the handle before they are moved apart, so the heads lean
    // outwards: their centres are 0.08 + 0.27 * sin 18 = 0.163 from the middle, against a head
    // radius of 0.09.
    return (maraca(kCoral).Turn(0, 0, 18).At(-0.08f, 0, 0) + maraca(kGrass).Turn(0, 0, -18).At(0.08f, 0, 0))
        .Glossy(0.6f);
}

const Recipes kCards([](Book& book) {
    book.AddModel("cards/shelves", Shelves);
    book.AddModel("cards/showroom", CarShowroom);
    book.AddModel("cards/showroom_lamps", ShowroomLamps);
    book.AddModel("cards/showroom_stand", ShowroomStand);
    book.AddModel("cards/picture_book", PictureBook);
    book.AddModel("cards/toy_car", ToyCar);
    book.AddModel("cards/music/guitar", Guitar);
    book.AddModel("cards/music/trumpet", Trumpet);
    book.AddModel("cards/music/xylophone", Xylophone);
    book.AddModel("cards/music/maracas", Maracas);
    book.AddModel("cards/music/tambourine", Tambourine);
    book.AddModel("cards/music/triangle", Triangle);
});

} // namespace
} // namespace chirpo::art

namespace chirpo::art {
namespace {

/// A fat snowflake with six arms.
Model Snowflake() {
    Mesh flake;
    // Mirrored applies to the small barb alone, as the call binds before the plus. The barb is
    // turned about its own middle and only then set 0.14 up the arm.
    const Mesh arm = Box({0.03f, 0.2f, 0.03f}, 0.012f).At(0, 0.1f, 0) +
                     Box({0.022f, 0.08f, 0.022f}, 0.008f).Turn(0, 0, 40).At(-0.025f, 0.14f, 0).Mirrored();
    for (int i = 0; i < 6; ++i) flake += arm.Turn(0, 0, 60.f * i);
    return (flake + Ball(0.035f, 10)).Paint(0xE8F6FF).Glossy();
}

/// A fat cloud with a smiling face, for the weather cards' sky. Its puffs are white, to be tinted for each weather.
Model WeatherCloud() {
    // The face is flat, so it has to lie in front of the puffs, towards -z. It is built about 0
    // and moved there as a whole at the end.
    constexpr float kFace = -0.97f;
    const Mesh eye = Flat(CircleOutline(0.11f, 16)).Paint(kInk) +
                     Flat(CircleOutline(0.04f, 8)).Paint(kWhite).At(-0.03f, 0.04f, -0.01f);
    const Mesh smile = Sweep(Curve({{-0.21f, -0.1f, 0}, {0, -0.27f, 0}, {0.21f, -0.1f, 0}}), 0.04f, 0.04f, 4);
    // The eyes are two copies and not a mirrored pair, so that the glint is on the same side in
    // both.
    const Mesh face = eye.At(-0.3f, 0.12f, 0) + eye.At(0.3f, 0.12f, 0) + smile.Paint(kInk) +
                      Flat(CircleOutline(0.11f, 12)).Paint(kPink).At(0.52f, -0.06f, 0.02f).Mirrored();
    return VinylCloud(4) + face.At(0, 0, kFace).Unlit();
}

/// A round vinyl sun with a smiling face and a ring of soft rays that turns, for the weather cards' sky.
Model WeatherSun() {
    const Mesh eye = Ball({0.13f, 0.16f, 0.06f}, 12).Paint(kInk).Glossy() +
                     Ball(0.04f, 8).Paint(kWhite).Unlit().At(-0.03f, 0.05f, -0.05f);
    const Mesh smile = Sweep(Curve({{-0.34f, -0.16f, 0}, {0, -0.4f, 0}, {0.34f, -0.16f, 0}}), 0.06f, 0.06f, 6);
    const Mesh face = eye.At(-0.36f, 0.18f, 0) + eye.At(0.36f, 0.18f, 0) + smile.Paint(0xC8641E) +
                      Ball({0.16f, 0.1f, 0.04f}, 10).Paint(0xFF9E7A).At(0.64f, -0.12f, 0.02f).Mirrored();
    Model sun;
    // Face and rays are separate parts so that the loop can turn the rays while the face stays
    // upright.
    sun.Add("Face", Ball(1.1f, 28).Paint(0xFFD84A).Glossy(0.5f) + face.At(0, 0, -1.06f), {});
    Mesh rays;
    for (int i = 0; i < 12; ++i)
        rays += Cone(0.32f, 0.75f, 0.06f, 10).Paint(i % 2 ? 0xFFB830 : 0xFFC94A).At(0, 1.2f, 0).Turn(0, 0, 30.f * i);
    sun.Add("Rays", rays.Glossy(0.4f).At(0, 0, 0.15f), {});
    sun.AddLoop("idle", 4).Layer([](float t) { return Pose{{"Rays", {.turn = {0, 0, 7.5f * t}}}}; });
    return sun;
}

/// A zigzag bolt of lightning.
Model Bolt() {
    // The outline is centred on the origin in height, from 0.3 to -0.3, and is not passed through
    // Rounded, which keeps the corners of the zigzag sharp.
    return Extrude({{0.02f, 0.3f},
                    {0.12f, 0.3f},
                    {0.05f, 0.06f},
                    {0.12f, 0.06f},
                    {-0.08f, -0.3f},
                    {-0.02f, -0.04f},
                    {-0.09f, -0.04f}},
                   0.05f, 0.01f)
        .Paint(kSun)
        .Glossy();
}

const Recipes kWeatherThings([](Book& book) {
    book.AddModel("cards/snowflake", Snowflake);
    book.AddModel("cards/bolt", Bolt);
    book.AddModel("cards/weather_cloud", WeatherCloud);
    book.AddModel("cards/weather_sun", WeatherSun);
});

} // namespace
} // namespace chirpo::art
