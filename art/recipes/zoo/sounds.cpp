// The zoo's animals' voices, each its own, and the sounds of feeding.

#include "art/baker/book.h"

namespace chirpo::art {
namespace {

// BandPass shapes the tone alone, since a member call binds tighter than +. The hiss is added
// unfiltered, at a tenth of its level.
Audio Trumpet() {
    return Tone({.wave = Wave::Saw,
                 .hz = {340, 640, 720, 560},
                 .seconds = 0.85f,
                 .attack = 0.06f,
                 .decay = 1,
                 .vibrato = 0.025f,
                 .vibratoHz = 9})
               .BandPass({900, 1600, 1300}, 1.5f) +
           Hiss({.hz = 1400, .seconds = 0.8f, .attack = 0.1f, .decay = 1.5f}).Gain(0.1f);
}

Audio Bray() {
    Audio bray;
    for (int i = 0; i < 3; ++i) {
        // The cries fall from 620 to 560 to 500 and start at 0, 0.22 and 0.44 s. Each lasts 0.18
        // s, which leaves 0.04 s between them.
        const float pitch = 620 - 60.f * i;
        bray += Voice({.hz = {pitch, pitch * 1.2f, pitch * 0.8f},
                       .vowels = "ia",
                       .seconds = 0.18f,
                       .throat = 1.1f,
                       .growl = 0.35f})
                    .At(0.22f * i);
    }
    return bray;
}

// Lays count syllables step seconds apart, each lasting 0.8 of a step so that a gap remains. With
// hz 105 and step 0.22 they last 0.176 s and go from 115.5 to about 131 and then 94.5. A count of
// 0 gives an empty Audio.
Audio Chuckle(float hz, float throat, float growl, int count, float step) {
    Audio chuckle;
    for (int i = 0; i < count; ++i)
        chuckle += Voice({.hz = {hz * 1.1f, hz * 1.25f, hz * 0.9f},
                          .vowels = "ao",
                          .seconds = step * 0.8f,
                          .throat = throat,
                          .growl = growl})
                       .At(step * i);
    return chuckle;
}

Audio Snort() {
    // The voice enters at 0.18 s, under the last 0.14 s of the hiss.
    return Hiss({.hz = {700, 320}, .seconds = 0.32f, .decay = 2.5f, .sharpness = 1.5f}).Gain(0.7f) +
           Voice({.hz = {95, 125, 80}, .vowels = "um", .seconds = 0.45f, .throat = 0.7f, .growl = 0.55f}).At(0.18f);
}

Audio Roar() {
    return Voice({.hz = {190, 290, 260, 170},
                  .vowels = "uaao",
                  .seconds = 0.75f,
                  .throat = 1.05f,
                  .breath = 0.15f,
                  .growl = 0.75f});
}

Audio Bleat() {
    const Audio one = Voice({.hz = {620, 820, 700}, .vowels = "mie", .seconds = 0.24f, .throat = 1.55f});
    return one.Then(Voice({.hz = {700, 900, 760}, .vowels = "mie", .seconds = 0.2f, .throat = 1.55f}), 0.06f);
}

Audio Groan() {
    return Voice({.hz = {150, 225, 200, 140},
                  .vowels = "ouuo",
                  .seconds = 0.85f,
                  .throat = 0.85f,
                  .growl = 0.45f,
                  .vibrato = 0.05f});
}

Audio Grunt() { return Chuckle(240, 1.05f, 0.3f, 2, 0.2f) + Chimes("E6 G6 E6 G6", 0.07f, 0.4f).Gain(0.35f).At(0.35f); }

Audio Snap() {
    // The hiss is over at 0.45 s and the snap comes at 0.52 s. The brackets let one At move both
    // of its parts.
    return Hiss({.hz = {3200, 2000}, .seconds = 0.45f, .attack = 0.05f, .decay = 2}).Gain(0.6f) +
           (Tone({.hz = {900, 180}, .seconds = 0.07f}) + Hiss({.hz = 1200, .seconds = 0.05f})).At(0.52f);
}

Audio Munch() {
    Audio munch;
    // Each bite has its own seed, 1 to 3, so its noise does not copy the one before.
    for (int i = 0; i < 3; ++i)
        munch += (Hiss({.hz = {2600, 900}, .seconds = 0.07f, .seed = i + 1}).Gain(0.6f) +
                  Tone({.hz = {260, 160}, .seconds = 0.08f}).Gain(0.4f))
                     .At(0.2f * i);
    return munch;
}

const Recipes kZooSounds([](Book& book) {
    // A plain function pointer carries no arguments, so the Hippo's call of Chuckle is wrapped in
    // a lambda without captures, which converts to one.
    const std::pair<const char*, Audio (*)()> voices[] = {
        {"Elephant", Trumpet}, {"Zebra", Bray},     {"Hippo", [] { return Chuckle(105, 0.75f, 0.6f, 3, 0.22f); }},
        {"Rhino", Snort},      {"Tiger", Roar},     {"Panda", Bleat},
        {"Camel", Groan},      {"Reindeer", Grunt}, {"Crocodile", Snap}};
    for (const auto& [name, make] : voices) book.AddSound(std::string("zoo/voice_") + name, make);
    book.AddSound("zoo/munch", Munch);
    // Marimba and pizzicato both hold eight bars of eight steps, and a change to one must keep
    // them equal. Rows of a literal are joined with nothing between, hence the bar sign at the end
    // of a continued row.
    book.AddTune(
        "zoo/tune",
        {.beatsPerMinute = 112,
         .lines = {{Instrument::Marimba,
                    "C5 E5 G5 E5 A5 - G5 . | F5 A5 G5 E5 D5 - . . | E5 G5 C6 G5 A5 G5 E5 C5 | D5 E5 F5 D5 C5 - . . |"
                    "A4 C5 F5 - E5 F5 D5 . | G4 B4 E5 - D5 E5 C5 . | F5 E5 D5 C5 B4 C5 D5 G5 | E5 - D5 - C5 - . .",
                    0.75f},
                   {Instrument::Pizzicato,
                    "C3 . G3 . C3 . G3 . | F2 . C3 . G2 . D3 . | C3 . G3 . F2 . C3 . | G2 . D3 . C3 . G2 . |"
                    "F2 . C3 . F2 . A2 . | E2 . B2 . A2 . E3 . | D3 . A2 . G2 . D3 . | C3 . G2 . C3 . . .",
                    0.7f},
                   {Instrument::Drums, "E5 . A#4 . E5 A#4 . A#4", 0.3f}}});
    book.AddSound("zoo/arrive", [] { return Chimes("C6 E6 G6 C7 G6 C7", 0.07f, 0.6f); });
});

} // namespace
} // namespace chirpo::art
