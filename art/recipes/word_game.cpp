// The word game's sounds: a soft wooden knock for each letter picked (the game raises its pitch letter by letter), a
// rising chime as a word is found, and a little fanfare as a board is done.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

Audio Pick() {
    return (Tone({.wave = Wave::Sine, .hz = 740, .seconds = 0.14f, .attack = 0.002f, .decay = 9}) +
            Tone({.wave = Wave::Sine, .hz = 1480, .seconds = 0.08f, .attack = 0.002f, .decay = 14}).Quieter(0.25f))
        .Quieter(0.6f);
}

Audio Complete() { return (Chimes("C5 E5 G5 C6", 0.1f, 0.7f) + Chimes("G5 C6 E6", 0.14f, 0.9f).At(0.42f)).Echo(); }

const Recipes kWordGame([](Book& book) {
    book.AddSound("word_game/pick", Pick);
    book.AddSound("word_game/found", [] { return Chimes("E5 G5 B5 E6", 0.06f, 0.5f).Echo(); });
    book.AddSound("word_game/complete", Complete);
});

} // namespace
} // namespace chirpo::art
