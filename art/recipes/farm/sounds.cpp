// The farm's effects and its tune.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// `period` runs from start to start, so copies overlap when it is shorter than the sound. No times
// gives an empty sound.
Audio Repeated(const Audio& once, int times, float period) {
    Audio all;
    for (int i = 0; i < times; ++i) all += once.At(period * static_cast<float>(i));
    return all;
}

Audio Pour() {
    // A fixed seed makes the same splashes on every build. Pitch and start are drawn in turn from
    // it, so adding or reordering a draw changes those that follow.
    Rng rng(4);
    // The hiss has no decay of its own; the last gain of 0 fades it out.
    Audio water = Hiss({.hz = 2600, .seconds = 1.9f, .attack = 0.2f, .decay = 0}).Gain({0.25f, 0.3f, 0.3f, 0});
    // Splashes start by 1.7 and last 0.06 seconds, so they end within the water's 1.9. Each slides
    // up to 1.7 times its pitch, like a bubble.
    for (int i = 0; i < 22; ++i) {
        const float hz = rng.Range(600, 1300);
        water += Tone({.hz = {hz, hz * 1.7f}, .seconds = 0.06f}).Gain(0.4f).At(rng.Range(0.1f, 1.7f));
    }
    return water.Quieter(0.7f);
}

const Recipes kSounds([](Book& book) {
    book.AddSound("farm/pour", Pour);
    // The whistle ends at 0.5; the three thuds follow at 0.55, 0.61 and 0.67, as the shift moves
    // the whole group.
    book.AddSound("farm/sow", [] {
        return Tone({.hz = {500, 950, 420}, .seconds = 0.5f, .attack = 0.05f, .decay = 1}).Gain(0.5f) +
               Repeated(Tone({.hz = {260, 130}, .seconds = 0.08f}), 3, 0.06f).At(0.55f);
    });
    book.AddSound("farm/shake", [] {
        return Repeated(Hiss({.hz = 3200, .seconds = 0.16f, .attack = 0.03f}), 7, 0.25f).Quieter(0.6f);
    });
    // Four puffs 0.48 apart end at about 1.8 seconds, inside the two for which the tool is shown.
    book.AddSound("farm/spray", [] {
        return Repeated(Hiss({.hz = {4500, 6500}, .seconds = 0.35f, .attack = 0.03f, .decay = 2}), 4, 0.48f)
            .Quieter(0.5f);
    });
    book.AddSound("farm/shine", [] { return Chimes("G5 B5 D6 G6 D6 B5 D6 G6", 0.16f, 0.7f).Echo(); });
    // Ten notes 0.19 apart, the last starting at 1.71, lead up to the chirp at 2.
    book.AddSound("farm/grow", [] {
        return Chimes("G4 A4 B4 D5 E5 G5 A5 B5 D6 E6", 0.19f, 0.4f) +
               Tone({.hz = {260, 700, 520}, .seconds = 0.3f, .vibrato = 0.05f}).At(2);
    });
    book.AddSound("farm/sell", [] {
        return Tone({.hz = {300, 800, 250}, .seconds = 0.8f, .decay = 1}).Gain(0.4f) + Chimes("D6 G6", 0.1f).At(1) +
               Chimes("G5 B5 D6 G6").At(1.9f);
    });
    book.AddSound("farm/knock", [] {
        return Repeated(Tone({.wave = Wave::Triangle, .hz = {240, 170}, .seconds = 0.09f}), 2, 0.12f);
    });
    // Ocarina and guitar both have eight bars of eight steps, so they end together; a note added
    // to one needs its match in the other. The drums are written as one bar of eight.
    book.AddTune(
        "farm/tune",
        {.beatsPerMinute = 100,
         .lines = {{Instrument::Ocarina,
                    "B4 D5 G5 - F#5 G5 E5 D5 | E5 - C5 E5 D5 - . . | A4 C5 F#5 - E5 F#5 D5 C5 | B4 C5 D5 B4 A4 - . . |"
                    "B4 D5 G5 - A5 B5 G5 D5 | E5 - G5 E5 C5 - . . | D5 G5 B4 D5 C5 A4 F#5 A5 | G5 - D5 B4 G4 - . .",
                    0.7f},
                   {Instrument::Guitar,
                    "G2 G3+B3 D3 G3+B3 G2 G3+B3 D3 G3+B3 | C3 G3+E4 C3 G3+E4 G2 G3+B3 D3 G3+B3 |"
                    "D3 A3+C4 A2 A3+C4 D3 A3+C4 A2 A3+C4 | G2 G3+B3 D3 G3+B3 D3 F#3+A3 A2 F#3+A3 |"
                    "G2 G3+B3 D3 G3+B3 G2 G3+B3 D3 G3+B3 | C3 G3+E4 G2 G3+E4 C3 G3+E4 G2 G3+E4 |"
                    "G2 G3+B3 D3 G3+B3 D3 A3+C4 A2 A3+C4 | G2 G3+B3 D3 G3+B3 G2+G3+B3 - . .",
                    0.8f},
                   {Instrument::Drums, ". . E5 . . . E5 A#4", 0.3f}}});
});

} // namespace
} // namespace chirpo::art
