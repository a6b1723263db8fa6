// Snack Run: toy delivery cars with a snack on the roof, the slow traffic they overtake, traps, coins and boosts, the
// roadside, and the game's sounds and tunes. Cars and props are toys photographed from the side; the road is painted.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// Cars.

/// What makes one car of the garage or of the traffic.
struct CarLook {
    // Last part of the car's picture name: "donut" becomes snack_run/cars/donut, and the crashed
    // picture adds _crashed. Names within one table must differ, or two cars would claim the same
    // picture.
    const char* name;
    // The main colour. CarBody derives the sill, cabin and box shades from it, and darkens it
    // first for a crash.
    Color paint;
    // Length runs along x. Height is that of the lower body alone; the cabin, box or windows come
    // on top of it.
    float length = 2, height = 0.55f;
    /// 0 a saloon, 1 a van with a box, 2 a bus, 3 a tractor.
    int shape = 0;
    /// The snack on the roof of a delivery car: 0 none, 1 donut, 2 pizza, 3 burger, 4 ice cream, 5 cupcake, 6 hot dog.
    int snack = 0;
};

// Entries follow the field order: name, paint, length, height, shape, snack. The tile and several
// badges pick cars from here by index (0 and 1), so a new order changes those pictures too.
constexpr CarLook kPlayerCars[] = {
    {"donut", kCoral, 2, 0.55f, 0, 1},      {"pizza", kSun, 2.1f, 0.55f, 1, 2},
    {"burger", kSky, 2.1f, 0.6f, 0, 3},     {"ice_cream", kPink, 2.2f, 0.6f, 1, 4},
    {"cupcake", kGrape, 2.2f, 0.55f, 0, 5}, {"hot_dog", kGrass, 2.3f, 0.6f, 1, 6},
};

// The snack is left at 0, so nothing is put on these roofs. The badges of crashed cars use indices
// 1, 2 and 4: the truck, the taxi and the mini.
constexpr CarLook kTraffic[] = {
    {"bus", 0xFFB833, 3.2f, 0.9f, 2},     {"truck", 0x5A8CE0, 2.8f, 0.8f, 1}, {"taxi", 0xFFD84A, 2, 0.5f, 0},
    {"tractor", 0x52B043, 1.7f, 0.6f, 3}, {"mini", 0x9AD4F0, 1.6f, 0.5f, 0},  {"van", 0xF2F2F2, 2.4f, 0.75f, 1},
};

// Builds the snack near its own origin, with y = 0 meant for the roof; CarBody then lifts it to
// the height of the cabin or box.
Mesh Snack(int snack) {
    switch (snack) {
    case 1:
        // A torus lies flat as made, so both rings are turned 90 degrees about x to show the hole
        // to the camera.
        return Torus(0.32f, 0.14f, 24, 10).Turn(90, 0, 0).Paint(0xE9A55E) +
               Torus(0.32f, 0.1f, 24, 10).Turn(90, 0, 0).At(0, 0.06f, 0).Paint(kPink);
    case 2: { // a slice of pizza standing on the roof like a sign
        Mesh pizza = Extrude({{-0.4f, 0.55f}, {0.4f, 0.55f}, {0, -0.1f}}, 0.1f, 0.03f).Paint(0xFFD36B) +
                     Box({0.86f, 0.12f, 0.14f}, 0.05f).Paint(0xD9904A).At(0, 0.58f, 0);
        // The first entry names Vec3, which fixes the type of the whole list; the others can then
        // be bare braces.
        for (const Vec3& at : {Vec3{-0.15f, 0.4f, -0.06f}, {0.14f, 0.38f, -0.06f}, {0, 0.18f, -0.06f}})
            pizza += Ball({0.07f, 0.07f, 0.02f}).Paint(0xD9473A).At(at);
        // The slice's tip was drawn at y = -0.1, so this lift of 0.1 rests it on the roof.
        return pizza.At(0, 0.1f, 0);
    }
    case 3:
        // Listed from the top bun down. The green layer has a radius of 0.44 against 0.4 for its
        // neighbours, so that its rim shows between them.
        return Ball({0.42f, 0.16f, 0.42f}).Paint(0xE8A04E).At(0, 0.42f, 0) +
               Cylinder(0.4f, 0.1f, 0.04f).Paint(0x7A4A2A).At(0, 0.22f, 0) +
               Cylinder(0.44f, 0.04f, 0.01f).Paint(kGrass).At(0, 0.3f, 0) +
               Cylinder(0.4f, 0.1f, 0.05f).Paint(0xE8A04E).At(0, 0.1f, 0);
    case 4:
        // Turning the cone point down puts it below y = 0; the lift of 0.5, its own height, brings
        // the point back up to the roof.
        return Cone(0.22f, 0.5f, 0.02f).Turn(180, 0, 0).Paint(0xDDA35C).At(0, 0.5f, 0) +
               Ball(Vec3(0.26f)).Paint(kPink.Lighter(0.3f)).At(0, 0.62f, 0) +
               Ball(Vec3(0.07f)).Paint(kCoral).At(0, 0.9f, 0);
    case 5:
        return Cone(0.3f, 0.3f, 0.22f).Paint(kSky).At(0, 0.05f, 0) +
               Ball({0.34f, 0.24f, 0.34f}).Paint(kCream).At(0, 0.42f, 0) +
               Ball(Vec3(0.07f)).Paint(kCoral).At(0, 0.68f, 0);
    case 6:
        // The sausage is 1.05 long in a bun of 0.9, so 0.075 of it sticks out at each end.
        return Box({0.9f, 0.16f, 0.3f}, 0.08f).Paint(0xE8B060).At(0, 0.15f, 0) +
               Box({1.05f, 0.12f, 0.16f}, 0.06f).Paint(0xC8503A).At(0, 0.26f, 0) +
               Box({0.8f, 0.03f, 0.06f}, 0.01f).Paint(kSun).At(0, 0.33f, 0);
    // An empty mesh adds nothing, so CarBody can add the snack without first asking whether there
    // is one.
    default: return {};
    }
}

/// Two big eyes on the side window, looking ahead: a toy that sees where it goes. A crashed car sees stars.
Mesh Eyes(float x, float y, bool crashed, float z = -0.47f) {
    Mesh eyes;
    // Both eyes are built alike rather than mirrored, because the pupils must shift the same way,
    // towards the front of the car.
    for (const float dx : {-0.12f, 0.12f}) {
        const Vec3 at(x + dx, y, z);
        eyes += Ball({0.1f, 0.13f, 0.03f}).Paint(kWhite).At(at);
        // Two crossed bars take the place of the pupil and its glint. They sit 0.03 nearer the
        // camera than the white, which would otherwise swallow them.
        if (crashed) {
            for (const float turn : {45.f, -45.f})
                eyes += Box({0.16f, 0.035f, 0.02f}, 0.01f).Turn(0, 0, turn).Paint(kInk).At(at + Vec3(0, 0, -0.03f));
        } else {
            // The camera is on the -z side, so each layer steps further that way: the pupil by
            // 0.025, the glint by 0.045. The shift of 0.035 in x makes the eye look ahead.
            eyes += Ball({0.055f, 0.075f, 0.02f}).Paint(kInk).At(at + Vec3(0.035f, -0.01f, -0.025f));
            eyes += Ball(Vec3(0.022f)).Paint(kWhite).At(at + Vec3(0.055f, 0.03f, -0.045f));
        }
    }
    return eyes;
}

/// A car without its wheels, its front to +x, standing on y = 0.
Mesh CarBody(const CarLook& car, bool crashed) {
    // The badges and the tile use this too, so a change of proportions here reaches more than the
    // road's own pictures.
    const float l = car.length, h = car.height;
    // Done before any part is painted, so that every shade made from the paint darkens with it.
    // The glass, lamps and snack keep their colours.
    const Color paint = crashed ? car.paint.Darker(0.25f) : car.paint;
    // The underside is at 0.22, the height of the wheel centres in CarToy. The corner radius is
    // capped at 0.4 of the height so that it stays under half of it: 0.2 for the taxi at 0.5 high,
    // but 0.22 for the truck at 0.8.
    Mesh body = Box({l, h, 1}, std::min(0.22f, h * 0.4f), 2).Paint(paint).At(0, 0.22f + h / 2, 0);
    // A dark sill 1.04 deep round a body 1 deep, so it stands out by 0.02 on each side.
    body += Box({l * 0.98f, 0.1f, 1.04f}, 0.04f).Paint(paint.Darker(0.3f)).At(0, 0.24f, 0);
    // Top of the lower body, from which the upper parts are measured: 0.77 for the donut car,
    // whose height is 0.55.
    const float top = 0.22f + h;
    switch (car.shape) {
    case 1: // a van: a tall box behind a short cab
        // Positions are shares of the length, so that one shape serves several cars. At a length
        // of 2.1 the box runs from about -1.01 to 0.29 and the cab from 0.34 to 0.92, leaving a
        // narrow gap between them.
        body += Box({l * 0.62f, 0.62f, 0.98f}, 0.12f).Paint(paint.Lighter(0.35f)).At(-l * 0.17f, top + 0.3f, 0);
        body += Box({l * 0.28f, 0.42f, 0.9f}, 0.12f).Paint(paint).At(l * 0.3f, top + 0.2f, 0);
        body += Box({0.03f, 0.3f, 0.8f}, 0.02f).Paint(0x9ED8F2).At(l * 0.44f, top + 0.22f, 0);
        // The cab's side is at z = -0.45, so a pane centred at -0.455 shows just proud of it, and
        // the eyes, at -0.47 by default, come in front of the glass.
        body += Box({l * 0.2f, 0.28f, 0.02f}, 0.01f).Paint(0x9ED8F2).At(l * 0.3f, top + 0.22f, -0.455f);
        body += Eyes(l * 0.3f, top + 0.22f, crashed);
        // The box's roof is at top + 0.61, so a snack set at 0.6 sinks in by a hair and shows no
        // gap. The truck and the van come through here as well and get an empty mesh.
        body += Snack(car.snack).At(-l * 0.17f, top + 0.6f, 0);
        break;
    case 2: // a bus: a row of windows
        // This upper part has the same length and depth as the lower body, so the side is one flat
        // wall for the windows.
        body += Box({l, 0.55f, 1}, 0.14f).Paint(paint.Lighter(0.1f)).At(0, top + 0.27f, 0);
        for (int i = 0; i < 5; ++i)
            body += Box({l * 0.14f, 0.3f, 1.02f}, 0.05f).Paint(0x9ED8F2).At(-l * 0.38f + i * l * 0.17f, top + 0.3f, 0);
        // These eyes are on the lower body, not on a window. Its side is at z = -0.5, further out
        // than a cabin's, so the default depth would bury them.
        body += Eyes(l * 0.36f, 0.22f + h * 0.5f, crashed, -0.53f);
        break;
    case 3: // a tractor: a cab at the back and a bonnet in front
        // The cab ends at -0.02 of the length, and the windscreen on the next line is centred at
        // -0.01, just in front of it. Move one and the other must follow.
        body += Box({l * 0.4f, 0.7f, 0.9f}, 0.1f).Paint(paint.Lighter(0.2f)).At(-l * 0.22f, top + 0.35f, 0);
        body += Box({0.03f, 0.4f, 0.7f}, 0.02f).Paint(0x9ED8F2).At(-l * 0.01f, top + 0.38f, 0);
        // The exhaust pipe, standing on the bonnet ahead of the cab.
        body += Cylinder(0.06f, 0.5f, 0.02f).Paint(kInk).At(l * 0.3f, top, 0);
        body += Box({l * 0.28f, 0.4f, 0.02f}, 0.01f).Paint(0x9ED8F2).At(-l * 0.22f, top + 0.38f, -0.455f);
        body += Eyes(-l * 0.22f, top + 0.38f, crashed);
        break;
    default: // a saloon: a rounded cabin
        // Also reached by any shape number without a case of its own. The cabin runs from -0.335
        // to 0.215 of the length, a little towards the back, and the windscreen at 0.22 closes its
        // front.
        body += Box({l * 0.55f, 0.5f, 0.9f}, 0.2f, 2).Paint(paint.Lighter(0.2f)).At(-l * 0.06f, top + 0.2f, 0);
        body += Box({0.03f, 0.32f, 0.76f}, 0.02f).Paint(0x9ED8F2).At(l * 0.22f, top + 0.2f, 0);
        body += Box({l * 0.42f, 0.3f, 0.02f}, 0.08f).Paint(0x9ED8F2).At(-l * 0.04f, top + 0.2f, -0.455f);
        body += Eyes(l * 0.02f, top + 0.2f, crashed);
        // The cabin's roof is at top + 0.45, so the snack's origin lies 0.03 inside it.
        body += Snack(car.snack).At(-l * 0.08f, top + 0.42f, 0);
    }
    // Lamps and bumpers.
    body += Ball({0.06f, 0.1f, 0.12f}).Paint(kSun.Lighter(0.4f)).At(l / 2, 0.22f + h * 0.55f, -0.32f);
    // Like the front lamp, it is placed on the camera's side alone, at z = -0.32.
    body += Ball({0.05f, 0.08f, 0.1f}).Paint(kCoral).At(-l / 2, 0.22f + h * 0.55f, -0.32f);
    // A crooked white patch at the foot of the cabin. With the darker paint and the crossed eyes
    // it tells a crashed car from a sound one.
    if (crashed)
        body += Box({0.3f, 0.08f, 0.3f}, 0.03f).Turn(0, 30, 25).Paint(kWhite).At(l * 0.1f, top + 0.05f, -0.45f);
    return body;
}

// One view for every car, sound or crashed, and for the car on the tile, so that they match when
// shown together or swapped for each other.
const PhotoDef kSide{.width = 384, .height = 256, .yaw = -12, .pitch = 8};

// Kept apart from the cars, whose pictures have no wheels. The bar across the hub breaks the round
// shape, so that a turn of the wheel can be seen.
Picture Wheel() {
    Picture wheel(96, 96);
    wheel.Fill(Disc(0.98f), Color(0x4A4A55), 0x26262E);
    wheel.Fill(Disc(0.5f), Color(0xF2F2F2), 0xB8B8C4);
    wheel.Fill(Slab({0.14f, 0.8f}, 0.07f), Color(0xA0A0AC));
    return wheel.Fill(Disc(0.16f), kCoral);
}

// The road's things.

Mesh TrafficCone() {
    // At the height of the white band the cone is already narrower than the band's radius of 0.27,
    // so the band shows all the way round.
    return Cone(0.35f, 0.9f, 0.05f).Paint(0xFF8A3C).At(0, 0.1f, 0) +
           Cylinder(0.27f, 0.14f, 0.02f).Paint(kWhite).At(0, 0.38f, 0) + Box({0.9f, 0.1f, 0.9f}, 0.04f).Paint(0xE0672A);
}

Mesh Puddle() {
    // The paler patch rises to 0.08 where the water ends at 0.05, so it shows through as a
    // reflection.
    return Ball({0.8f, 0.05f, 0.5f}).Paint(0x6BB8F0) +
           Ball({0.35f, 0.06f, 0.22f}).Paint(0xB4E2FF).At(0.2f, 0.02f, -0.1f);
}

Mesh Crate() {
    return Box({0.8f, 0.7f, 0.8f}, 0.06f).Paint(0xD49B5A).At(0, 0.35f, 0) +
           Box({0.82f, 0.12f, 0.2f}, 0.02f).Paint(0xE8C58A).At(0, 0.6f, -0.3f);
}

Picture Coin() {
    Picture coin(128, 128);
    // Later fills cover earlier ones, so the coin is painted from the rim inwards, with the shine
    // last.
    coin.Fill(Disc(0.95f), Color(0xFFE07A), 0xE0A020);
    coin.Fill(Disc(0.72f), Color(0xFFD040), 0xF0B428);
    coin.Fill(Polygon(StarOutline(0.45f, 5, 0.45f)), kWhite.WithAlpha(0.9f));
    return coin.Fill(Disc(0.14f).At(-0.4f, 0.45f), kWhite.WithAlpha(0.7f));
}

Picture Boost() {
    Picture boost(128, 128);
    boost.Fill(Disc(0.96f), Color(0xC8F0FF), 0x5FD0F5);
    // The same six corners as in Bolt, which makes the solid one for a badge; change both to keep
    // the two alike.
    boost.Fill(
        Polygon({{0.12f, 0.78f}, {-0.42f, -0.06f}, {-0.02f, -0.06f}, {-0.16f, -0.78f}, {0.44f, 0.12f}, {0.04f, 0.12f}}),
        kSun.Lighter(0.2f), 0xFF9A2A);
    return boost.Fill(Disc(0.14f).At(-0.45f, 0.45f), kWhite.WithAlpha(0.8f));
}

// The kind goes from 0 to 2. It raises the second point of the upper line, to y = 0.3, 0.4 or 0.5,
// and kinds above 0 get a lower line as well.
Picture Gust(int kind) {
    Picture gust(256, 96);
    const float bend = 0.1f * static_cast<float>(kind);
    gust.Fill(Stroke({{-2.4f, 0.1f}, {-0.8f, 0.3f + bend}, {0.9f, 0.1f}, {2.2f, 0.4f}}, 0.09f),
              kWhite.WithAlpha(0.85f));
    if (kind > 0) gust.Fill(Stroke({{-1.6f, -0.4f}, {0.2f, -0.25f}, {1.6f, -0.45f}}, 0.07f), kWhite.WithAlpha(0.6f));
    return gust;
}

Picture Smoke() {
    Picture smoke(96, 96);
    // The discs are joined into one figure and filled once, so the shading runs across the whole
    // puff and no disc shows its outline on another.
    smoke.Fill(Disc(0.55f).At(-0.3f, -0.2f) + Disc(0.6f).At(0.25f, 0.1f) + Disc(0.4f).At(0.1f, -0.45f), Color(0xF4F4F4),
               0xB8B4B0);
    return smoke;
}

// Badges: a rosette for each tier and a toy for each achievement, photographed as the cars are.

constexpr Color kGoldPaint = 0xFFC93A;

/// A car of the road with its wheels on, as a toy on a shelf.
Mesh CarToy(const CarLook& car, bool crashed) {
    // CarBody leaves the wheels off for the road pictures, so they are added here. Their centre is
    // at 0.22, equal to their radius, so the tyres touch y = 0 and the toy can be stood on things.
    Mesh toy = CarBody(car, crashed);
    for (const float x : {-car.length * 0.32f, car.length * 0.32f})
        for (const float z : {-0.48f, 0.48f})
            toy += Cylinder(0.22f, 0.14f, 0.04f, 16).Turn(90, 0, 0).Paint(0x3A3A44).At(x, 0.22f, z) +
                   Cylinder(0.1f, 0.16f, 0.02f, 12).Turn(90, 0, 0).Paint(kWhite).At(x, 0.22f, z);
    return toy;
}

/// A rosette with ribbon tails: bronze, silver or gold, with one to three stars.
Picture Rosette(int stars) {
    // A light and a dark shade for each tier, in the order of one, two and three stars; the
    // ribbons below use the same index.
    const Color faces[][2] = {{0xF2B27A, 0xC06A32}, {0xF4F7FA, 0xA9B6C4}, {0xFFE68A, 0xE3A21C}};
    const Color ribbons[] = {kCoral, kSky, kGrape};
    // The clamp keeps the lookup inside the table. It does not touch the loop that draws the
    // stars, which goes by the number as given.
    const Color* face = faces[std::clamp(stars, 1, 3) - 1];
    const Color ribbon = ribbons[std::clamp(stars, 1, 3) - 1];
    Picture rosette(192, 192);
    // Multiplying x by the side mirrors the tail. The tails come before the discs, which then hide
    // their upper ends.
    for (const float side : {-1.f, 1.f})
        rosette.Fill(Polygon({{side * 0.12f, -0.1f},
                              {side * 0.52f, -0.96f},
                              {side * 0.32f, -0.84f},
                              {side * 0.22f, -0.98f},
                              {side * -0.12f, -0.2f}}),
                     ribbon, ribbon.Darker(0.25f));
    // Fourteen small discs round the edge of the large one make a scalloped rim. Joined into one
    // figure, they share one shading.
    rosette.Fill(Disc(0.66f) + Disc(0.12f).At(0, 0.66f).Around(14), face[0].Darker(0.12f), face[1].Darker(0.1f));
    rosette.Fill(Disc(0.56f), face[0], face[1]);
    rosette.Fill(Disc(0.48f).Outlined(0.03f), kWhite.WithAlpha(0.6f));
    for (int i = 0; i < stars; ++i) {
        // Centres the row whatever its length. After the 0.85 below, three stars stand at -0.255,
        // 0 and 0.255, and two at about -0.13 and 0.13.
        const float x = (static_cast<float>(i) - (static_cast<float>(stars) - 1) / 2) * 0.3f;
        // Above the middle, where the toy or the lock stands.
        rosette.Fill(Polygon(StarOutline(0.12f, 5, 0.45f)).At(x * 0.85f, stars == 3 && i == 1 ? 0.4f : 0.34f),
                     kWhite.WithAlpha(0.95f));
    }
    return rosette;
}

Mesh Padlock() {
    // A whole ring makes the shackle: the body reaches up to y = 0.5, and the ring's lower part is
    // hidden inside it.
    return Torus(0.28f, 0.08f, 20, 8).Turn(90, 0, 0).Paint(0xB8C2CC).Glossy().At(0, 0.55f, 0) +
           Box({0.9f, 0.7f, 0.4f}, 0.14f, 2).Paint(kSun).Glossy(0.5f).At(0, 0.15f, 0) +
           Ball({0.09f, 0.09f, 0.03f}).Paint(kInk).At(0, 0.22f, -0.2f) +
           Box({0.06f, 0.2f, 0.04f}, 0.02f).Paint(kInk).At(0, 0.08f, -0.2f);
}

Mesh CoinToy() {
    // The coin lies flat with its star on the upper face, ready for stacking. A badge that shows a
    // single coin has to tip it up towards the camera.
    return Cylinder(0.5f, 0.14f, 0.04f, 24).Paint(kGoldPaint).Glossy() +
           Extrude(StarOutline(0.26f, 5, 0.45f), 0.04f, 0.01f).Turn(90, 0, 0).Paint(0xFFE9A0).At(0, 0.15f, 0);
}

Mesh CoinsStack(int count) {
    Mesh stack;
    // Steps of 0.16 clear the coin's thickness of 0.14 and leave room for the star. The growing
    // turn and the 0.03 shift of every other coin keep the stack from looking like one solid
    // column.
    for (int i = 0; i < count; ++i)
        stack += CoinToy().Turn(0, static_cast<float>(i) * 23, 0).At(0.03f * static_cast<float>(i % 2), 0.16f * i, 0);
    return stack;
}

Mesh Chest() {
    Mesh chest = Box({1.4f, 0.7f, 0.9f}, 0.08f).Paint(kWood).At(0, 0.35f, 0) +
                 Box({1.44f, 0.12f, 0.94f}, 0.03f).Paint(kGoldPaint).At(0, 0.6f, 0) +
                 Box({0.2f, 0.26f, 0.06f}, 0.03f).Paint(kGoldPaint).At(0, 0.5f, -0.47f);
    // The remainders spread seven coins over three heights and two depths without random numbers,
    // so the heap is the same each time. Each coin is scaled and turned before it is moved; the
    // other way round, its place would be scaled and turned too.
    for (int i = 0; i < 7; ++i)
        chest += CoinToy()
                     .Scale(0.45f)
                     .Turn(static_cast<float>(i) * 17 - 40, static_cast<float>(i) * 40, 0)
                     .At(-0.45f + 0.15f * i, 0.75f + 0.08f * static_cast<float>(i % 3), -0.1f + 0.07f * (i % 2));
    return chest + Ball({0.18f, 0.16f, 0.18f}).Paint(0x6FD3F7).Glossy().At(0.1f, 0.95f, -0.05f);
}

Mesh Bolt(Color color) {
    return Extrude(
               {{0.12f, 0.78f}, {-0.42f, -0.06f}, {-0.02f, -0.06f}, {-0.16f, -0.78f}, {0.44f, 0.12f}, {0.04f, 0.12f}},
               0.2f, 0.04f)
        .Paint(color)
        .Glossy(0.6f);
}

// Built round its middle, from about -0.7 to 0.75, so that the badge can lean it over without
// swinging it out of place.
Mesh Rocket() {
    const Mesh body =
        Lathe(Rounded({{0, -0.7f}, {0.3f, -0.6f}, {0.34f, 0.1f}, {0.2f, 0.55f}, {0, 0.75f}}, 0.05f, false), 18)
            .Paint(kWhite);
    // One fin, drawn out to the side of the axis; copying it round the axis gives the three.
    const Mesh fin = Extrude({{0.2f, -0.2f}, {0.55f, -0.75f}, {0.25f, -0.6f}}, 0.08f, 0.02f).Paint(kCoral);
    return body + Ball({0.14f, 0.14f, 0.06f}).Paint(kSky).Glossy().At(0, 0.1f, -0.3f) + fin.Around(3) +
           Cone(0.22f, 0.45f, 0.05f).Turn(180, 0, 0).Paint(kSun).At(0, -0.7f, 0);
}

Mesh ShootingStar() {
    Mesh star = Extrude(StarOutline(0.5f, 5, 0.48f), 0.24f, 0.06f).Paint(kGoldPaint).Glossy(0.6f);
    // Three streaks start at x = -0.4, behind the star's middle, at y = -0.18, 0 and 0.18, and
    // each drops 0.3 on its way back to x = -1.4.
    for (int i = 0; i < 3; ++i) {
        const float y = -0.18f + 0.18f * i;
        star += Sweep(Curve({{-0.4f, y, 0.1f}, {-0.9f, y - 0.12f, 0.1f}, {-1.4f, y - 0.3f, 0.1f}}), 0.07f, 0.02f, 8)
                    .Paint(i == 1 ? kPink : kSky);
    }
    return star;
}

Mesh Globe() {
    Mesh globe = Ball(Vec3(0.7f), 24).Paint(0x4FB8EE).Glossy(0.4f);
    // Each centre lies about 0.7 from the middle, right on the surface, so half of every flattened
    // ball shows as land. All have a negative z, so the far side stays bare sea.
    for (const Vec3& at : {Vec3{0.3f, 0.4f, -0.45f},
                           {-0.35f, 0.05f, -0.58f},
                           {0.45f, -0.3f, -0.45f},
                           {-0.1f, 0.62f, -0.3f},
                           {-0.5f, -0.4f, -0.3f}})
        globe += Ball({0.26f, 0.2f, 0.12f}).Paint(kGrass).At(at);
    // At this scale the wheels stand about 0.2 out from the top, where the globe has curved down
    // to roughly 0.65. A height of 0.66 therefore sets them on the ground, though the very top is
    // at 0.7.
    return globe + CarToy(kPlayerCars[0], false).Scale(0.32f).At(0, 0.66f, 0);
}

// The cone's tip is at 0.8 after scaling, so the height must clear that. The toy car stands on its
// origin and passes at 1.1; the ball is centred on its own and needs 1.3.
Mesh Hop(const Mesh& jumper, float height) {
    Mesh hop = TrafficCone().Scale(0.8f) + jumper.At(0, height, 0);
    // Dots that trace the leap, rising from (-0.7, 0.5) to (-0.3, 1).
    for (int i = 0; i < 3; ++i) hop += Ball(Vec3(0.05f)).Paint(kWhite).At(-0.7f + 0.2f * i, 0.5f + 0.25f * i, 0);
    return hop;
}

Mesh Bunny() {
    Mesh bunny = Ball({0.42f, 0.38f, 0.36f}).Paint(kWhite).At(0, 0.38f, 0) +
                 Ball(Vec3(0.3f)).Paint(kWhite).At(0.28f, 0.82f, 0) +
                 Ball(Vec3(0.12f)).Paint(kPink.Lighter(0.3f)).At(-0.42f, 0.42f, 0);
    // Each pink inner ear is 0.04 nearer the camera than its white one, and has the same tilt, so
    // that it shows as a lining.
    for (const float z : {-0.1f, 0.1f})
        bunny += Ball({0.08f, 0.34f, 0.06f}).Turn(0, 0, -15).Paint(kWhite).At(0.2f, 1.22f, z) +
                 Ball({0.045f, 0.26f, 0.03f}).Turn(0, 0, -15).Paint(kPink).At(0.2f, 1.22f, z - 0.04f);
    // The bunny looks towards +x, so a single eye on the camera's side is enough.
    bunny += Ball({0.05f, 0.07f, 0.03f}).Paint(kInk).At(0.42f, 0.9f, -0.2f);
    return bunny + Ball(Vec3(0.05f)).Paint(kPink).At(0.58f, 0.8f, -0.08f);
}

Mesh BouncyBall() {
    // The ring has the radius of the ball, so half its thickness stays sunk in and the rest stands
    // out as a stripe.
    return Ball(Vec3(0.32f), 20).Paint(kCoral).Glossy() + Torus(0.32f, 0.04f, 24, 6).Paint(kWhite).Turn(20, 0, 70);
}

Mesh Gift(Color paper, Color ribbon) {
    // The ribbons stand 0.01 proud of the paper and run under the wider lid. The lid's top is at
    // 0.81, or 0.97 at a scale of 1.2, which is why the badge with two gifts sets the upper one at
    // 0.98.
    Mesh gift = Box({0.9f, 0.7f, 0.9f}, 0.06f).Paint(paper).At(0, 0.35f, 0) +
                Box({0.98f, 0.14f, 0.98f}, 0.04f).Paint(paper.Lighter(0.15f)).At(0, 0.74f, 0) +
                Box({0.16f, 0.72f, 0.92f}, 0.02f).Paint(ribbon).At(0, 0.36f, 0) +
                Box({0.92f, 0.72f, 0.16f}, 0.02f).Paint(ribbon).At(0, 0.36f, 0);
    for (const float side : {-1.f, 1.f})
        gift += Torus(0.13f, 0.05f, 14, 6).Turn(90, 0, side * 30).Paint(ribbon).At(side * 0.13f, 0.92f, 0);
    return gift;
}

Mesh Cake() {
    Mesh cake = Cylinder(0.6f, 0.4f, 0.06f, 24).Paint(kPink).At(0, 0.2f, 0) +
                Cylinder(0.44f, 0.32f, 0.06f, 24).Paint(kCream).At(0, 0.56f, 0) +
                Torus(0.6f, 0.05f, 24, 6).Paint(kWhite).At(0, 0.4f, 0);
    // Three candles 0.22 apart, the middle one blue. Their flames are unlit, so shadow does not
    // dull them.
    for (int i = 0; i < 3; ++i) {
        const float x = -0.22f + 0.22f * i;
        cake += Cylinder(0.04f, 0.26f, 0.01f, 8).Paint(i == 1 ? kSky : kGrape).At(x, 0.84f, 0) +
                Ball({0.05f, 0.08f, 0.05f}).Paint(kSun).Unlit().At(x, 1.02f, 0);
    }
    return cake;
}

Mesh CrownToy() {
    // One point with its bead, kept at the axis and unpainted; it is tilted, moved out to the rim
    // and copied round below.
    const Mesh point =
        Extrude({{-0.16f, 0}, {0.16f, 0}, {0, 0.34f}}, 0.05f, 0.01f) + Ball(Vec3(0.06f), 8).At(0, 0.34f, 0);
    // Moving the point out before copying it is what spreads the five round the rim. The gold goes
    // on band and points together, and the gems are added afterwards so that they keep their own
    // colour.
    return (Cylinder(0.5f, 0.3f, 0.03f, 24) + point.Turn(10, 0, 0).At(0, 0.26f, 0.46f).Around(5))
               .Paint(kGoldPaint)
               .Glossy() +
           Ball(Vec3(0.07f), 10).Paint(kCoral).Glossy().At(0, 0.15f, 0.5f).Around(5);
}

Mesh Cup() {
    // The outline, as radius and height, climbs the outside from the foot, crosses the lip at 1.05
    // and comes back down to the axis at 0.76. That return makes the bowl hollow.
    const Mesh cup = Lathe(Rounded({{0, 0},
                                    {0.32f, 0},
                                    {0.32f, 0.1f},
                                    {0.1f, 0.18f},
                                    {0.08f, 0.46f},
                                    {0.36f, 0.68f},
                                    {0.4f, 1.05f},
                                    {0.33f, 1.05f},
                                    {0, 0.76f}},
                                   0.04f, false),
                           16)
                         .Paint(0xDDE4EC)
                         .Glossy(0.9f);
    const Mesh handle = Torus(0.16f, 0.04f, 12, 6).Turn(90, 0, 0).At(0.4f, 0.84f, 0).Paint(0xDDE4EC).Glossy(0.9f);
    return cup + handle + handle.Mirrored();
}

Mesh Podium() {
    // Each block is centred at half its height, so all three stand on y = 0: 0.9 in the middle,
    // 0.6 to the left and 0.4 to the right.
    return Box({0.6f, 0.9f, 0.6f}, 0.06f).Paint(kSun).At(0, 0.45f, 0) +
           Box({0.6f, 0.6f, 0.6f}, 0.06f).Paint(kSky).At(-0.62f, 0.3f, 0) +
           Box({0.6f, 0.4f, 0.6f}, 0.06f).Paint(kCoral).At(0.62f, 0.2f, 0) +
           Extrude(StarOutline(0.2f, 5, 0.45f), 0.06f, 0.01f).Paint(kWhite).At(0, 0.5f, -0.33f);
}

// The roll is in degrees about the car's origin, on the ground between its wheels. A large roll
// takes the roof below y = 0, so the caller has to lift the car.
Mesh Tumbled(const CarLook& car, float roll) { return CarToy(car, true).Turn(0, 0, roll); }

/// The picture of each achievement, named as the settings name it.
std::vector<std::pair<std::string, std::function<Mesh()>>> BadgeToys() {
    // Functions are stored rather than meshes, so a toy is not built until its picture's recipe
    // runs. Each name becomes the end of a picture name under snack_run/badges/.
    return {
        {"first_ride", [] { return CarToy(kPlayerCars[0], false); }},
        {"more_and_more",
         [] {
             return CarToy(kPlayerCars[1], false).At(-0.6f, 0, 1.2f) + CarToy(kPlayerCars[0], false).At(0.6f, 0, 0);
         }},
        {"around_the_world", Globe},
        {"my_first_earnings", [] { return CoinToy().Turn(-75, 0, 0); }},
        {"getting_richer", [] { return CoinsStack(5); }},
        {"im_rich", Chest},
        {"my_first_boost", [] { return Bolt(kGoldPaint); }},
        {"gotta_go_fast", [] { return Rocket().Turn(0, 0, -35); }},
        {"faster_than_light", ShootingStar},
        {"watch_out", [] { return Tumbled(kTraffic[2], 25); }},
        {"driving_like_a_maniac",
         [] { return Tumbled(kTraffic[2], 25).At(0.5f, 0.3f, 0) + Tumbled(kTraffic[4], -20).At(-0.9f, 0, 0.8f); }},
        {"terminator",
         [] {
             // Rolled by 160 degrees, the taxi is nearly upside down and hangs below its origin;
             // the lift of 1.3 puts it on top of the pile.
             return Tumbled(kTraffic[1], 10).At(0, 0, 0.6f) + Tumbled(kTraffic[2], 160).At(0.2f, 1.3f, 0.4f) +
                    Tumbled(kTraffic[4], -30).At(-1.2f, 0.2f, -0.2f);
         }},
        {"avoid_problems", [] { return Hop(CarToy(kPlayerCars[0], false).Scale(0.5f), 1.1f); }},
        {"bouncy_bouncy", [] { return Hop(BouncyBall(), 1.3f); }},
        {"like_a_bunny", Bunny},
        {"gift_time", [] { return Gift(kCoral, kSun); }},
        {"because_you_are_special", [] { return Gift(kGrape, kPink).At(0, 0.98f, 0) + Gift(kSky, kSun).Scale(1.2f); }},
        {"every_day_like_my_birthday", Cake},
        {"best_of_the_best", CrownToy},
        {"one_of_the_best", Cup},
        {"out_of_noob_league", Podium},
    };
}

// The roadside.

Mesh Tree() {
    // Both red fruits have a negative z, on the side of the crown that the photo sees.
    return Cylinder(0.16f, 1, 0.04f).Paint(0x9A6B3E) + Ball({0.8f, 0.75f, 0.8f}).Paint(kGrass).At(0, 1.4f, 0) +
           Ball(Vec3(0.5f)).Paint(kGrass.Lighter(0.15f)).At(0.35f, 1.75f, -0.3f) +
           Ball(Vec3(0.1f)).Paint(kCoral).At(-0.3f, 1.5f, -0.75f) +
           Ball(Vec3(0.1f)).Paint(kCoral).At(0.4f, 1.2f, -0.7f);
}

Mesh Pine() {
    // Each tier starts inside the one beneath, at 0.4, 0.9 and 1.35, so no trunk shows between
    // them. They grow narrower and lighter upwards.
    return Cylinder(0.13f, 0.5f, 0.03f).Paint(0x9A6B3E) + Cone(0.7f, 0.9f).Paint(0x3E9B4A).At(0, 0.4f, 0) +
           Cone(0.55f, 0.8f).Paint(0x4EAE55).At(0, 0.9f, 0) + Cone(0.4f, 0.7f).Paint(0x62C060).At(0, 1.35f, 0);
}

Mesh Bush() {
    return Ball({0.6f, 0.45f, 0.5f}).Paint(0x5BB04A).At(0, 0.35f, 0) +
           Ball(Vec3(0.4f)).Paint(0x6CC058).At(0.45f, 0.3f, -0.1f) +
           Ball(Vec3(0.35f)).Paint(0x4EA045).At(-0.45f, 0.25f, 0);
}

Mesh Flowers() {
    Mesh bed = Ball({0.8f, 0.12f, 0.45f}).Paint(0x6CC058);
    const Color colours[] = {kPink, kSun, kCoral, kGrape, kWhite};
    for (int i = 0; i < 5; ++i) {
        // The place of the flower's head. The remainders vary height and depth so that the five do
        // not stand in a line, and the stem starts 0.2 below.
        const Vec3 at(-0.6f + 0.3f * i, 0.25f + 0.05f * (i % 2), -0.2f + 0.1f * (i % 3));
        bed += Cylinder(0.02f, 0.2f, 0.005f).Paint(0x3E8A3A).At(at - Vec3(0, 0.2f, 0));
        bed += Ball({0.12f, 0.12f, 0.05f}).Paint(colours[i]).At(at);
        bed += Ball(Vec3(0.04f)).Paint(kSun).At(at + Vec3(0, 0, -0.05f));
    }
    return bed;
}

Mesh Lamp() {
    // The arm starts just behind the post and reaches x = 0.45; the lamp hangs under its far end,
    // at 0.42.
    return Cylinder(0.2f, 0.1f, 0.03f).Paint(0x5A6470) + Cylinder(0.06f, 2.2f, 0.02f).Paint(0x6E7884) +
           Box({0.5f, 0.08f, 0.08f}, 0.03f).Paint(0x6E7884).At(0.2f, 2.2f, 0) +
           Ball({0.18f, 0.12f, 0.18f}).Paint(kSun.Lighter(0.4f)).At(0.42f, 2.12f, 0);
}

Mesh Fence() {
    Mesh fence = Box({2.4f, 0.12f, 0.06f}, 0.03f).Paint(kCream).At(0, 0.55f, 0) +
                 Box({2.4f, 0.12f, 0.06f}, 0.03f).Paint(kCream).At(0, 0.25f, 0);
    // The posts stand at -1, -0.5, 0, 0.5 and 1, slightly in front of the rails, which run on for
    // 0.2 past the outer ones.
    for (int i = 0; i < 5; ++i) fence += Box({0.14f, 0.8f, 0.1f}, 0.04f).Paint(kWhite).At(-1 + 0.5f * i, 0.4f, -0.05f);
    return fence;
}

Mesh House() {
    // The roof is 2.6 wide over walls of 2.2, which gives eaves of 0.2 on each side.
    const Mesh roof = Extrude({{-1.3f, 0}, {1.3f, 0}, {0, 0.9f}}, 1.6f, 0.06f).At(0, 1.4f, 0.8f).Paint(kCoral);
    return Box({2.2f, 1.4f, 1.5f}, 0.08f).Paint(kCream).At(0, 0.7f, 0) + roof +
           Box({0.45f, 0.8f, 0.05f}, 0.03f).Paint(0x5FA8E0).At(-0.4f, 0.4f, -0.76f) +
           Box({0.5f, 0.45f, 0.05f}, 0.03f).Paint(0xB4E2FF).At(0.5f, 0.85f, -0.76f);
}

Mesh Barn() {
    // Five corners give the barn its double-sloped roof: steep up to 0.6, then flatter to the
    // ridge at 1.
    const Mesh roof = Extrude({{-1.6f, 0}, {1.6f, 0}, {1.1f, 0.6f}, {0, 1}, {-1.1f, 0.6f}}, 1.8f, 0.06f)
                          .At(0, 1.6f, 0.9f)
                          .Paint(0x9A4A3A);
    return Box({2.8f, 1.6f, 1.7f}, 0.08f).Paint(0xD9573F).At(0, 0.8f, 0) + roof +
           Box({0.9f, 1, 0.05f}, 0.03f).Paint(kCream).At(0, 0.5f, -0.86f);
}

// The road itself.

Picture Asphalt() {
    Picture road(64, 256);
    // Every shape here spans the strip's full width of 0.5, so nothing changes along x and copies
    // can stand side by side without a seam.
    road.Fill(Slab({0.5f, 2}), Color(0x8A8C96), 0x767882);
    road.Fill(Slab({0.5f, 0.06f}).At(0, 0.9f), kWhite);
    road.Fill(Slab({0.5f, 0.06f}).At(0, -0.9f), kWhite);
    return road;
}

Picture Kerb() {
    Picture kerb(256, 32);
    // An even count starts on coral and ends on white, so the colours still alternate where one
    // copy meets the next.
    for (int i = 0; i < 8; ++i)
        kerb.Fill(Slab({1, 2}).At(-7 + 2 * static_cast<float>(i), 0), i % 2 ? Color(kWhite) : Color(kCoral));
    return kerb;
}

Picture Dashes() {
    Picture dashes(1024, 16);
    // The picture is 64 times as wide as high, so x runs from -64 to 64. Dashes of 5 every 8 leave
    // gaps of 3, and a gap of 1.5 at each end, so that copies laid end to end keep the rhythm.
    for (int i = 0; i < 16; ++i) dashes.Fill(Slab({5, 1.2f}, 0.5f).At(-60 + 8 * static_cast<float>(i), 0), kWhite);
    return dashes;
}

Picture Cloud() {
    Picture cloud(256, 128);
    // The slab along the foot fills the hollows between the discs and gives the cloud a level
    // base.
    cloud.Fill(Disc(0.55f).At(-0.7f, -0.2f) + Disc(0.75f).At(0, 0.05f) + Disc(0.5f).At(0.75f, -0.2f) +
                   Slab({1.9f, 0.5f}, 0.25f).At(0, -0.5f),
               Color(kWhite), 0xE4F2FF);
    return cloud;
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), kSky.Lighter(0.3f), kSky);
    tile.Fill(Polygon({{-1, -0.3f}, {1, 0.2f}, {1, -0.5f}, {-1, -1}}), Color(0x8A8C96));
    tile.Fill(Polygon({{-1, -0.63f}, {1, -0.13f}, {1, -0.17f}, {-1, -0.67f}}), kWhite);
    // The photo shows the car without wheels, so the two discs that follow are painted over it and
    // have to be moved along with it.
    tile.Stamp(Photo(CarBody(kPlayerCars[0], false), kSide), {0.0f, 0.05f}, 1.2f);
    tile.Fill(Disc(0.17f).At(-0.38f, -0.32f), Color(0x4A4A55));
    return tile.Fill(Disc(0.17f).At(0.38f, -0.32f), Color(0x4A4A55));
}

// Sounds and tunes.

Audio Whoosh() { return Hiss({.hz = {500, 2200, 800}, .seconds = 0.22f, .attack = 0.05f, .decay = 2}).Quieter(0.5f); }

Audio Boing() { return Tone({.wave = Wave::Triangle, .hz = {180, 520, 380}, .seconds = 0.35f, .vibrato = 0.08f}); }

Audio Bump() {
    // A falling thud and a burst of noise start together; two quiet chimes come 0.05 seconds later
    // and keep the crash playful.
    return Tone({.hz = {140, 50}, .seconds = 0.3f, .decay = 6}) +
           Hiss({.hz = {1800, 400}, .seconds = 0.25f, .decay = 7}).Gain(0.5f) +
           Chimes("C6 G5", 0.05f, 0.2f).Quieter(0.3f).At(0.05f);
}

Audio Honk() {
    // Two notes a major third apart sound as one horn, then the lower one alone gives a longer
    // second toot. The low pass takes the harsh edge off the square waves.
    return (Tone({.wave = Wave::Square, .hz = 330, .seconds = 0.14f, .decay = 0}) +
            Tone({.wave = Wave::Square, .hz = 415, .seconds = 0.14f, .decay = 0}))
        .LowPass(1800)
        .Then(Tone({.wave = Wave::Square, .hz = 330, .seconds = 0.22f, .decay = 1}).LowPass(1800), 0.06f)
        .Quieter(0.45f);
}

Audio Zoom() {
    // The tone and the rush of air both rise and both last half a second, so that they end as one
    // sound.
    return Tone({.wave = Wave::Saw, .hz = {200, 900}, .seconds = 0.5f, .attack = 0.02f, .decay = 1.5f}).LowPass(2500) +
           Hiss({.hz = {800, 3000}, .seconds = 0.5f, .decay = 2}).Gain(0.4f);
}

} // namespace

const Recipes kSnackRun([](Book& book) {
    book.AddPicture("snack_run/tile", Tile);
    // Each recipe captures its own copy of the car, so it does not depend on the loop variable
    // once the loop is over.
    for (const CarLook& car : kPlayerCars) {
        book.AddPicture(std::string("snack_run/cars/") + car.name, [car] { return Photo(CarBody(car, false), kSide); });
        book.AddPicture(std::string("snack_run/cars/") + car.name + "_crashed",
                        [car] { return Photo(CarBody(car, true), kSide); });
    }
    // The same builder and view as the player's cars, but filed in a folder of their own.
    for (const CarLook& car : kTraffic) {
        book.AddPicture(std::string("snack_run/traffic/") + car.name,
                        [car] { return Photo(CarBody(car, false), kSide); });
        book.AddPicture(std::string("snack_run/traffic/") + car.name + "_crashed",
                        [car] { return Photo(CarBody(car, true), kSide); });
    }
    book.AddPicture("snack_run/wheel", Wheel);
    book.AddPicture("snack_run/traps/cone", [] { return Photo(TrafficCone(), {.yaw = -12, .pitch = 18}); });
    // Seen from as low as the other traps, the flat puddle would shrink to a sliver, hence the
    // steep pitch of 40.
    book.AddPicture("snack_run/traps/puddle", [] { return Photo(Puddle(), {.yaw = 0, .pitch = 40}); });
    book.AddPicture("snack_run/traps/crate", [] { return Photo(Crate(), {.yaw = -25, .pitch = 18}); });
    book.AddPicture("snack_run/coin", Coin);
    book.AddPicture("snack_run/boost", Boost);
    // The number is both the end of the name and the kind that Gust draws, so the range here has
    // to match what Gust expects.
    for (int i = 0; i < 3; ++i) book.AddPicture("snack_run/gust" + std::to_string(i), [i] { return Gust(i); });
    book.AddPicture("snack_run/smoke", Smoke);
    for (int stars = 1; stars <= 3; ++stars)
        book.AddPicture("snack_run/badges/rosette" + std::to_string(stars), [stars] { return Rosette(stars); });
    book.AddPicture("snack_run/badges/locked",
                    [] { return Photo(Padlock(), {.width = 160, .height = 160, .yaw = 20}); });
    // The list is a temporary that ends with the loop, so the maker must be captured by value; a
    // reference to it would be left dangling.
    for (const auto& [name, make] : BadgeToys())
        book.AddPicture("snack_run/badges/" + name, [make] { return Photo(make(), {.yaw = -25, .pitch = 15}); });
    // These makers take no arguments and capture nothing, so plain function pointers will do. The
    // badges need std::function for lambdas held beside functions.
    const std::pair<const char*, Mesh (*)()> props[] = {{"tree", Tree},       {"pine", Pine}, {"bush", Bush},
                                                        {"flowers", Flowers}, {"lamp", Lamp}, {"fence", Fence},
                                                        {"house", House},     {"barn", Barn}};
    // One view for the whole roadside, so that the props look as if they stand along the same
    // road.
    for (const auto& [name, make] : props)
        book.AddPicture(std::string("snack_run/props/") + name,
                        [make] { return Photo(make(), {.yaw = -20, .pitch = 12}); });
    book.AddPicture("snack_run/asphalt", Asphalt);
    book.AddPicture("snack_run/kerb", Kerb);
    book.AddPicture("snack_run/dashes", Dashes);
    book.AddPicture("snack_run/cloud", Cloud);

    book.AddSound("snack_run/click", [] {
        return Tone({.hz = {900, 1300}, .seconds = 0.06f, .decay = 8}).Quieter(0.5f);
    });
    book.AddSound("snack_run/lane", Whoosh);
    book.AddSound("snack_run/jump", Boing);
    book.AddSound("snack_run/crash", Bump);
    book.AddSound("snack_run/honk", Honk);
    book.AddSound("snack_run/boost", Zoom);
    book.AddSound("snack_run/coin", [] { return Chimes("E6 B6", 0.06f, 0.3f); });
    book.AddSound("snack_run/reward", [] { return Chimes("C5 E5 G5 C6 E6", 0.07f, 0.6f); });
    // The chime is laid over the lane change's whoosh, turned down a second time so that it stays
    // in the background.
    book.AddSound("snack_run/unlocked", [] { return Chimes("G5 C6 E6 G6 C7", 0.05f, 0.7f) + Whoosh().Quieter(0.4f); });
    book.AddSound("snack_run/completed", [] { return Chimes("C6 G5 C6 E6 G6", 0.09f, 0.8f); });

    // Bars are split by | and hold four steps each. Both lines have four bars, so melody and bass
    // stay together; a bar added to one must be added to the other.
    book.AddTune("snack_run/menu",
                 {.beatsPerMinute = 96,
                  .lines = {{Instrument::Marimba, "C5 E5 G5 E5 | F5 A5 G5 E5 | D5 F5 E5 C5 | D5 - G4 - |"},
                            {Instrument::Pizzicato, "C3 . G3 . | F3 . C3 . | G3 . C3 . | G3 . G2 . |", 0.6f}}});
    // The slowest of the four tunes, at 70 beats a minute, and a single music box with no bass
    // under it.
    book.AddTune(
        "snack_run/pause",
        {.beatsPerMinute = 70, .lines = {{Instrument::MusicBox, "E5 - G5 - | C6 - B5 - | A5 - G5 - | E5 - - - |"}}});
    // The fastest tune, at 132. The bass plays nearly every step, which gives the drive its push.
    book.AddTune("snack_run/drive",
                 {.beatsPerMinute = 132,
                  .lines = {{Instrument::Xylophone, "G5 G5 E5 C5 | D5 E5 G5 - | A5 G5 E5 D5 | C5 D5 E5 - |"},
                            {Instrument::Bass, "C3 C3 G2 G2 | F2 F2 G2 G2 | A2 A2 E2 E2 | F2 G2 C3 - |", 0.7f},
                            {Instrument::Drums, "C2 F#2 D2 F#2 | C2 F#2 D2 F#2 |", 0.5f}}});
    book.AddTune("snack_run/cruise",
                 {.beatsPerMinute = 120,
                  .lines = {{Instrument::SteelDrum, "E5 G5 A5 G5 | E5 D5 C5 - | D5 E5 G5 E5 | D5 - - - |"},
                            {Instrument::Pizzicato, "C3 G3 C3 G3 | A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3 |", 0.6f},
                            {Instrument::Drums, "C2 . D2 . | C2 C2 D2 . |", 0.45f}}});
});

} // namespace chirpo::art
