#include "chat/speech_to_text.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

#include <fmt/core.h>

namespace chirpo {
namespace {

constexpr float kFirstTurn = 2;
constexpr int kMostResults = 5;

} // namespace

void SpeechToText::OnStart() {
    DeviceListening::OnStart();
    if (!controller) controller = Find<ListenDispatcher>();
    After("StartListeningNoBeep", kFirstTurn, &SpeechToText::StartListeningNoBeep);
}

void SpeechToText::StartListeningNoBeep() {
    if (controller && (controller->isDoAction || !controller->UsesDeviceRecogniser())) return;
    if (controller) controller->isSpeaking = false;
    if (!SpeechRecogniser::IsRecognitionSupported()) {
        Log::Info("{}Speech Recognizer not supported by this Android device ", TAG);
        return;
    }
    Log::Info("{}StartListeningNoBeep", TAG);
    SpeechRecogniser::StartListening(kMostResults, *PlayerPrefsKey::Locale);
}

void SpeechToText::OnError(int code) {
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
    Log::Info("{}results: {}", TAG, text);
    const std::string first = Best(text);
    if (!first.empty() && controller) controller->handle(first);
    if (resultText) resultText->Text = fmt::format("Result: {}", first);
}

} // namespace chirpo
