/*
 * Enters three tunes that do not loop into the recipe book, each as a tempo and a set of note
 * lines, one for each instrument. The lambda handed to `kSongs` makes the entries. In all three
 * tunes the melody and the line under it run to eight bars of eight marks, 64 in all, so a mark
 * added to one must be matched in the other or the two slip apart.
 */
#include "art/baker/book.h"

namespace chirpo::art {
namespace {

// The songs that the pet sings when asked. Each is a little tune of its own, sung by soft instruments, and ends.
const Recipes kSongs([](Book& book) {
    // Neighbouring string literals are joined with nothing between them, so the bar sign that ends
    // the first half keeps its last mark from running into the next note.
    book.AddTune("songs/Puddles",
                 {.beatsPerMinute = 108,
                  .loops = false,
                  .lines = {{Instrument::MusicBox,
                             "E5 . G5 . E5 D5 C5 . | D5 . E5 . C5 - . . | E5 . G5 . A5 G5 E5 . | D5 . . . G4 - . . |"
                             "E5 . G5 . E5 D5 C5 . | D5 . E5 . A5 - . . | G5 . E5 . D5 . E5 D5 | C5 - - - . . . ."},
                            {Instrument::Pizzicato,
                             "C3 . G3 . C3 . G3 . | F3 . C3 . F3 . C3 . | C3 . G3 . A3 . E3 . | G3 . D3 . G3 . B3 . |"
                             "C3 . G3 . C3 . G3 . | F3 . C3 . F3 . A3 . | G3 . . . G3 . B3 . | C3 . G2 . C3 - . .",
                             0.7f}}});
    // A plus sign binds pitches into one mark: G3+B3+D4 takes a single step of its bar, as a lone
    // G4 does.
    book.AddTune("songs/Sleepy Moon",
                 {.beatsPerMinute = 84,
                  .loops = false,
                  .lines = {{Instrument::Celesta,
                             "G4 . B4 . D5 - . . | C5 . B4 . A4 - . . | F#4 . A4 . C5 - B4 A4 | B4 - - - . . . . |"
                             "G4 . B4 . D5 - E5 . | D5 . C5 . B4 - . . | A4 . C5 . B4 . A4 . | G4 - - - . . . ."},
                            {Instrument::Harp,
                             "G3+D4 . . . G3+B3 . . . | C3+G3 . . . A3+E4 . . . | D3+A3 . . . D3+F#3 . . . |"
                             "G3+D4 . . . G3 . . . | G3+D4 . . . E3+B3 . . . | C3+G3 . . . G3+D4 . . . |"
                             "D3+A3 . . . D3+F#3 . . . | G3+B3+D4 - - - . . . .",
                             0.6f}}});
    // The drums have four marks against the 64 of the other lines, which is a whole sixteenth of
    // their length.
    book.AddTune(
        "songs/Busy Bee",
        {.beatsPerMinute = 132,
         .loops = false,
         .lines = {{Instrument::Marimba,
                    "A4 C5 A4 C5 D5 . C5 . | A4 C5 A4 G4 A4 - . . | C5 D5 E5 . G5 E5 D5 . | C5 . A4 . G4 - . . |"
                    "A4 C5 A4 C5 D5 . E5 . | G5 E5 D5 C5 D5 - . . | E5 . D5 . C5 . G4 . | A4 - - - . . . ."},
                   {Instrument::Bass,
                    "A2 . E2 . A2 . E2 . | F2 . C3 . F2 . . . | C3 . G2 . C3 . G2 . | F2 . . . G2 . . . |"
                    "A2 . E2 . A2 . C3 . | C3 . G2 . G2 . . . | C3 . G2 . E2 . G2 . | A2 . E2 . A2 - . .",
                    0.7f},
                   {Instrument::Drums, "C2 A#4 E5 A#4", 0.4f}}});
});

} // namespace
} // namespace chirpo::art
