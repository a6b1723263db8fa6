#pragma once

#include <functional>
#include <memory>
#include <string>

/// The device's speech recogniser as a listening service: it takes the microphone for one turn, and tells its
/// listeners when it is ready, when speech begins and ends, and what it heard, or which error ended the turn.
///
///     SpeechRecogniser::AddListener(&listener);
///     SpeechRecogniser::StartListening(5, "en");
///
/// Listeners are called in order and may be called on any thread, as a device's recogniser calls them: hand anything
/// that touches the game to the main thread. A turn ends by itself after the speech, or with `ERROR_SPEECH_TIMEOUT`
/// when nobody speaks for five seconds. Everything here is for the main thread; the recognising, and the first turn's
/// loading of the model, happen off it.
namespace chirpo::SpeechRecogniser {

enum Error {
    ERROR_NETWORK_TIMEOUT = 1,
    ERROR_NETWORK,
    ERROR_AUDIO,
    ERROR_SERVER,
    ERROR_CLIENT,
    ERROR_SPEECH_TIMEOUT,
    ERROR_NO_MATCH,
    ERROR_RECOGNIZER_BUSY,
    ERROR_INSUFFICIENT_PERMISSIONS,
};

/// "ERROR_NO_MATCH" and so on.
std::string ErrorName(int code);

struct Listener {
    std::function<void(const std::string&)> onReadyForSpeech, onBeginningOfSpeech, onEndOfSpeech;
    std::function<void(int)> onError;
    /// The candidates, best first, separated by ",".
    std::function<void(const std::string&)> onResults;
};

/// Adding one that is already there changes nothing. Once removed, a listener is never called again.
void AddListener(const Listener* listener);
void RemoveListener(const Listener* listener);

bool IsRecognitionSupported();
/// A device's recogniser beeps as it starts, may report words while the child still speaks, and may show a dialog
/// while it listens. Ours does none of these, so the switches change nothing; a port's recogniser obeys them.
void MuteStartBeep();
void EnablePartialResults(bool on);
void SetModalDialog(bool on);
/// Ignored while a turn is under way, which reports `ERROR_RECOGNIZER_BUSY`. English is heard in any language.
void StartListening(int maxResults, const std::string& language);
/// Ends the turn now, with the results of what was heard so far.
void StopListening();
/// Ends the turn now, with no results.
void Cancel();
/// As `Cancel`, and frees the microphone.
void StopCancel();
bool IsListening();

} // namespace chirpo::SpeechRecogniser
