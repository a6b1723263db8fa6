/*
 * Runs the voice-command turns of the device recogniser. A turn starts by timer or by a direct
 * call, and its outcome comes back through OnResults, which feeds the dispatcher, or OnError,
 * which may start the next turn.
 */
#include "chat/speech_to_text.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"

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
    // Cleared only once the turn may start. OnError reads it again, so unmatched turns repeat
    // until something sets it.
    if (controller) controller->isSpeaking = false;
    Listen(kMostResults, *PlayerPrefsKey::Locale);
}

void SpeechToText::OnError(int code) {
    if (!controller) return;
    // Errors other than these three start nothing here.
    if (code == SpeechRecogniser::ERROR_NETWORK)
        controller->SpeekOut("Please connect to the network! Before that I will repeat your words.", false,
                             "NoNetwork");
    else if (code == SpeechRecogniser::ERROR_SPEECH_TIMEOUT) controller->SpeechTimeoutReaction();
    else if (code == SpeechRecogniser::ERROR_NO_MATCH && !controller->isSpeaking) StartListeningNoBeep();
}

void SpeechToText::OnResults(const std::string& best) {
    if (!best.empty() && controller) controller->handle(best);
}

} // namespace chirpo
