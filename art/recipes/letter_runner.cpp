// The letter runner: a toy road through a meadow, with barrels, pots, fences, bars, walls and carts to get past,
// coins, power-ups, letters on balloons, and the finish arch. The road runs along +z, three lanes 1.8 apart.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr float kPiece = 30, kRoadWidth = 6.2f, kLane = 1.8f;

Model RoadPiece(int seed) {
    Mesh road = Box({kRoadWidth, 0.3f, kPiece}, 0.04f).At(0, -0.15f, 0).Paint(0xF2D6A2);
    // Dashes between the lanes, and kerbs striped like sweets.
    for (int side : {-1, 1}) {
        road += Box({0.12f, 0.02f, 2.2f}, 0.01f).Paint(kWhite).Row(6, {0, 0, 5}).At(side * kLane / 2, 0.005f, -12.5f);
        for (int i = 0; i < 5; ++i)
            road += Box({0.36f, 0.22f, 6}, 0.08f)
                        .Paint(i % 2 ? kWhite : kCoral)
                        .At(side * (kRoadWidth / 2 + 0.12f), 0, -12 + 6 * i);
    }
    Rng rng(seed);
    Mesh meadow = Ground({16, kPiece}, 2, 4).Paint([](Vec3 p) {
        return Lerp(Color(0x74C245), Color(0x98DA5C), 0.5f + 0.5f * Noise(p * 0.3f));
    });
    // The flat parts apart from what stands up, so that only trees and bushes need cast shadows.
    Mesh flat, verge;
    for (int side : {-1, 1}) {
        flat += meadow.At(side * (kRoadWidth / 2 + 8.3f), -0.02f, 0);
        flat += FlowerBed({2.6f, kPiece / 1.6f}, 4, 0, seed * 2 + side).Scale(1.8f).At(side * 5.9f, 0, 0);
        for (int i = 0; i < 2; ++i) {
            const float z = rng.Range(-13, 13), x = side * rng.Range(7.5f, 11.5f);
            verge +=
                Tree(seed * 7 + i + side, i % 2 ? kLeaf : Color(0x6FBF3A), 360).Scale(rng.Range(1, 1.4f)).At(x, 0, z);
        }
        verge += Bush(seed + side, kLeaf).Scale(1.6f).At(side * 4.6f, 0, rng.Range(-12, 12));
    }
    Model piece;
    piece.Add("Road", road);
    piece.Add("Meadow", flat);
    piece.Add("Verge", verge);
    return piece;
}

Model Barrel() {
    const Outline profile{{0.001f, 0}, {0.36f, 0}, {0.44f, 0.45f}, {0.36f, 0.9f}, {0.001f, 0.9f}};
    Mesh barrel = Lathe(profile, 16).Paint(kWood) +
                  Torus(0.43f, 0.035f, 16, 4).Scale({1, 0.6f, 1}).Paint(0x8C6A4A).Row(2, {0, 0.5f, 0}).At(0, 0.2f, 0);
    return barrel.Glossy(0.3f);
}

Model BrokenBarrel() {
    Model broken;
    for (int i = 0; i < 5; ++i) {
        Mesh stave = Box({0.16f, 0.8f, 0.05f}, 0.02f).Paint(kWood).At(0, 0.4f, 0);
        broken.Add("Stave" + std::to_string(i),
                   stave.Turn(0, 72.f * i, 20).At(0.3f * std::sin(1.25f * i), 0, 0.3f * std::cos(1.25f * i)));
    }
    for (int i = 0; i < 5; ++i) {
        const float angle = 72.f * i;
        broken.AddClip("Fly", 1).Key(
            1, {{"Stave" + std::to_string(i),
                 {.turn = {200, angle, 90}, .move = AngleAxis(angle, kUp) * Vec3(0, 1.5f, 2.5f)}}});
    }
    return broken;
}

Mesh Pot(Color color, float size) {
    const Outline profile{{0.001f, 0},   {0.22f, 0},     {0.36f, 0.22f}, {0.3f, 0.46f},
                          {0.2f, 0.52f}, {0.24f, 0.58f}, {0.001f, 0.58f}};
    return (Lathe(profile, 14).Paint(color) + Torus(0.33f, 0.025f, 14, 4).Paint(kCream).At(0, 0.26f, 0)).Scale(size);
}

Model Pots() {
    return (Pot(0xE0784E, 1.2f).At(-0.22f, 0, 0.05f) + Pot(0xD9A24A, 0.85f).At(0.34f, 0, -0.12f)).Glossy(0.4f);
}

Model BrokenPots() {
    Model broken;
    for (int i = 0; i < 6; ++i) {
        broken.Add("Shard" + std::to_string(i),
                   Box({0.22f, 0.18f, 0.05f}, 0.03f)
                       .Paint(i % 2 ? 0xE0784E : 0xD9A24A)
                       .At(0.2f * std::sin(1.0f * i), 0.3f + 0.1f * i, 0.2f * std::cos(1.f * i)));
        broken.AddClip("Fly", 1).Key(
            1, {{"Shard" + std::to_string(i),
                 {.turn = {300, 60.f * i, 0}, .move = AngleAxis(60.f * i, kUp) * Vec3(0, 1.2f, 2)}}});
    }
    return broken;
}

/// Low enough to jump.
Model Fence() {
    Mesh fence;
    for (int i = 0; i < 5; ++i)
        fence += Extrude({{-0.09f, 0}, {0.09f, 0}, {0.09f, 0.55f}, {0, 0.66f}, {-0.09f, 0.55f}}, 0.06f, 0.01f)
                     .Paint(kWhite)
                     .At(-0.64f + 0.32f * i, 0, 0);
    fence += Box({1.6f, 0.1f, 0.05f}, 0.02f).Paint(kSky).Row(2, {0, 0.26f, 0}).At(0, 0.18f, 0.06f);
    return fence;
}

/// High enough to roll under: a striped bar on two posts.
Model RollBar() {
    Mesh bar = Cylinder(0.11f, 1.7f, 0.02f, 10)
                   .Paint([](Vec3 p) { return std::fmod(p.y + 10, 0.34f) < 0.17f ? kCoral : kWhite; })
                   .Turn(0, 0, 90)
                   .At(0.85f, 1.15f, 0);
    for (int side : {-1, 1})
        bar += Cylinder(0.07f, 1.25f, 0.02f, 8).Paint(kSun).At(side * 0.82f, 0, 0) +
               Ball(0.12f, 10).Paint(kSun).At(side * 0.82f, 1.28f, 0);
    return bar.Glossy(0.5f);
}

/// Only to be gone round: toy bricks stacked into a wall.
Model Wall() {
    // Four big toy bricks, a stud on each top one.
    Mesh wall;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 2; ++i)
            wall += Box({0.78f, 1.06f, 0.6f}, 0.1f)
                        .Paint(kBrights[(row * 2 + i + row) % 6])
                        .At(-0.4f + 0.8f * i, 0.53f + 1.08f * row, 0);
    for (int i = 0; i < 2; ++i)
        wall += Cylinder(0.16f, 0.1f, 0.02f, 10).Paint(kBrights[(3 + i) % 6]).At(-0.4f + 0.8f * i, 2.16f, 0);
    return wall.Glossy(0.5f);
}

Model Cart() {
    Model cart;
    const Mesh body = Box({1.5f, 0.8f, 2.4f}, 0.15f).Paint(kGrape).At(0, 0.85f, 0) +
                      Box({1.3f, 0.1f, 2.2f}, 0.04f).Paint(kSun).At(0, 1.27f, 0) +
                      Ball({0.2f, 0.2f, 0.05f}, 10).Paint(kWhite).Row(2, {0.8f, 0, 0}).At(-0.4f, 0.95f, -1.22f);
    cart.Add("Body", body.Glossy(0.5f));
    for (int i = 0; i < 4; ++i) {
        const Vec3 at(i % 2 ? 0.78f : -0.78f, 0.36f, i < 2 ? -0.8f : 0.8f);
        cart.Add("Wheel" + std::to_string(i),
                 (Cylinder(0.36f, 0.2f, 0.04f, 14).Paint(kInk) + Cylinder(0.14f, 0.22f, 0.02f, 8).Paint(kCream))
                     .At(0, -0.1f, 0)
                     .Turn(0, 0, 90),
                 at);
    }
    return cart;
}

Model Spring() {
    const Mesh cap =
        Ball({0.6f, 0.22f, 0.6f}, 16).Paint(kCoral) + Ball(0.09f, 8).Paint(kWhite).At(0.32f, 0.12f, 0).Around(5);
    Mesh coil;
    for (int i = 0; i < 3; ++i) coil += Torus(0.3f, 0.05f, 12, 4).Paint(0xB0B8C8).At(0, 0.1f + 0.12f * i, 0);
    Model spring;
    spring.Add("Coil", coil.Glossy());
    spring.Add("Cap", cap.At(0, 0.45f, 0).Glossy(0.5f), {0, 0.4f, 0}, "Coil");
    spring.AddClip("DoubleJumpTrigger", 0.5f)
        .Key(0.08f, {{"Cap", {.move = {0, 0.35f, 0}, .scale = {0.8f, 1.3f, 0.8f}}}}, Ease::OutQuad)
        .Key(0.5f, {}, Ease::OutBounce);
    return spring;
}

Model Coin() {
    const Mesh coin = Cylinder(0.34f, 0.08f, 0, 12).Paint(0xFFC23A).Turn(90, 0, 0) +
                      Flat(StarOutline(0.17f, 5, 0.5f)).Paint(0xFFE38A).At(0, 0, -0.05f);
    return coin.At(0, 0, 0.04f).Glossy();
}

/// A balloon that a letter is written on.
Model LetterBalloon() {
    Model balloon;
    balloon.Add("Balloon", Ball({0.62f, 0.7f, 0.34f}, 18).Paint(kWhite).Glossy());
    balloon.Add("String",
                Sweep(Curve({{0, -0.7f, 0}, {0.08f, -1, 0}, {-0.05f, -1.3f, 0}}), 0.02f, 0.02f, 4).Paint(kInk));
    return balloon;
}

Model Magnet() {
    std::vector<Vec3> bend{{-0.3f, -0.2f, 0}};
    for (int i = 0; i <= 8; ++i) {
        const float angle = kPi * (1 - i / 8.f);
        bend.emplace_back(0.3f * std::cos(angle), 0.15f + 0.3f * std::sin(angle), 0);
    }
    bend.emplace_back(0.3f, -0.2f, 0);
    Mesh magnet = Sweep(bend, 0.12f, 0.12f, 10).Paint(kRed);
    for (int side : {-1, 1}) magnet += Cylinder(0.125f, 0.18f, 0.02f, 10).Paint(0xD8DDE6).At(side * 0.3f, -0.38f, 0);
    return magnet.Glossy();
}

Model Multiplier() {
    return (Extrude(StarOutline(0.5f, 5, 0.5f), 0.16f, 0.05f).Paint(kSun) +
            Flat(Rounded(BoxOutline({0.12f, 0.3f}), 0.04f)).Paint(kWhite).At(-0.09f, 0, -0.1f) +
            Flat(Rounded(BoxOutline({0.12f, 0.3f}), 0.04f)).Paint(kWhite).At(0.09f, 0, -0.1f))
        .Glossy();
}

Model JetPack() {
    Mesh pack = Box({0.5f, 0.6f, 0.24f}, 0.1f).Paint(kSky);
    for (int side : {-1, 1})
        pack += Cylinder(0.13f, 0.7f, 0.04f, 10).Paint(0xD8DDE6).At(side * 0.2f, -0.4f, 0.08f) +
                Cone(0.13f, 0.2f, 0.05f, 10).Paint(kRed).Turn(180, 0, 0).At(side * 0.2f, -0.38f, 0.08f);
    return pack.Glossy();
}

Model JetFlame() { return Cone(0.12f, 0.5f, 0, 8).Paint(0xFFB02E).Turn(180, 0, 0).Unlit(); }

Model Shoe() {
    const Mesh shoe = Box({0.24f, 0.16f, 0.42f}, 0.07f).Paint(kGrass).At(0, 0.08f, 0.04f) +
                      Box({0.26f, 0.06f, 0.46f}, 0.03f).Paint(kWhite).At(0, 0.02f, 0.04f) +
                      Torus(0.06f, 0.025f, 8, 4).Paint(kSun).Turn(90, 0, 0).At(0, 0.2f, -0.05f);
    return shoe.Glossy(0.5f);
}

Model Shoes() { return Shoe().Posed().At(-0.16f, 0, 0) + Shoe().Posed().At(0.16f, 0, 0); }

/// A bag of soft balls to throw.
Model Pack() {
    return (Ball({0.42f, 0.36f, 0.36f}, 14).Paint(kGrape).At(0, 0.36f, 0) +
            Ball(0.13f, 8).Paint(kSun).At(0.12f, 0.74f, 0) + Ball(0.13f, 8).Paint(kCoral).At(-0.12f, 0.72f, 0.05f) +
            Torus(0.16f, 0.04f, 10, 4).Paint(kSun).At(0, 0.64f, 0))
        .Glossy(0.4f);
}

Model ThrowBall() {
    return (Ball(0.22f, 12).Paint(kSun) + Torus(0.22f, 0.03f, 12, 4).Paint(kCoral).Turn(90, 0, 0)).Glossy();
}

Model FinishArch() {
    Mesh arch;
    for (int side : {-1, 1})
        arch += Cylinder(0.2f, 4.2f, 0.04f, 12).Paint(kWhite).At(side * 3.2f, 0, 0) +
                Ball(0.34f, 12).Paint(kSun).At(side * 3.2f, 4.3f, 0);
    // The chequered banner across the top.
    for (int i = 0; i < 12; ++i)
        for (int row = 0; row < 2; ++row)
            arch += Box({0.54f, 0.4f, 0.08f}, 0)
                        .Paint((i + row) % 2 ? kInk : kWhite)
                        .At(-2.97f + 0.54f * i, 3.5f + 0.4f * row, 0);
    arch += Flat(StarOutline(0.5f, 5, 0.5f)).Paint(kSun).At(0, 4.3f, -0.06f);
    return arch.Glossy(0.4f);
}

/// White, to be tinted in each runner character's colour: a band round the head, its ends flying behind.
Model Headband() {
    Mesh band = Torus(0.36f, 0.045f, 24, 6).Scale({1, 1.6f, 1.1f}).Paint(kWhite);
    for (int side : {-1, 1})
        band += Sweep(Curve({{0.05f * side, 0, -0.38f}, {0.16f * side, -0.08f, -0.55f}, {0.22f * side, -0.2f, -0.68f}}),
                      0.05f, 0.03f, 6)
                    .Paint(kWhite);
    return band.Glossy(0.3f);
}

/// The goose that chases the runner: white, with an orange beak and feet and a blue sailor's cap. It runs along +z.
Model Goose() {
    constexpr Color kBeak = 0xFF9A2E, kCap = 0x3D7BE0;
    Model goose;
    goose.Add("Body",
              (Ball({0.34f, 0.3f, 0.46f}, 18) + Ball({0.16f, 0.12f, 0.2f}, 10).Turn(-30, 0, 0).At(0, 0.1f, -0.42f))
                  .Paint(kWhite)
                  .At(0, 0.72f, 0)
                  .Glossy(0.3f),
              {0, 0.72f, 0});
    Mesh head = Sweep(Curve({{0, 0.8f, 0.28f}, {0, 1.05f, 0.36f}, {0, 1.3f, 0.34f}}), 0.11f, 0.09f, 10).Paint(kWhite) +
                Ball(0.15f, 14).Paint(kWhite).At(0, 1.38f, 0.36f) +
                Cone(0.07f, 0.22f, 0.02f, 10).Turn(90, 0, 0).Paint(kBeak).At(0, 1.34f, 0.5f) +
                (Ball(0.035f, 8).Paint(kInk).At(0.1f, 1.42f, 0.44f) +
                 Ball(0.012f, 6).Unlit().Paint(kWhite).At(0.11f, 1.435f, 0.47f))
                    .Mirrored() +
                (Cylinder(0.13f, 0.07f, 0.02f, 14).Paint(kCap) + Ball(0.04f, 8).Paint(kCoral).At(0, 0.09f, 0))
                    .At(0, 1.5f, 0.34f);
    goose.Add("Head", head.Glossy(0.4f), {0, 0.85f, 0.28f}, "Body");
    for (int side : {-1, 1}) {
        const std::string name = side < 0 ? "L" : "R";
        goose.Add("Wing" + name,
                  Ball({0.07f, 0.2f, 0.32f}, 12)
                      .Turn(0, 0, side * -20.f)
                      .Paint(0xF2F2F2)
                      .At(side * 0.34f, 0.76f, -0.05f)
                      .Glossy(0.3f),
                  {side * 0.3f, 0.9f, 0}, "Body");
        const Mesh leg = Cylinder(0.035f, 0.42f, 0.01f, 8).Paint(kBeak).At(0, 0.05f, 0) +
                         Box({0.16f, 0.04f, 0.2f}, 0.02f).Paint(kBeak).At(0, 0.03f, 0.06f);
        goose.Add("Leg" + name, leg.At(side * 0.14f, 0, 0).Glossy(0.3f), {side * 0.14f, 0.47f, 0});
    }
    const auto stride = [](float swing) {
        return Pose{{"LegL", {.turn = {swing, 0, 0}}},
                    {"LegR", {.turn = {-swing, 0, 0}}},
                    {"WingL", {.turn = {0, 0, -12}}},
                    {"WingR", {.turn = {0, 0, 12}}},
                    {"Body", {.turn = {0, 0, swing * 0.15f}, .move = {0, std::abs(swing) * 0.002f, 0}}}};
    };
    goose.AddLoop("Run", 0.36f).Key(0, stride(35)).Key(0.18f, stride(-35)).Key(0.36f, stride(35));
    const Pose reach{{"Head", {.turn = {55, 0, 0}, .move = {0, -0.1f, 0.15f}}},
                     {"WingL", {.turn = {0, 0, -70}}},
                     {"WingR", {.turn = {0, 0, 70}}},
                     {"Body", {.turn = {12, 0, 0}}}};
    goose.AddClip("Attack", 0.9f)
        .Key(0.15f, Pose{{"Head", {.turn = {-20, 0, 0}}}, {"Body", {.turn = {-8, 0, 0}}}}, Ease::OutQuad)
        .Key(0.35f, reach, Ease::OutBack)
        .Key(0.55f, reach * 0.8f + stride(20), Ease::InOutSine)
        .Key(0.9f, stride(35), Ease::InOutSine);
    return goose;
}

Picture Cell(Color color) {
    return Picture(96, 96)
        .Fill(Slab({1.9f, 1.9f}, 0.4f), kWhite)
        .Fill(Slab({1.7f, 1.7f}, 0.32f), color.Lighter(0.1f), color.Darker(0.1f));
}

const Recipes kLetterRunner([](Book& book) {
    for (int seed = 1; seed <= 3; ++seed)
        book.AddModel("letter_runner/road" + std::to_string(seed), [seed] { return RoadPiece(seed); });
    book.AddModel("letter_runner/barrel", Barrel);
    book.AddModel("letter_runner/barrel_broken", BrokenBarrel);
    book.AddModel("letter_runner/pots", Pots);
    book.AddModel("letter_runner/pots_broken", BrokenPots);
    book.AddModel("letter_runner/fence", Fence);
    book.AddModel("letter_runner/bar", RollBar);
    book.AddModel("letter_runner/wall", Wall);
    book.AddModel("letter_runner/cart", Cart);
    book.AddModel("letter_runner/spring", Spring);
    book.AddModel("letter_runner/coin", Coin);
    book.AddModel("letter_runner/balloon", LetterBalloon);
    book.AddModel("letter_runner/magnet", Magnet);
    book.AddModel("letter_runner/multiplier", Multiplier);
    book.AddModel("letter_runner/jetpack", JetPack);
    book.AddModel("letter_runner/flame", JetFlame);
    book.AddModel("letter_runner/shoes", Shoes);
    book.AddModel("letter_runner/pack", Pack);
    book.AddModel("letter_runner/ball", ThrowBall);
    book.AddModel("letter_runner/finish", FinishArch);
    book.AddModel("letter_runner/headband", Headband);
    book.AddModel("letter_runner/goose", Goose);
    book.AddPicture("letter_runner/cell", [] { return Cell(0xEBDDBC); });
    book.AddPicture("letter_runner/cell_marked", [] { return Cell(kGrass); });

    book.AddSound("letter_runner/jump", [] {
        return Tone({.hz = {260, 620}, .seconds = 0.22f, .decay = 3, .vibrato = 0.02f});
    });
    book.AddSound("letter_runner/swipe", [] {
        return Hiss({.hz = {900, 2600}, .seconds = 0.16f, .decay = 3}).Quieter(0.5f);
    });
    book.AddSound("letter_runner/roll", [] {
        return Hiss({.hz = {2200, 600}, .seconds = 0.3f, .decay = 2}).Quieter(0.5f);
    });
    book.AddSound("letter_runner/pickup", [] { return Chimes("C6 E6 G6 C7", 0.05f, 0.4f); });
    book.AddSound("letter_runner/coin", [] { return Chime(Hz("E6"), 0.25f) + Chime(Hz("B6"), 0.3f).At(0.06f); });
    book.AddSound("letter_runner/letter", [] { return Chimes("G5 C6 E6 G6 C7", 0.07f, 0.6f); });
    book.AddSound("letter_runner/crash", [] {
        return Tone({.wave = Wave::Triangle, .hz = {420, 120}, .seconds = 0.45f, .decay = 2}) +
               Hiss({.hz = 500, .seconds = 0.3f, .decay = 5}).Gain(0.5f);
    });
    book.AddSound("letter_runner/throw", [] {
        return Hiss({.hz = {1500, 3500}, .seconds = 0.2f, .decay = 4}).Quieter(0.6f);
    });
    book.AddSound("letter_runner/break", [] {
        return Hiss({.hz = 1800, .seconds = 0.25f, .decay = 6, .sharpness = 2}) +
               Tone({.wave = Wave::Triangle, .hz = {300, 180}, .seconds = 0.15f}).Gain(0.5f);
    });
    book.AddSound("letter_runner/spring", [] {
        return Tone({.hz = {180, 520, 380}, .seconds = 0.4f, .vibrato = 0.08f});
    });
    book.AddSound("letter_runner/finish", [] { return Chimes("C5 E5 G5 C6 E6 G6 C7", 0.09f, 0.9f); });
    book.AddSound("letter_runner/jetpack",
                  [] { return Hiss({.hz = 700, .seconds = 2, .attack = 0.05f, .decay = 0}).Quieter(0.4f).Looped(); });
    book.AddSound("letter_runner/honk", [] {
        return Voice({.hz = {520, 600, 470}, .vowels = "ao", .seconds = 0.28f, .throat = 1.5f, .growl = 0.25f}) +
               Voice({.hz = {560, 640, 500}, .vowels = "ao", .seconds = 0.24f, .throat = 1.5f, .growl = 0.25f})
                   .At(0.32f);
    });
    book.AddSound("letter_runner/count", [] { return Chime(Hz("G5"), 0.3f); });
    book.AddSound("letter_runner/go", [] { return Chimes("C6 G6", 0.06f, 0.6f); });
    book.AddTune(
        "letter_runner/tune",
        {.beatsPerMinute = 132,
         .lines = {{Instrument::Marimba,
                    "C5 E5 G5 E5 A5 G5 E5 . | F5 A5 C6 A5 G5 . E5 . | D5 F5 A5 F5 G5 E5 C5 . | D5 E5 F5 D5 C5 - . . |"
                    "E5 G5 C6 G5 A5 C6 A5 . | F5 A5 D6 A5 G5 . E5 . | D5 . G5 . E5 . C5 . | D5 G4 B4 D5 C5 - . ."},
                   {Instrument::Pizzicato,
                    "C3 . G2 . A2 . E2 . | F2 . C3 . C3 . G2 . | D3 . A2 . C3 . G2 . | G2 . B2 . C3 . . . |"
                    "C3 . G2 . A2 . E2 . | F2 . D3 . C3 . A2 . | G2 . G2 . C3 . A2 . | G2 . G2 . C3 . . .",
                    0.8f},
                   {Instrument::Drums, "C2 F#2 D#2 F#2 C2 F#2 D#2 F#2", 0.3f}}});
});

} // namespace
} // namespace chirpo::art
