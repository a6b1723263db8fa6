#pragma once

#include "art/baker/synth.h"

namespace chirpo::art {

/// General MIDI programs; any other number may be cast.
enum class Instrument {
    Piano = 0,
    ElectricPiano = 4,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    Accordion = 21,
    Guitar = 24,
    Bass = 32,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    Oohs = 53,
    Tuba = 58,
    Clarinet = 71,
    Flute = 73,
    Whistle = 78,
    Ocarina = 79,
    Banjo = 105,
    Kalimba = 108,
    SteelDrum = 114,
    /// Its notes are drums: C2 kick, D2 snare, D#2 clap, F#2 hi-hat, A2 and C3 toms, C#3 crash, A#4 shaker, E5 wood
    /// block.
    Drums = 128,
};

/// Music written as notes and played through the sound font.
struct Tune {
    struct Line {
        Instrument instrument;
        /// One word a step: a note "C5", a chord "C4+E4+G4", "-" to hold or "." to rest; "|" is for the eye.
        /// A line shorter than the longest repeats.
        std::string notes;
        float volume = 1;
    };

    float beatsPerMinute = 110;
    int stepsPerBeat = 2;
    /// What rings on past the end of a loop sounds at its start.
    bool loops = true;
    std::vector<Line> lines;
};

/// At the level of background music, below the effects.
Audio Perform(const Tune& tune);

} // namespace chirpo::art
