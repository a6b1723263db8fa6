#include "platform/recogniser.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <err.h>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/fe.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

namespace chirpo::Recogniser {
namespace {

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";
/// The pet's own small world of words, made in the build from data/hearing and the chatbot's patterns.
constexpr const char* kPetWords = "hearing/pet.lm";
/// The phrases that tables match what is heard against: the voice commands and the dialogue's answers.
constexpr const char* kTableWords = "hearing/table.lm";
/// How much of each word's likelihood the pet's world gives; the rest comes from English at large, so that a word
/// the pet's world lacks can still be heard.
constexpr float kPetShare = 0.5f;
/// How much the tables' phrases give when an unsure guess for a table is heard again; the pet's world and English at
/// large share the rest as above, so that words which are no command are still heard as themselves.
constexpr float kTableShare = 0.6f;
/// The searches for anything a child may say, and for words that go to a table.
constexpr const char* kAnything = "anything";
constexpr const char* kTable = "table";

std::mutex turn;
ps_decoder_t* decoder = nullptr;
bool tried = false;
std::atomic<bool> loaded = false;
bool table = false;

ngram_model_t* Read(ps_decoder_t* ps, cmd_ln_t* config, const char* name) {
    const std::string path = Assets::PathOf(name);
    ngram_model_t* model =
        Assets::Exists(name) ? ngram_model_read(config, path.c_str(), NGRAM_AUTO, ps_get_logmath(ps)) : nullptr;
    if (!model) Log::Warn("the recogniser's words could not be read from {}", path);
    return model;
}

/// Hears with the pet's world of words mixed into English at large, and words for a table with the tables' phrases
/// mixed in too. Without the pet's model it hears English alone; without the tables' it hears them as anything else.
void ListenForThePetsWorld(ps_decoder_t* ps, cmd_ln_t* config) {
    ngram_model_t* english = ps_get_lm(ps, ps_get_search(ps));
    if (!english) return Log::Warn("the recogniser has no model of English to mix the pet's words into");
    ngram_model_t* pet = Read(ps, config, kPetWords);
    if (!pet) return Log::Warn("the pet hears English at large");
    // The decoder keeps every model for the run, as it keeps itself.
    ngram_model_t* models[] = {pet, english, Read(ps, config, kTableWords)};
    const char* names[] = {"pet", "english", "table"};
    const float32 shares[] = {kPetShare, 1 - kPetShare};
    ngram_model_t* mixed = ngram_model_set_init(config, models, const_cast<char**>(names), shares, 2);
    if (!mixed || ps_set_lm(ps, kAnything, mixed) != 0 || ps_set_search(ps, kAnything) != 0)
        return Log::Warn("the pet's words could not be mixed in: the pet hears English at large");
    if (!models[2]) return;
    const float32 tableShares[] = {kPetShare * (1 - kTableShare), (1 - kPetShare) * (1 - kTableShare), kTableShare};
    ngram_model_t* tables = ngram_model_set_init(config, models, const_cast<char**>(names), tableShares, 3);
    table = tables && ps_set_lm(ps, kTable, tables) == 0;
    if (!table) Log::Warn("the tables' phrases could not be mixed in: words for a table are heard as any others");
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

/// The features of `pcm`, from a front end of its own that first hears the whole of `room`, so that it knows the
/// room's noise before the words are looked for. Nothing of another utterance is in them.
class Features {
public:
    Features(ps_decoder_t* ps, const std::vector<int16_t>& room, const std::vector<int16_t>& pcm)
        : fe_(fe_init_auto_r(ps_get_config(ps))) {
        if (!fe_) return;
        size_ = fe_get_output_size(fe_);
        fe_start_stream(fe_);
        Process(room);
        values_.clear();
        Process(pcm);
        for (size_t at = 0; at < values_.size(); at += static_cast<size_t>(size_)) frames_.push_back(&values_[at]);
    }
    ~Features() {
        if (fe_) fe_free(fe_);
    }
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    mfcc_t** Frames() { return frames_.data(); }
    int32 Count() const { return static_cast<int32>(frames_.size()); }

private:
    void Process(const std::vector<int16_t>& pcm) {
        constexpr int32 kFrames = 256;
        auto** cepstra = static_cast<mfcc_t**>(ckd_calloc_2d(kFrames, size_, sizeof(mfcc_t)));
        const auto keep = [&](int32 frames) {
            for (int32 i = 0; i < frames; ++i) values_.insert(values_.end(), cepstra[i], cepstra[i] + size_);
        };
        fe_start_utt(fe_);
        const int16* at = pcm.data();
        size_t left = pcm.size();
        for (int32 frames = kFrames; left > 0; frames = kFrames) {
            if (fe_process_frames(fe_, &at, &left, cepstra, &frames, nullptr) < 0) break;
            keep(frames);
        }
        int32 last = 0;
        fe_end_utt(fe_, cepstra[0], &last);
        keep(last);
        ckd_free_2d(cepstra);
    }

    fe_t* fe_;
    int size_ = 0;
    std::vector<mfcc_t> values_;
    std::vector<mfcc_t*> frames_;
};

/// How far a faint hiss lies below the speech of an utterance heard a second time.
constexpr double kHissBelowDb = 25;
/// A guess at least this sure is not heard again in other ways.
constexpr float kSureEnough = 0.5f;

/// The utterance with a faint, steady pink hiss under it, `kHissBelowDb` below its speech: the loudness of its louder
/// half. A voice that is very clean and buzzes, as a made one does, leaves deep valleys between its harmonics that no
/// room lets through; the recogniser's acoustic model never heard them, and a hiss fills them as a room would. The
/// same utterance always gets the same hiss.
std::vector<int16_t> WithHiss(std::vector<int16_t> pcm) {
    constexpr size_t kWindow = kRate / 50;
    std::vector<double> energies;
    for (size_t at = 0; at + kWindow <= pcm.size(); at += kWindow) {
        double energy = 0;
        for (size_t i = at; i < at + kWindow; ++i) energy += double(pcm[i]) * pcm[i];
        energies.push_back(energy / kWindow);
    }
    if (energies.empty()) return pcm;
    std::ranges::sort(energies, std::greater());
    const size_t louder = std::max<size_t>(1, energies.size() / 2);
    double speech = 0;
    for (size_t i = 0; i < louder; ++i) speech += energies[i];
    const double level = std::sqrt(speech / static_cast<double>(louder)) * std::pow(10, -kHissBelowDb / 20);
    // White noise from a fixed seed, made pink by a sum of one-pole filters.
    uint32_t seed = 12345;
    std::array<double, 7> pole{};
    std::vector<double> hiss(pcm.size());
    double energy = 0;
    for (double& h : hiss) {
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / (1 << 23) - 1;
        pole[0] = 0.99886 * pole[0] + white * 0.0555179;
        pole[1] = 0.99332 * pole[1] + white * 0.0750759;
        pole[2] = 0.96900 * pole[2] + white * 0.1538520;
        pole[3] = 0.86650 * pole[3] + white * 0.3104856;
        pole[4] = 0.55000 * pole[4] + white * 0.5329522;
        pole[5] = -0.7616 * pole[5] - white * 0.0168980;
        h = pole[0] + pole[1] + pole[2] + pole[3] + pole[4] + pole[5] + pole[6] + white * 0.5362;
        pole[6] = white * 0.115926;
        energy += h * h;
    }
    const double gain = energy > 0 ? level / std::sqrt(energy / static_cast<double>(hiss.size())) : 0;
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp<double>(std::lround(pcm[i] + hiss[i] * gain), -32768, 32767));
    return pcm;
}

std::vector<int16_t> Pcm(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767));
    return pcm;
}

/// Under `turn`. The room is heard first, to take the measure of its noise, then the utterance, with the speaker's
/// own mean taken over the whole of it, to find the words. Nothing carries over from another utterance, so the first
/// of a run is heard as well as any later one, and another child or another room never colours it.
Hypothesis Decode(ps_decoder_t* ps, const std::vector<int16_t>& room, const std::vector<int16_t>& pcm) {
    Features features(ps, room, pcm);
    if (features.Count() == 0 || ps_start_utt(ps) != 0) return {};
    ps_process_cep(ps, features.Frames(), features.Count(), FALSE, TRUE);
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

} // namespace

Hypothesis Hear(const Samples& speech, Heed heed, const Samples* room) {
    const std::lock_guard held(turn);
    ps_decoder_t* ps = Decoder();
    if (!ps) return {};
    const auto pcm = [](const Samples& sound) {
        return Pcm(sound.rate == kRate ? sound.values : sound.Resampled(kRate).values);
    };
    const std::vector<int16_t> words = pcm(speech);
    const auto search = [ps](const char* name) {
        if (ps_get_lm(ps, name)) ps_set_search(ps, name);
    };
    search(kAnything);
    Hypothesis heard = Decode(ps, room ? pcm(*room) : words, words);
    if (heard.confidence >= kSureEnough) return heard;
    // An unsure guess is heard again in other ways, and the surest of them kept: with the measure of the noise
    // taken from the speech alone, for a room whose noise changed while the child spoke; with the tables' phrases mixed
    // in, when a table is to match it; and with a faint hiss under it, of which the measure is taken.
    const auto surer = [&heard](Hypothesis other) {
        if (other.confidence > heard.confidence) heard = std::move(other);
    };
    if (room) surer(Decode(ps, words, words));
    if (heed == Heed::Table && table) {
        search(kTable);
        surer(Decode(ps, words, words));
    }
    const std::vector<int16_t> hissed = WithHiss(words);
    surer(Decode(ps, hissed, hissed));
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

std::string Recognise(const Samples& speech, Heed heed, const Samples* room) {
    const Hypothesis heard = Hear(speech, heed, room);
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
