/*
 * Builds a dance stage with its moving lights and loudspeakers, a mirror ball on its own and three
 * tunes, and registers them by name. Small builders return the meshes; Stage() merges the fixed
 * ones and adds the moving ones as named parts, each with its pivot at the spot where it is
 * placed. One looping clip of four seconds gathers the layers that move those parts, which they
 * find by name. The loop holds eight beats at the tunes' tempo, so a change of tempo must be made
 * in both.
 */
#include "art/baker/shapes.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

constexpr Color kVelvet = 0x4A2C9C;
// kTurn is a full turn in radians, for std::sin and std::cos; the turns of meshes and joints are
// in degrees.
constexpr float kTile = 0.56f, kFloorRadius = 2.3f, kTurn = 6.2831853f;

// Adding 60 keeps the index positive before the cast. The floor asks for values down to -7, which
// become 53; anything below -60 would wrap to a huge unsigned number and break the run of colours.
Color Bright(int index) { return kBrights[static_cast<size_t>(index + 60) % kBrights.size()]; }

Mesh Floor() {
    Mesh floor = Ground({90, 90}).Paint(kVelvet).At(0, -0.2f, 0) +
                 Cylinder(kFloorRadius, 0.18f, 0.04f, 40).Paint(0x36207C).At(0, -0.2f, 0) +
                 Torus(kFloorRadius, 0.07f, 40).Paint(kSun).Glossy().At(0, -0.03f, 0);
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            if (x * x + z * z <= 10)
                floor += Box({kTile - 0.05f, 0.06f, kTile - 0.05f}, 0.02f, 0)
                             .Paint(Bright(x + 2 * z))
                             .At(Vec3(x, 0, z) * kTile - kUp * 0.03f);
    return floor;
}

Mesh Rainbow() {
    Mesh rainbow;
    // The rings are 0.19 apart and 0.2 thick, so no gap shows between the bands. They are whole
    // rings, with the lower halves sunk under the ground.
    for (int band = 0; band < 5; ++band)
        rainbow += Torus(2.3f - 0.19f * static_cast<float>(band), 0.1f, 40).Paint(Bright(band)).Turn(90, 0, 0);
    return rainbow.Scale({1, 1.3f, 1}).At(0, -0.1f, 2.6f);
}

Mesh Bulbs(float firstAngle) {
    // The bulbs sit just outside the outer band, whose edge is at 2.4, and need the rainbow's
    // stretch of 1.3 to follow its arch. Steps are 22.5 degrees, so a second set started at 11.25
    // fills the gaps.
    return Ball(0.075f, 8)
        .Paint(0xFFF4B8)
        .Unlit()
        .At(2.55f, 0, 0)
        .Turn(0, 0, firstAngle)
        .Around(16, kForward)
        .Scale({1, 1.3f, 1});
}

Mesh Speaker() {
    const Mesh cone = (Torus(0.2f, 0.04f, 16, 6).Paint(kCream) + Ball({0.19f, 0.04f, 0.19f}, 12).Paint(kVelvet) +
                       Ball(0.07f, 8).Paint(kSun))
                          .Turn(90, 0, 0);
    return Box({0.62f, 1.05f, 0.5f}, 0.08f).Paint(kPink).At(0, 0.52f, 0) + cone.At(0, 0.32f, -0.26f) +
           cone.Scale(0.65f).At(0, 0.78f, -0.26f);
}

Mesh MirrorBall() {
    const Mesh tile = Box({0.105f, 0.095f, 0.02f}, 0.005f, 0).At(0, 0, -0.3f);
    Mesh ball = Ball(0.295f);
    // Rows are 21 degrees apart and hold 16, 15, 12 and 7 tiles from the middle outwards. That
    // keeps the spacing near 0.12 on the shrinking circles, wider than a tile's 0.105.
    for (int row = -3; row <= 3; ++row) ball += tile.Turn(21 * static_cast<float>(row), 0, 0).Around(16 - row * row);
    return ball.Paint([](Vec3 at) { return Noise(at * 14.f) > 0 ? kWhite : kSky; }).Glossy();
}

Mesh Stars() {
    // The fixed seed gives the same sky on each build. Size is drawn before height, and swapping
    // them would move every star.
    Rng random(7);
    Mesh stars;
    for (int i = 0; i < 70; ++i) {
        const float size = random.Range(0.05f, 0.15f), height = random.Range(0.6f, 5.5f);
        stars += Flat(StarOutline(size))
                     .Paint(Bright(i).Lighter(0.5f))
                     .Unlit()
                     .At(0, height, 5)
                     .Turn(0, 2.4f * static_cast<float>(i - 35), 0);
    }
    return stars;
}

/// Its lights and loudspeakers move at 120 beats a minute.
Model Stage() {
    // kArchAt repeats the place where Rainbow() puts itself, so the bulbs stay centred on the arch
    // and pulse about its middle.
    constexpr Vec3 kBallAt{0, 2.65f, 1.1f}, kArchAt{0, -0.1f, 2.6f};
    Model stage = Floor() + Rainbow() + Stars();
    stage.Add("Ball", (MirrorBall() + Rod({}, kUp * 5.f, 0.012f).Paint(kCream)).At(kBallAt), kBallAt);
    stage.Add("Bulbs", (Bulbs(0) + Bulbs(11.25f)).At(kArchAt), kArchAt);
    Clip& show = stage.AddLoop("idle", 4);
    // The ball turns 90 degrees a second, one full turn per loop, and the bulbs pulse twice a
    // second, so both meet their start without a jump.
    show.Layer([](float time) {
        return Pose{{"Ball", {.turn = {0, 90 * time, 0}}},
                    {"Bulbs", {.scale = Vec3(1 + 0.015f * std::cos(time * kTurn * 2))}}};
    });
    for (const float side : {-1.f, 1.f}) {
        const std::string name = side < 0 ? "SpeakerL" : "SpeakerR";
        const Vec3 at(1.2f * side, 0, 1.3f);
        stage.Add(name, Speaker().Turn(0, 18 * side, 0).At(at), at);
        // `name` is captured by value because the string ends with this pass of the loop, while
        // the clip keeps the layer. On the beat the box is 5% wider and 5% lower, squashed towards
        // its pivot on the floor.
        show.Layer([name](float time) {
            const float thump = 0.05f * std::cos(time * kTurn * 2);
            return Pose{{name, {.scale = {1 + thump, 1 - thump, 1 + thump}}}};
        });
    }
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Beam" + std::to_string(i);
        const Vec3 at(1.1f * (static_cast<float>(i) - 1.5f), -0.1f, 3.1f);
        // `i / 3` is a whole-number division, so the four beams take colours 0, 2, 4 and 7.
        stage.Add(name, Cone(0.04f, 7, 0.7f).Paint(Bright(i * 2 + i / 3).Lighter(0.4f)).Unlit().Glass(0.22f).At(at),
                  at);
        // Each beam swings 24 degrees either way once per loop; the offset of 2.2 radians keeps
        // them out of step.
        show.Layer([name, i](float time) {
            return Pose{{name, {.turn = {0, 0, 24 * std::sin(time * kTurn / 4 + 2.2f * static_cast<float>(i))}}}};
        });
    }
    return stage;
}

// Each tune is four phrases of eight beats, at the tempo of the pet's dances.
const Recipes kDance([](Book& book) {
    book.AddModel("dance/stage", Stage);
    book.AddModel("dance/ball", MirrorBall, PhotoDef{});
    // The melody has 64 steps for 32 beats, so a step is half a beat, or 0.25 s, and the tune
    // lasts four loops of the stage.
    book.AddTune("dance/Boogie",
                 {.beatsPerMinute = 120,
                  .lines = {{Instrument::ElectricPiano,
                             "C5 . E5 G5 . A5 G5 . | E5 G5 . E5 C5 - . . | F5 . A5 C6 . D6 C6 . | A5 C6 . A5 G5 - . . |"
                             "C6 . G5 E5 . G5 A5 . | C6 A5 . G5 E5 - . . | D5 F5 A5 . B5 . G5 D5 | E5 . D5 . C5 - . ."},
                            {Instrument::Bass,
                             "C2 C3 C2 C3 C2 C3 C2 C3 | A1 A2 A1 A2 A1 A2 A1 A2 | F2 F3 F2 F3 F2 F3 F2 F3 |"
                             "F2 F3 F2 F3 G2 G3 G2 G3 | C2 C3 C2 C3 C2 C3 C2 C3 | A1 A2 A1 A2 A1 A2 A1 A2 |"
                             "D2 D3 D2 D3 G2 G3 G2 G3 | C2 C3 G2 G3 C2 C3 C2 .",
                             0.8f},
                            {Instrument::Drums, "C2 F#2 C2+D#2 F#2", 0.7f}}});
    // The accompaniment is written in 32 steps and the drums in 8. Both divide the melody's 64,
    // which a new line should do too if it is to end with the tune.
    book.AddTune(
        "dance/Calypso",
        {.beatsPerMinute = 120,
         .lines = {{Instrument::SteelDrum,
                    "A4 . C5 F5 . F5 A5 . | G5 . F5 D5 . Bb4 D5 . | E5 . G5 C6 . Bb5 G5 . | A5 F5 . C5 F5 - . . |"
                    "C6 . A5 F5 . A5 C6 . | D6 . Bb5 F5 . G5 Bb5 . | G5 G5 . E5 . C5 E5 G5 | F5 . A5 . F5 - . ."},
                   {Instrument::Marimba,
                    ". A3+C4 . A3+C4 . A3+C4 . A3+C4 | . Bb3+D4 . Bb3+D4 . Bb3+D4 . Bb3+D4 |"
                    ". G3+C4 . G3+C4 . G3+C4 . G3+C4 | . A3+C4 . A3+C4 . A3+C4 . A3+C4",
                    0.6f},
                   {Instrument::Bass,
                    "F2 . . A2 . . C3 . | Bb1 . . D2 . . F2 . | C2 . . E2 . . G2 . | F2 . . C2 . . F2 .", 0.8f},
                   {Instrument::Drums, "C2 A#4 A#4 E5 C2 A#4 E5 A#4", 0.6f}}});
    book.AddTune(
        "dance/Hoedown",
        {.beatsPerMinute = 120,
         .lines = {{Instrument::Banjo,
                    "G4 B4 D5 B4 G5 . D5 . | E5 G5 E5 C5 E5 . . . | D5 F#5 A5 F#5 D5 E5 F#5 . | G5 D5 B4 D5 G4 . . . |"
                    "B5 . G5 A5 B5 . G5 . | C6 B5 A5 G5 E5 . G5 . | A5 A5 F#5 D5 A4 D5 F#5 A5 | G5 . D5 . G5 . . ."},
                   {Instrument::Accordion,
                    ". B3+D4 . B3+D4 . B3+D4 . B3+D4 | . C4+E4 . C4+E4 . C4+E4 . C4+E4 |"
                    ". A3+D4 . A3+D4 . A3+D4 . A3+D4 | . B3+D4 . B3+D4 . B3+D4 . B3+D4",
                    0.5f},
                   {Instrument::Tuba,
                    "G2 . D2 . G2 . D2 . | C2 . G2 . C2 . G2 . | D2 . A2 . D2 . F#2 . | G2 . D2 . G2 . . .", 0.6f},
                   {Instrument::Drums, "C2 E5 C2+D#2 E5", 0.5f}}});
});

} // namespace
} // namespace chirpo::art
