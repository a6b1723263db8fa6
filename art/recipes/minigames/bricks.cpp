// The brick breaker: a toy table with a night sky for its cloth, and jelly bricks. It is seen from above.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// Centre lines of the side rails, at x = 25 and -25, and of the far rail. Cloth darkens past x =
// 25 and z = 44.5, both beneath a rail 3 wide, so the colour edge stays hidden.
constexpr float kRailX = 25, kRailZ = 43.5f, kRailRadius = 1.5f;

Mesh Lying(const Mesh& upright) { return upright.Turn(90, 0, 0); }

Mesh Cloth() {
    // Moved before being painted, so the painter sees table positions and can compare them with
    // the rails.
    Mesh cloth = Ground({72, 130}, 18, 26).At(0, 0, 5).Paint([](Vec3 p) {
        const Color night = Lerp(Color(0x7A52C0), Color(0x232C78), InverseLerp(-50, 30, p.z + 7 * Noise(p / 14.f)));
        return std::abs(p.x) > kRailX || p.z > kRailZ + 1 ? night.Darker(0.2f) : night;
    });
    // The fixed seed repeats the same sky on each build. The stars share this generator, so an
    // extra draw shifts those after it.
    Rng rng(5);
    for (int i = 0; i < 90; ++i) {
        // Multiples of 3 give 30 four-pointed stars, the rest 60 dots. They lie at 0.05, between
        // the cloth at 0 and the planet and moon at 0.1, so the flat layers don't fight for depth.
        const Mesh star = i % 3 ? Flat(CircleOutline(rng.Range(0.12f, 0.25f), 6))
                                : Flat(StarOutline(rng.Range(0.5f, 0.9f), 4, 0.35f));
        cloth += Lying(star).Paint(i % 2 ? 0x9C94E8 : 0x86A4F0).At(rng.Range(-30, 30), 0.05f, rng.Range(-46, 60));
    }
    // The ring is squashed and stood up in the disc's own plane, so that one Lying lays both down
    // together.
    const Mesh planet = Flat(CircleOutline(3.4f, 28)).Paint(0x7C6CD4) +
                        Torus(5.4f, 0.28f, 32, 4).Scale({1, 0.2f, 0.3f}).Turn(90, 0, 0).Turn(0, 0, 22).Paint(0x9C8CE8);
    Outline moon;
    // Steps 0 to 16 trace the outer edge from the bottom tip to the top, and 17 to 31 come back
    // along a shallower curve. The crescent is 3.4 - 1.3 = 2.1 thick at its middle, and neither
    // tip is repeated.
    for (int i = 0; i < 32; ++i) {
        const float angle = kPi * (i <= 16 ? i : 32 - i) / 16;
        moon.emplace_back((i <= 16 ? 3.4f : 1.3f) * std::sin(angle), -3.4f * std::cos(angle));
    }
    return cloth + Lying(planet).At(-14, 0.1f, -14) +
           Lying(Flat(moon).Turn(0, 0, -25)).Paint(0x8C88DC).At(15, 0.1f, -17);
}

/// Striped like a sweet, along z from its origin.
Mesh Rail(float length) {
    // A whole number of stripes, stretched to fit: 93.5 / 3.6 rounds to 26 stripes of about 3.596.
    // The length must be large enough to round to at least one stripe, as it is divided by the
    // count.
    const int stripes = RoundToInt(length / 3.6f);
    const float step = length / stripes;
    Mesh rail;
    for (int i = 0; i < stripes; ++i)
        rail += Box({2 * kRailRadius, 3, step}, 0.7f).Paint(i % 2 ? kCream : kSky).At(0, 1.5f, step * (i + 0.5f));
    return rail;
}

Model Table() {
    const Mesh post = Cylinder(3.3f, 3.6f, 0.7f, 24).Paint(kCoral) +
                      Lying(Extrude(StarOutline(2.3f), 0.8f, 0.2f)).Paint(kSun).At(0, 3.8f, 0);
    // One side is built, with its corner post, and Mirrored supplies the other. The far rail is
    // turned to run along x, and the end at z = -50 has none.
    const Mesh side = Rail(kRailZ + 50).At(kRailX, 0, -50) + post.At(kRailX - 1.5f, 0, kRailZ - 2.5f);
    return Cloth() + (side.Mirrored() + Rail(2 * kRailX).Turn(0, 90, 0).At(-kRailX, 0, kRailZ)).Glossy(0.5f);
}

/// White, to be tinted.
Model Block() {
    // The small cap is centred on the jelly's top face at 2.4, so half of it stands out.
    const Mesh jelly = Box({4.4f, 2.4f, 3.6f}, 0.75f, 2).At(0, 1.2f, 0).Gradient(0x9C98B0, 0xE6E6E6) +
                       Box({3.1f, 0.6f, 2.2f}, 0.28f).At(0, 2.4f, 0);
    Model block;
    block.Add("Brick", jelly.Glossy());
    block.AddClip("Woggle", 0.3f).Layer([](float t) {
        // Two full swings in 0.3 s, fading evenly to nothing. At t = 0.0375 wobble is 0.875: a
        // turn of 12.25 degrees, x widened to 1.26 and z narrowed to 0.74. The lift doesn't fade
        // and ends at 1.5.
        const float wobble = std::sin(t / 0.3f * 4 * kPi) * (1 - t / 0.3f);
        return Pose{
            {"Brick",
             {.turn = {0, 14 * wobble, 0}, .move = {0, 5 * t, 0}, .scale = {1 + 0.3f * wobble, 1, 1 - 0.3f * wobble}}}};
    });
    return block;
}

Model ToyBall() {
    Model ball = Ball(1, 24).Unlit().Paint(0xFFFBE8);
    // A spot reaches 0.87 + 0.16 = 1.03 from the centre, just proud of the ball's radius of 1.
    const Mesh spots = Ball({0.42f, 0.42f, 0.16f}).At(0, 0, -0.87f).Around(4).Unlit();
    ball.Add("Spots", spots.Turn(60, 0, 0));
    return ball;
}

/// A friendly creature, whose domed back does the bouncing.
Model Paddle() {
    Sculpt body(kSun, 0.5f);
    body.Limb({0, 1.4f, -0.1f}, {4.3f, 1.4f, -0.4f}, 1.9f, 1.5f).Blend(0.05f).Mirror();
    body.Ball({5.4f, 1.4f, -0.4f}, {1.5f, 3, 3}).Paint(kCoral).Blend(0.05f).Dab().Mirror();
    body.Ball({2.7f, 2.9f, -1}, 0.6f).Paint(kPink).Blend(0.3f).Dab().Mirror();
    // White, pupil and glint are stacked upwards in y, because the eye is looked at from above.
    const Mesh eye = Ball({0.85f, 0.5f, 0.95f}) + Ball({0.52f, 0.3f, 0.6f}).Paint(0x2A1820).At(-0.06f, 0.3f, 0.1f) +
                     Ball(0.18f, 8).At(-0.2f, 0.56f, 0.25f);
    const Mesh smile = Sweep(Curve({{-0.7f, 3, -1}, {0, 2.85f, -1.4f}, {0.7f, 3, -1}}), 0.13f, 0.13f).Paint(kInk);
    Model paddle;
    paddle.Add("Body", (body.Build({.triangles = 900, .cell = 0.14f}) + smile).Glossy(0.5f));
    // Hung from Body, so the eyes follow its squash, with a pivot at their own centre so that they
    // shut in place.
    paddle.Add("Eyes", eye.At(1.3f, 3.1f, 0.1f).Mirrored().Glossy(), {0, 3.1f, 0.1f}, "Body");
    const Pose squashed{{"Body", {.move = {0, 0, -0.7f}, .scale = {1.1f, 1, 0.75f}}},
                        {"Eyes", {.scale = {1, 1, 0.2f}}}};
    // Squashed within 0.06 s, then back to the empty rest pose, overshooting a little on the way.
    paddle.AddClip("bounce", 0.45f).Key(0.06f, squashed).Key(0.45f, {}, Ease::OutBack);
    return paddle;
}

Picture Badge(Color color, const Figure& glyph) {
    return Picture(128, 128)
        .Fill(Disc(0.96f), kWhite)
        .Fill(Disc(0.84f), color.Lighter(0.15f), color.Darker(0.15f))
        .Fill(glyph, kWhite);
}

Figure Arrow() {
    return Stroke({{-0.24f, 0}, {0.22f, 0}}, 0.19f) + Stroke({{0.02f, 0.25f}, {0.26f, 0}, {0.02f, -0.25f}}, 0.19f);
}

Figure Turtle() {
    // Order matters: the eye is cut out after the head is joined, and Within keeps the upper half
    // of the shell's disc.
    return Disc(0.46f).Within(Slab({2, 1}).At(0, 0.5f)).At(-0.1f, -0.08f) + Disc(0.18f).At(0.52f, 0.05f) -
           Disc(0.045f).At(0.56f, 0.09f) + Stroke({{-0.62f, -0.17f}, {0.4f, -0.17f}}, 0.1f) +
           Slab({0.19f, 0.26f}, 0.08f).At(-0.35f, -0.28f) + Slab({0.19f, 0.26f}, 0.08f).At(0.15f, -0.28f);
}

Picture Tile() {
    Mesh scene = ToyBall().Posed().Scale(1.5f).At(1.5f, 1, -2.6f) + Paddle().Posed().At(0, 0, -7);
    // Two rows of three: i = 4 lands at x = 0, z = 2. The pale block is multiplied by the colour,
    // which keeps its shading.
    for (int i = 0; i < 6; ++i) {
        const Color color = kBrights[i];
        scene += Block()
                     .Posed()
                     .Edit([color](Vertex& v) { v.color = v.color * color; })
                     .At(4.6f * (i % 3 - 1), 0, 5.8f - 3.8f * (i / 3));
    }
    return Photo(scene, {.width = 256, .height = 256, .yaw = 0, .pitch = 68});
}

const Recipes kBricks([](Book& book) {
    book.AddModel("bricks/table", Table);
    book.AddModel("bricks/block", Block);
    book.AddModel("bricks/ball", ToyBall);
    book.AddModel("bricks/paddle", Paddle);
    book.AddPicture("bricks/tile", Tile);
    // Placed first, then copied around the centre. At 0.32 the arrows point outwards; at -0.4, as
    // in the next picture, the same arrow points inwards.
    book.AddPicture("bricks/longer", [] { return Badge(0x3FB838, Arrow().At(0.32f, 0).Around(2)); });
    book.AddPicture("bricks/shorter", [] { return Badge(0xF0553F, Arrow().At(-0.4f, 0).Around(2)); });
    book.AddPicture("bricks/extra", [] { return Badge(0x9A62F0, Disc(0.24f).At(0, 0.36f).Around(3)); });
    book.AddPicture("bricks/slow", [] { return Badge(0x2A9AE0, Turtle()); });

    book.AddSound("bricks/block", [] {
        return Chime(Hz("G5"), 0.3f) + Tone({.hz = {600, 300}, .seconds = 0.05f}).Gain(0.6f);
    });
    book.AddSound("bricks/wall", [] {
        return Tone({.wave = Wave::Triangle, .hz = {420, 300}, .seconds = 0.07f}).Quieter(0.55f);
    });
    book.AddSound("bricks/paddle", [] { return Tone({.hz = {190, 440, 360}, .seconds = 0.24f, .vibrato = 0.06f}); });
    book.AddSound("bricks/start", [] { return Chimes("G4 D5 G5 B5", 0.06f); });
    book.AddSound("bricks/lost", [] {
        return Tone({.hz = {620, 180}, .seconds = 0.5f, .decay = 2, .vibrato = 0.03f}).Quieter(0.6f);
    });
    book.AddSound("bricks/longer", [] {
        return Tone({.wave = Wave::Triangle, .hz = {260, 400, 880}, .seconds = 0.35f, .decay = 1});
    });
    book.AddSound("bricks/shorter", [] {
        return Tone({.wave = Wave::Triangle, .hz = {800, 380, 260}, .seconds = 0.35f, .decay = 1});
    });
    book.AddSound("bricks/extra", [] { return Chimes("D6 G6 D6 G6", 0.05f, 0.3f); });
    book.AddSound("bricks/slow", [] { return Chimes("B5 G5 D5 B4", 0.16f, 0.7f); });
    // The strings join into one line of notes, so the bar sign at a break must stay. Vibraphone
    // and bass both have eight bars of eight steps, the drums one.
    book.AddTune(
        "bricks/tune",
        {.beatsPerMinute = 118,
         .lines = {{Instrument::Vibraphone,
                    "G5 . D5 G5 . B5 A5 G5 | E5 . B4 E5 . G5 - . | C5 E5 G5 C6 . B5 A5 G5 | A5 - D5 . F#5 A5 - . |"
                    "B5 . G5 B5 . D6 C6 B5 | G5 . E5 G5 . B5 - . | C6 B5 A5 E5 F#5 A5 D6 F#5 | G5 - D5 . G5 - . ."},
                   {Instrument::Bass,
                    "G2 . . G2 D3 . G2 . | E2 . . E2 B2 . E2 . | C3 . . C3 G2 . C3 . | D3 . . D3 A2 . D3 . |"
                    "G2 . . G2 D3 . G2 . | E2 . . E2 B2 . E2 . | A2 . . A2 D3 . D2 . | G2 . D2 . G2 . . .",
                    0.8f},
                   {Instrument::Drums, "C2 F#2 D#2 F#2 C2 C2 D#2 F#2", 0.3f}}});
});

} // namespace
} // namespace chirpo::art
