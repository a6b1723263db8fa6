#include "chat/speech_to_text.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

#include <fmt/core.h>

namespace chirpo {
namespace {

constexpr float kFirstTurn = 2;
constexpr int kMostResults = 5;

} // namespace

template <class F> auto SpeechToText::Later(F call) {
    return [alive = alive_, self = this, call](auto... arguments) {
        Jobs::Post([alive, self, call, arguments...] {
            if (*alive) (self->*call)(arguments...);
        });
    };
}

void SpeechToText::OnCreate() {
    listener_.onReadyForSpeech = Later(&SpeechToText::OnReady);
    listener_.onBeginningOfSpeech = Later(&SpeechToText::OnBeginning);
    listener_.onEndOfSpeech = Later(&SpeechToText::OnEnd);
    listener_.onError = Later(&SpeechToText::OnError);
    listener_.onResults = Later(&SpeechToText::OnResults);
}

void SpeechToText::OnStart() {
    AddListeners();
    if (!controller) controller = Find<ListenDispatcher>();
    After("StartListeningNoBeep", kFirstTurn, &SpeechToText::StartListeningNoBeep);
    Lifecycle::Paused.Add(this, &SpeechToText::RemoveListeners);
    Lifecycle::Resumed.Add(this, &SpeechToText::AddListeners);
}

void SpeechToText::OnDestroy() {
    *alive_ = false;
    RemoveListeners();
    SpeechRecogniser::StopListening();
}

void SpeechToText::AddListeners() { SpeechRecogniser::AddListener(&listener_); }
void SpeechToText::RemoveListeners() { SpeechRecogniser::RemoveListener(&listener_); }

void SpeechToText::StartListeningNoBeep() {
    if (controller && (controller->isDoAction || !controller->UsesDeviceRecogniser())) return;
    if (controller) controller->isSpeaking = false;
    if (!SpeechRecogniser::IsRecognitionSupported()) {
        Log::Info("{}Speech Recognizer not supported by this Android device ", TAG);
        return;
    }
    Log::Info("{}StartListeningNoBeep", TAG);
    SpeechRecogniser::MuteStartBeep();
    SpeechRecogniser::EnablePartialResults(true);
    SpeechRecogniser::StartListening(kMostResults, *PlayerPrefsKey::Locale);
}

void SpeechToText::StopListening() {
    Log::Info("{}StopListening", TAG);
    SpeechRecogniser::StopListening();
}

void SpeechToText::CancelSpeech() {
    Log::Info("{}CancelSpeech", TAG);
    if (SpeechRecogniser::IsRecognitionSupported()) SpeechRecogniser::Cancel();
    hearing_ = false;
}

void SpeechToText::StopCancel() {
    Log::Info("{}StopCancel", TAG);
    SpeechRecogniser::StopCancel();
    hearing_ = false;
}

void SpeechToText::UpdateStatus(const std::string& status) {
    if (statusText) statusText->Text = fmt::format("Status: {}", status);
}

void SpeechToText::OnReady(const std::string& text) {
    speechError = false;
    hearing_ = false;
    SpeechRecogniser::SetModalDialog(false);
    UpdateStatus(text);
}

void SpeechToText::OnBeginning(const std::string& text) {
    hearing_ = true;
    UpdateStatus(text);
}

void SpeechToText::OnEnd(const std::string& text) {
    Log::Info("{}STT    EndOfSpeech", TAG);
    UpdateStatus(text);
}

void SpeechToText::OnError(int code) {
    // A busy recogniser refused a second turn; the one under way goes on.
    if (code != SpeechRecogniser::ERROR_RECOGNIZER_BUSY) hearing_ = false;
    UpdateStatus(SpeechRecogniser::ErrorName(code));
    speechError = true;
    if (!controller) return;
    if (code == SpeechRecogniser::ERROR_NETWORK)
        controller->SpeekOut("Please connect to the network! Before that I will repeat your words.", false,
                             "NoNetwork");
    else if (code == SpeechRecogniser::ERROR_SPEECH_TIMEOUT) controller->SpeechTimeoutReaction();
    else if (code == SpeechRecogniser::ERROR_NO_MATCH && !controller->isSpeaking) StartListeningNoBeep();
}

void SpeechToText::OnResults(const std::string& text) {
    hearing_ = false;
    for (size_t from = 0; from <= text.size();) {
        const size_t comma = std::min(text.find(',', from), text.size());
        Log::Info("{}result: {}", TAG, text.substr(from, comma - from));
        from = comma + 1;
    }
    const std::string first = text.substr(0, text.find(','));
    if (!first.empty() && controller) controller->handle(first);
    if (resultText) resultText->Text = fmt::format("Result: {}", first);
}

} // namespace chirpo
