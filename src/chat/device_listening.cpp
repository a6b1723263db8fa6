/*
 * Wraps the platform speech recogniser: it starts and stops listening, and turns the recogniser's
 * callbacks into status text, flags and calls to OnError and OnResults. OnCreate fills the
 * listener, which OnStart then registers; it is taken off while the app is paused. Each callback
 * goes through Later, which queues it as a job instead of running it on the spot.
 */
#include "chat/device_listening.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

#include <fmt/core.h>

namespace chirpo {

// Arguments are copied into the job because it runs after the callback has returned. The job holds
// its own copy of the alive handle and checks it before touching self, so a call still queued when
// OnDestroy runs does nothing.
template <class F> auto DeviceListening::Later(F call) {
    return [alive = alive_, self = this, call](auto... arguments) {
        Jobs::Post([alive, self, call, arguments...] {
            if (*alive) (self->*call)(arguments...);
        });
    };
}

void DeviceListening::OnCreate() {
    listener_.onReadyForSpeech = Later(&DeviceListening::Ready);
    listener_.onBeginningOfSpeech = Later(&DeviceListening::Beginning);
    listener_.onEndOfSpeech = Later(&DeviceListening::End);
    listener_.onError = Later(&DeviceListening::Error);
    listener_.onResults = Later(&DeviceListening::Results);
}

void DeviceListening::OnStart() {
    AddListeners();
    Lifecycle::Paused.Add(this, &DeviceListening::RemoveListeners);
    Lifecycle::Resumed.Add(this, &DeviceListening::AddListeners);
}

void DeviceListening::OnDestroy() {
    *alive_ = false;
    RemoveListeners();
    SpeechRecogniser::StopListening();
}

void DeviceListening::AddListeners() { SpeechRecogniser::AddListener(&listener_); }
void DeviceListening::RemoveListeners() { SpeechRecogniser::RemoveListener(&listener_); }

void DeviceListening::Listen(int maxResults, const std::string& language) {
    if (!SpeechRecogniser::IsRecognitionSupported()) {
        Log::Info("{}Speech Recognizer not supported by this Android device ", tag_);
        return;
    }
    Log::Info("{}StartListeningNoBeep", tag_);
    // The beep and partial-result settings are made before the start, so that they are in place
    // for this turn.
    SpeechRecogniser::MuteStartBeep();
    SpeechRecogniser::EnablePartialResults(true);
    SpeechRecogniser::StartListening(maxResults, language);
}

// Leaves hearing_ as it is, unlike the two cancelling calls, since a result or an error may still
// follow and clear it.
void DeviceListening::StopListening() {
    Log::Info("{}StopListening", tag_);
    SpeechRecogniser::StopListening();
}

void DeviceListening::CancelSpeech() {
    Log::Info("{}CancelSpeech", tag_);
    if (SpeechRecogniser::IsRecognitionSupported()) SpeechRecogniser::Cancel();
    hearing_ = false;
}

void DeviceListening::StopCancel() {
    Log::Info("{}StopCancel", tag_);
    SpeechRecogniser::StopCancel();
    hearing_ = false;
}

void DeviceListening::UpdateStatus(const std::string& status) {
    if (statusText) statusText->Text = fmt::format("Status: {}", status);
}

void DeviceListening::Ready(const std::string& text) {
    speechError = false;
    hearing_ = false;
    SpeechRecogniser::SetModalDialog(false);
    UpdateStatus(text);
}

void DeviceListening::Beginning(const std::string& text) {
    hearing_ = true;
    UpdateStatus(text);
}

void DeviceListening::End(const std::string& text) {
    Log::Info("{}STT    EndOfSpeech", tag_);
    UpdateStatus(text);
}

void DeviceListening::Error(int code) {
    // A busy recogniser refused a second turn; the one under way goes on.
    if (code != SpeechRecogniser::ERROR_RECOGNIZER_BUSY) hearing_ = false;
    UpdateStatus(SpeechRecogniser::ErrorName(code));
    // Set before OnError so that the handler already sees it; the next Ready clears it.
    speechError = true;
    OnError(code);
}

void DeviceListening::Results(const std::string& text) {
    hearing_ = false;
    // Alternatives arrive separated by commas. For "hi,high" the loop logs "hi", goes on from 3,
    // logs "high" and ends with from at 8, past the size of 7. An empty text still logs one empty
    // result.
    for (size_t from = 0; from <= text.size();) {
        const size_t comma = std::min(text.find(',', from), text.size());
        Log::Info("{}result: {}", tag_, text.substr(from, comma - from));
        from = comma + 1;
    }
    // The first alternative counts as the best; without a comma, find gives npos and the whole
    // text is taken.
    const std::string best = text.substr(0, text.find(','));
    OnResults(best);
    if (resultText) resultText->Text = fmt::format("Result: {}", best);
}

} // namespace chirpo
