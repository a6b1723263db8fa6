/*
 * Turns text into sound samples with two engines: eSpeak NG for the languages that EspeakVoice
 * lists, and flite's English voice for the rest. Speak says one piece, and SpeakAnswer cuts a
 * longer text into pieces and joins their sound up to a time limit. StartSynthesizeToFile does
 * this in a job, writes "speech.wav" and reports to a node by messages. Both engines are loaded on
 * first use and used under the one mutex `turn`, while `generation` tells a waiting job that it
 * has been stopped.
 */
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

// The voice is C code, so without C linkage the linker would look for a C++ name and not find it.
extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace chirpo::SpeechSynthesis {
namespace {

/// A pet's voice sits higher than a grown-up's.
constexpr float kPetPitchHz = 235;
constexpr int kPetPitch = 70;
/// The voices hold all that they are given at once in memory, many times over, so a long answer goes in pieces: a
/// sentence, or a part of a long one cut at a space.
constexpr size_t kMostBytesAtOnce = 400;

std::mutex turn;
// Each job remembers the number it was requested under, and a stop raises it. It is atomic because
// workers read it while another thread may be raising it.
std::atomic<int> generation = 0;

/// Under `turn`.
cst_voice* English() {
    // The static is set up once, so a voice that fails to load stays null until the program ends.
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
        // In this mode espeak_Synth returns only when all the sound has been delivered, so Speak
        // can pass the address of a local vector. A positive result is the sample rate.
        const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (started <= 0) return 0;
        espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
            auto& into = *static_cast<std::vector<float>*>(events->user_data);
            // Dividing by 32768 brings 16-bit samples into the range from -1 to just under 1:
            // 16384 becomes 0.5. eSpeak marks the end with a call whose `samples` is null, which
            // adds nothing.
            for (int i = 0; i < count && samples; ++i) into.push_back(samples[i] / 32768.f);
            return 0;
        });
        espeak_SetParameter(espeakPITCH, kPetPitch, 0);
        return started;
    }();
    return rate;
}

// The keys are the app's own language codes, and the values are eSpeak's names. Null sends Speak
// to the English voice, so a code that is not listed is read as English.
const char* EspeakVoice(const std::string& language) {
    static const std::map<std::string, const char*> voices = {{"zh", "cmn"}, {"fra", "fr"}, {"de", "de"},
                                                              {"it", "it"},  {"jp", "ja"},  {"kor", "ko"}};
    const auto found = voices.find(language);
    return found == voices.end() ? nullptr : found->second;
}

// The node is held by a reference that is looked up again when the message is delivered, as it may
// be gone by then.
void Answer(Node& receiver, std::string message, std::string argument) {
    Jobs::Post([target = Ref<Node>(receiver), message = std::move(message), argument = std::move(argument)] {
        if (Node* node = target.Get()) node->Send(message, argument);
    });
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// Where the piece of `text` that starts at `from` ends.
size_t PieceEnd(std::string_view text, size_t from) {
    const std::string_view window = text.substr(from, kMostBytesAtOnce);
    size_t end = window.size();
    for (size_t at = 0; at < window.size(); ++at) {
        // A mark closes a sentence only before a space or at the window's end, so "It is 3.5 m.
        // Good." is cut after "m." and not inside the number.
        const bool closes = window[at] == '\n' || ((window[at] == '.' || window[at] == '!' || window[at] == '?') &&
                                                   (at + 1 == window.size() || IsSpace(window[at + 1])));
        if (closes) {
            end = at + 1;
            break;
        }
    }
    // These full-width marks need no space after them. The earliest end wins, and the mark's whole
    // length is added so that its bytes stay together.
    for (const std::string_view stop : {"\u3002", "\uFF01", "\uFF1F"})
        if (const size_t at = window.find(stop); at != window.npos) end = std::min(end, at + stop.size());
    if (end == kMostBytesAtOnce && from + end < text.size()) {
        // No sentence ends here: cut at the last space, or else between two characters.
        const size_t space = window.find_last_of(" \t\r");
        if (space != window.npos && space > 0) end = space + 1;
        else
            while (end > 1 && (static_cast<unsigned char>(text[from + end]) & 0xC0) == 0x80) --end;
    }
    return from + end;
}

} // namespace

// Whoever holds this lock must not call Speak, which takes the same non-recursive mutex.
std::mutex& VoiceLock() { return turn; }

Samples Speak(const std::string& text, const std::string& language) {
    const std::lock_guard held(turn);
    if (const char* name = EspeakVoice(language)) {
        Samples samples{.rate = Other()};
        // The voice is chosen on each call, since the engine keeps one current voice and the last
        // call may have used another language.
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

Samples SpeakAnswer(std::string_view text, const std::string& language) {
    Samples answer;
    for (size_t from = 0; from < text.size() && answer.Seconds() < kMostSecondsSpoken;) {
        const size_t end = PieceEnd(text, from);
        Samples piece = Speak(std::string(text.substr(from, end - from)), language);
        // Moving on before the check below lets a piece without sound be skipped, rather than
        // tried again for ever.
        from = end;
        if (piece.values.empty()) continue;
        if (answer.values.empty()) answer.rate = piece.rate;
        const size_t room = static_cast<size_t>(kMostSecondsSpoken * static_cast<float>(answer.rate));
        // With room for 100 samples and 90 taken, a piece of 30 keeps 10. The inner minimum stops
        // the unsigned difference from wrapping if the answer is already full.
        const size_t kept = std::min(piece.values.size(), room - std::min(room, answer.values.size()));
        answer.values.insert(answer.values.end(), piece.values.begin(), piece.values.begin() + kept);
    }
    return answer;
}

void InitTextToSpeech(Node& receiver) {
    const Ref<Node> target(receiver);
    Jobs::Run(
        &receiver,
        [] {
            // Asking for both voices loads them here, on the worker, before the first text needs
            // them. If the English one is missing, eSpeak is not tried.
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
            // The number is checked once, before speaking, so a job past this point still writes
            // its file and reports. No value means stopped and sends no message, empty text means
            // success, and other text is the reason for a failure.
            if (generation != mine) return std::nullopt;
            const Samples speech = SpeakAnswer(text, language);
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
