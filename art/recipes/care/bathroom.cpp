// The bathroom: the tub that the pet stands in, the things that wash it, and their sounds.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

// Builds the bathroom's meshes, models, pictures and sounds in code. Small mesh functions make
// single objects about an origin of their own, and Bathroom() moves them into place and joins them
// into the parts of one room. The tools, the duck and the dishes are models apart from the room,
// so they can be placed and moved on their own. The constant at the end hands the book a maker for
// each entry, not a finished asset. Heaps of suds and bubble sounds draw on seeded random numbers,
// so a seed stands for one arrangement.
constexpr Color kBrass = 0xFFCE55, kWater = 0x7FDDF7, kChina = 0xFFFDF8;
/// The share of its triangles that the room keeps in what the poodle's mirror shows of it.
constexpr float kLighterShare = 0.35f;

// Five balls strewn through a flat ellipsoid, 0.16 by 0.04 by 0.08 in half-widths. The radius is
// drawn before the position, since C++17 evaluates the object of a member call before its
// arguments; swapping the draws would change every heap.
Mesh Suds(int seed) {
    Rng random(seed);
    Mesh suds;
    for (int i = 0; i < 5; ++i)
        suds += Ball(random.Range(0.05f, 0.1f), 10).At(random.InsideSphere() * Vec3(0.16f, 0.04f, 0.08f));
    return suds;
}

// Wall, rim and water are made round and squeezed by the same oval, so they keep fitting one
// another. The profile stops inside at y = 0.3, below the water, and has no inner floor. The water
// has to hide that: at y = 0.39 the unrounded wall runs from about 0.72 to 0.78, and the disc's
// radius of 0.75 ends within it.
Mesh Tub() {
    const Vec3 oval(1, 1, 0.66f);
    const Outline side{{0, 0.1f}, {0.68f, 0.1f}, {0.8f, 0.46f}, {0.74f, 0.46f}, {0.7f, 0.3f}};
    Mesh tub = (Lathe(Rounded(side, 0.16f, false), 32).Paint(kPink).Scale(oval) +
                Torus(0.79f, 0.055f, 32).Paint(kChina).Scale(oval).At(0, 0.46f, 0) +
                Cylinder(0.75f, 0.02f, 0, 32).Paint(kWater).Scale(oval).At(0, 0.39f, 0))
                   .Glossy();
    // Two feet on one side, which Mirrored doubles to four. They end at y = 0.05 with a radius of
    // 0.05, so they just touch the floor.
    for (const float z : {-0.27f, 0.27f})
        tub += Sweep({{0.47f, 0.16f, z}, {0.55f, 0.05f, z * 1.15f}}, 0.075f, 0.05f).Paint(kBrass).Glossy().Mirrored();
    int seed = 0;
    // Each heap takes the next seed, 1 to 6, so that no two are copies. They lie at y = 0.44, a
    // little over the water's top at 0.41.
    for (const Vec2& at : {Vec2(-0.56f, -0.1f), Vec2(-0.25f, -0.35f), Vec2(0.1f, -0.38f), Vec2(0.58f, 0.1f),
                           Vec2(-0.5f, 0.2f), Vec2(0.35f, 0.33f)})
        tub += Suds(++seed).At(at.x, 0.44f, at.y);
    return tub;
}

// The height is that of the seat's top. The legs start 0.01 above the seat's underside, so no gap
// shows where they join.
Mesh Stool(Color color, float height) {
    return Cylinder(0.25f, 0.07f, 0.03f).Paint(color).At(0, height - 0.07f, 0) +
           Rod({0.13f, height - 0.06f, 0}, {0.19f, 0.03f, 0}, 0.035f).Paint(kWood).Around(3).Turn(0, 30, 0);
}

// Unlike the tub's, this profile returns to the axis, at y = 0.88, and so closes the bowl. The tap
// bends from the back, at +z, towards the front.
Mesh Basin() {
    const Outline bowl{{0, 0},         {0.2f, 0},      {0.11f, 0.15f}, {0.11f, 0.72f}, {0.38f, 0.84f},
                       {0.42f, 1.04f}, {0.35f, 1.04f}, {0.25f, 0.9f},  {0, 0.88f}};
    return (Lathe(Rounded(bowl, 0.04f, false)).Paint(kChina).Scale({1, 1, 0.8f}) +
            Sweep(Curve({{0, 1, 0.28f}, {0, 1.24f, 0.24f}, {0, 1.22f, 0.06f}}), 0.035f, 0.035f).Paint(kBrass) +
            Ball(0.05f, 8).Paint(kCoral).At(-0.16f, 1.1f, 0.26f) + Ball(0.05f, 8).Paint(kSky).At(0.16f, 1.1f, 0.26f))
        .Glossy();
}

// Stands on the wall's plane and faces -z. The pane is at -0.02 and the streaks of shine at
// -0.025; at one depth the two would flicker through each other. Glass and streaks are unlit, so
// the room's light does not shade them, while the frame stays glossy.
Mesh Mirror() {
    return Torus(0.36f, 0.045f, 28).Paint(kBrass).Glossy().Turn(90, 0, 0).At(0, 0, -0.03f) +
           (Flat(CircleOutline(0.36f, 28)).Gradient(0xBFEAFF, 0xF0FBFF).At(0, 0, -0.02f) +
            (Flat(BoxOutline({0.07f, 0.44f})) + Flat(BoxOutline({0.03f, 0.3f})).At(-0.1f, 0, 0))
                .Turn(0, 0, -35)
                .At(-0.05f, 0.04f, -0.025f))
               .Unlit();
}

Mesh Towel(Color color) {
    return Box({0.34f, 0.62f, 0.08f}, 0.035f).Paint(color).At(0, -0.27f, -0.08f) +
           Box({0.345f, 0.035f, 0.085f}, 0.01f, 0).At(0, -0.44f, -0.08f).Row(2, {0, 0.07f, 0});
}

Mesh Bottle(Color color, float height) {
    // The label is added after Glossy() and so stays matt. It lies 0.003 in front of the glass,
    // whose radius is 0.075.
    return (Cylinder(0.075f, height, 0.035f, 12).Paint(color) + Cylinder(0.035f, 0.07f, 0.01f, 8).At(0, height, 0))
               .Glossy() +
           Flat(HeartOutline(0.04f)).At(0, height / 2, -0.078f);
}

// Its middle lies on the wall's plane, so the back half of the body sinks into the wall. The tail
// is flat and needs its 0.01 towards the room to be seen.
Mesh WallFish(Color color) {
    return (Ball({0.15f, 0.1f, 0.025f}, 12) + Flat({{0.1f, 0}, {0.25f, -0.1f}, {0.25f, 0.1f}}).At(0, 0, -0.01f))
               .Paint(color) +
           Ball(0.018f, 6).Paint(kInk).At(-0.08f, 0.02f, -0.02f);
}

/// A rose over the tub, on a pipe that rises behind it.
Mesh RainShower() {
    // The pipe climbs at z = 0.62, behind the rim, which reaches 0.845 * 0.66 = 0.56. It ends at y
    // = 2.42, just inside the top of the rose at 2.43.
    const std::vector<Vec3> pipe{{0.5f, 0.1f, 0.62f},  {0.5f, 1.2f, 0.62f}, {0.5f, 2.2f, 0.62f},
                                 {0.42f, 2.55f, 0.5f}, {0.1f, 2.6f, 0.1f},  {0, 2.42f, 0}};
    return (Sweep(Curve(pipe), 0.03f, 0.03f) + Cone(0.25f, 0.13f, 0.04f, 20).At(0, 2.3f, 0)).Paint(kBrass).Glossy() +
           Torus(0.245f, 0.025f).Paint(kChina).Glossy().At(0, 2.3f, 0);
}

/// In three parts, so that the mirror by the basin can leave out the wall behind it and show the rest lighter.
Model Bathroom() {
    // Wall and floor are built from this one definition, so that their styles agree although they
    // go into separate parts.
    const RoomDef shell{.pattern = Wallpaper::Dots,
                        .paper = 0xBDEBFA,
                        .print = 0xE6F9FF,
                        .wainscot = Wainscot::Tiles,
                        .wainscotColor = 0x6FCFE0,
                        .wainscotHeight = 1.45f,
                        .flooring = Flooring::Tiles,
                        .floor = 0xFFFBEF,
                        .otherFloor = 0xCDBBFA};
    // The basin's rim reaches back 0.42 * 0.8 = 0.336, so 0.36 keeps it just clear of the wall.
    Mesh wall = RoomWall(shell) + Basin().At(-1.2f, 0, kWallZ - 0.36f) + Mirror().At(-1.15f, 1.98f, kWallZ);
    wall += (Shelf(0.8f, kChina) + Bottle(kCoral, 0.28f).At(-0.24f, 0, -0.15f) + Bottle(kGrape, 0.2f).At(0, 0, -0.15f) +
             Bottle(kGrass, 0.25f).At(0.24f, 0, -0.15f))
                .At(1.3f, 2.45f, kWallZ);
    // Rail and towels are laid out about the rail's middle and then moved as one. Each towel is
    // 0.34 wide, so at -0.2 and 0.2 they leave a gap of 0.06.
    wall += (Rod({-0.45f, 0, -0.08f}, {0.45f, 0, -0.08f}, 0.022f).Paint(kBrass) + Towel(kCoral).At(-0.2f, 0, 0) +
             Towel(kSun).At(0.2f, 0, 0))
                .At(1.35f, 2.2f, kWallZ);
    wall += WallFish(kCoral).At(-0.3f, 3.4f, kWallZ) + WallFish(kSun).Scale(0.8f).At(0.35f, 3.6f, kWallZ) +
            WallFish(kGrape).Scale(0.7f).At(0.75f, 3.35f, kWallZ);
    Mesh floor = RoomFloor(shell) + Rug({0.62f, 0.3f}, {kSun, kCream, kSun}).At(0, 0, -0.98f) +
                 Stool(kSky, 0.34f).At(-0.66f, 0, -0.9f) + Stool(kGrass, 0.34f).At(0.66f, 0, -0.9f) +
                 PotPlant(kSun, 4).At(1.45f, 0, 1.8f);
    // The stand that the hand shower hangs on.
    floor += (Cylinder(0.13f, 0.04f, 0.015f) + Rod({0, 0, 0}, {0, 1.3f, 0}, 0.022f) +
              Torus(0.055f, 0.018f, 12, 6).At(-0.02f, 1.3f, -0.03f))
                 .Paint(kBrass)
                 .Glossy()
                 .At(0.93f, 0, -0.52f);
    Model room;
    // This part sets no lighter share, unlike the two below. Whatever the mirror should show has
    // to go into one of those.
    room.Add("Wall", wall);
    room.Add("Floor", floor).lighter = kLighterShare;
    room.Add("Tub", Tub() + RainShower()).lighter = kLighterShare;
    return room;
}

Model Duck() {
    Sculpt body(0xFFD92E, 0.03f);
    body.Ball({0, 0.05f, 0}, {0.11f, 0.075f, 0.085f});
    body.Limb({0.06f, 0.06f, 0}, {0.13f, 0.13f, 0}, 0.04f, 0.012f);
    body.Ball({-0.05f, 0.16f, 0}, 0.065f);
    // The duck faces -x, so its eyes lie side by side along z. Row sets them 0.104 apart; Mirrored
    // works across x and would put the second on the tail's side.
    Model duck =
        (body.Build({.triangles = 500}) + Ball({0.04f, 0.016f, 0.035f}, 8).Paint(0xFF7A2A).At(-0.12f, 0.15f, 0) +
         Ball(0.012f, 6).Paint(kBlack).At(-0.08f, 0.18f, 0).Row(2, {0, 0, 0.104f}))
            .Glossy();
    // The phase makes one full turn in the 2.4 seconds of the loop, so the end meets the start;
    // change both numbers together. Sway and bob are a quarter turn apart: at 0 s the duck is
    // upright and highest, at 0.6 s it is tipped by 7 degrees and at middle height.
    duck.AddLoop("idle", 2.4f).Layer([](float t) {
        const float phase = 2 * kPi * t / 2.4f;
        return Pose{{"Mesh", {.turn = {0, 0, 7 * std::sin(phase)}, .move = {0, 0.012f * std::cos(phase), 0}}}};
    });
    return duck;
}

// The three tools are modelled about the point that does the work, which is where the finger holds them.

Model Soap() {
    const Mesh bar = Box({0.34f, 0.21f, 0.13f}, 0.06f, 2).Paint(0xFF7FB5) +
                     Extrude(HeartOutline(0.06f), 0.02f, 0.005f).Paint(0xFFD6E8).At(0, 0, -0.063f);
    return (bar.Turn(20, 0, 8) + Suds(9).Scale(0.6f).At(0.06f, 0.13f, 0.03f)).Glossy();
}

Model HandShower() {
    const Mesh rose = Cone(0.16f, 0.11f, 0.06f).Paint(kCoral) + Torus(0.15f, 0.028f).Paint(kChina) +
                      Cylinder(0.14f, 0.01f, 0).Paint(kChina).At(0, -0.015f, 0) +
                      (Ball(0.016f, 5) + Ball(0.016f, 5).At(0.085f, 0, 0).Around(7)).Paint(0x2E9BE8).At(0, -0.016f, 0);
    // The turn tilts the rose alone. The handle is given in the finished tool's own coordinates,
    // so another tilt may call for another first point on its curve.
    return (rose.Turn(48, 0, -20) +
            Sweep(Curve({{0.02f, 0.05f, 0.07f}, {0.14f, 0.04f, 0.08f}, {0.19f, -0.12f, 0.07f}, {0.19f, -0.38f, 0.07f}}),
                  0.045f, 0.036f)
                .Paint(kCoral) +
            Torus(0.04f, 0.012f, 10, 6).At(0.19f, -0.25f, 0.07f).Row(3, {0, 0.05f, 0}))
        .Glossy();
}

/// Upright, with its bristles towards -x.
Model ToothBrush() {
    // The bristles reach from x = 0.018, just inside the head, to -0.042, and the paste lies over
    // their tips. Four tufts of 0.028 at steps of 0.032 leave slits of 0.004.
    return (Sweep({{0.03f, -0.38f, 0}, {0.035f, -0.2f, 0}, {0.03f, -0.05f, 0}}, 0.034f, 0.018f) +
            Box({0.035f, 0.15f, 0.06f}, 0.016f).At(0.03f, 0, 0))
               .Paint(0xFF6B5E)
               .Glossy() +
           Box({0.06f, 0.028f, 0.05f}, 0.008f, 0).At(-0.012f, 0, 0).Row(4, {0, 0.032f, 0}) +
           Sweep(Curve({{-0.055f, -0.045f, 0}, {-0.065f, 0, 0}, {-0.055f, 0.04f, 0}, {-0.08f, 0.065f, 0}}), 0.024f,
                 0.012f)
               .Paint(0x5FE8C8)
               .Glossy();
}

Model Beaker() {
    // The outline climbs the outside, crosses the rim and comes down to an inner floor at y =
    // 0.03, so the beaker is hollow. At y = 0.11 its radius is about 0.1025, so the star at z =
    // -0.102 is half sunk in it.
    return Lathe({{0, 0}, {0.09f, 0}, {0.115f, 0.22f}, {0.1f, 0.22f}, {0.08f, 0.03f}, {0, 0.03f}}, 16)
               .Paint(kGrape)
               .Glossy() +
           Extrude(StarOutline(0.055f), 0.02f, 0.004f).Paint(kSun).At(0, 0.11f, -0.102f);
}

/// Laid across the tub, for the beaker to stand on. Its top is at y = 0.
Model Tray() {
    return Box({1.5f, 0.035f, 0.07f}, 0.012f).Paint(kWood.Lighter(0.25f)).At(0, -0.018f, 0).Row(3, {0, 0, 0.08f}) +
           (Cone(0.045f, 0.2f, 0.03f, 12).Scale({1, 1, 0.8f}).Paint(0x5FE8C8) + Cylinder(0.022f, 0.04f).At(0, 0.2f, 0))
               .Glossy()
               .At(-0.5f, 0, 0);
}

/// A row of milk teeth that hangs from y = 0.
Model Teeth() {
    Mesh teeth;
    // Places count in teeth from the middle, so 0.5 and 1.5 mirror into a row of four. At steps of
    // 0.033, teeth 0.031 wide leave gaps of 0.002. The outer ones are shorter, 0.0315 against
    // 0.0385, and their centres are raised to keep the tops level near y = 0.
    for (const float place : {0.5f, 1.5f})
        teeth += Box({0.031f, 0.042f - 0.007f * place, 0.014f}, 0.007f, 2)
                     .At(0.033f * place, 0.003f * place - 0.02f, -0.005f * place * place)
                     .Mirrored();
    return teeth.Paint(kChina).Unlit();
}

/// With a lighter version of each part, for the mirror.
Model Lightened(Model model) {
    for (Model::Part& part : model.Parts) part.lighter = kLighterShare;
    return model;
}

Picture Foam() {
    Picture foam(96, 96);
    // x and y place a puff and z is its radius. The farthest edge is 0.48 + 0.42 = 0.9, which
    // leaves a margin in a picture that reaches to 1. The biggest puff comes last and covers the
    // seams in the middle.
    for (const Vec3& puff : {Vec3(-0.38f, 0.2f, 0.44f), Vec3(0.2f, 0.42f, 0.42f), Vec3(0.48f, -0.12f, 0.42f),
                             Vec3(-0.3f, -0.42f, 0.4f), Vec3(0.06f, -0.1f, 0.5f)})
        foam.Fill(Disc(puff.z).At(puff.x, puff.y), kWhite, 0xE0F2FF);
    return foam;
}

// Painted from back to front: a thin film that lets the scene through, the rim, then a glint.
Picture Bubble() {
    return Picture(96, 96)
        .Fill(Disc(0.9f), kWhite.WithAlpha(0.22f))
        .Fill(Disc(0.88f).Outlined(0.09f), kWhite, 0xE2CCFF)
        .Fill(Arc(0.6f, 105, 160, 0.16f), kWhite);
}

/// Little bubbles that burst.
Audio Blips(int count, float seconds, int seed) {
    Rng random(seed);
    Audio blips;
    // Blips start at even steps plus up to 0.02 s, so that they don't tick like a clock. Of 7 in
    // 0.6 s, the last starts by 0.534 and ends by 0.594, still inside the time given. A count of 0
    // gives silence.
    for (int i = 0; i < count; ++i) {
        const float hz = random.Range(450, 1100);
        blips += Tone({.hz = {hz, hz * 1.8f}, .seconds = 0.06f}).At(seconds * i / count + random.Range(0, 0.02f));
    }
    return blips;
}

Audio Spray(float seconds, float attack, float decay) {
    // The 0.08 taken off is a blip's 0.06 s plus its longest delay, so the bubbles end before the
    // hiss does. A spray of 0.42 s gets 4 blips, one of 2 s gets 18.
    return Hiss({.hz = 3600, .seconds = seconds, .attack = attack, .decay = decay, .sharpness = 0.7f}).LowPass(6500) +
           Blips(RoundToInt(seconds * 9), seconds - 0.08f, 3).Gain(0.1f);
}

const Recipes kBathroom([](Book& book) {
    book.AddModel("bathroom/room", Bathroom);
    book.AddModel("bathroom/duck", [] { return Lightened(Duck()); });
    // The cards take the same duck and toothbrush without the lighter parts, which serve the
    // bathroom's mirror.
    book.AddModel("cards/home/rubber_duck", Duck);
    book.AddModel("cards/home/toothbrush", ToothBrush);
    book.AddModel("bathroom/soap", Soap);
    book.AddModel("bathroom/hand_shower", [] { return Lightened(HandShower()); });
    book.AddModel("bathroom/tooth_brush", [] { return Lightened(ToothBrush()); });
    book.AddModel("bathroom/beaker", [] { return Lightened(Beaker()); });
    book.AddModel("bathroom/tray", Tray);
    book.AddModel("bathroom/teeth", Teeth);
    book.AddPicture("bathroom/foam", Foam);
    book.AddPicture("bathroom/bubble", Bubble);
    book.AddSound("bathroom/lather", [] {
        const Audio rub = Hiss({.hz = {700, 1500, 800}, .seconds = 0.6f, .attack = 0.15f, .decay = 2});
        return (rub.Gain(0.4f) + Blips(7, 0.6f, 1)).Quieter(0.7f);
    });
    book.AddSound("bathroom/spray", [] { return Spray(0.42f, 0.12f, 1.5f).Quieter(0.45f); });
    // With no attack or decay the hiss stays level; a fade like that of the short spray would be
    // heard on every round of the loop.
    book.AddSound("bathroom/rain", [] { return Spray(2, 0, 0).Looped(0.2f).Quieter(0.45f); });
    // Two strokes of 0.1 s, there and back: the pitch rises in the first and falls in the second.
    book.AddSound("bathroom/scrub", [] {
        return Hiss({.hz = {2200, 4200}, .seconds = 0.1f, .attack = 0.03f, .decay = 1, .sharpness = 2})
            .Then(Hiss({.hz = {3600, 1800}, .seconds = 0.1f, .attack = 0.03f, .decay = 1, .sharpness = 2}))
            .Quieter(0.6f);
    });
});

} // namespace
} // namespace chirpo::art
