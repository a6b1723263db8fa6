/*
 * Renders a tune written as words into mono samples by playing it on a FluidSynth synthesizer.
 * Perform splits the lines into steps and seats one instrument a channel, the channel being the
 * line's index. It then alternates between sending a step's notes to the channels and recording up
 * to the end of that step. A tail recorded after the last step catches what still rings, and for a
 * loop it is folded back over the start.
 */
#include "art/baker/tune.h"

#include "engine/base/text.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <sstream>

namespace chirpo::art {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr float kMusicLevel = 0.55f;
constexpr int kTailSamples = kRate * 3 / 2;
constexpr int kDrumBank = 128;

std::vector<std::string> Steps(std::string notes) {
    std::ranges::replace(notes, '|', ' ');
    std::vector<std::string> steps;
    std::istringstream words(notes);
    for (std::string word; words >> word;) steps.push_back(word);
    // Perform takes step numbers modulo a line's length, so a line needs at least one step.
    if (steps.empty()) throw std::runtime_error("a line of the tune is empty");
    return steps;
}

class Band {
public:
    Band() {
        static std::mutex setUp; // the library's first use is not thread-safe
        std::lock_guard lock(setUp);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
        if (font_ < 0) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
    }

    void Seat(int channel, Instrument instrument) {
        const bool drums = instrument == Instrument::Drums;
        fluid_synth_program_select(synth_.get(), channel, font_, drums ? kDrumBank : 0,
                                   drums ? 0 : static_cast<int>(instrument));
    }

    void Play(int channel, const std::string& step, float strength) {
        // A hold sends nothing, so what sounds goes on; a rest or a new note first releases what
        // the channel was playing.
        if (step == "-") return;
        fluid_synth_all_notes_off(synth_.get(), channel);
        if (step == ".") return;
        for (const std::string& note : Split(step, '+'))
            fluid_synth_noteon(synth_.get(), channel, MidiNote(note),
                               std::clamp(static_cast<int>(100 * strength), 1, 127));
    }

    // The end counts from the start of the recording and must not be below the samples already
    // there, as the subtraction is unsigned. Left and right are summed into one channel.
    void RecordUntil(std::vector<float>& values, size_t end) {
        std::vector<float> left(end - values.size()), right(left.size());
        fluid_synth_write_float(synth_.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < left.size(); ++i) values.push_back(left[i] + right[i]);
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = -1;
};

} // namespace

Audio Perform(const Tune& tune) {
    Band band;
    std::vector<std::vector<std::string>> lines;
    size_t length = 0;
    for (const Tune::Line& line : tune.lines) {
        band.Seat(static_cast<int>(lines.size()), line.instrument);
        length = std::max(length, lines.emplace_back(Steps(line.notes)).size());
    }
    const double samplesPerStep = 60.0 * kRate / tune.beatsPerMinute / tune.stepsPerBeat;
    Audio audio{.Level = kMusicLevel, .Loops = tune.loops};
    // The extra pass at step == length only rests the channels, so no note is still held in the
    // tail.
    for (size_t step = 0; step <= length; ++step) {
        const float accent = step % tune.stepsPerBeat == 0 ? 1 : 0.88f;
        for (size_t i = 0; i < lines.size(); ++i)
            band.Play(static_cast<int>(i), step < length ? lines[i][step % lines[i].size()] : ".",
                      tune.lines[i].volume * accent);
        // The end is computed from the step's number, not added up, so rounding does not
        // accumulate.
        if (step < length)
            band.RecordUntil(audio.Values, static_cast<size_t>(samplesPerStep * static_cast<double>(step + 1)));
    }
    const size_t end = audio.Values.size();
    band.RecordUntil(audio.Values, end + kTailSamples);
    if (!tune.loops) return audio;
    // The tail can be longer than a short loop, hence the modulo; it fades linearly as it is
    // added.
    for (size_t i = 0; i < kTailSamples; ++i)
        audio.Values[i % end] += audio.Values[end + i] * (1 - static_cast<float>(i) / kTailSamples);
    audio.Values.resize(end);
    return audio;
}

} // namespace chirpo::art
