// The bubble shooter: glossy bubbles of eight colours and their special looks, the boosters, the aim dots, the
// launcher and its owl, the meadow behind the board, and the game's sounds and two tunes.

#include "art/recipes/nature.h"

#include <array>

namespace chirpo::art {
namespace {

/// The eight bubble colours, bright and far apart: red, yellow, blue, green, purple, orange, pink, teal.
constexpr std::array<Color, 8> kBubbleColours = {Color(0xF0553F), Color(0xFFC94A), Color(0x3E9BF0), Color(0x3FB838),
                                                 Color(0xB78CFF), Color(0xFF8C1A), Color(0xFF6FB5), Color(0x2EC4C4)};

Figure Oval(Vec2 radii) {
    return {[radii](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); }};
}

/// A soft glossy ball: a darker rim, a gradient body, a broad shine at the top left and a sparkle.
Picture Ball(Color color) {
    Picture ball(128, 128);
    // Later fills cover earlier ones, so the order is rim, body, then shine. The rim is what the
    // body leaves bare, from 0.9 to 0.98.
    ball.Fill(Disc(0.98f), color.Darker(0.35f));
    ball.Fill(Disc(0.9f), color.Lighter(0.25f), color.Darker(0.18f));
    // Turned first and moved second, so the oval tilts about its own middle; the other way round,
    // the turn would swing it about the ball's centre.
    ball.Fill(Oval({0.55f, 0.3f}).Turn(35).At(-0.25f, 0.42f), kWhite.WithAlpha(0.45f), 0.08f);
    ball.Fill(Disc(0.13f).At(-0.45f, 0.5f), kWhite.WithAlpha(0.9f), 0.02f);
    return ball.Fill(Disc(0.06f).At(0.5f, -0.45f), kWhite.WithAlpha(0.5f));
}

/// A little mark of its own on each colour, so that colours stay apart for every eye.
Picture ColourBall(int colour) {
    // Colours count from 1, so 1 reads entry 0, red. The number must stay within 1 to 8, since the
    // index is not checked.
    Picture ball = Ball(kBubbleColours[size_t(colour - 1)]);
    // Partly clear, so the ball's own colour shows through the mark and still decides how it
    // looks.
    const Color mark = kWhite.WithAlpha(0.55f);
    // The marks sit a little right of centre, clear of the big shine at the top left. Teal, 8, is
    // drawn by the default case, so a ninth colour would need both an entry in the table and a
    // case of its own.
    switch (colour) {
    case 1: return ball.Fill(Polygon(HeartOutline(0.3f)).At(0.05f, -0.08f), mark);
    case 2: return ball.Fill(Polygon(StarOutline(0.34f)).At(0.05f, -0.08f), mark);
    case 3: return ball.Fill(Disc(0.22f).At(0.05f, -0.1f), mark);
    case 4: return ball.Fill(Slab({0.38f, 0.38f}, 0.08f).Turn(45).At(0.05f, -0.1f), mark);
    case 5: return ball.Fill(Polygon({{-0.25f, -0.3f}, {0.35f, -0.3f}, {0.05f, 0.22f}}), mark);
    case 6: return ball.Fill(Disc(0.1f).At(0.05f, -0.1f).Around(5) + Disc(0.1f).At(0.05f, -0.1f), mark);
    case 7: return ball.Fill(Arc(0.22f, 200, 340, 0.09f).At(0.05f, 0.05f), mark);
    default: return ball.Fill(Stroke({{-0.2f, -0.3f}, {0.05f, 0.1f}, {0.3f, -0.3f}}, 0.09f), mark);
    }
}

/// A colour on a hinge: the bubble hangs from a grey bolt at its top.
Picture HingedBall(int colour) {
    Picture ball = ColourBall(colour);
    // The bolt goes over the finished ball. Its disc reaches 0.78 + 0.2 = 0.98, exactly the ball's
    // outer edge, so it doesn't stick out.
    ball.Fill(Slab({0.5f, 0.16f}, 0.07f).At(0, 0.78f), 0x8A96A8);
    ball.Fill(Disc(0.2f).At(0, 0.78f), 0xD8DEE8, 0x8A96A8);
    return ball.Fill(Disc(0.07f).At(0, 0.78f), 0x5A6474);
}

/// A cell of a three-cell energy track: a glowing node on a rail; the middle cells (74, 77) carry the rail's arrow.
Picture EnergyTrack(bool middle, bool left) {
    Picture track(128, 128);
    track.Fill(Disc(0.98f), Color(0x2E5E8C));
    track.Fill(Disc(0.88f), Color(0x5FD0F5), Color(0x2E8CC4));
    // The rail and the arrow below are both drawn along x and turned by the same angle, 60 or -60
    // degrees, so the arrow lies along its rail. Change one angle and the other must follow.
    track.Fill(Slab({1.7f, 0.3f}, 0.15f).Turn(left ? 60 : -60), Color(0xFFF6E0).WithAlpha(0.85f));
    if (middle) track.Fill(Polygon({{-0.3f, -0.25f}, {0.35f, 0}, {-0.3f, 0.25f}}).Turn(left ? 60 : -60), kSun);
    else track.Fill(Disc(0.25f), kSun.Lighter(0.3f), kSun);
    return track.Fill(Oval({0.45f, 0.2f}).Turn(35).At(-0.3f, 0.5f), kWhite.WithAlpha(0.45f), 0.06f);
}

Picture CleanBooster() {
    Picture ball = Ball(0xE8F6FF);
    for (int i = 0; i < 4; ++i) {
        // Four sparkles in a zigzag, at x = -0.35, -0.12, 0.11 and 0.34, with even ones low and
        // odd ones high.
        const float x = -0.35f + 0.23f * float(i);
        ball.Fill(Polygon(StarOutline(0.17f, 4, 0.35f)).At(x, i % 2 == 0 ? -0.15f : 0.15f), 0x7FD4FF);
    }
    return ball;
}

Picture ColourBooster() {
    Picture ball(128, 128);
    ball.Fill(Disc(0.98f), 0x6B4423);
    // Six wedges of 60 degrees from the first six colours, leaving out pink and teal.
    for (int i = 0; i < 6; ++i) {
        const Color colour = kBubbleColours[size_t(i)];
        // One degree too long on purpose: each wedge laps over the next one's start, so no brown
        // shows through at the seams. The last runs to 361 and laps over the first.
        const float from = float(i) * 60, to = from + 61;
        // A band 0.62 wide around radius 0.6 covers 0.29 to 0.91. The white disc of 0.3 then hides
        // its inner edge, and the brown disc is left as a rim.
        ball.Fill(Arc(0.6f, from, to, 0.62f), colour.Lighter(0.1f));
    }
    ball.Fill(Disc(0.3f), kWhite);
    ball.Fill(Polygon(StarOutline(0.22f)), kSun);
    return ball.Fill(Oval({0.5f, 0.25f}).Turn(35).At(-0.25f, 0.45f), kWhite.WithAlpha(0.45f), 0.08f);
}

Picture BombBooster() {
    Picture ball(128, 128);
    // The fuse is drawn before the bomb and its cap, so that they cover its lower end and it seems
    // to come out of the cap.
    ball.Fill(Stroke({{0.2f, 0.6f}, {0.4f, 0.85f}, {0.65f, 0.8f}}, 0.08f), 0x8B5A2B);
    ball.Fill(Polygon(StarOutline(0.2f, 6)).At(0.68f, 0.8f), kSun);
    ball.Fill(Disc(0.8f).At(0, -0.12f), 0x505868, 0x242830);
    ball.Fill(Slab({0.34f, 0.22f}, 0.05f).At(0.12f, 0.62f), 0x3A404C);
    return ball.Fill(Oval({0.3f, 0.16f}).Turn(35).At(-0.28f, 0.22f), kWhite.WithAlpha(0.5f), 0.06f);
}

Picture LightningBooster() {
    Picture ball = Ball(0x7B5CFF);
    // The points go round the bolt's edge in order, tip to tip and back; swapping two of them
    // would make the outline cross itself.
    return ball.Fill(
        Polygon({{0.12f, 0.62f}, {-0.32f, -0.02f}, {-0.02f, -0.02f}, {-0.14f, -0.62f}, {0.34f, 0.1f}, {0.04f, 0.1f}}),
        kSun.Lighter(0.2f));
}

/// A yellow chick in a bubble, to be set free by dropping it.
Picture Chick() {
    Picture chick(128, 128);
    // The bubble is painted first and its shine last, with the chick between them, so the chick
    // appears to be inside.
    chick.Fill(Disc(0.98f), Color(0x9ED8F0));
    chick.Fill(Disc(0.9f), Color(0xDFF5FF), Color(0xB6E4F7));
    chick.Fill(Disc(0.58f).At(0, -0.08f), kSun.Lighter(0.2f), kSun.Darker(0.1f));
    for (float side : {-1.f, 1.f}) {
        chick.Fill(Disc(0.1f).At(side * 0.2f, 0.02f), kInk);
        // The glint's shift of -0.03 is not multiplied by side, so in both eyes it falls to the
        // left, as from a single light.
        chick.Fill(Disc(0.035f).At(side * 0.2f - 0.03f, 0.06f), kWhite);
        chick.Fill(Disc(0.08f).At(side * 0.36f, -0.16f), kPink.WithAlpha(0.7f));
    }
    chick.Fill(Polygon({{-0.1f, -0.12f}, {0.1f, -0.12f}, {0, -0.28f}}), 0xFF8C1A);
    // The tuft's foot, at 0.46 to 0.48, overlaps the body's top at 0.5, which leaves no gap
    // between them.
    chick.Fill(Polygon({{-0.06f, 0.48f}, {0.02f, 0.66f}, {0.08f, 0.46f}}), kSun.Darker(0.1f));
    return chick.Fill(Oval({0.5f, 0.25f}).Turn(35).At(-0.3f, 0.5f), kWhite.WithAlpha(0.5f), 0.08f);
}

Picture AimDot() {
    Picture dot(48, 48);
    // White, for the scene to tint with the shooter's colour, with a rim that shows on the pale board.
    dot.Fill(Disc(0.95f), kInk.WithAlpha(0.55f), 0.08f);
    return dot.Fill(Disc(0.72f), kWhite);
}

/// The meadow behind the board: sky, clouds, far hills, trees at both edges and flowers along the foot.
Picture Meadow() {
    // Painted from back to front. Half the height counts as 1, so in this tall picture x reaches
    // only about 0.56 (180 / 320) at either side; the trees at 0.52 therefore stand right at the
    // edges.
    Picture meadow(360, 640);
    meadow.Fill(Slab({2, 2}), Color(0x8FE0FF), Color(0xCFF3FF));
    // A cloud is packed as x, y and radius. Its x is the left puff, not the middle: the first
    // cloud has puffs at -0.3, -0.16 and -0.02, the middle one 1.3 times as large.
    for (const Vec3& cloud : {Vec3{-0.3f, 0.78f, 0.14f}, Vec3{0.35f, 0.62f, 0.11f}, Vec3{-0.1f, 0.4f, 0.08f}})
        meadow.Fill(Disc(cloud.z).At(cloud.x, cloud.y) + Disc(cloud.z * 1.3f).At(cloud.x + cloud.z, cloud.y + 0.03f) +
                        Disc(cloud.z).At(cloud.x + cloud.z * 2, cloud.y),
                    kWhite.WithAlpha(0.9f));
    // Two huge discs centred below the picture, of which just the tops show, at y = -0.55 and
    // -0.7. The ground then covers them from -0.75 down.
    meadow.Fill(Disc(1.2f).At(-0.7f, -1.75f) + Disc(1.1f).At(0.8f, -1.8f), kGrass.Lighter(0.25f), kGrass);
    meadow.Fill(Slab({2, 0.6f}).At(0, -1.05f), kGrass, kGrass.Darker(0.15f));
    for (float side : {-1.f, 1.f}) {
        // The trunk stands from -0.75, the top of the ground, up to -0.25. The crown is painted
        // after it and hides its upper end.
        meadow.Fill(Slab({0.07f, 0.5f}, 0.02f).At(side * 0.52f, -0.5f), 0x8B5A2B, 0x6B4423);
        meadow.Fill(Disc(0.2f).At(side * 0.52f, -0.2f) + Disc(0.15f).At(side * 0.45f, -0.05f) +
                        Disc(0.16f).At(side * 0.6f, -0.08f),
                    kGrass.Lighter(0.15f), kGrass.Darker(0.2f));
    }
    for (int i = 0; i < 9; ++i) {
        // Nine places from x = -0.5 to 0.5, stepping through three depths, -0.86, -0.91 and -0.96,
        // so that they don't stand in a straight row.
        const float x = -0.5f + 0.125f * float(i), y = -0.86f - 0.05f * float(i % 3);
        meadow.Fill(Disc(0.02f).At(x, y + 0.03f).Around(5), i % 2 == 0 ? kPink : kWhite);
        meadow.Fill(Disc(0.018f).At(x, y), kSun);
    }
    return meadow;
}

/// The launcher: a round wooden base and a barrel that turns with the aim.
Picture Turret() {
    Picture turret(128, 256);
    // This picture holds the barrel, and LauncherBase paints the base separately, so the barrel
    // can turn while the base stays still. The barrel spans y = -0.45 to 0.85, and the pale band
    // sits across its upper end as the muzzle.
    turret.Fill(Slab({0.36f, 1.3f}, 0.16f).At(0, 0.2f), Color(0xFF9EC4), Color(0xE0709A));
    turret.Fill(Slab({0.44f, 0.16f}, 0.06f).At(0, 0.85f), kWhite, Color(0xEAEAEA));
    return turret.Fill(Slab({0.08f, 1.0f}, 0.04f).At(-0.2f, 0.25f), kWhite.WithAlpha(0.35f));
}

Picture LauncherBase() {
    Picture base(256, 160);
    // A faint shadow, the wooden side and the lighter top, in that order, each partly covering the
    // one before.
    base.Fill(Oval({1.3f, 0.5f}).At(0, -0.45f), kInk.WithAlpha(0.18f), 0.1f);
    base.Fill(Oval({1.1f, 0.62f}).At(0, -0.2f), Color(0xE9B27A), Color(0xC98A4B));
    return base.Fill(Oval({0.8f, 0.3f}).At(0, 0.05f), Color(0xF5D3A6));
}

/// The owl that throws the bubbles, sitting beside the launcher.
Picture Owl() {
    Picture owl(192, 192);
    owl.Fill(Oval({0.62f, 0.8f}).At(0, -0.12f), Color(0xB98A5E), Color(0x8B5A2B));
    owl.Fill(Oval({0.42f, 0.55f}).At(0, -0.25f), Color(0xF5DFB3));
    // Multiplying by side mirrors whatever is drawn here. Pupils and glints are set slightly
    // nearer the middle than the eyes, so the owl looks ahead, and the wings' turn changes sign
    // too, so they lean opposite ways.
    for (float side : {-1.f, 1.f}) {
        owl.Fill(Polygon({{side * 0.25f, 0.5f}, {side * 0.55f, 0.88f}, {side * 0.5f, 0.42f}}), Color(0x8B5A2B));
        owl.Fill(Disc(0.24f).At(side * 0.25f, 0.32f), kWhite, Color(0xEDEDED));
        owl.Fill(Disc(0.12f).At(side * 0.23f, 0.3f), kInk);
        owl.Fill(Disc(0.045f).At(side * 0.2f, 0.35f), kWhite);
        owl.Fill(Oval({0.16f, 0.34f}).Turn(side * 15).At(side * 0.6f, -0.15f), Color(0x9E6B3F));
    }
    owl.Fill(Polygon({{-0.08f, 0.16f}, {0.08f, 0.16f}, {0, 0.02f}}), Color(0xFF8C1A));
    // The feet are centred at -0.92, exactly where the body's oval ends, so half of each shows
    // below it.
    for (float side : {-1.f, 1.f}) owl.Fill(Slab({0.1f, 0.05f}, 0.02f).At(side * 0.16f, -0.92f), Color(0xFF8C1A));
    return owl;
}

/// A round bee with striped body, two wings and a smile.
Picture Bee() {
    Picture bee(128, 128);
    // The wings come first, so that the body covers their roots.
    for (float side : {-1.f, 1.f})
        bee.Fill(Oval({0.3f, 0.4f}).Turn(side * -25).At(side * 0.28f, 0.5f), Color(0xE8F6FF).WithAlpha(0.85f));
    bee.Fill(Oval({0.62f, 0.5f}).At(0.05f, -0.05f), kSun.Lighter(0.1f), kSun.Darker(0.15f));
    // The stripes are kept within a copy of the body's oval. Its size and place repeat the numbers
    // of the body fill above, so change them together.
    for (float x : {-0.1f, 0.22f})
        bee.Fill(Slab({0.13f, 0.9f}, 0.05f).At(x, -0.05f).Within(Oval({0.62f, 0.5f}).At(0.05f, -0.05f)), kInk);
    // The sting is at the right and the eye at the left, so the bee faces left. The sting starts
    // at x = 0.62, inside the body's edge at 0.67.
    bee.Fill(Polygon({{0.62f, -0.08f}, {0.8f, -0.04f}, {0.62f, 0.04f}}), kInk);
    bee.Fill(Disc(0.09f).At(-0.38f, 0.05f), kInk).Fill(Disc(0.03f).At(-0.41f, 0.08f), kWhite);
    return bee.Fill(Arc(0.12f, 200, 320, 0.04f).At(-0.35f, -0.12f), kInk);
}

Picture SwapArrows() {
    Picture swap(128, 128);
    // Two arcs with a gap of 40 degrees between them at either side, where the heads go. The heads
    // are centred on x = -0.55 and 0.55, the arcs' radius; the left points down and the right up,
    // so both arrows run the same way round.
    swap.Fill(Arc(0.55f, 20, 160, 0.16f), kWhite);
    swap.Fill(Arc(0.55f, 200, 340, 0.16f), kWhite);
    swap.Fill(Polygon({{-0.75f, 0.15f}, {-0.35f, 0.15f}, {-0.55f, -0.15f}}), kWhite);
    return swap.Fill(Polygon({{0.75f, -0.15f}, {0.35f, -0.15f}, {0.55f, 0.15f}}), kWhite);
}

Picture Tile() {
    Picture tile(256, 256);
    tile.Fill(Slab({1.99f, 1.99f}, 0.34f), Color(0x9FE6FF), kSky);
    // Pairs of place and colour number, counted from 1 as in ColourBall. The second row is shifted
    // by half a step of 0.5 and lies 0.43 lower, about 0.5 * 0.866, so the balls nest like a
    // honeycomb.
    const std::pair<Vec2, int> balls[] = {
        {{-0.5f, 0.5f}, 1}, {{0, 0.5f}, 3}, {{0.5f, 0.5f}, 2}, {{-0.25f, 0.07f}, 4}, {{0.25f, 0.07f}, 1}};
    for (const auto& [at, colour] : balls) tile.Stamp(ColourBall(colour), at, 0.52f);
    tile.Fill(Stroke({{0, -0.75f}, {0.12f, -0.3f}}, 0.16f), Color(0xFF9EC4));
    return tile.Stamp(ColourBall(5), {0.2f, -0.42f}, 0.4f);
}

/// Clear the top row: a row of bubbles under the ceiling, an arrow pointing at it.
Picture TargetTop() {
    Picture picture(128, 128);
    picture.Fill(Slab({1.9f, 0.12f}, 0.05f).At(0, 0.88f), 0x8B5A2B);
    // Red, yellow and blue, 0.6 apart and 0.56 wide, so a narrow gap stays between neighbours.
    for (int i = 0; i < 3; ++i) picture.Stamp(ColourBall(i + 1), {-0.6f + 0.6f * float(i), 0.5f}, 0.56f);
    // The shaft ends at -0.05, inside the head that starts at -0.15, so the two join without a
    // seam.
    picture.Fill(Stroke({{0, -0.85f}, {0, -0.05f}}, 0.2f), Color(0x3FB838));
    return picture.Fill(Polygon({{-0.32f, -0.15f}, {0.32f, -0.15f}, {0, 0.18f}}), Color(0x3FB838));
}

/// A pennant of the garland that grows along a cleared top row: a pale flag on its string, tinted by the scene.
Picture Pennant() {
    Picture flag(96, 128);
    // Wider than the picture, so the string runs off both sides and looks unbroken when flags are
    // set side by side.
    flag.Fill(Slab({2.2f, 0.1f}, 0.05f).At(0, 0.86f), 0x8B5A2B);
    flag.Fill(Polygon({{-0.7f, 0.8f}, {0.7f, 0.8f}, {0, -0.9f}}), Color(0xD8CCB4));
    flag.Fill(Polygon({{-0.57f, 0.72f}, {0.57f, 0.72f}, {0, -0.66f}}), kWhite, Color(0xEDE4D2));
    return flag.Fill(Polygon(StarOutline(0.22f)).At(0, 0.3f), kWhite.WithAlpha(0.9f));
}

/// Clear the board: an empty frame with a sparkle in it.
Picture TargetClear() {
    Picture picture(128, 128);
    // The smaller slab leaves a wooden border (1.7 - 1.45) / 2 = 0.125 wide.
    picture.Fill(Slab({1.7f, 1.7f}, 0.3f), 0x8B5A2B).Fill(Slab({1.45f, 1.45f}, 0.2f), 0xDFF5FF, 0xB6E4F7);
    return picture.Fill(Polygon(StarOutline(0.5f, 4, 0.35f)), kSun);
}

/// A clay pot with a rim, open at the top, that catches what falls.
Picture PotPicture() {
    Picture pot(172, 116);
    // The rim must follow the body, whose top it hides, and the dark mouth must follow the rim, or
    // the pot would look closed.
    pot.Fill(Oval({1.2f, 0.8f}).At(0, -0.15f), Color(0xE07A4F), Color(0xA84C2C));
    pot.Fill(Slab({2.5f, 0.36f}, 0.16f).At(0, 0.7f), Color(0xF09A6A), Color(0xC8643A));
    pot.Fill(Oval({1.0f, 0.12f}).At(0, 0.72f), Color(0x5A2A18));
    return pot.Fill(Oval({0.18f, 0.35f}).At(-0.7f, -0.05f), kWhite.WithAlpha(0.3f));
}

Picture Peg() {
    Picture peg(48, 48);
    return peg.Fill(Disc(0.95f), Color(0x8A96A8)).Fill(Disc(0.7f), kWhite, Color(0xC8D0DC));
}

/// The monsters that ride the pot levels: a green blob, a tiger cub and a little dragon, each round as a bubble.
Picture Monster(Color body, Color mark, int kind) {
    Picture monster(128, 128);
    // Ears of kind 2 and horns of kind 3 come before the body, so it covers their roots; stripes
    // and the tooth of kind 1 come after it and lie on top. Eyes, mouth and shine are common to
    // all three.
    if (kind == 2)
        for (float side : {-1.f, 1.f}) monster.Fill(Disc(0.22f).At(side * 0.6f, 0.7f), body.Darker(0.2f));
    if (kind == 3)
        for (float side : {-1.f, 1.f})
            monster.Fill(Polygon({{side * 0.3f, 0.7f}, {side * 0.55f, 0.98f}, {side * 0.6f, 0.6f}}), mark);
    monster.Fill(Disc(0.86f), body.Lighter(0.2f), body.Darker(0.15f));
    if (kind == 2)
        for (float x : {-0.45f, 0.0f, 0.45f}) monster.Fill(Slab({0.1f, 0.32f}, 0.04f).At(x, 0.62f), mark);
    for (float side : {-1.f, 1.f}) {
        monster.Fill(Disc(0.2f).At(side * 0.3f, 0.15f), kWhite);
        monster.Fill(Disc(0.1f).At(side * 0.28f, 0.12f), kInk);
        monster.Fill(Disc(0.035f).At(side * 0.25f, 0.17f), kWhite);
    }
    monster.Fill(Arc(0.28f, 200, 340, 0.07f).At(0, -0.12f), kInk);
    if (kind == 1) monster.Fill(Polygon({{-0.1f, -0.38f}, {0.1f, -0.38f}, {0, -0.5f}}), kWhite);
    return monster.Fill(Oval({0.4f, 0.2f}).Turn(35).At(-0.3f, 0.5f), kWhite.WithAlpha(0.4f), 0.06f);
}

Picture StarPip(bool lit) {
    Picture star(96, 96);
    // Lit and unlit stars share the same outlines and differ just in colour, so one can replace
    // the other without a jump.
    star.Fill(Polygon(StarOutline(0.95f)), lit ? Color(0xE0A020) : kInk.WithAlpha(0.25f));
    return star.Fill(Polygon(StarOutline(0.78f)), lit ? kSun.Lighter(0.2f) : Color(0xF5EEDC),
                     lit ? kSun : Color(0xE5DCC4));
}

void AddSounds(Book& book) {
    // Three shots that start at 360, 420 and 480 Hz and all rise to 900. The counter is captured
    // by value, so each recipe keeps its own number after the loop has moved on.
    for (int i = 1; i <= 3; ++i)
        book.AddSound("bubble/shoot0" + std::to_string(i), [i] {
            return Tone({.hz = {300.f + 60.f * float(i), 900}, .seconds = 0.14f, .decay = 6}).Quieter(0.5f);
        });
    book.AddSound("bubble/reboundClip", [] { return Tone({.hz = {900, 600}, .seconds = 0.06f}).Quieter(0.3f); });
    book.AddSound("bubble/stickClip", [] { return Tone({.hz = {260, 180}, .seconds = 0.12f, .decay = 8}); });
    const char* pops[] = {"C6", "D6", "E6", "G6"};
    // Numbered from 0, unlike the shots, with the pitch climbing from C6 to G6. The note is copied
    // into the recipe, which then needs nothing from the local array once this function has
    // returned.
    for (int i = 0; i < 4; ++i)
        book.AddSound("bubble/boom" + std::to_string(i), [note = std::string(pops[i])] {
            return Hiss({.hz = {2600, 900}, .seconds = 0.08f}).Quieter(0.35f) +
                   Tone({.hz = Hz(note), .seconds = 0.12f, .decay = 10}).Quieter(0.4f);
        });
    book.AddSound("bubble/win", [] { return Chimes("C6 E6 G6 C7", 0.09f, 0.5f).Echo(); });
    book.AddSound("bubble/winhecai", [] { return Chimes("G5 C6 E6 G6 E6 G6 C7", 0.08f, 0.4f).Echo(); });
    book.AddSound("bubble/faild", [] { return Chimes("E5 C5 A4", 0.2f, 0.6f).Quieter(0.7f); });
    book.AddSound("bubble/timeover", [] { return Chimes("C5 C5", 0.25f, 0.4f).Quieter(0.7f); });
    book.AddSound("bubble/daojishi", [] { return Tone({.hz = 1100, .seconds = 0.05f}).Quieter(0.3f); });
    book.AddSound("bubble/savedog", [] {
        return Voice({.hz = {700, 1000}, .vowels = "ii", .seconds = 0.25f, .throat = 1.6f}).Quieter(0.6f);
    });
    book.AddSound("bubble/reciprocal_tenball", [] { return Chimes("A5 E5", 0.12f, 0.3f).Quieter(0.6f); });
    book.AddSound("bubble/exchange", [] { return Tone({.hz = {500, 1000}, .seconds = 0.12f}).Quieter(0.4f); });
    book.AddSound("bubble/getballeffect", [] { return Chimes("E6 B6", 0.06f, 0.3f); });
    book.AddSound("bubble/reward_sound", [] { return Chimes("C6 G6 C7", 0.1f, 0.4f); });
    book.AddSound("bubble/bubble_hit3", [] { return Tone({.hz = {500, 1300}, .seconds = 0.1f}).Quieter(0.3f); });
    book.AddSound("bubble/btn_click", [] { return Tone({.hz = 1400, .seconds = 0.04f, .decay = 12}).Quieter(0.35f); });
    book.AddSound("bubble/boom_clean", [] { return Hiss({.hz = {1500, 5000}, .seconds = 0.35f}).Quieter(0.5f); });
    book.AddSound("bubble/boom_color", [] { return Chimes("C6 E6 G6 B6 D7", 0.04f, 0.3f); });
    book.AddSound("bubble/boom_blast", [] {
        // Falling noise for the blast, mixed with a low tone sliding from 120 to 50 Hz for weight.
        return Hiss({.hz = {600, 120}, .seconds = 0.5f, .decay = 3}) + Tone({.hz = {120, 50}, .seconds = 0.4f});
    });
    book.AddSound("bubble/boom_transverse", [] {
        return Hiss({.hz = {5000, 1500}, .seconds = 0.3f, .sharpness = 3}).Quieter(0.6f);
    });
    book.AddSound("bubble/collider_pen", [] { return Tone({.hz = 1600, .seconds = 0.05f, .decay = 9}).Quieter(0.4f); });
    book.AddSound("bubble/winflower", [] {
        return Hiss({.hz = {900, 4200}, .seconds = 0.3f}).Quieter(0.35f) + Chimes("C7 G6", 0.05f, 0.25f).Quieter(0.5f);
    });
    book.AddSound("bubble/mainscenegetstar", [] { return Chimes("E6 G6 C7", 0.06f, 0.35f).Quieter(0.6f); });
    // Each star begins on the note where the last one ended: C6 E6, then E6 G6, then G6 C7, so
    // three in a row climb as one phrase. The index is star - 1, so star must be 1 to 3.
    for (int star = 1; star <= 3; ++star)
        book.AddSound("bubble/one" + std::to_string(star), [star] {
            const char* notes[] = {"C6 E6", "E6 G6", "G6 C7"};
            return Chimes(notes[star - 1], 0.07f, 0.4f).Echo().Quieter(0.7f);
        });
    book.AddSound("bubble/moveToPoint", [] { return Chimes("G6 C7", 0.05f, 0.2f).Quieter(0.5f); });
    book.AddSound("bubble/dropMonster", [] { return Chimes("G5 D5", 0.1f, 0.3f); });
    // Both lines hold eight bars of four steps and so end together. The quoted pieces join into
    // one string, and the bar sign at the end of a piece keeps its last bar apart from the next.
    book.AddTune("bubble/gamebgclip1",
                 {.beatsPerMinute = 104,
                  .lines = {{Instrument::Marimba, "C5 E5 G5 E5 | F5 A5 C6 A5 | G5 E5 C5 E5 | D5 G5 B5 G5 |"
                                                  "C5 E5 G5 C6 | A5 F5 D5 F5 | G5 B5 D6 B5 | C6 - G5 - |"},
                            {Instrument::Pizzicato, "C3 - G3 - | F3 - C4 - | C3 - G3 - | G3 - D4 - |"
                                                    "C3 - G3 - | D3 - A3 - | G3 - D4 - | C3 - - - |"}}});
    book.AddTune("bubble/win_end_bg", {.beatsPerMinute = 120,
                                       .lines = {{Instrument::MusicBox, "C6 E6 G6 E6 | F6 A6 G6 - | E6 G6 C7 G6 |"
                                                                        "D6 - C6 - |"}}});
}

} // namespace

const Recipes kBubble([](Book& book) {
    book.AddPicture("bubble/tile", Tile);
    // A colour fills two names, its plain ball at its own number and its hinged one 80 higher: 3
    // gives ball_3 and ball_83. The lambdas copy colour, as the loop goes on changing it.
    for (int colour = 1; colour <= 8; ++colour) {
        book.AddPicture("bubble/ball_" + std::to_string(colour), [colour] { return ColourBall(colour); });
        book.AddPicture("bubble/ball_" + std::to_string(colour + 80), [colour] { return HingedBall(colour); });
    }
    book.AddPicture("bubble/ball_11", CleanBooster);
    book.AddPicture("bubble/ball_12", ColourBooster);
    book.AddPicture("bubble/ball_13", BombBooster);
    book.AddPicture("bubble/ball_14", LightningBooster);
    book.AddPicture("bubble/ball_51", Chick);
    // Six cells in two tracks: 73 to 75 lean one way and 76 to 78 the other. The middle of each,
    // 74 and 77, gets the arrow and the outer cells the glowing node.
    for (int code = 73; code <= 78; ++code)
        book.AddPicture("bubble/ball_" + std::to_string(code),
                        [code] { return EnergyTrack(code == 74 || code == 77, code <= 75); });
    book.AddPicture("bubble/dot", AimDot);
    book.AddPicture("bubble/pot", PotPicture);
    book.AddPicture("bubble/peg", Peg);
    // Kind 1 is used twice with different body colours, so these two monsters share one shape.
    book.AddPicture("bubble/ball_53", [] { return Monster(Color(0xB78CFF), Color(0x6B4423), 1); });
    book.AddPicture("bubble/ball_54", [] { return Monster(Color(0x7CC84B), Color(0x3F8A2A), 1); });
    book.AddPicture("bubble/ball_59", [] { return Monster(Color(0xFF9A3C), Color(0x6B4423), 2); });
    book.AddPicture("bubble/ball_60", [] { return Monster(Color(0x4FC3A1), Color(0xFFC94A), 3); });
    book.AddPicture("bubble/target_top", TargetTop);
    book.AddPicture("bubble/target_clear", TargetClear);
    book.AddPicture("bubble/pennant", Pennant);
    book.AddPicture("bubble/meadow", Meadow);
    book.AddPicture("bubble/turret", Turret);
    book.AddPicture("bubble/base", LauncherBase);
    book.AddPicture("bubble/owl", Owl);
    book.AddPicture("bubble/swap", SwapArrows);
    book.AddPicture("bubble/bee", Bee);
    book.AddPicture("bubble/star", [] { return StarPip(true); });
    book.AddPicture("bubble/star_off", [] { return StarPip(false); });
    AddSounds(book);
});

} // namespace chirpo::art
