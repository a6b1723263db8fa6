#include "platform/speech_synthesis.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "platform/files.h"

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

#include <atomic>
#include <map>
#include <mutex>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace chirpo::SpeechSynthesis {
namespace {

/// A pet's voice sits higher than a grown-up's.
constexpr float kPetPitchHz = 235;
constexpr int kPetPitch = 70;

std::mutex turn;
std::atomic<int> generation = 0;

/// Under `turn`.
cst_voice* English() {
    static cst_voice* const voice = [] {
        flite_init();
        cst_voice* slt = register_cmu_us_slt(nullptr);
        if (slt) feat_set_float(slt->features, "int_f0_target_mean", kPetPitchHz);
        return slt;
    }();
    return voice;
}

/// Under `turn`. The sample rate, or 0 without the voices.
int Other() {
    static const int rate = [] {
        const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (started <= 0) return 0;
        espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
            auto& into = *static_cast<std::vector<float>*>(events->user_data);
            for (int i = 0; i < count && samples; ++i) into.push_back(samples[i] / 32768.f);
            return 0;
        });
        espeak_SetParameter(espeakPITCH, kPetPitch, 0);
        return started;
    }();
    return rate;
}

const char* EspeakVoice(const std::string& language) {
    static const std::map<std::string, const char*> voices = {{"zh", "cmn"}, {"fra", "fr"}, {"de", "de"},
                                                              {"it", "it"},  {"jp", "ja"},  {"kor", "ko"}};
    const auto found = voices.find(language);
    return found == voices.end() ? nullptr : found->second;
}

void Answer(Node& receiver, std::string message, std::string argument) {
    Jobs::Post([target = Ref<Node>(receiver), message = std::move(message), argument = std::move(argument)] {
        if (Node* node = target.Get()) node->Send(message, argument);
    });
}

} // namespace

std::mutex& VoiceLock() { return turn; }

Samples Speak(const std::string& text, const std::string& language) {
    const std::lock_guard held(turn);
    if (const char* name = EspeakVoice(language)) {
        Samples samples{.rate = Other()};
        if (samples.rate == 0 || espeak_SetVoiceByName(name) != EE_OK) return {};
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples.values);
        return samples;
    }
    cst_voice* voice = English();
    if (!voice) return {};
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
    if (!wave) return {};
    Samples samples{.rate = wave->sample_rate};
    samples.values.reserve(wave->num_samples);
    for (int i = 0; i < wave->num_samples; ++i) samples.values.push_back(wave->samples[i] / 32768.f);
    return samples;
}

void InitTextToSpeech(Node& receiver) {
    const Ref<Node> target(receiver);
    Jobs::Run(
        &receiver,
        [] {
            const std::lock_guard held(turn);
            return std::string(!English()     ? "the English voice is missing"
                               : Other() == 0 ? "eSpeak NG is missing"
                                              : "Success");
        },
        [target](const std::string& result) {
            if (Node* node = target.Get()) node->Send("onInitResult", result);
        });
}

void StartSynthesizeToFile(const std::string& text, const std::string& folder, const std::string& language,
                           Node& receiver) {
    const int mine = generation;
    Answer(receiver, "onSynthesisBegin", text);
    Answer(receiver, "onSynthesizeStart", text);
    const Ref<Node> target(receiver);
    Jobs::Run(
        nullptr,
        [text, folder, language, mine]() -> std::optional<std::string> {
            if (generation != mine) return std::nullopt;
            const Samples speech = Speak(text, language);
            if (speech.values.empty()) return "the voice could not say it";
            return Files::Write(folder + "/speech.wav", speech.EncodeWav()) ? "" : "speech.wav could not be written";
        },
        [target, text](const std::optional<std::string>& failure) {
            Node* node = target.Get();
            if (!node || !failure) return;
            if (failure->empty()) node->Send("onSynthesizeDone", text);
            else node->Send("onSynthesizeError", *failure);
        });
}

void StopTextToSpeech() { ++generation; }

} // namespace chirpo::SpeechSynthesis
