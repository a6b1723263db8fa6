// The 2048 puzzle: its tiles, the tray that they slide in, the beach around it and its sounds.

#include "art/recipes/minigames/digits.h"

namespace chirpo::art {
namespace {

/// For 2, 4, 8 and so on to 131072, the largest that the board can hold.
constexpr Color kTileColors[] = {0x5FC9F5, 0x7CC84B, 0xFFBB2E, 0xFF9040, 0xFF6B5E, 0xFF86BC,
                                 0xB080FF, 0x5E8BF5, 0x22BFA8, 0xE0489A, 0xF2A500, 0x7A52D9,
                                 0x2A9D54, 0xD93A3A, 0x2465C4, 0x8A4B2A, 0x353063};
// Used both for the block's size and to map its picture, so the two stay in step.
constexpr float kBlockSide = 1.17f;

// Looks the point up in the unscaled figure, then multiplies the distance back into the new units.
// With a factor of 0.5, the point (1, 0) is looked up at (2, 0), and a distance of 0.6 there
// becomes 0.3. Without the second step, Grown would thicken long and short numbers by different
// amounts. The factor must be above zero. The lambda holds its own copy of the figure, so a
// temporary may be passed.
Figure Scaled(const Figure& figure, float factor) {
    return {[=](Vec2 p) { return figure.distance(p / factor) * factor; }};
}

/// Every third doubling adds a star.
Picture Look(int doublings, const Figure& shape = Disc(2)) {
    // Indexes kTileColors unchecked, so doublings must be 0 to 16. For example, 10 gives 2 << 10 =
    // 2048 and 10 / 3 = 3 stars. The default shape, a disc of radius 2, reaches past the picture's
    // corners, so the colour fills the whole square.
    const int value = 2 << doublings, stars = std::min(doublings / 3, 5);
    const Color color = kTileColors[doublings];
    const float digits = static_cast<float>(std::to_string(value).size());
    // Short numbers are held at 0.9, while longer ones shrink so that their digits fit a width of
    // 1.56.
    const Figure number = Scaled(NumberFigure(value), std::min(0.9f, 1.56f / (digits * kDigitPitch)));
    Picture look(160, 160);
    look.Fill(shape, color.Lighter(0.22f), color);
    // The dark, slightly fatter copy goes down first, so that it shows as an edge round the white
    // digits.
    look.Fill(number.Grown(0.045f).At(0, -0.03f), color.Darker(0.42f)).Fill(number, kWhite);
    // Centres the row on x = 0: two stars land at -0.13 and 0.13, three at -0.26, 0 and 0.26. The
    // division must be by a float, since 1 / 2 in integers would push a pair off centre.
    for (int i = 0; i < stars; ++i)
        look.Fill(Polygon(StarOutline(0.09f)).Grown(0.015f).At(0.26f * (i - (stars - 1) / 2.f), 0.7f), 0xFFF6B0);
    return look;
}

/// A look with round corners, for the screen.
Picture Badge(int doublings) {
    const Figure shape = Slab({1.86f, 1.86f}, 0.34f);
    // The border is filled last and follows the same shape as the background, so it covers the
    // background's edge.
    return Look(doublings, shape).Fill(shape.Outlined(0.12f), kWhite);
}

/// Its look is mapped upside down, since the game stands every tile on its head.
Model Block() {
    // Every vertex takes its place in the picture from x and y alone, so the sides draw out the
    // colours at the picture's edge. That suits Look, which fills its square right to the border.
    return Box({kBlockSide, kBlockSide, 0.4f}, 0.15f, 2).At(0, 0, -0.05f).Glossy(0.4f).Edit([](Vertex& v) {
        v.uv = Vec2(-v.position.x, v.position.y) / kBlockSide + 0.5f;
    });
}

Model Cell() { return Flat(Rounded(BoxOutline(Vec2(1.16f)), 0.16f)).Paint(0xC48A52); }

Mesh Tray() {
    std::vector<Vec3> rim;
    for (Vec2 point : Rounded(BoxOutline(Vec2(5.56f)), 0.4f, true, 5)) rim.emplace_back(point, -0.14f);
    // Repeats the first point to close the loop; otherwise the rim would have a gap between its
    // last point and its first.
    rim.push_back(rim[0]);
    return Extrude(Rounded(BoxOutline(Vec2(5.6f)), 0.4f), 0.5f, 0.02f).Paint(0xE2AE70).At(0, 0, 0.17f) +
           Sweep(rim, 0.15f, 0.15f, 10).Paint(kCream);
}

Mesh Starfish(Color color) {
    // One arm and its spots are built pointing up, then both are repeated five times about the
    // same axis, 72 degrees apart, so the spots stay on their arms.
    return Sweep({{}, {0, 0.42f, 0.04f}}, 0.15f, 0.06f).Paint(color).Around(5, kForward) +
           Ball(0.03f, 5).Paint(kCream).Row(2, {0, 0.13f, 0.04f}).At(0, 0.22f, -0.1f).Around(5, kForward);
}

Mesh Shell(Color color) {
    Mesh shell;
    // The ribs all start at the origin and fan from -44 to 44 degrees. In C++, -1 % 2 is -1, which
    // still counts as true, so the lighter ribs match on both sides.
    for (int i = -2; i <= 2; ++i)
        shell +=
            Sweep({{}, {0, 0.34f, 0}}, 0.04f, 0.085f).Paint(i % 2 ? color.Lighter(0.4f) : color).Turn(0, 0, 22.f * i);
    return shell;
}

Mesh Sandcastle() {
    const Mesh tower = Cone(0.3f, 0.7f, 0.24f, 12) + Box(Vec3(0.12f), 0.02f, 0).At(0.19f, 0.74f, 0).Around(5);
    const Mesh flag =
        Rod({0, 1, 0}, {0, 1.5f, 0}, 0.02f, 5).Paint(kInk) + Flat({{0, 1.24f}, {0.4f, 1.37f}, {0, 1.5f}}).Paint(kCoral);
    // The sand colour is applied to the bracketed towers alone; painting the whole sum would wipe
    // out the flag's and the door's colours.
    return (tower.Scale(0.85f).Row(2, {0.96f, 0, 0}) + tower.Scale(1.3f)).Paint(0xFFD684) + flag +
           Ball({0.12f, 0.28f, 0.05f}, 10).Paint(0x9A6238).At(0, 0, -0.37f);
}

Model Beach() {
    // Maps u and v from 0 to 1 onto x from -5 to 5 and y from -7 to 9. The height noise varies
    // twice as fast along y as along x, which stretches the bumps sideways into ripples.
    const Mesh sand = Sheet(24, 40, [](float u, float v) {
                          const Vec2 at(10 * u - 5, 16 * v - 7);
                          return Vec3(at, 0.42f + 0.06f * Noise({at.x * 0.9f, at.y * 1.8f, 0}));
                      }).Paint([](Vec3 p) {
        // Blends to a darker, wet colour between y = 3.1 and 3.8, just short of the first water
        // edge that Sea draws around 3.85. Move the two together.
        return Lerp(Lerp(Color(0xFFE3A3), Color(0xFFF0C4), 0.5f + 0.5f * Noise(p * 1.3f)), 0xE6C283,
                    SmoothStep(3.1f, 3.8f, p.y));
    });
    // Turns pivot on the origin, so each piece is scaled and turned before At moves it; the other
    // way round, it would swing away from its spot. The ornaments' z values are below the sand's
    // 0.42 or so, which brings them in front of it.
    return sand + Tray().At(0.05f, 0.05f, 0) + Starfish(kCoral).Turn(0, 0, 15).At(0.2f, -4.05f, 0.28f) +
           Starfish(kGrape).Scale(0.7f).Turn(0, 0, -20).At(-2.45f, -3.2f, 0.3f) +
           Shell(kPink).Turn(0, 0, 30).At(-2.6f, 3.1f, 0.3f) + Shell(kSky).Turn(0, 0, -25).At(2.6f, 3.1f, 0.3f) +
           Shell(kPink).Turn(0, 0, -40).At(-1.5f, -4.9f, 0.3f) +
           Sandcastle().Scale(0.85f).Turn(-35, 0, 0).At(2, -3.95f, 0.15f);
}

Model Sea() {
    // A strip whose near edge waves about the shore line. Squaring v packs the rows towards the
    // shore: v = 0.5 is 1.25 out and v = 1 is 5 out.
    const auto water = [](float shore, float phase, float depth) {
        return Sheet(48, 3, [=](float u, float v) {
            const float x = 10 * u - 5;
            return Vec3(x, shore + 0.16f * std::sin(x * 2.3f + phase) + 5 * v * v, depth);
        });
    };
    // The sheets go in pairs, with the first of each starting a little nearer the beach so that a
    // thin band of it shows as foam. Each sheet's depth is 0.02 less than the one before, so later
    // sheets cover earlier ones without flickering.
    return (water(3.85f, 0, 0.33f) + water(4, 0.15f, 0.31f).Gradient(0x8CE8E6, 0x3CB4EE) +
            water(4.95f, 2, 0.29f).Paint(0xD5F7FB) + water(5.03f, 2.1f, 0.27f).Gradient(0x52CBEE, 0x2484E0))
        .Unlit();
}

Model SwimRing() {
    // Gives eight bands of 45 degrees, four of each colour. The 0.1 shifts the boundaries off the
    // multiples of 45 degrees, where the sine is zero and rounding would pick the colour. It reads
    // x and z, so the ring must be painted before it is turned upright.
    const auto stripes = [](Vec3 p) { return std::sin(4 * std::atan2(p.z, p.x) + 0.1f) > 0 ? kCoral : kWhite; };
    const Mesh ripple = Torus(0.62f, 0.025f, 28, 4).Paint(0xE4FBFF).Unlit().At(0, -0.06f, 0);
    Model ring;
    ring.Add("Ring", (Torus(0.36f, 0.16f, 48, 10).Paint(stripes).Glossy() + ripple).Turn(-90, 0, 0));
    // Both motions must end where they began: 30 degrees a second makes one full turn in 12
    // seconds, and the bob, with its period of 4 seconds, completes three cycles. Change the
    // length and the rates together.
    ring.AddLoop("idle", 12).Layer([](float t) {
        return Pose{{"Ring", {.turn = {0, 0, 30 * t}, .move = {0, 0.08f * std::sin(t * kPi / 2), 0}}}};
    });
    return ring;
}

Model Crab() {
    constexpr Color kShell = 0xFF6247;
    const Mesh eye = Rod({0.13f, 0.3f, -0.1f}, {0.15f, 0.5f, -0.1f}, 0.03f).Paint(kShell) +
                     Ball(0.095f, 12).At(0.15f, 0.55f, -0.1f) +
                     Ball(0.05f, 8).Paint(0x33221C).At(0.14f, 0.57f, -0.165f);
    // One leg, repeated three times along the body; Mirrored later makes the three into six.
    const Mesh legs = Sweep(Curve({{0.3f, 0.15f, 0}, {0.48f, 0.13f, 0}, {0.54f, -0.04f, 0}}), 0.04f, 0.02f, 5)
                          .Row(3, {-0.04f, 0, -0.13f});
    const Mesh claw =
        (Rod({0.3f, 0.25f, 0}, {0.52f, 0.42f, 0}, 0.04f) + Sweep({{0.55f, 0.48f, 0}, {0.5f, 0.68f, 0}}, 0.1f, 0.03f) +
         Sweep({{0.58f, 0.48f, 0}, {0.7f, 0.62f, 0}}, 0.08f, 0.03f))
            .Paint(kShell);
    const Mesh smile =
        Sweep(Curve({{-0.1f, 0.27f, -0.26f}, {0, 0.21f, -0.285f}, {0.1f, 0.27f, -0.26f}}), 0.015f, 0.015f, 5);
    Model crab;
    // Body and legs are painted together before the eyes and smile are added, so those keep their
    // own colours.
    crab.Add("Body", ((Ball({0.38f, 0.22f, 0.28f}).At(0, 0.2f, 0) + legs.Mirrored()).Paint(kShell) + eye.Mirrored() +
                      smile.Paint(kInk))
                         .Glossy());
    // The pivot is the inner end of the claw's arm, so the claw swings from where it joins the
    // body. Having Body as its parent makes it follow the sway.
    crab.Add("ClawR", claw.Glossy(), {0.3f, 0.25f, 0}, "Body");
    // Scaling x by -1 gives the reflection alone, whereas Mirrored would keep both claws in one
    // part that could not move separately. The pivot's x is negated to match.
    crab.Add("ClawL", claw.Scale({-1, 1, 1}).Glossy(), {-0.3f, 0.25f, 0}, "Body");
    // In 1.5 seconds the claws make one full swing and the body three sways of half a second, so
    // the loop joins up without a jump.
    crab.AddLoop("idle", 1.5f).Layer([](float t) {
        const float beat = std::sin(t * 4 * kPi / 3);
        return Pose{{"ClawR", {.turn = {0, 0, 14 * beat}}}}.Mirrored() +
               Pose{{"Body", {.turn = {0, 0, 4 * std::sin(t * 4 * kPi)}}}};
    });
    return crab;
}

Picture HubTile() {
    Picture tile(256, 256);
    // Here i / 2 is meant to be an integer division: it picks the row, and i % 2 the column. That
    // puts 2 and 4 on top with 8 and 16 below; i = 3, for instance, goes to (0.5, -0.5).
    for (int i = 0; i < 4; ++i) tile.Stamp(Badge(i), {i % 2 - 0.5f, 0.5f - i / 2}, 0.93f);
    return tile;
}

const Recipes kTiles2048([](Book& book) {
    // Names each picture by its number, from Materials/2 to Materials/131072, so a new colour adds
    // a picture by itself. The lambda copies i, so each recipe keeps its own number after the loop
    // moves on.
    for (int i = 0; i < std::ssize(kTileColors); ++i)
        book.AddPicture("Materials/" + std::to_string(2 << i), [i] { return Look(i); });
    book.AddPicture("tiles_2048/hint_2", [] { return Badge(0); });
    book.AddPicture("tiles_2048/hint_4", [] { return Badge(1); });
    book.AddPicture("tiles_2048/tile", HubTile);
    book.AddModel("tiles_2048/block", Block);
    book.AddModel("tiles_2048/cell", Cell);
    book.AddModel("tiles_2048/beach", Beach);
    book.AddModel("tiles_2048/sea", Sea);
    book.AddModel("tiles_2048/swim_ring", SwimRing);
    book.AddModel("tiles_2048/crab", Crab);
    book.AddSound("tiles_2048/slide", [] {
        // The tone enters at 0.05 seconds, before the 0.08 second hiss has ended, so the two run
        // together. The brackets make Quieter act on the mix.
        return (Hiss({.hz = {700, 1500}, .seconds = 0.08f, .attack = 0.03f}) +
                Tone({.hz = {520, 380}, .seconds = 0.06f}).At(0.05f))
            .Quieter(0.55f);
    });
    book.AddSound("tiles_2048/bump", [] { return Tone({.hz = {190, 130}, .seconds = 0.12f}).Quieter(0.5f); });
    book.AddSound("tiles_2048/merge", [] {
        // The tone climbs an octave to 520 Hz, almost exactly the pitch of the C5 chime, which
        // starts while it is still rising.
        return Tone({.hz = {260, 520}, .seconds = 0.07f}) + Chime(Hz("C5"), 0.35f).At(0.03f);
    });
    // The lines are eight, four and one bars long, with eight steps to a bar, so each shorter one
    // fits a whole number of times into the melody. The melody's two strings join into a single
    // one.
    book.AddTune("tiles_2048/tune",
                 {.beatsPerMinute = 104,
                  .lines = {{Instrument::SteelDrum,
                             "G4 . C5 E5 . C5 E5 . | F5 . A5 F5 . D5 . . | D5 . G5 D5 . B4 D5 . | E5 . G5 E5 . C5 . . |"
                             "G4 . C5 E5 . G5 E5 . | A5 . F5 A5 . C6 . . | B5 . G5 D5 . F5 D5 . | C5 . E5 C5 . . . .",
                             0.8f},
                            {Instrument::Bass,
                             "C2 . . E2 . . G2 . | F2 . . A2 . . F2 . | G2 . . B1 . . D2 . | C2 . . G2 . . C2 .", 0.8f},
                            {Instrument::Drums, "A#4 . A#4 A#4 . A#4 A#4 .", 0.35f}}});
});

} // namespace
} // namespace chirpo::art
