#include "platform/recogniser.h"

#include "engine/base/log.h"

#include <err.h>
#include <pocketsphinx.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace chirpo::Recogniser {
namespace {

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";

std::mutex turn;
ps_decoder_t* decoder = nullptr;
bool tried = false;
std::atomic<bool> loaded = false;

/// Under `turn`.
ps_decoder_t* Decoder() {
    if (tried) return decoder;
    tried = true;
    const auto started = std::chrono::steady_clock::now();
    err_set_logfp(nullptr);
    const std::string folder = kModel;
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (folder + "/en-us").c_str(), "-lm",
                    (folder + "/en-us.lm.bin").c_str(), "-dict", (folder + "/cmudict-en-us.dict").c_str(), nullptr);
    decoder = config ? ps_init(config) : nullptr;
    loaded = decoder != nullptr;
    if (config) cmd_ln_free_r(config);
    if (!decoder) Log::Warn("the speech recogniser's model could not be loaded from {}", folder);
    else
        Log::Info(
            "the speech recogniser loaded in {} ms",
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    return decoder;
}

std::vector<int16_t> Pcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767));
    return pcm;
}

std::string Hypothesis(ps_decoder_t* ps) {
    int32 score = 0;
    const char* words = ps_get_hyp(ps, &score);
    return words ? words : "";
}

} // namespace

std::string Recognise(const Samples& speech) {
    const std::lock_guard held(turn);
    ps_decoder_t* ps = Decoder();
    if (!ps || ps_start_utt(ps) != 0) return "";
    const std::vector<int16_t> pcm = Pcm(speech.rate == kRate ? speech.values : speech.Resampled(kRate).values);
    ps_process_raw(ps, pcm.data(), pcm.size(), FALSE, FALSE);
    ps_end_utt(ps);
    return Hypothesis(ps);
}

bool IsLoaded() { return loaded; }

} // namespace chirpo::Recogniser
