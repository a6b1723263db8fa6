/*
 * Synthesises short sound effects as lists of float samples. `Tone`, `Hiss` and `Voice` fill them
 * through `Generate`, which calls its function once a sample and in order, so that phases and
 * random numbers can carry over from one sample to the next. The `Audio` operations then filter,
 * shift and mix copies, with a `Contour` wherever a gain or frequency may change along the way.
 * `Mastered` comes last and sets the final level, so before it only the balance between parts
 * matters.
 */
#include "art/baker/synth.h"

#include "engine/base/text.h"
#include "engine/math/random.h"

namespace chirpo::art {
namespace {

constexpr float kPeak = 0.63f; // -4 dBFS
constexpr float kLoudness = 0.2f;

size_t Count(float seconds) { return static_cast<size_t>(std::max(seconds, 0.f) * kRate); }

/// `make` takes the time in seconds and as a share of the whole.
template <class F> Audio Generate(float seconds, F make) {
    Audio audio{std::vector<float>(Count(seconds))};
    for (size_t i = 0; i < audio.Values.size(); ++i) {
        const float time = static_cast<float>(i) / kRate;
        audio.Values[i] = make(time, time / seconds);
    }
    return audio;
}

// `decay` is spread over the whole length, not a second: 5 leaves less than 1% at the end. The
// last factor falls to 0 over the final 0.03 s, or the final third if that is shorter.
float Envelope(float time, float seconds, float attack, float decay) {
    return SmoothStep(0, std::max(attack, 1e-3f), time) * std::exp(-decay * time / seconds) *
           SmoothStep(seconds, seconds - std::min(0.03f, seconds / 3), time);
}

float Oscillate(Wave wave, float phase, float step) {
    // A saw whose jump is rounded over one sample, so that high notes do not alias.
    const auto saw = [step](float p) {
        const float edge = p < step ? p / step - 1 : p > 1 - step ? (p - 1) / step + 1 : 0;
        return 2 * p - 1 - edge * std::abs(edge);
    };
    switch (wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Triangle: return 4 * std::abs(Repeat(phase + 0.75f, 1) - 0.5f) - 1;
    // Two saws half a cycle apart differ by a constant, -0.5 and then 0.5 after halving, with both
    // jumps rounded.
    case Wave::Square: return 0.5f * (saw(phase) - saw(Repeat(phase + 0.5f, 1)));
    case Wave::Saw: return 0.7f * saw(phase);
    }
    return 0;
}

/// A state-variable filter; `mix` weighs its low, band and high outputs.
Audio Filter(Audio audio, const Contour& hz, float sharpness, Vec3 mix) {
    float s1 = 0, s2 = 0;
    for (size_t i = 0; i < audio.Values.size(); ++i) {
        // The upper limit stays below half the sample rate, 22050 Hz, where the tangent runs off
        // to infinity.
        const float cutoff = Clamp(hz.At(static_cast<float>(i) / static_cast<float>(audio.Values.size())), 10, 18000);
        const float g = std::tan(kPi * cutoff / kRate), k = 1 / sharpness;
        const float high = (audio.Values[i] - (k + g) * s1 - s2) / (1 + g * (k + g));
        const float band = g * high + s1, low = g * band + s2;
        s1 = g * high + band;
        s2 = g * band + low;
        // Multiplying the band by `k` gives it a gain of 1 at its centre, whatever the sharpness.
        audio.Values[i] = Dot(mix, {low, band * k, high});
    }
    return audio;
}

// The floor avoids dividing by zero, so silence stays silence.
Audio Normalised(const Audio& audio) { return audio.Gain(1 / std::max(Samples{audio.Values}.Peak(), 1e-6f)); }

Vec3 FormantsOf(char vowel) {
    switch (vowel) {
    case 'a': return {780, 1220, 2600};
    case 'e': return {500, 1850, 2550};
    case 'i': return {300, 2250, 3000};
    case 'o': return {500, 860, 2450};
    case 'u': return {320, 760, 2300};
    case 'm': return {240, 330, 500};
    default: throw std::runtime_error(std::string("there is no vowel ") + vowel);
    }
}

} // namespace

float Contour::At(float share) const {
    // For {200, 600, 400}, a share of 0.25 is place 0.5 and gives 400. At 1 the last point blends
    // with itself. There must be at least one point.
    const float place = Clamp01(share) * static_cast<float>(points.size() - 1);
    const auto i = static_cast<size_t>(place);
    return Lerp(points[i], points[std::min(i + 1, points.size() - 1)], place - static_cast<float>(i));
}

Audio Audio::operator+(const Audio& other) const {
    // The sum takes `Level` and `Loops` from the left side.
    Audio sum = *this;
    sum.Values.resize(std::max(Values.size(), other.Values.size()));
    for (size_t i = 0; i < other.Values.size(); ++i) sum.Values[i] += other.Values[i];
    return sum;
}

Audio Audio::At(float seconds) const {
    Audio later = *this;
    later.Values.insert(later.Values.begin(), Count(seconds), 0.f);
    return later;
}

Audio Audio::Gain(const Contour& gain) const {
    Audio audio = *this;
    // The contour spans any silence that `At` has put in front, so the order of the two matters.
    for (size_t i = 0; i < Values.size(); ++i)
        audio.Values[i] *= gain.At(static_cast<float>(i) / static_cast<float>(Values.size()));
    return audio;
}

Audio Audio::LowPass(const Contour& hz) const { return Filter(*this, hz, 0.7f, {1, 0, 0}); }
Audio Audio::HighPass(const Contour& hz) const { return Filter(*this, hz, 0.7f, {0, 0, 1}); }
Audio Audio::BandPass(const Contour& hz, float sharpness) const { return Filter(*this, hz, sharpness, {0, 1, 0}); }

Audio Audio::Echo(float seconds, float amount) const {
    // By default the repeats come at 0.09, 0.16 and 0.26 s, with gains of 0.25, 0.09 and 0.04,
    // since the later two are scaled from the first.
    const Audio first = LowPass(4000).At(seconds).Gain(amount);
    return *this + first + first.At(seconds * 0.77f).Gain(amount * 1.5f) + first.At(seconds * 1.9f).Gain(amount * 0.7f);
}

// Replaces the level and leaves the samples alone; `Mastered` would even out a constant `Gain`
// over the whole sound.
Audio Audio::Quieter(float level) const { return {Values, level, Loops}; }

Audio Audio::Looped(float overlap) const {
    const size_t joint = std::min(Count(overlap), Values.size() / 2), length = Values.size() - joint;
    Audio loop{{Values.begin(), Values.begin() + length}, Level, true};
    // Sample 0 becomes `Values[length]`, which used to follow the loop's last sample, so the jump
    // back is continuous. The loop is shorter by `joint`.
    for (size_t i = 0; i < joint; ++i)
        loop.Values[i] = Lerp(Values[length + i], Values[i], static_cast<float>(i) / static_cast<float>(joint));
    return loop;
}

Samples Audio::Mastered() const {
    // A loop skips the filter, which starts from rest and would disturb the joint.
    Samples samples{Loops ? Values : HighPass(25).Values, kRate};
    std::vector<float>& values = samples.values;
    const float peak = samples.Peak();
    if (!(peak > 0) || !std::isfinite(peak)) throw std::runtime_error("the sound is silent");

    // Loudness is that of the loudest tenth of a second.
    const size_t window = Count(0.1f);
    double energy = 0, most = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        energy += values[i] * values[i] - (i >= window ? values[i - window] * values[i - window] : 0);
        most = std::max(most, energy);
    }
    // A steady sine of peak 1 has a loudness of 0.71, so the second limit wins: 0.28 against 0.63.
    // A sound shorter than the window is still divided by all of it, and so may be louder.
    const float gain = Level * std::min(kPeak / peak, kLoudness / static_cast<float>(std::sqrt(most / window)));
    for (size_t i = 0; i < values.size(); ++i) {
        const auto fromStart = static_cast<float>(i), toEnd = static_cast<float>(values.size() - 1 - i);
        // The inner `min` holds the peak when `Level` is above 1. The fades last about 1.5 and 9
        // ms.
        values[i] *= std::min(gain, kPeak / peak) * (Loops ? 1 : Clamp01(fromStart / 64) * Clamp01(toEnd / 400));
    }
    return samples;
}

Audio Tone(const ToneDef& def) {
    float phase = 0;
    return Generate(def.seconds, [&](float time, float share) {
        const float step = def.hz.At(share) * (1 + def.vibrato * std::sin(2 * kPi * def.vibratoHz * time)) / kRate;
        // Added up step by step, not worked out from the time, so that a changing pitch bends
        // without jumps.
        phase = Repeat(phase + step, 1);
        return Oscillate(def.wave, phase, step) * Envelope(time, def.seconds, def.attack, def.decay);
    });
}

Audio Hiss(const HissDef& def) {
    Rng rng(def.seed);
    // Levelled before the envelope, so that a narrow band is as strong as a wide one. Both passes
    // have the same length, which keeps `i` in range.
    const Audio band = Normalised(
        Generate(def.seconds, [&](float, float) { return rng.Range(-1, 1); }).BandPass(def.hz, def.sharpness));
    size_t i = 0;
    return Generate(def.seconds, [&](float time, float) {
        return band.Values[i++] * Envelope(time, def.seconds, def.attack, def.decay);
    });
}

Audio Chime(float hz, float seconds) {
    const auto partial = [&](float ratio, float gain, float decay) {
        return Tone({.hz = hz * ratio, .seconds = seconds, .attack = 0.002f, .decay = decay})
            .Gain(hz * ratio < 14000 ? gain : 0);
    };
    return partial(1, 1, 5) + partial(2, 0.2f, 8) + partial(4.02f, 0.12f, 18);
}

Audio Chimes(std::string_view notes, float step, float ring) {
    Audio all;
    int beat = 0;
    for (const std::string& note : Split(notes, ' '))
        all += Chime(Hz(note), ring).At(step * static_cast<float>(beat++));
    return all;
}

Audio Voice(const VoiceDef& def) {
    Rng rng(7);
    float phase = 0, wander = 0;
    const Audio cords = Generate(def.seconds, [&](float time, float share) {
        // A random walk that is pulled back towards 0, for a slightly unsteady pitch.
        wander = wander * 0.998f + rng.Range(-1, 1) * 0.0007f;
        const float step = def.hz.At(share) * (1 + wander + def.vibrato * std::sin(2 * kPi * 7 * time)) / kRate;
        phase = Repeat(phase + step, 1);
        const float rough = 1 - def.growl * (0.5f + 0.5f * std::sin(2 * kPi * 33 * time));
        return (Oscillate(Wave::Saw, phase, step) + rng.Range(-2, 2) * def.breath) * rough;
    });
    Audio voice = cords.LowPass(def.hz).Gain(0.3f);
    for (int formant = 0; formant < 3; ++formant) {
        // One point a vowel, evenly spread: "ai" with a throat of 1.3 takes the first formant from
        // 1014 to 390 Hz.
        Contour hz{};
        for (char vowel : def.vowels) hz.points.push_back(FormantsOf(vowel)[formant] * def.throat);
        voice += cords.BandPass(hz, 4.f + 2 * formant).Gain(Vec3(1, 0.8f, 0.35f)[formant]);
    }
    return Normalised(voice.LowPass(5500)).Gain(def.loudness);
}

int MidiNote(std::string_view note) {
    // A letter's place in the string is its semitones above C: D is 2, F is 5. "Bb3" gives 12 * 4
    // + 11 - 1 = 58.
    const size_t step = note.empty() ? note.npos : std::string_view("C D EF G A B").find(note[0]);
    const int accidental = note.size() < 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const std::optional<int> octave =
        step == note.npos ? std::nullopt : ParseInt(note.substr(1 + std::abs(accidental)));
    if (!octave) throw std::runtime_error("\"" + std::string(note) + "\" is not a note");
    return 12 * (*octave + 1) + static_cast<int>(step) + accidental;
}

float Hz(std::string_view note) { return 440 * std::exp2(static_cast<float>(MidiNote(note) - 69) / 12); }

} // namespace chirpo::art
