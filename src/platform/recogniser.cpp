#include "platform/recogniser.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <err.h>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/fe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace chirpo::Recogniser {
namespace {

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";
/// The pet's own small world of words, made in the build from data/hearing and the chatbot's patterns.
constexpr const char* kPetWords = "hearing/pet.lm";
/// How much of each word's likelihood the pet's world gives; the rest comes from English at large, so that a word
/// the pet's world lacks can still be heard.
constexpr float kPetShare = 0.5f;

std::mutex turn;
ps_decoder_t* decoder = nullptr;
bool tried = false;
std::atomic<bool> loaded = false;

/// Hears with the pet's world of words mixed into English at large. Without that model it hears English alone.
void ListenForThePetsWorld(ps_decoder_t* ps, cmd_ln_t* config) {
    const std::string path = Assets::PathOf(kPetWords);
    logmath_t* lmath = ps_get_logmath(ps);
    ngram_model_t* pet =
        Assets::Exists(kPetWords) ? ngram_model_read(config, path.c_str(), NGRAM_AUTO, lmath) : nullptr;
    if (!pet) return Log::Warn("the pet's words could not be read from {}: the pet hears English at large", path);
    ngram_model_t* english = ps_get_lm(ps, ps_get_search(ps));
    if (!english) return Log::Warn("the recogniser has no model of English to mix the pet's words into");
    // The decoder keeps every model for the run, as it keeps itself.
    ngram_model_t* models[] = {pet, english};
    const char* names[] = {"pet", "english"};
    const float32 shares[] = {kPetShare, 1 - kPetShare};
    ngram_model_t* mixed = ngram_model_set_init(config, models, const_cast<char**>(names), shares, 2);
    if (!mixed || ps_set_lm(ps, "mixed", mixed) != 0 || ps_set_search(ps, "mixed") != 0)
        Log::Warn("the pet's words could not be mixed in: the pet hears English at large");
}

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
    if (decoder) ListenForThePetsWorld(decoder, config);
    if (config) cmd_ln_free_r(config);
    if (!decoder) Log::Warn("the speech recogniser's model could not be loaded from {}", folder);
    else
        Log::Info(
            "the speech recogniser loaded in {} ms",
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
    return decoder;
}

/// Lets the front end hear the whole utterance, so that it knows the room's noise before the words are looked for.
void TakeTheMeasure(ps_decoder_t* ps, const std::vector<int16_t>& pcm) {
    constexpr int32 kFrames = 256;
    fe_t* fe = ps_get_fe(ps);
    auto** cepstra = static_cast<mfcc_t**>(ckd_calloc_2d(kFrames, fe_get_output_size(fe), sizeof(mfcc_t)));
    fe_start_utt(fe);
    const int16* at = pcm.data();
    size_t left = pcm.size();
    for (int32 frames = kFrames; left > 0 && frames > 0; frames = kFrames)
        if (fe_process_frames(fe, &at, &left, cepstra, &frames, nullptr) < 0) break;
    int32 last = 0;
    fe_end_utt(fe, cepstra[0], &last);
    ckd_free_2d(cepstra);
}

std::vector<int16_t> Pcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767));
    return pcm;
}

} // namespace

Hypothesis Hear(const Samples& speech) {
    const std::lock_guard held(turn);
    ps_decoder_t* ps = Decoder();
    if (!ps) return {};
    const std::vector<int16_t> pcm = Pcm(speech.rate == kRate ? speech.values : speech.Resampled(kRate).values);
    // The whole utterance is heard twice: once to take the measure of this room's noise, then, with the speaker's own
    // mean taken over the whole of it, to find the words. Nothing carries over from another utterance, so the first of
    // a run is heard as well as any later one, and another child or another room never colours it.
    ps_start_stream(ps);
    TakeTheMeasure(ps, pcm);
    if (ps_start_utt(ps) != 0) return {};
    ps_process_raw(ps, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(ps);
    int32 score = 0;
    const char* words = ps_get_hyp(ps, &score);
    if (!words || !*words) return {};
    // As sure as of its least sure word: one word made up from noise makes a sentence that was never said.
    Hypothesis heard{.words = words, .confidence = 1};
    for (ps_seg_t* word = ps_seg_iter(ps); word; word = ps_seg_next(word)) {
        std::string text = ps_seg_word(word);
        if (text[0] == '<' || text[0] == '[') continue;
        if (const size_t variant = text.find('('); variant != std::string::npos) text.resize(variant);
        int32 acoustic = 0, language = 0, backoff = 0;
        const int32 posterior = ps_seg_prob(word, &acoustic, &language, &backoff);
        const auto sure = static_cast<float>(logmath_exp(ps_get_logmath(ps), posterior));
        heard.each.push_back({std::move(text), sure});
        heard.confidence = std::min(heard.confidence, sure);
    }
    return heard;
}

std::string SureWords(const Hypothesis& heard) {
    const auto sure = [](const Hypothesis::Word& word) { return word.confidence >= kLeastConfidence; };
    const auto first = std::ranges::find_if(heard.each, sure);
    const auto last = std::ranges::find_if(heard.each.rbegin(), heard.each.rend(), sure).base();
    if (first >= last || !std::all_of(first, last, sure) || 2 * (last - first) < std::ssize(heard.each)) return "";
    std::string words;
    for (auto word = first; word != last; ++word) words += (words.empty() ? "" : " ") + word->text;
    return words;
}

std::string Recognise(const Samples& speech, Heed heed) {
    const Hypothesis heard = Hear(speech);
    if (heard.confidence >= kLeastConfidence) return heard.words;
    if (heed == Heed::Table) {
        if (std::string sure = SureWords(heard); !sure.empty()) {
            Log::Info("the recogniser was unsure of the ends of \"{}\" ({:.4f}), so heard \"{}\"", heard.words,
                      heard.confidence, sure);
            return sure;
        }
    }
    if (!heard.words.empty())
        Log::Info("the recogniser was unsure of \"{}\" ({:.4f}), so heard nothing", heard.words, heard.confidence);
    return "";
}

bool IsLoaded() { return loaded; }

} // namespace chirpo::Recogniser
