#include "tests/support/utterance.h"

#include "platform/speech_synthesis.h"

#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace chirpo {

Samples Utterance(const std::string& text) {
    const std::lock_guard held(SpeechSynthesis::VoiceLock());
    static cst_voice* const voice = (flite_init(), register_cmu_us_slt(nullptr));
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    Samples samples{.rate = wave->sample_rate};
    for (int i = 0; i < wave->num_samples; ++i) samples.values.push_back(wave->samples[i] / 32768.f);
    return samples;
}

} // namespace chirpo
