#pragma once

#include "engine/audio/sound.h"

#include <functional>

namespace chirpo::art {

constexpr int kRate = 44100;

/// A value that changes over a sound's length: a number, or evenly spaced points such as `{200, 600, 400}`.
struct Contour {
    std::vector<float> points;

    Contour(float value) : points{value} {}
    Contour(std::initializer_list<float> values) : points(values) {}
    float At(float share) const;
};

/// A sound being made. Every operation returns a changed copy; the baker levels the result and fades its ends.
///
///     Audio boing = Tone({.hz = {180, 420, 300}, .seconds = 0.35f, .vibrato = 0.1f}) + Hiss({.hz = 900}).Gain(0.2f);
class Audio {
public:
    std::vector<float> Values;
    /// Against the level that all effects share.
    float Level = 1;
    /// It is played in a loop: its ends are joined instead of faded.
    bool Loops = false;

    float Seconds() const { return static_cast<float>(Values.size()) / kRate; }

    /// Both at once.
    Audio operator+(const Audio& other) const;
    Audio& operator+=(const Audio& other) { return *this = *this + other; }
    /// Starting that much later.
    Audio At(float seconds) const;
    Audio Then(const Audio& next, float gap = 0) const { return *this + next.At(Seconds() + gap); }
    Audio Gain(const Contour& gain) const;
    Audio LowPass(const Contour& hz) const;
    Audio HighPass(const Contour& hz) const;
    Audio BandPass(const Contour& hz, float sharpness = 2) const;
    /// A little room around it.
    Audio Echo(float seconds = 0.09f, float amount = 0.25f) const;
    Audio Quieter(float level) const;
    /// Cross-fades its end into its start.
    Audio Looped(float overlap = 0.05f) const;

    /// Levelled, and with no click at its ends.
    Samples Mastered() const;
};

enum class Wave { Sine, Triangle, Square, Saw };

struct ToneDef {
    Wave wave = Wave::Sine;
    Contour hz = 440;
    float seconds = 0.2f;
    float attack = 0.005f;
    /// How fast it dies away: 0 holds to the end, 5 is a pluck.
    float decay = 4;
    /// As a share of the pitch.
    float vibrato = 0;
    float vibratoHz = 14;
};
Audio Tone(const ToneDef& def);

struct HissDef {
    /// The middle of its band.
    Contour hz = 2000;
    float seconds = 0.2f;
    float attack = 0.005f;
    float decay = 4;
    float sharpness = 1;
    int seed = 1;
};
Audio Hiss(const HissDef& def);

/// A struck bar, like a glockenspiel's.
Audio Chime(float hz, float seconds = 0.5f);
/// Chimes one after another, such as "C5 E5 G5".
Audio Chimes(std::string_view notes, float step = 0.08f, float ring = 0.5f);

struct VoiceDef {
    Contour hz = 300;
    /// The vowels that it glides through, from "aeiou", and "m" for a closed mouth.
    std::string vowels = "a";
    float seconds = 0.3f;
    /// 1 is a grown-up's throat, 1.4 a small creature's, 0.8 a big one's.
    float throat = 1.3f;
    float breath = 0.05f;
    float growl = 0;
    float vibrato = 0.01f;
    Contour loudness{0, 1, 1, 0.8f, 0.5f, 0};
};
/// One sung or spoken syllable, for a creature.
Audio Voice(const VoiceDef& def);

/// Of a note such as "C4", "F#5" or "Bb3".
int MidiNote(std::string_view note);
float Hz(std::string_view note);

} // namespace chirpo::art
