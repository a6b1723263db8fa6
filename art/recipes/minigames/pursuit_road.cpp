// The car chase: eight toy cars to choose, three kinds of chaser, what falls on the road, three grounds that tile
// without end, the coin, the grenade and the blast, the showroom's stage, and the sounds.

#include "art/recipes/interior.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

// Builds in code the models, pictures and sounds of a car chase and enters them in a Book under
// names that begin with "pursuit_road/". Small functions shape one thing each from boxes, balls
// and cylinders, and kPursuitRoad at the end hands them to the book. The eight cars, the police
// car, the truck and the buggy share CarBody, so a change to its sizes moves the roof that the
// chasers' extras are placed by. The three grounds share GroundTile and Scatter, which draw their
// places from seeded generators. No state is kept between calls.
constexpr Color kTyre = 0x4A3B52, kWindow = 0x9FE3FF, kHeadlight = 0xFFF3B0;

// Filled by position: {body, roof} is enough for a coupe, since shape falls back to 0. The roof
// colour also goes on the rear bumper and on a racer's wing.
struct CarLook {
    Color body, roof;
    /// 0 a round coupe, 1 a van, 2 a racer with a wing.
    int shape = 0;
};

/// A toy car 4.4 long along +z, its wheels left off: the game puts them on so that they can turn.
Mesh CarBody(const CarLook& look) {
    // The cabin is high * 0.7 tall and centred at 1.35 + high * 0.35, so its floor stays at 1.35,
    // the top of the body, for either value. Its roof comes to 2.05 on a coupe or racer and to 2.4
    // on a van.
    const float high = look.shape == 1 ? 1.5f : 1.0f;
    Mesh car = Box({2.1f, 0.8f, 4.2f}, 0.3f, 3).Paint(look.body).At(0, 0.95f, 0);
    car += Box({1.8f, high * 0.7f, look.shape == 1 ? 3 : 2.1f}, 0.3f, 3)
               .Paint(look.roof)
               .At(0, 1.35f + high * 0.35f, look.shape == 1 ? -0.4f : -0.3f);
    // One box of glass runs right through the cabin. It is 0.02 proud at each side but shorter
    // than the cabin fore and aft, so it shows as side windows and leaves front and back in the
    // roof's colour.
    car += Box({1.84f, high * 0.4f, look.shape == 1 ? 2.6f : 1.7f}, 0.12f)
               .Paint(kWindow)
               .Glossy()
               .At(0, 1.45f + high * 0.35f, -0.3f);
    const Mesh lamp = Ball(0.2f, 10).Paint(kHeadlight).Unlit().At(0.65f, 1.05f, 2.1f);
    car += lamp.Mirrored() + Box({1.4f, 0.2f, 0.2f}, 0.08f).Paint(kCream).At(0, 0.7f, 2.12f);
    car += Box({2.2f, 0.18f, 0.3f}, 0.08f).Paint(look.roof).At(0, 0.62f, -2.1f);
    // The wing hangs at 1.8 on two struts that reach from 1.25, inside the body, to 1.75, just
    // into the wing, so no gap shows at either end.
    if (look.shape == 2) {
        car += Box({2.2f, 0.12f, 0.6f}, 0.05f).Paint(look.roof).At(0, 1.8f, -1.9f);
        car += Box({0.12f, 0.5f, 0.2f}, 0.04f).Paint(kInk).At(0.7f, 1.5f, -1.9f).Mirrored();
        // The stripe lies on the body's top at 1.35 and runs from z = -1.5 to 2.1. The cabin
        // covers its middle, so it is seen mostly on the bonnet.
        car += Box({0.35f, 0.02f, 3.6f}, 0.01f).Paint(kWhite).At(0, 1.36f, 0.3f);
    }
    return car;
}

// Turned a quarter about z so that the axle lies along x. The hub is 0.04 longer than the tyre; at
// equal length it would not stand out from it.
Mesh Wheel() {
    return Cylinder(0.5f, 0.42f, 0.1f, 20).Paint(kTyre).Turn(0, 0, 90) +
           Cylinder(0.24f, 0.46f, 0.04f, 12).Paint(kCream).Turn(0, 0, 90);
}

// The two lamps are set for the low cabin, whose roof is at 2.05. They end at 2.325, so a van's
// cabin, 2.4 high, would swallow them.
Mesh Police() {
    Mesh car = CarBody({0xF4F4F8, 0x3D5BD9});
    car += Box({0.5f, 0.25f, 0.3f}, 0.08f).Paint(kRed).Unlit().At(-0.3f, 2.2f, -0.3f);
    return car + Box({0.5f, 0.25f, 0.3f}, 0.08f).Paint(0x4A8BFF).Unlit().At(0.3f, 2.2f, -0.3f);
}

// Shape 1 gives the tall cabin. The stack spans 2.15 to 2.85, so its foot is sunk in the roof at
// 2.4 and 0.45 of it shows.
Mesh Truck() {
    Mesh truck = CarBody({0x8A8F99, 0x5E6470, 1});
    return truck + Box({0.2f, 0.7f, 0.2f}, 0.05f).Paint(kInk).At(0.8f, 2.5f, -1.5f);
}

Mesh Buggy() {
    Mesh buggy = CarBody({0x3A3A48, 0xF0553F, 2});
    return buggy + Ball({0.5f, 0.3f, 0.5f}, 10).Paint(kSun).At(0, 2.3f, -0.3f);
}

// Built about its own middle, with bands at equal distances above and below, then raised by half
// its height to stand on y = 0. The bands are 0.04 proud of each side, which keeps their faces
// from flickering against the crate's.
Mesh Crate() {
    Mesh crate = Box({3, 3, 3}, 0.15f, 2).Paint(0xD9A066);
    for (float y : {-1.05f, 1.05f}) crate += Box({3.08f, 0.35f, 3.08f}, 0.08f).Paint(0xB07A42).At(0, y, 0);
    return crate.At(0, 1.5f, 0);
}

Mesh TrafficCone() {
    Mesh cone = Cone(0.9f, 2.8f, 0.15f, 20).Paint(0xFF8A3D).At(0, 0.2f, 0);
    cone += Cylinder(0.62f, 0.35f, 0.02f, 20).Paint(kWhite).At(0, 1.2f, 0);
    return cone + Box({2, 0.3f, 2}, 0.1f).Paint(0xFF8A3D).At(0, 0.15f, 0);
}

Mesh Barrel() {
    Mesh barrel = Cylinder(1.15f, 3, 0.15f, 20).Paint(0x3FA7D6).At(0, 1.5f, 0);
    for (float y : {0.5f, 2.5f}) barrel += Torus(1.17f, 0.1f, 20, 6).Paint(0x2A7FA8).At(0, y, 0);
    return barrel;
}

// Each ball is raised by its own upright radius, 1.2 and 0.6, so both just touch y = 0. Change a
// radius and its height must change with it.
Mesh Boulder() {
    return Ball({1.7f, 1.2f, 1.5f}, 12).Paint(0xB8AFC4).At(0, 1.2f, 0) +
           Ball({0.8f, 0.6f, 0.7f}, 10).Paint(0xCDC6D6).At(1.2f, 0.6f, 0.4f);
}

// The quarter turn about x stands the disc on its edge, faces along z. The star is thicker than
// the disc, 0.3 against 0.25, or it would be hidden inside. Unlike the crate, the coin is not
// raised to stand on the ground.
Mesh Coin() {
    const Mesh face = Cylinder(0.9f, 0.25f, 0.08f, 24).Paint(kSun).Glossy().Turn(90, 0, 0);
    return face + Extrude(StarOutline(0.45f), 0.3f, 0.03f).Paint(kSun.Darker(0.15f)).Turn(0, 0, 0);
}

Mesh Grenade() {
    Mesh bomb = Ball(0.3f, 14).Paint(0x4A3B52).Glossy();
    bomb += Cylinder(0.09f, 0.12f, 0.02f, 10).Paint(kSun).At(0, 0.3f, 0);
    return bomb + Ball(0.06f, 8).Paint(kCoral).Unlit().At(0, 0.42f, 0);
}

// Its radius is 1, so an even scale put on the model is the blast's radius.
Mesh Blast() { return Ball(1, 16).Paint(0xFFB347).Unlit(); }

/// One 60 × 60 tile of a ground; its edges match every other tile of its kind.
Mesh GroundTile(Color base, Color patch, Color dots, int seed) {
    Mesh tile = Ground({60, 60}, 6, 6).Paint(base);
    // Seeded by the caller, so the same seed lays the same patches and dots on each build.
    Rng random(seed);
    for (int i = 0; i < 9; ++i) {
        // Braces fix the order of the two draws, x before z. The patches lie 0.02 above the ground
        // and the dots higher still at 0.05, as flat shapes at one height would flicker through
        // each other.
        const Vec3 at{random.Range(-26, 26), 0.02f, random.Range(-26, 26)};
        tile += Flat(CircleOutline(random.Range(2.5f, 5), 16)).Paint(patch).Turn(90, 0, 0).At(at);
    }
    for (int i = 0; i < 40; ++i) {
        // A dot reaches at most 29.35 from the middle, so none crosses the tile's edge at 30.
        const Vec3 at{random.Range(-29, 29), 0.05f, random.Range(-29, 29)};
        tile += Ball({0.35f, 0.12f, 0.35f}, 6).Paint(dots).At(at);
    }
    return tile;
}

/// Low things scattered over a tile, which a car drives over: tufts of three blades, and what `extra` adds.
Mesh Scatter(Mesh tile, Color tufts, int seed, const std::function<Mesh(Rng&)>& extra, int extras) {
    Rng random(seed);
    // One blade is leant and moved off the middle before Around copies it; done the other way
    // round, the three would not ring the tuft's centre.
    const Mesh tuft = Cone(0.25f, 1.1f, 0, 6).Paint(tufts).Turn(0, 0, 14).At(0.2f, 0, 0).Around(3);
    for (int i = 0; i < 36; ++i)
        tile += tuft.Scale(random.Range(0.8f, 1.4f)).At(random.Range(-29, 29), 0, random.Range(-29, 29));
    // `extra` draws from the same generator as the places. A draw added to it shifts where the
    // extras land, while the tufts, drawn earlier, stay put. Extras keep their centres 3 from the
    // edge, against 1 for the tufts.
    for (int i = 0; i < extras; ++i) tile += extra(random).At(random.Range(-27, 27), 0, random.Range(-27, 27));
    return tile;
}

Mesh Meadow() {
    // Ground and scatter have seeds of their own, 3 and 11, so either can be changed without
    // moving the other.
    return Scatter(
        GroundTile(kGrass, kGrass.Lighter(0.12f), kWhite, 3), kGrass.Darker(0.15f), 11,
        [](Rng& random) {
            // The index must be 0 to 2, which rests on Int leaving out its upper end. One draw
            // serves both flowers, so a pair shares its colour.
            const Color petals = std::array<Color, 3>{kPink, kSun, kWhite}[random.Int(0, 3)];
            return Flower(petals).Scale(3) + Flower(petals).Scale(2.4f).At(0.8f, 0, 0.5f);
        },
        14);
}

Mesh Sand() {
    return Scatter(
        GroundTile(0xF2D28B, 0xF7E2AE, 0xD9B26A, 5), 0xB9B45A, 13,
        [](Rng& random) {
            // The stone is centred on y = 0 and shows only its upper half, at most 0.45 * 1.3 =
            // 0.585 high. The scale touches the stone alone; the ring beside it keeps its size.
            return Ball({0.9f, 0.45f, 0.8f}, 8).Paint(0xE8C07A).Scale(random.Range(0.7f, 1.3f)) +
                   Torus(0.6f, 0.08f, 12, 5).Paint(0xFFB0A0).At(1.4f, 0.05f, 0.3f);
        },
        10);
}

Mesh Snow() {
    return Scatter(
        GroundTile(0xEAF4FB, 0xFFFFFF, 0xB8D8EE, 7), 0x8FC7A8, 17,
        [](Rng& random) {
            return Ball({1, 0.5f, 0.9f}, 10).Paint(kWhite).Scale(random.Range(0.7f, 1.4f)) +
                   Ball(0.25f, 8).Paint(0x9FD8F0).Glossy().At(0.9f, 0.2f, 0.4f);
        },
        12);
}

Mesh Stage() {
    Mesh stage = Cylinder(30, 0.4f, 0.1f, 48).Paint(kCream).At(0, -0.2f, 0);
    // The turntable that the cars stand round, with a rim of bulbs.
    stage += Cylinder(9.5f, 0.5f, 0.1f, 48).Paint(kPink).At(0, 0, 7);
    stage += Cylinder(2.5f, 0.9f, 0.2f, 32).Paint(kSun).At(0, 0.2f, 7);
    // The bulbs are ringed about the origin first and moved to the turntable's centre at z = 7
    // last, because Around turns about the origin. They stand 15 degrees apart, 0.2 inside the
    // rim.
    stage += Ball(0.3f, 8).Paint(kSun.Lighter(0.5f)).Unlit().At(0, 0.35f, 9.3f).Around(24).At(0, 0, 7);
    // The front of the backdrop is at z = 21.5, so the bunting and clouds at 21 hang before it,
    // seen from the cars' side.
    stage += Box({80, 40, 1}, 0.1f).Paint(kSky.Lighter(0.2f)).At(0, 10, 22);
    stage += Bunting(40, 14).At(-20, 5, 21);
    for (int i = 0; i < 3; ++i) stage += Cloud(i + 2).Scale(3).At(-18 + i * 18.f, 12 + (i % 2) * 2.f, 21);
    // The cast and the 40 turn x into two different seeds, 20 and 60, so the trees are not twins.
    for (float x : {-20.f, 20.f}) stage += Tree(static_cast<int>(x) + 40, kLeaf, 500).Scale(3).At(x, 0, 14);
    return stage;
}

/// The chase's own coin, with a little car on it, so that it is not taken for the app's coins.
Picture CoinIcon() {
    Picture coin(128, 128);
    coin.Fill(Disc(0.92f), kSun.Darker(0.3f)).Fill(Disc(0.8f), kSun.Lighter(0.25f), kSun.Darker(0.1f));
    // Body and cabin share one colour and overlap, so they read as a single outline. Later fills
    // cover earlier ones, hence the wheels come last.
    coin.Fill(Slab({0.9f, 0.32f}, 0.14f).At(0, -0.05f), 0xE0A030)
        .Fill(Slab({0.5f, 0.26f}, 0.1f).At(-0.03f, 0.2f), 0xE0A030);
    for (float x : {-0.26f, 0.26f}) coin.Fill(Disc(0.13f).At(x, -0.25f), 0xB87818);
    return coin;
}

Picture CarIcon() {
    Picture car(256, 256);
    car.Fill(Slab({1.5f, 0.55f}, 0.25f).At(0, -0.15f), kCoral.Lighter(0.1f), kCoral.Darker(0.2f));
    car.Fill(Slab({0.9f, 0.45f}, 0.2f).At(-0.05f, 0.25f), kCoral.Lighter(0.25f));
    car.Fill(Slab({0.7f, 0.28f}, 0.1f).At(-0.05f, 0.27f), kWindow);
    for (float x : {-0.45f, 0.45f}) car.Fill(Disc(0.22f).At(x, -0.45f), kTyre).Fill(Disc(0.09f).At(x, -0.45f), kCream);
    return car;
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kGrass.Lighter(0.2f), kGrass);
    tile.Fill(Arc(0.55f, 20, 320, 0.12f).At(0, 0.05f), kWhite.WithAlpha(0.7f));
    tile.Stamp(CarIcon(), {0.25f, 0.35f}, 0.7f);
    // Called on the spot to paint the chaser on a canvas of its own, which is then stamped below
    // and to the left of the player's car.
    const Picture chaser = [] {
        Picture car(256, 256);
        car.Fill(Slab({1.5f, 0.55f}, 0.25f).At(0, -0.15f), Color(0x3D5BD9).Lighter(0.1f), 0x2A3F9E);
        car.Fill(Slab({0.3f, 0.2f}, 0.08f).At(0, 0.22f), kRed);
        for (float x : {-0.45f, 0.45f}) car.Fill(Disc(0.22f).At(x, -0.45f), kTyre);
        return car;
    }();
    return tile.Stamp(chaser, {-0.4f, -0.45f}, 0.75f);
}

/// A bent arrow that turns up and to one side, as the car does while that half is held.
Picture TurnArrow(bool right) {
    Picture arrow(128, 128);
    // Flips the sign of each x, so the left and right arrows are exact mirror images from one set
    // of points.
    const float s = right ? 1.f : -1.f;
    const Outline shaft{{-s * 0.35f, -0.8f}, {-s * 0.35f, -0.05f}, {-s * 0.2f, 0.25f}, {s * 0.15f, 0.38f}};
    const Outline head{{s * 0.1f, 0.75f}, {s * 0.85f, 0.38f}, {s * 0.1f, 0.0f}};
    // A dark rim keeps it seen on snow and sand alike.
    arrow.Fill(Stroke(shaft, 0.4f), kInk.WithAlpha(0.45f)).Fill(Stroke(head, 0.12f), kInk.WithAlpha(0.45f));
    // White goes over the dark pass with a thinner stroke, 0.26 against 0.4, and what is left
    // uncovered is the rim.
    return arrow.Fill(Stroke(shaft, 0.26f), kWhite).Fill(Polygon(head), kWhite);
}

Picture Sunburst() {
    Picture burst(256, 256);
    for (int i = 0; i < 12; ++i) {
        // Angles start at the top because sine gives x and cosine y. Each ray is 12 degrees wide
        // in a step of 30, leaving gaps of 18, and ends on the unit circle, so the picture's
        // corners stay empty.
        const float a = Radians(i * 30.f), b = Radians(i * 30.f + 12);
        burst.Fill(Polygon({{0, 0}, {std::sin(a), std::cos(a)}, {std::sin(b), std::cos(b)}}), kSun.WithAlpha(0.5f));
    }
    return burst;
}

void AddSounds(Book& book) {
    book.AddSound("pursuit_road/drift", [] {
        return Hiss({.hz = 1400, .seconds = 1, .attack = 0.05f, .decay = 0, .sharpness = 0.4f}).Quieter(0.25f);
    });
    book.AddSound("pursuit_road/loop", [] { return Chimes("C6 E6 G6", 0.05f, 0.3f); });
    book.AddSound("pursuit_road/bump", [] {
        return Tone({.wave = Wave::Triangle, .hz = {300, 120}, .seconds = 0.18f}).Then(Chimes("G5", 0.05f, 0.2f));
    });
    book.AddSound("pursuit_road/boom", [] {
        // Quieter stands last in the chain and so lowers the hiss and the chime together.
        return Hiss({.hz = {600, 90}, .seconds = 0.6f, .decay = 3}).Then(Chimes("C4", 0.05f, 0.3f)).Quieter(0.9f);
    });
    // Both lines hold four bars of eight steps; a bar changed in one needs the same count in the
    // other to stay in step.
    book.AddTune(
        "pursuit_road/tune",
        {.beatsPerMinute = 140,
         .lines = {{Instrument::Marimba, "E5 G5 A5 G5 E5 D5 C5 D5 | E5 G5 A5 C6 B5 A5 G5 - | A5 C6 D6 C6 A5 G5 E5 G5 | "
                                         "D5 E5 G5 E5 C5 - . . |"},
                   {Instrument::Pizzicato,
                    "A3 . E3 . A3 . E3 . | F3 . C4 . G3 . D4 . | F3 . C4 . C3 . G3 . | G3 . D4 . C3 . . . |", 0.7f}}});
}

} // namespace

const Recipes kPursuitRoad([](Book& book) {
    // The place in this array is the number in the model's name, so reordering changes what
    // "car_3" means. Vans are 1 and 5, racers 3 and 6, and the rest coupes.
    const std::array<CarLook, 8> cars{{{kCoral, kCoral.Lighter(0.2f)},
                                       {kSun, kSun.Lighter(0.2f), 1},
                                       {kGrass, kGrass.Lighter(0.2f)},
                                       {kGrape, kGrape.Lighter(0.2f), 2},
                                       {0xFF9F43, kCream},
                                       {kSky, kWhite, 1},
                                       {kRed, kInk, 2},
                                       {kPink, kCream}}};
    // Each function takes its own copy of the look, since `cars` is gone once this setup returns.
    for (size_t i = 0; i < cars.size(); ++i)
        book.AddModel("pursuit_road/car_" + std::to_string(i), [look = cars[i]] { return CarBody(look); });
    book.AddModel("pursuit_road/wheel", Wheel);
    book.AddModel("pursuit_road/police", Police);
    book.AddModel("pursuit_road/truck", Truck);
    book.AddModel("pursuit_road/buggy", Buggy);
    book.AddModel("pursuit_road/crate", Crate);
    book.AddModel("pursuit_road/cone", TrafficCone);
    book.AddModel("pursuit_road/barrel", Barrel);
    book.AddModel("pursuit_road/rock", Boulder);
    book.AddModel("pursuit_road/coin", Coin);
    book.AddModel("pursuit_road/grenade", Grenade);
    book.AddModel("pursuit_road/blast", Blast);
    book.AddModel("pursuit_road/ground_meadow", Meadow);
    book.AddModel("pursuit_road/ground_sand", Sand);
    book.AddModel("pursuit_road/ground_snow", Snow);
    book.AddModel("pursuit_road/stage", Stage);
    book.AddPicture("pursuit_road/tile", Tile);
    book.AddPicture("pursuit_road/coin_icon", CoinIcon);
    book.AddPicture("pursuit_road/car_icon", CarIcon);
    book.AddPicture("pursuit_road/turn_left", [] { return TurnArrow(false); });
    book.AddPicture("pursuit_road/turn_right", [] { return TurnArrow(true); });
    book.AddPicture("pursuit_road/sunburst", Sunburst);
    AddSounds(book);
});

} // namespace chirpo::art
