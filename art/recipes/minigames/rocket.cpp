// The rocket climb: the rocket with its nine upgrade parts, the four obstacles, the three pick-ups, the launch pad
// and the hills below it, the clouds and planets that drift behind, the shop's cards and the screens' pictures, and
// the thrust, coin, crash, click, astronaut and change sounds with the climb's tune.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kGood = 0x3FB838, kHull = 0xF4F1EA, kSteel = 0xA9B4C6, kNight = 0x2E3A7A, kFlame = 0xFF9330,
                kRock = 0x9C8FB8;
constexpr Color kGlass = 0x8FDCFF;

/// Roughly the distance to an ellipse's edge, which is all that painting needs.
Figure Oval(Vec2 radii) {
    // Zero on the edge, negative inside and positive outside. It is exact only along the shorter
    // axis: with radii 0.16 and 0.3, the point (0.32, 0) gives 0.16, its true distance, but (0,
    // 0.6) also gives 0.16 where the edge is really 0.3 away. Neither radius may be zero, since
    // the point is divided by them.
    return {[radii](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); }};
}

// The rocket: about 1.5 tall about its middle, nose up, its window towards -z where the camera is.

Mesh Hull() {
    // Each point is a radius and a height. The line starts and ends at radius 0, which closes the
    // hull at foot and top.
    const Outline side{{0, -0.55f},    {0.3f, -0.55f}, {0.36f, -0.3f}, {0.37f, 0.1f},
                       {0.33f, 0.35f}, {0.2f, 0.55f},  {0, 0.62f}};
    // The coral band runs from y -0.25 to -0.15.
    return Lathe(side, 24).Paint([](Vec3 p) { return std::abs(p.y + 0.2f) < 0.05f ? kCoral : kHull; }).Glossy(0.6f);
}

// The cone stands on its foot, which is sunk at y 0.5 where the hull is still about 0.23 wide, so
// the 0.21 cone comes out of the hull without a gap. Its tip ends at 0.86, which the magnets'
// height relies on.
Mesh Nose() { return Cone(0.21f, 0.36f, 0, 20).Paint(kCoral).Glossy(0.6f).At(0, 0.5f, 0); }

Mesh Window() {
    // Rings and cylinders are made lying flat about the y axis; the quarter turn about x stands
    // them up to face the camera.
    Mesh window = Torus(0.15f, 0.045f, 20, 8).Paint(kSteel).Turn(90, 0, 0).At(0, 0.12f, -0.34f);
    window += Cylinder(0.14f, 0.04f, 0.01f, 20).Paint(kGlass).Glossy(0.9f).Turn(90, 0, 0).At(0, 0.12f, -0.31f);
    window += Ball({0.05f, 0.04f, 0.02f}, 8).Paint(kWhite).At(-0.05f, 0.17f, -0.36f);
    return window;
}

Mesh Fins() {
    const Outline fin{{0, 0}, {0.28f, -0.2f}, {0.3f, -0.42f}, {0.05f, -0.3f}, {0, -0.3f}};
    // At x 0.3 the fin's straight inner edge lies inside the hull, which is wider than that all
    // the way down the edge. The shift has to come before the copies are set around the y axis, or
    // they would meet in the middle.
    Mesh one = Extrude(Rounded(fin, 0.03f), 0.06f, 0.02f).Paint(kCoral).Glossy(0.5f).At(0.3f, -0.18f, 0);
    return one.Around(3);
}

Mesh Nozzle() {
    // The profile goes down the outside of the bell and back up the inside, which gives the wall
    // its thickness.
    return Lathe({{0.12f, 0}, {0.2f, -0.16f}, {0.18f, -0.17f}, {0.1f, -0.02f}}, 16).Paint(kSteel).At(0, -0.55f, 0);
}

// The upgrades. Thrust parts are engines at the foot, gas parts are tanks at the sides, magnets sit on the nose.

Mesh Booster(int level) {
    switch (level) {
    case 1: // one big orange bell
        // Wider and deeper than the plain nozzle (0.3 against 0.2 at the rim), so it covers the
        // nozzle, which stays in place beneath it.
        return Lathe({{0.14f, 0}, {0.3f, -0.26f}, {0.27f, -0.28f}, {0.12f, -0.04f}}, 20)
            .Paint(kFlame)
            .Glossy(0.6f)
            .At(0, -0.56f, 0);
    case 2: { // two light blue boosters
        // Three pieces stacked end to end on the right side: the bell from -0.74 to -0.62, the
        // tube up to -0.12, then the cap. Mirroring the finished stack adds the left one, so a
        // change here moves both.
        Mesh booster = Cylinder(0.09f, 0.5f, 0.03f, 12).Paint(kSky).At(0.42f, -0.62f, 0);
        booster += Cone(0.09f, 0.16f, 0, 12).Paint(kWhite).At(0.42f, -0.12f, 0);
        booster += Cone(0.08f, 0.12f, 0.12f, 12).Paint(kSteel).At(0.42f, -0.74f, 0);
        return booster.Mirrored().Glossy(0.5f);
    }
    // Takes level 3, and any other level that is not 1 or 2.
    default: { // a golden ring of little star engines
        Mesh ring = Torus(0.3f, 0.06f, 24, 8).Paint(kSun).At(0, -0.52f, 0);
        Mesh star = Extrude(StarOutline(0.1f, 5, 0.5f), 0.04f, 0.01f).Paint(kSun.Lighter(0.2f));
        // The star is first moved out to the ring and only then copied around the axis; the other
        // way about, the four would turn on the spot at the centre.
        ring += star.At(0, 0, -0.32f).At(0, -0.52f, 0).Around(4);
        return ring.Glossy(0.8f);
    }
    }
}

Mesh Tank(int level) {
    // Level 1 gives a radius of 0.11 and a height of 0.47, level 3 gives 0.17 and 0.71. Adding the
    // radius to 0.36 below keeps the tank's inner side against the hull at each size, so bigger
    // tanks grow outwards and upwards.
    const float radius = 0.08f + 0.03f * static_cast<float>(level), height = 0.35f + 0.12f * static_cast<float>(level);
    const Color colour = level == 1 ? kGrass : level == 2 ? kSun : kGrape;
    Mesh tank = Cylinder(radius, height, radius * 0.9f, 14).Paint(colour).At(0.36f + radius, -0.25f, 0.08f);
    // The bracket that joins tank and hull; it climbs with the height, from about y 0.04 at level
    // 1 to 0.11 at level 3.
    tank += Box({0.08f, 0.05f, 0.05f}, 0.01f).Paint(kSteel).At(0.33f, -0.1f + height * 0.3f, 0.08f);
    return tank.Mirrored().Glossy(0.5f);
}

Mesh Magnet(int level) {
    // The whole magnet scales from this: 0.13, 0.16 and 0.19 for the three levels.
    const float size = 0.1f + 0.03f * static_cast<float>(level);
    const Color colour = level == 1 ? kRed : level == 2 ? kGrape : kSun;
    // A horseshoe with its open end down, so that its legs straddle the tip of the nose once it is
    // raised to 0.8.
    Mesh arch = Sweep(Curve({{-size, 0, 0}, {-size, size, 0}, {0, size * 1.6f, 0}, {size, size, 0}, {size, 0, 0}}),
                      size * 0.35f, size * 0.35f, 10)
                    .Paint(colour);
    // The steel ends are a touch thicker than the arch (0.36 against 0.35 of the size), so they
    // cover its ends instead of sharing a surface with them.
    arch += Rod({-size, 0, 0}, {-size, -size * 0.4f, 0}, size * 0.36f).Paint(kSteel);
    arch += Rod({size, 0, 0}, {size, -size * 0.4f, 0}, size * 0.36f).Paint(kSteel);
    return arch.Glossy(0.6f).At(0, 0.8f, 0);
}

// Indexed by kind, so the order must agree with Part, where 0 is thrust, 1 is gas and the rest
// magnets, and with Card, which tests for 2.
const char* const kKinds[] = {"THRUST", "GAS", "MAGNET"};

// Kind 0 at level 2 gives "THRUST_2". The same names serve the ship's model parts and the shop's
// card pictures. The kind must be 0 to 2, as the array is read without a check.
std::string PartName(int kind, int level) { return std::string(kKinds[kind]) + "_" + std::to_string(level); }

Mesh Part(int kind, int level) { return kind == 0 ? Booster(level) : kind == 1 ? Tank(level) : Magnet(level); }

// One mesh without upgrades, for the pictures; Ship builds from the same pieces but keeps them
// apart by name.
Mesh PlainRocket() { return Hull() + Nose() + Window() + Fins() + Nozzle(); }

Model Ship() {
    Model ship;
    ship.Add("Hull", Hull() + Nose() + Fins() + Nozzle());
    ship.Add("Window", Window());
    // All nine upgrades are in the one model together, and the levels of a kind overlap in the
    // same place, so the part names are what tells them apart.
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 1; level <= 3; ++level) ship.Add(PartName(kind, level), Part(kind, level));
    return ship;
}

// Obstacles: each as large as what it is in the climb's rules.

/// A soft space rock, one unit square: the plain block that also makes the walls and floors.
Mesh Rock() {
    // The 0.98 sides leave a small gap between neighbours one unit apart. The warp reads the noise
    // at another scale and offset than the paint does, so the bumps do not simply follow the
    // spots.
    return Box({0.98f, 0.98f, 0.9f}, 0.2f, 2)
        .Paint([](Vec3 p) {
            const float spot = Noise(p * 3.1f);
            return spot > 0.35f ? kRock.Darker(0.18f) : spot < -0.5f ? kRock.Lighter(0.15f) : kRock;
        })
        .Warp([](Vec3 p) { return p * (1 + 0.04f * Noise(p * 4.f + Vec3(3))); });
}

/// A wall piece: a tower of striped girders at each side of the climb.
Mesh Girder() {
    Mesh girder = Box({0.98f, 0.98f, 0.9f}, 0.08f, 1).Paint([](Vec3 p) {
        // Slanting stripes, half of each 0.5 in either colour. std::fmod keeps the sign of its
        // first argument, so the 2 keeps the sum positive; being four whole stripe periods, it
        // does not shift the pattern. At x and y of -0.4, 1.2 leaves 0.2, which is yellow. A step
        // of one unit is two periods, so stripes carry on from piece to piece.
        return std::fmod(p.y + p.x + 2, 0.5f) < 0.25f ? kSun : kSteel.Darker(0.15f);
    });
    // The darker plate is centred at z -0.46, just in front of the box's face at -0.45, on the
    // side the camera sees.
    return girder + Box({0.6f, 0.6f, 0.05f}, 0.04f).Paint(kSteel.Darker(0.3f)).At(0, 0, -0.46f);
}

/// The floor under the pad: grass on earth.
Mesh Turf() {
    Mesh turf = Box({1, 0.98f, 0.9f}, 0.06f, 1).Paint(kWood.Darker(0.15f));
    // The grass is 1.02 wide, so neighbouring pieces one unit apart overlap slightly and no seam
    // shows between them.
    return turf + Box({1.02f, 0.3f, 0.94f}, 0.1f, 1).Paint(kGrass).At(0, 0.36f, 0);
}

/// Swings from side to side when the rocket comes near.
Mesh Satellite() {
    Mesh body = Box({0.42f, 0.42f, 0.42f}, 0.06f, 1).Paint(kSun).Glossy(0.5f);
    // The panel is striped while still centred on the origin, then moved out, and only then
    // mirrored; its inner edge ends up at x 0.24, just clear of the body at 0.21.
    body += Box({0.36f, 0.3f, 0.03f}, 0.01f)
                .Paint([](Vec3 p) { return std::fmod(p.x + 2, 0.12f) < 0.015f ? kWhite : Color(0x3E6FD8); })
                .At(0.42f, 0, 0)
                .Mirrored();
    body += Rod({0, 0.2f, 0}, {0, 0.42f, 0}, 0.02f).Paint(kSteel) + Ball(0.05f, 8).Paint(kRed).At(0, 0.44f, 0);
    // The dish is made opening upwards, and the quarter turn points it at the camera.
    body += Lathe({{0, 0}, {0.14f, 0.05f}, {0.15f, 0.07f}}, 12).Paint(kWhite).Turn(90, 0, 0).At(0, 0, -0.22f);
    return body;
}

/// Three units wide: bobs up and down.
Mesh Bar() {
    // The stripes slant because the height is taken off x. The 3 keeps the argument of std::fmod
    // positive even at the far lower left, and as five whole periods of 0.6 it leaves the pattern
    // where it was.
    return Box({2.96f, 0.68f, 0.7f}, 0.3f, 2)
        .Paint([](Vec3 p) { return std::fmod(p.x + 3 - p.y * 0.6f, 0.6f) < 0.3f ? kCoral : kWhite; })
        .Glossy(0.4f);
}

/// A little planet with a ring, which pulls the rocket in.
Mesh Planet() {
    // The sine gives lighter bands about 0.45 apart in height, so two or three show on a ball 1.1
    // tall.
    Mesh planet =
        Ball(0.55f, 20).Paint([](Vec3 p) { return std::sin(p.y * 14) > 0.3f ? kGrape.Lighter(0.25f) : kGrape; });
    planet += Torus(0.82f, 0.05f, 28, 6).Paint(kPink).Turn(-18, 0, 12);
    return planet.Glossy(0.3f);
}

// Pick-ups.

Mesh Coin() {
    // After the turn the cylinder reaches from z 0 towards the camera, so moving it back by half
    // its thickness centres the coin, which then spins evenly about its middle. The star is on the
    // camera's side only.
    Mesh coin = Cylinder(0.42f, 0.1f, 0.03f, 24).Paint(kSun).Turn(90, 0, 0).At(0, 0, 0.05f);
    coin += Extrude(StarOutline(0.2f, 5, 0.5f), 0.04f, 0.01f).Paint(kSun.Lighter(0.35f)).At(0, 0, -0.07f);
    return coin.Glossy(0.9f);
}

Mesh GasCan() {
    Mesh can = Box({0.56f, 0.66f, 0.3f}, 0.1f, 2).Paint(kRed).Glossy(0.5f);
    can += Torus(0.12f, 0.035f, 12, 6).Paint(kSteel).Turn(90, 0, 0).At(-0.08f, 0.4f, 0);
    can += Cylinder(0.07f, 0.12f, 0.01f, 10).Paint(kSteel).At(0.18f, 0.3f, 0);
    const Outline drop{{0, 0.17f}, {0.1f, 0}, {0.07f, -0.08f}, {0, -0.11f}, {-0.07f, -0.08f}, {-0.1f, 0}};
    // The drop sits at z -0.16, just in front of the can's face at -0.15.
    can += Extrude(Rounded(drop, 0.02f), 0.03f, 0.005f).Paint(kSun).At(0, -0.03f, -0.16f);
    return can;
}

/// A small astronaut who waves, rescued on the way.
Mesh Astronaut() {
    Mesh suit = Ball({0.22f, 0.26f, 0.2f}, 14).Paint(kWhite).At(0, -0.12f, 0);
    suit += Ball(0.24f, 18).Paint(kWhite).At(0, 0.24f, 0);
    // The visor is a flat ball that reaches z -0.25, barely beyond the helmet's -0.24, so moving
    // it back even a little would bury it.
    suit += Ball({0.17f, 0.13f, 0.08f}, 14).Glass(0.85f).Paint(kNight.Lighter(0.2f)).At(0, 0.25f, -0.17f);
    suit += Ball({0.05f, 0.03f, 0.02f}, 6).Paint(kWhite).At(-0.07f, 0.3f, -0.24f);
    suit += Box({0.3f, 0.3f, 0.14f}, 0.05f).Paint(kSteel).At(0, -0.05f, 0.2f);
    // The arms are placed one by one, the right one raised to wave and the left one hanging; only
    // the legs are mirrored.
    suit += Rod({0.2f, 0, 0}, {0.36f, 0.22f, 0}, 0.07f).Paint(kWhite);
    suit += Rod({-0.2f, 0, 0}, {-0.3f, -0.2f, 0}, 0.07f).Paint(kWhite);
    suit += Rod({0.1f, -0.34f, 0}, {0.12f, -0.5f, 0}, 0.08f).Paint(kWhite).Mirrored();
    suit += Box({0.12f, 0.08f, 0.02f}, 0.01f).Paint(kCoral).At(0, -0.05f, -0.2f);
    return suit.Glossy(0.4f);
}

// The pad and what lies about it.

Mesh Pad() {
    // Lowered by its own height so that the top of the pad lies at y 0.
    Mesh pad = Cylinder(2.4f, 0.3f, 0.06f, 32)
                   .Paint([](Vec3 p) {
                       // Twelve sine waves around the circle make 24 stretches of 15 degrees,
                       // yellow and steel in turn, but only outside radius 2.1; the rest of the
                       // pad is plain steel.
                       const float angle = std::atan2(p.z, p.x);
                       return Length(Vec2(p.x, p.z)) > 2.1f && std::sin(angle * 12) > 0 ? kSun : kSteel;
                   })
                   .At(0, -0.3f, 0);
    pad += Cylinder(1.1f, 0.05f, 0.02f, 24).Paint(kSteel.Darker(0.2f)).At(0, 0, 0);
    // The tower beside it, red and white, with its arm reaching in.
    for (int level = 0; level < 7; ++level)
        pad += Box({0.5f, 0.7f, 0.5f}, 0.04f).Paint(level % 2 ? kWhite : kRed).At(-2.9f, 0.35f + 0.7f * level, 0.4f);
    // The arm starts inside the tower, at x -2.85, and ends at -1.35 over the pad. The seven tower
    // blocks, each 0.7 tall, reach 4.9, which is why the lamp sits at 5.
    pad += Box({1.5f, 0.12f, 0.2f}, 0.03f).Paint(kSteel).At(-2.1f, 2.6f, 0.2f);
    pad += Ball(0.13f, 8).Paint(kSun).At(-2.9f, 5.0f, 0.4f);
    return pad;
}

Mesh Hills() {
    // The top of this ground is at y -0.2, slightly above the pad's underside, so the pad stands
    // in the grass. The trees below use the same height.
    Mesh hills = Box({60, 6, 8}, 0.2f).Paint(kGrass.Darker(0.05f)).At(0, -3.2f, 3);
    for (const Vec3& at : {Vec3{-13, -2, 14}, Vec3{-4, -2.8f, 16}, Vec3{7, -2.2f, 15}, Vec3{16, -2.5f, 13}})
        hills += Ball({7, 4, 4}, 20).Paint(kGrass.Lighter(0.08f)).At(at);
    for (int i = 0; i < 9; ++i) {
        const float x = -14 + 3.6f * static_cast<float>(i);
        // Leaves the middle open behind the pad and its tower: the trees at x -3.2 and 0.4 are
        // dropped and seven of the nine remain.
        if (std::abs(x) < 3.5f) continue;
        // The index picks a different tree each time, cycles the size through 0.7, 0.8 and 0.9,
        // and sets the trees in two rows at z 5 and 7.
        hills += Tree(i + 2, kLeaf, 500).Scale(0.7f + 0.1f * static_cast<float>(i % 3)).At(x, -0.2f, 5 + (i % 2) * 2.f);
    }
    return hills;
}

/// Stars and a crescent that drift by far behind, above the clouds.
Mesh FarPlanet(int seed) {
    // The seed settles the size and the colour, so a planet looks the same whenever it is made
    // again.
    Rng random(static_cast<uint64_t>(seed));
    const Color colour = kBrights[static_cast<size_t>(seed) % kBrights.size()];
    Mesh planet = Ball(random.Range(1.2f, 2), 24).Paint([colour](Vec3 p) {
        return Noise(p * 1.5f) > 0.2f ? colour.Darker(0.12f) : colour;
    });
    // Odd seeds get a ring; at radius 2.6 it clears even the largest ball, which is 2.
    if (seed % 2) planet += Torus(2.6f, 0.12f, 32, 6).Paint(kCream).Turn(-20, 0, 15);
    return planet.Unlit();
}

Mesh StarBit() { return Extrude(StarOutline(0.5f, 5, 0.45f), 0.1f, 0.04f).Paint(Color(0xFFF3B8)).Unlit(); }

Mesh Puff() { return Mesh(Cloud(5)).Unlit(); }

// Pictures.

PhotoDef Straight(int size) { return {.width = size, .height = size, .yaw = 12, .pitch = 8}; }

Picture RocketPhoto(int size) { return Photo(PlainRocket(), {.width = size, .height = size, .yaw = 20, .pitch = 5}); }

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), Color(0x9D7BE0), kNight);
    // A fixed seed keeps the stars in the same places from run to run.
    Rng random(4);
    for (int i = 0; i < 14; ++i)
        tile.Fill(Disc(random.Range(0.015f, 0.035f)).At(random.Range(-0.9f, 0.9f), random.Range(-0.2f, 0.9f)), kWhite);
    // Only the top of this large disc shows, as a hill that rises to y -0.55. Later calls paint
    // over earlier ones, so the flame covers the hill and the rocket covers the top of the flame.
    tile.Fill(Disc(1.2f).At(0, -1.75f), kGrass.Lighter(0.1f), kGrass.Darker(0.2f));
    tile.Fill(Oval({0.16f, 0.3f}).At(0, -0.6f), kFlame, kSun);
    tile.Stamp(RocketPhoto(192), {0, 0.05f}, 1.25f);
    return tile.Stamp(Photo(Coin(), Straight(96)), {0.6f, 0.55f}, 0.36f);
}

Picture Title() {
    Picture title(440, 300);
    title.Fill(Oval({0.22f, 0.55f}).At(0, -0.55f), kFlame.WithAlpha(0.9f), kSun.WithAlpha(0.3f));
    title.Stamp(RocketPhoto(256), {0, 0.1f}, 1.5f);
    title.Stamp(Photo(Planet(), Straight(128)), {-0.95f, 0.45f}, 0.6f);
    title.Stamp(Photo(Astronaut(), Straight(128)), {0.95f, 0.3f}, 0.7f);
    return title.Stamp(Photo(Coin(), Straight(96)), {0.7f, -0.5f}, 0.35f);
}

/// The tutorial: a finger taps below the rocket and it rises, rocks are to be missed, and three things to take.
Picture HowToFly() {
    Picture how(400, 300);
    how.Fill(Slab({2.6f, 1.9f}, 0.22f), Color(0xBDEBFF), Color(0x8FDCFF));
    how.Stamp(RocketPhoto(160), {-0.35f, 0.25f}, 0.95f);
    // The shaft and the head are joined into one figure and filled once, so the arrow has no seam.
    how.Fill(Stroke({{0.15f, -0.15f}, {0.15f, 0.6f}}, 0.07f) + Polygon({{0.0f, 0.5f}, {0.3f, 0.5f}, {0.15f, 0.8f}}),
             kGood);
    how.Fill(Disc(0.12f).At(-0.35f, -0.55f), kWhite.WithAlpha(0.8f), 0.02f);
    return how.Fill(Arc(0.2f, 0, 360, 0.04f).At(-0.35f, -0.55f), kWhite);
}

Picture HowToDodge() {
    Picture how(400, 300);
    how.Fill(Slab({2.6f, 1.9f}, 0.22f), Color(0xD9CCF5), Color(0xB7A4E8));
    how.Stamp(Photo(Rock(), Straight(128)), {-0.5f, 0.1f}, 0.8f);
    how.Stamp(Photo(Planet(), Straight(128)), {0.55f, 0.1f}, 0.9f);
    // The cross is centred on (-0.5, 0.1), the same point as the rock, and is drawn last to lie
    // over it. Move both together.
    return how.Fill(Stroke({{-0.85f, -0.25f}, {-0.15f, 0.45f}}, 0.1f) +
                        Stroke({{-0.85f, 0.45f}, {-0.15f, -0.25f}}, 0.1f),
                    Color(0xF0553F));
}

Picture HowToTake() {
    Picture how(400, 300);
    how.Fill(Slab({2.6f, 1.9f}, 0.22f), Color(0xFFF0B8), Color(0xFFDE7A));
    how.Stamp(Photo(Coin(), Straight(128)), {-0.75f, 0}, 0.7f);
    how.Stamp(Photo(GasCan(), Straight(128)), {0, 0}, 0.8f);
    return how.Stamp(Photo(Astronaut(), Straight(128)), {0.75f, 0}, 0.9f);
}

/// The win: the rocket on a golden moon with a flag.
Picture Moon() {
    Picture moon(320, 320);
    // The disc is centred low and runs off the bottom edge, leaving a curved horizon that peaks at
    // y 0.2.
    moon.Fill(Disc(0.75f).At(0, -0.55f), Color(0xFFE9A6), kSun.Darker(0.1f));
    moon.Fill(Disc(0.12f).At(-0.3f, -0.4f) + Disc(0.08f).At(0.3f, -0.6f), kSun.Darker(0.15f));
    moon.Fill(Stroke({{0.5f, 0.05f}, {0.5f, 0.75f}}, 0.04f), kInk);
    moon.Fill(Polygon({{0.52f, 0.75f}, {0.9f, 0.62f}, {0.52f, 0.48f}}), kCoral);
    return moon.Stamp(RocketPhoto(192), {-0.1f, 0.3f}, 1.05f);
}

Picture Crash() {
    Picture crash(256, 256);
    // Nine spikes 40 degrees apart fill the full circle. They point inwards, and the disc of
    // radius 0.5 drawn next hides their tips at 0.2.
    for (int i = 0; i < 9; ++i)
        crash.Fill(Polygon({{0, 0.2f}, {0.13f, 0.85f}, {-0.13f, 0.85f}}).Turn(static_cast<float>(i) * 40), kSun);
    crash.Fill(Disc(0.5f), kFlame.Lighter(0.2f), kCoral);
    return crash.Stamp(Photo(Rock(), Straight(96)), {0, 0}, 0.5f);
}

Picture Height() {
    Picture flag(128, 128);
    flag.Fill(Stroke({{-0.5f, -0.9f}, {-0.5f, 0.9f}}, 0.1f), kInk);
    flag.Fill(Polygon({{-0.45f, 0.9f}, {0.75f, 0.55f}, {-0.45f, 0.2f}}), kGood.Lighter(0.1f), kGood.Darker(0.1f));
    return flag.Fill(Slab({1.4f, 0.14f}, 0.07f).At(0, -0.85f), kInk.Lighter(0.2f));
}

Picture Shop() {
    Picture shop(192, 192);
    shop.Fill(Stroke({{-0.55f, 0.55f}, {0.4f, -0.4f}}, 0.2f), kWhite);
    // Taking a smaller disc, shifted up and to the left, out of the larger one leaves an open jaw:
    // the head of a spanner whose handle is the stroke above.
    shop.Fill(Disc(0.3f).At(-0.55f, 0.55f) - Disc(0.14f).At(-0.7f, 0.7f), kWhite);
    return shop.Stamp(RocketPhoto(128), {0.35f, 0.25f}, 1.2f);
}

Picture Card(int kind, int level) {
    Picture card(192, 192);
    card.Fill(Disc(0.95f), kWhite.WithAlpha(0.0f));
    const Mesh part = Part(kind, level);
    // Magnets are shown at a smaller turn than the other parts, 12 against 20 degrees, so the
    // horseshoe is seen more nearly from the front.
    if (kind == 2) return card.Stamp(Photo(part + PlainRocket(), Straight(192)), {0, 0}, 1.9f);
    return card.Stamp(Photo(PlainRocket() + part, {.width = 192, .height = 192, .yaw = 20, .pitch = 8}), {0, 0}, 1.9f);
}

// Sounds.

Audio Thrust() {
    // The rushing noise sweeps up and back down while a low tone gives it body. The tone is
    // quietened by itself first and then again with the whole, and it ends before the noise does.
    return (Hiss({.hz = {700, 1600, 500}, .seconds = 0.32f, .attack = 0.01f, .decay = 5, .sharpness = 0.6f}) +
            Tone({.hz = {110, 160, 90}, .seconds = 0.25f, .decay = 6}).Quieter(0.5f))
        .Quieter(0.55f);
}

Audio Bomb() {
    // Both layers fall in pitch, and the low-pass closes from 5000 to 800 as well, so the crash
    // starts bright and ends as a dull rumble.
    return (Hiss({.hz = {1800, 120}, .seconds = 0.9f, .attack = 0.004f, .decay = 3.5f, .sharpness = 0.5f}) +
            Tone({.wave = Wave::Triangle, .hz = {140, 45}, .seconds = 0.7f, .decay = 4}))
        .LowPass({5000, 800})
        .Quieter(0.9f);
}

Audio Cheer(const std::string& vowels, Contour pitch) {
    // The length and loudness are the same for each cheer; the callers vary just the vowels and
    // the pitch curve.
    return Voice({.hz = std::move(pitch), .vowels = vowels, .seconds = 0.45f}).Quieter(0.7f);
}

} // namespace

// Ties each name to the function that makes the thing, so the names are what the rest of the
// program has to match. Single meshes are wrapped into a Model here, while Ship already returns
// one with named parts.
const Recipes kRocket([](Book& book) {
    book.AddPicture("rocket/tile", Tile);
    book.AddModel("rocket/ship", Ship);
    book.AddModel("rocket/rock", [] { return Model(Rock()); });
    book.AddModel("rocket/girder", [] { return Model(Girder()); });
    book.AddModel("rocket/turf", [] { return Model(Turf()); });
    book.AddModel("rocket/satellite", [] { return Model(Satellite()); });
    book.AddModel("rocket/bar", [] { return Model(Bar()); });
    book.AddModel("rocket/planet", [] { return Model(Planet()); });
    book.AddModel("rocket/coin", [] { return Model(Coin()); });
    book.AddModel("rocket/gas", [] { return Model(GasCan()); });
    book.AddModel("rocket/astronaut", [] { return Model(Astronaut()); });
    book.AddModel("rocket/pad", [] { return Model(Pad()); });
    book.AddModel("rocket/hills", [] { return Model(Hills()); });
    // The names count from 0 but the seeds from 1, so "rocket/far_planet_0" is seed 1 and has a
    // ring. The seed is captured by value, because the function may be called after the loop
    // variable is gone.
    for (int seed = 0; seed < 4; ++seed)
        book.AddModel("rocket/far_planet_" + std::to_string(seed), [seed] { return Model(FarPlanet(seed + 1)); });
    book.AddModel("rocket/star", [] { return Model(StarBit()); });
    book.AddModel("rocket/puff", [] { return Model(Puff()); });

    book.AddPicture("rocket/title", Title);
    book.AddPicture("rocket/how_fly", HowToFly);
    book.AddPicture("rocket/how_dodge", HowToDodge);
    book.AddPicture("rocket/how_take", HowToTake);
    book.AddPicture("rocket/moon", Moon);
    book.AddPicture("rocket/crash", Crash);
    book.AddPicture("rocket/height", Height);
    book.AddPicture("rocket/shop", Shop);
    book.AddPicture("rocket/fm", [] { return Photo(Coin(), Straight(128)); });
    book.AddPicture("rocket/gas_icon", [] { return Photo(GasCan(), Straight(128)); });
    book.AddPicture("rocket/astronaut_icon", [] { return Photo(Astronaut(), Straight(128)); });
    book.AddPicture("rocket/rocket_icon", [] { return RocketPhoto(160); });
    // Levels count from 1, as in Ship, which gives names such as "rocket/card_GAS_3".
    for (int kind = 0; kind < 3; ++kind)
        for (int level = 1; level <= 3; ++level)
            book.AddPicture("rocket/card_" + PartName(kind, level), [kind, level] { return Card(kind, level); });

    book.AddSound("rocket/thrust", [] { return Thrust(); });
    book.AddSound("rocket/coin", [] { return Chimes("E6 B6", 0.05f, 0.3f).Quieter(0.55f); });
    book.AddSound("rocket/bomb", Bomb);
    book.AddSound("rocket/click", [] {
        return Tone({.hz = {900, 1200}, .seconds = 0.06f, .decay = 14}).Quieter(0.6f);
    });
    book.AddSound("rocket/astronaut_0", [] { return Cheer("ei", {420, 620}); });
    book.AddSound("rocket/astronaut_1", [] { return Cheer("ui", {520, 700, 600}); });
    book.AddSound("rocket/astronaut_2", [] { return Cheer("aou", {460, 560, 700}); });
    book.AddSound("rocket/change", [] { return Chimes("C5 E5 G5 C6 G5 C6 E6", 0.07f, 0.6f).Echo().Quieter(0.6f); });
    book.AddSound("rocket/equip", [] { return Chimes("G5 C6", 0.06f, 0.4f).Quieter(0.6f); });
    book.AddSound("rocket/win", [] { return Chimes("C5 E5 G5 C6 E6 G6 C7", 0.09f, 0.8f).Echo(); });
    // Melody and bass both have eight bars of four steps; keep the counts equal when editing, or
    // the two will drift apart. Each text is two literals joined by the compiler, and the space
    // that opens the second keeps the bar line and the next note separate.
    book.AddTune("rocket/tune",
                 {.beatsPerMinute = 104,
                  .lines = {{Instrument::MusicBox, "C5 G5 E5 G5 | A5 - G5 E5 | F5 A5 C6 A5 | G5 - - - |"
                                                   " E5 G5 C6 D6 | E6 D6 C6 A5 | G5 F5 D5 B4 | C5 - - - |"},
                            {Instrument::Pizzicato,
                             "C3 G3 C3 G3 | F2 C3 F2 C3 | F2 C3 F2 C3 | G2 D3 G2 D3 |"
                             " C3 G3 C3 G3 | A2 E3 A2 E3 | G2 D3 G2 B2 | C3 G3 C3 - |",
                             0.5f}}});
});

} // namespace chirpo::art
