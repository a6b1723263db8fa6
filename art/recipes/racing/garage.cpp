// The racer menu's garage: a bright toy workshop with a turntable, and the racing game's sounds and tunes.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

Model Garage() {
    Mesh floor = Ground({30, 20}, 12, 8).Paint([](Vec3 p) {
        const bool check = (static_cast<int>(std::floor(p.x / 2)) + static_cast<int>(std::floor(p.z / 2))) % 2 == 0;
        return check ? Color(0xE8E2D4) : Color(0xD2CABA);
    });
    Mesh wall = Box({30, 9, 0.4f}, 0.1f).At(0, 4.5f, 6).Paint([](Vec3 p) {
        return p.y < 1.2f ? Color(0x4A7AC8)
                          : (static_cast<int>(std::floor((p.x + 15) / 2.5f)) % 2 ? Color(0xFFE7B0) : Color(0xFFD98A));
    });
    const Mesh side = Box({0.4f, 9, 14}, 0.1f).At(-9, 4.5f, -1).Paint(0xFFE0A0);
    // A chequered flag banner and a shelf of tyres.
    Mesh flag;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 3; ++y)
            flag += Box({0.5f, 0.5f, 0.05f}, 0.02f)
                        .At(-4 + 0.5f * static_cast<float>(x), 5.2f + 0.5f * static_cast<float>(y), 5.75f)
                        .Paint((x + y) % 2 ? 0x3A3A44 : 0xFFFFFF);
    Mesh tyres;
    for (int i = 0; i < 3; ++i)
        tyres += Torus(0.55f, 0.28f, 16, 8).Paint(0x3A3A44).At(-6.5f, 0.28f + 0.56f * static_cast<float>(i), 4.6f);
    const Mesh toolbox = Box({1.6f, 1.2f, 0.8f}, 0.12f).Paint(kCoral).At(5.5f, 0.6f, 4.9f) +
                         Box({1.7f, 0.12f, 0.9f}, 0.05f).Paint(0xB8C0CC).At(5.5f, 1.25f, 4.9f);
    const Mesh cone = Cone(0.35f, 0.8f, 0.05f, 12).Paint(0xFF8A2A) + Box({0.8f, 0.08f, 0.8f}, 0.03f).Paint(0xFF8A2A);
    return floor + wall + side + flag + tyres + toolbox + cone.At(-3.2f, 0, -1.5f) + cone.At(-4.3f, 0, 1.2f);
}

Model Turntable() {
    return Cylinder(2.6f, 0.3f, 0.08f, 40).Paint(0x8C94A6).Glossy(0.5f) +
           Torus(2.55f, 0.06f, 40, 6).Paint(kSun).At(0, 0.3f, 0).Glossy(0.7f);
}

Audio Engine() {
    // A low, steady purr with a little rumble, cut to loop cleanly; the car's speed sets its pitch.
    Audio purr = Tone({.wave = Wave::Saw, .hz = 55, .seconds = 1.2f, .decay = 0}).LowPass(600).Gain(0.6f) +
                 Tone({.wave = Wave::Square, .hz = 110, .seconds = 1.2f, .decay = 0}).LowPass(400).Gain(0.25f) +
                 Hiss({.hz = 180, .seconds = 1.2f, .decay = 0}).Gain(0.35f);
    purr.Loops = true;
    return purr.Looped(0.1f).Quieter(0.6f);
}

const Recipes kRacingGarage([](Book& book) {
    book.AddModel("racing/garage", Garage);
    book.AddModel("racing/turntable", Turntable);
    book.AddSound("racing/engine", Engine);
    book.AddSound("racing/crash", [] {
        return (Hiss({.hz = {900, 300}, .seconds = 0.35f, .decay = 6}) +
                Tone({.hz = {160, 60}, .seconds = 0.3f, .decay = 6}))
            .Quieter(0.8f);
    });
    book.AddSound("racing/boost", [] { return Hiss({.hz = {500, 2500}, .seconds = 0.5f, .decay = 3}).Quieter(0.7f); });
    book.AddSound("racing/beep",
                  [] { return Tone({.wave = Wave::Square, .hz = 660, .seconds = 0.25f, .decay = 3}).LowPass(2000); });
    book.AddSound("racing/go",
                  [] { return Tone({.wave = Wave::Square, .hz = 990, .seconds = 0.6f, .decay = 2}).LowPass(2500); });
    book.AddTune(
        "racing/menu_tune",
        {.beatsPerMinute = 126,
         .lines = {{Instrument::Marimba, "C5 E5 G5 E5 | A5 G5 E5 C5 | D5 F5 A5 F5 | G5 - . . | C5 E5 G5 C6 | A5 G5 E5 "
                                         "G5 | F5 E5 D5 F5 | C5 - . ."},
                   {Instrument::Bass,
                    "C2 . G2 . | A1 . E2 . | D2 . A2 . | G1 . D2 . | C2 . G2 . | A1 . E2 . | F1 . G1 . | C2 . . .",
                    0.7f},
                   {Instrument::Drums, "C2 F#2 D2 F#2", 0.5f}}});
    book.AddTune("racing/race_tune",
                 {.beatsPerMinute = 144,
                  .lines = {{Instrument::SteelDrum,
                             "G4 . B4 D5 . G5 . D5 | E5 . C5 . A4 . C5 . | D5 . F#5 A5 . D6 . A5 | G5 - . . D5 . B4 ."},
                            {Instrument::Bass, "G2 G2 G3 G2 | C2 C2 C3 C2 | D2 D2 D3 D2 | G1 G1 G2 G1", 0.8f},
                            {Instrument::Drums, "C2 F#2 D2 F#2 C2 C2 D2 F#2", 0.6f}}});
});

} // namespace
} // namespace chirpo::art
