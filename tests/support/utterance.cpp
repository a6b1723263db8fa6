/*
 * Makes speech and noise for tests that need something to hear. Utterance calls Flite inside the
 * process, while MadeVoice runs espeak-ng as a child process and reads its WAV output through a
 * pipe. InTheRoom measures the speech it is given and lays it over RoomNoise of a matching level.
 */
#include "tests/support/utterance.h"

#include "platform/speech_synthesis.h"

#include "platform/speech_level.h"

#include <flite/flite.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>

// Flite's main header does not declare its voices, so this one is declared by hand, with the C
// linkage it is built with.
extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace chirpo {

Samples Utterance(const std::string& text) {
    const std::lock_guard held(SpeechSynthesis::VoiceLock());
    // The comma makes flite_init run before the voice is registered, and the static does both
    // once, on the first call.
    static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    Samples samples{.rate = wave->sample_rate};
    // Maps 16-bit samples to the range from -1 to just under 1: -32768 becomes -1 and 16384
    // becomes 0.5.
    for (int i = 0; i < wave->num_samples; ++i) samples.values.push_back(wave->samples[i] / 32768.f);
    return samples;
}

Samples RoomNoise(float seconds, float rms, int rate, uint32_t seed) {
    std::minstd_rand random(seed);
    std::normal_distribution<float> white;
    Samples noise{.rate = rate};
    // Pink noise by three leaky sums of white noise, each a few octaves deeper than the last.
    float deep = 0, middle = 0, high = 0, energy = 0;
    for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(rate)); ++i) {
        const float w = white(random);
        deep = 0.99765f * deep + 0.099046f * w;
        middle = 0.963f * middle + 0.2965164f * w;
        high = 0.57f * high + 1.0526913f * w;
        noise.values.push_back(deep + middle + high + 0.1848f * w);
        energy += noise.values.back() * noise.values.back();
    }
    // Brings the noise to the level asked for: a raw level of 2 with an `rms` of 0.1 gives a gain
    // of 0.05.
    const float gain = rms / std::sqrt(energy / static_cast<float>(noise.values.size()));
    for (float& sample : noise.values) sample *= gain;
    return noise;
}

Samples InTheRoom(const Samples& speech, float below, float lead) {
    const Samples voice = speech.Resampled(16000);
    const float loud = SpeechLevel::Rms(voice.values);
    // Decibels of amplitude: with `below` at 20 the factor is 0.1, so speech at 0.2 gets noise at
    // 0.02.
    Samples room = RoomNoise(lead + voice.Seconds() + 1, loud * std::pow(10.f, -below / 20));
    for (size_t i = 0; i < voice.values.size(); ++i)
        room.values[i + static_cast<size_t>(lead * 16000)] += voice.values[i];
    return room;
}

Samples MadeVoice(const std::string& text) {
    std::string command = "espeak-ng -v en-us -p 90 -s 150 --stdout '";
    // The text stands between single quotes in a shell command, so an apostrophe would end it
    // early; "don't" is spoken as "dont".
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) || c == ' ') command += c;
    command += "' 2>/dev/null";
    std::string wav;
    if (FILE* voice = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, voice)) > 0;) wav.append(buffer, read);
        pclose(voice);
    }
    const std::optional<Samples> samples = Samples::Decode(wav);
    return samples ? samples->Resampled(16000) : Samples{.rate = 16000};
}

} // namespace chirpo
