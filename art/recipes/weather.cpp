// The sounds of the dalmatian's five weathers. Each but the thunder loops.

#include "art/baker/synth.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

/// A bird's two-note call, rising then falling.
Audio Tweet(float hz) {
    return Tone({.hz = {hz, hz * 1.25f}, .seconds = 0.09f, .decay = 3, .vibrato = 0.02f})
        .Then(Tone({.hz = {hz * 1.3f, hz * 0.95f}, .seconds = 0.12f, .decay = 4}), 0.1f);
}

const Recipes kWeather([](Book& book) {
    book.AddSound("weather/sun", [] {
        Audio song;
        // The last call starts at 3.1 seconds and is over well before the 4 seconds of hiss, so no
        // call is cut by the loop's seam.
        for (const auto& [at, hz] :
             {std::pair{0.2f, 2600.f}, {0.9f, 3100.f}, {1.4f, 2800.f}, {2.6f, 3300.f}, {3.1f, 2500.f}})
            song += Tweet(hz).Gain(0.35f).At(at);
        return (song + Hiss({.hz = 500, .seconds = 4, .attack = 0.5f, .decay = 0}).Gain(0.05f)).Looped(0.3f);
    });
    book.AddSound("weather/wind", [] {
        // The pitch wanders through five values but ends at 360, close to the 300 it began with,
        // which keeps the step at the seam small.
        return Hiss({.hz = {300, 700, 420, 820, 360}, .seconds = 5, .attack = 0.6f, .decay = 0, .sharpness = 3})
            .Gain(0.5f)
            .Looped(0.5f);
    });
    book.AddSound("weather/rain", [] {
        // The second layer takes another seed, so that the two are not the same noise at two
        // pitches.
        Audio rain = Hiss({.hz = 4200, .seconds = 4, .attack = 0.3f, .decay = 0}).Gain(0.4f) +
                     Hiss({.hz = 1200, .seconds = 4, .attack = 0.3f, .decay = 0, .seed = 2}).Gain(0.25f);
        // The last of the 24 drops falls at 0.17 * 23 = 3.91 seconds and lasts 0.03, so all stay
        // within the 4 seconds of rain. Their first pitch steps from 1900 to 2482 and starts again
        // after seven drops.
        for (int i = 0; i < 24; ++i)
            rain += Tone({.hz = {1900.f + 97.f * static_cast<float>(i % 7), 900}, .seconds = 0.03f, .decay = 6})
                        .Gain(0.12f)
                        .At(0.17f * static_cast<float>(i));
        return rain.Looped(0.3f);
    });
    book.AddSound("weather/thunder", [] {
        // The filter comes after the sum, so it dulls the rumble's noise and the triangle wave's
        // overtones alike.
        return (Hiss({.hz = {180, 90, 60}, .seconds = 2.2f, .attack = 0.02f, .decay = 2, .sharpness = 2}) +
                Tone({.wave = Wave::Triangle, .hz = {70, 45}, .seconds = 1.6f, .attack = 0.05f, .decay = 2}).Gain(0.6f))
            .LowPass(600);
    });
    book.AddSound("weather/snow", [] {
        Audio snow =
            Hiss({.hz = {500, 900, 600}, .seconds = 6, .attack = 0.8f, .decay = 0, .sharpness = 3}).Gain(0.25f);
        // The last chime starts at 4.8 and rings for 1.2 seconds, which is just the 6 seconds of
        // the wind; a later one would outlast it.
        for (const auto& [at, note] : {std::pair{0.5f, "E6"}, {2.1f, "B5"}, {3.4f, "G6"}, {4.8f, "D6"}})
            snow += Chime(Hz(note), 1.2f).Gain(0.18f).At(at);
        return snow.Looped(0.5f);
    });
});

} // namespace
} // namespace chirpo::art
