/*
 * Runs one listening turn at a time, driven by the frame loop. StartListening opens a looping
 * microphone buffer, and Pump copies what is new in it into the turn, compares it window by window
 * with the room's level and tells the listeners what it finds. Once the speech is over, Recognise
 * stops the microphone and sends the utterance to a job, whose answer closes the turn.
 * `service.turn` doubles as the state: null means idle, and a job whose turn is no longer there
 * drops its words.
 */
#include "platform/speech_recogniser.h"

#include "engine/audio/microphone.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/recogniser.h"
#include "platform/speech_level.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace chirpo::SpeechRecogniser {
namespace {

constexpr float kRingSeconds = 4, kSilenceSeconds = 5, kLongestSeconds = 15;
/// Speech is a 20 ms window above the room's level; it ends after `kEndSeconds` under it, and keeps `kLeadSeconds` of
/// what came before it.
constexpr float kWindowSeconds = SpeechLevel::kWindowSeconds, kEndSeconds = 0.8f, kLeadSeconds = 0.3f;

std::mutex listening;
std::vector<const Listener*> listeners;

/// What one step of recognition found, for the listeners.
struct Event {
    enum Kind { Ready, Beginning, End, Error, Results } kind;
    std::string text;
    int code = 0;
};

/// One turn, on the main thread: it listens for speech by loudness, then hands the utterance to the recogniser.
struct Turn {
    std::vector<float> heard;
    // These are sample positions in `heard`. Everything before `measured` has been judged,
    // `speechStart` is where the first loud window begins, and `lastLoud` is where the latest one
    // ends.
    size_t measured = 0, speechStart = 0, lastLoud = 0;
    bool ready = false, spoke = false, stop = false, recognising = false;
};

struct Service {
    std::shared_ptr<Turn> turn;
    /// The room's noise outlasts a turn.
    SpeechLevel level;
    SoundPtr ring;
    size_t read = 0;
    bool pumping = false;
} service;

// The lock is held during the callbacks, so a removal on another thread waits until they are over.
// It is not recursive: a listener must not add or remove listeners from inside a callback.
void Tell(const std::vector<Event>& events) {
    const std::lock_guard held(listening);
    for (const Event& event : events) {
        for (const Listener* listener : listeners) {
            const Listener& l = *listener;
            switch (event.kind) {
            case Event::Ready:
                if (l.onReadyForSpeech) l.onReadyForSpeech(event.text);
                break;
            case Event::Beginning:
                if (l.onBeginningOfSpeech) l.onBeginningOfSpeech(event.text);
                break;
            case Event::End:
                if (l.onEndOfSpeech) l.onEndOfSpeech(event.text);
                break;
            case Event::Error:
                if (l.onError) l.onError(event.code);
                break;
            case Event::Results:
                if (l.onResults) l.onResults(event.text);
                break;
            }
        }
    }
}

void Close() {
    if (Microphone::IsRecordingInto(service.ring)) Microphone::Stop();
    service.turn.reset();
    service.ring.reset();
}

/// The turn's speech goes to the recogniser, and its words to the listeners.
void Recognise(const std::shared_ptr<Turn>& turn) {
    // This must be set before the microphone stops. Pump then leaves the turn alone, instead of
    // taking the silent microphone for one that someone else took and reporting `ERROR_AUDIO`.
    turn->recognising = true;
    if (Microphone::IsRecordingInto(service.ring)) Microphone::Stop();
    // Speech that starts at 1.0 seconds is sent from 0.7 on. Within the first 0.3 seconds the
    // start is 0, as the unsigned subtraction would wrap around.
    const size_t from = turn->speechStart > kLeadSeconds * Recogniser::kRate
                            ? turn->speechStart - static_cast<size_t>(kLeadSeconds * Recogniser::kRate)
                            : 0;
    Samples utterance{.values = {turn->heard.begin() + static_cast<std::ptrdiff_t>(from), turn->heard.end()},
                      .rate = Recogniser::kRate};
    Tell({{Event::End, "end of speech"}});
    Jobs::Run(
        nullptr,
        [utterance = std::move(utterance)] { return Recogniser::Recognise(utterance, Recogniser::Heed::Table); },
        [turn](const std::string& words) {
            if (service.turn != turn) return; // cancelled meanwhile
            // The turn is closed before the listeners are told, so that one of them can start the
            // next turn from its callback without being reported busy.
            Close();
            if (words.empty()) Tell({{Event::Error, "", ERROR_NO_MATCH}});
            else Tell({{Event::Results, words}});
        });
}

/// Each frame on the main thread: what the microphone wrote since the last one is heard.
void Pump() {
    const std::shared_ptr<Turn> turn = service.turn;
    if (!turn || turn->recognising) return;
    if (!Microphone::IsRecordingInto(service.ring)) {
        // Someone else took the microphone.
        Close();
        Tell({{Event::Error, "", ERROR_AUDIO}});
        return;
    }
    if (!turn->ready) {
        turn->ready = true;
        Tell({{Event::Ready, "ready for speech"}});
    }
    const std::vector<float>& values = service.ring->Data().values;
    const auto written = static_cast<size_t>(Microphone::Position());
    // The buffer is a ring: with 10 places, `read` at 8 and `written` at 2, this takes 8, 9, 0 and
    // 1. Pump has to run at least once in `kRingSeconds`, since a full lap of the ring cannot be
    // told from no new sound.
    for (size_t at = service.read; at != written; at = (at + 1) % values.size()) turn->heard.push_back(values[at]);
    service.read = written;

    const auto window = static_cast<size_t>(kWindowSeconds * Recogniser::kRate);
    // A remainder shorter than a window stays in `heard` and is measured once later frames have
    // completed it.
    for (; turn->measured + window <= turn->heard.size(); turn->measured += window) {
        const float rms = SpeechLevel::Rms(std::span(turn->heard).subspan(turn->measured, window));
        // Until the room has been heard for a moment, its noise cannot be told from speech.
        const bool loud = service.level.Known() && rms >= service.level.Level();
        // The window joins the room's level only after it was judged, so it does not raise the
        // threshold that it is compared with.
        service.level.Heard(rms);
        if (!loud) continue;
        if (!turn->spoke) {
            turn->spoke = true;
            turn->speechStart = turn->measured;
            Tell({{Event::Beginning, "beginning of speech"}});
        }
        turn->lastLoud = turn->measured + window;
    }
    const auto seconds = [](size_t samples) { return static_cast<float>(samples) / Recogniser::kRate; };
    // Before any speech, a requested stop gives `ERROR_NO_MATCH`, and five seconds of measured
    // sound give `ERROR_SPEECH_TIMEOUT`.
    if (!turn->spoke) {
        if (turn->stop) {
            Close();
            Tell({{Event::Error, "", ERROR_NO_MATCH}});
        } else if (seconds(turn->measured) >= kSilenceSeconds) {
            Close();
            Tell({{Event::Error, "", ERROR_SPEECH_TIMEOUT}});
        }
        return;
    }
    // If speech starts at 1.0 seconds and its last loud window ends at 2.5, the turn ends once 3.3
    // seconds are measured; a pause of half a second does not end it. Speech that goes on without
    // such a pause is cut at 16.0 seconds.
    if (turn->stop || seconds(turn->measured - turn->lastLoud) >= kEndSeconds ||
        seconds(turn->measured - turn->speechStart) >= kLongestSeconds)
        Recognise(turn);
}

} // namespace

std::string ErrorName(int code) {
    static constexpr const char* kNames[] = {
        "ERROR_NETWORK_TIMEOUT", "ERROR_NETWORK",         "ERROR_AUDIO",
        "ERROR_SERVER",          "ERROR_CLIENT",          "ERROR_SPEECH_TIMEOUT",
        "ERROR_NO_MATCH",        "ERROR_RECOGNIZER_BUSY", "ERROR_INSUFFICIENT_PERMISSIONS"};
    // The names follow the order of the enum, which starts at 1: code 7 gives kNames[6],
    // "ERROR_NO_MATCH". A code outside the list, such as 12, becomes "ERROR_12".
    return code >= 1 && code <= 9 ? kNames[code - 1] : "ERROR_" + std::to_string(code);
}

// Only the pointer is kept, so the listener must stay alive until it is removed.
void AddListener(const Listener* listener) {
    const std::lock_guard held(listening);
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void RemoveListener(const Listener* listener) {
    const std::lock_guard held(listening);
    std::erase(listeners, listener);
}

bool IsRecognitionSupported() { return true; }

void MuteStartBeep() {}
void EnablePartialResults(bool) {}
void SetModalDialog(bool) {}

bool IsListening() { return service.turn != nullptr; }

void StartListening(int, const std::string& language) {
    if (service.turn) {
        Tell({{Event::Error, "", ERROR_RECOGNIZER_BUSY}});
        return;
    }
    if (language != "en") Log::Debug("the recogniser hears English only, not {}", language);
    // The hooks are added with the first turn and stay for good; a second addition would run Pump
    // twice a frame.
    if (!service.pumping) {
        service.pumping = true;
        Lifecycle::FrameBegan.Add(&Pump);
        Lifecycle::Quitting.Add(&Close);
    }
    service.turn = std::make_shared<Turn>();
    service.ring = Microphone::Start(kRingSeconds, Recogniser::kRate, true);
    service.read = 0;
}

// This only leaves a note for the next Pump, which ends the turn. While the recogniser is already
// working it changes nothing.
void StopListening() {
    if (service.turn) service.turn->stop = true;
}

// The microphone keeps recording into the ring here. A recognition under way still finishes, but
// its words are dropped because its turn is gone.
void Cancel() { service.turn.reset(); }

void StopCancel() { Close(); }

} // namespace chirpo::SpeechRecogniser
