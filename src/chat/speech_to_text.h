#pragma once

#include "chat/listen_dispatcher.h"
#include "engine/ui/label.h"
#include "platform/speech_recogniser.h"

#include <memory>

namespace chirpo {

/// Lets the device's own recogniser listen for voice commands, one turn at a time, and hands the best result to the
/// scene's voice-command dispatcher.
///
///     stt.StartListeningNoBeep(); // later: controller->handle("sing a song")
///
/// The recogniser calls back on a thread of its own; every callback is queued for the main thread and handled there,
/// in order, in the next frame. A turn starts two seconds after this starts, after each no-match while the pet is not
/// speaking, and whenever the dispatcher ends an action. Main thread.
class SpeechToText : public Component {
public:
    static constexpr const char* TAG = "[SpeechToText]: ";

    Ref<Label> resultText, partialResultText, statusText;
    /// The recogniser reported an error since it was last ready.
    bool speechError = false;
    Ref<ListenDispatcher> controller;

    void StartListeningNoBeep();
    void StopListening();
    void CancelSpeech();
    void StopCancel();
    void UpdateStatus(const std::string& status);
    /// The child's speech has begun in the turn under way, and what the turn heard has not been handled yet.
    bool IsHearing() const { return hearing_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AddListeners();
    void RemoveListeners();
    void OnReady(const std::string& text);
    void OnBeginning(const std::string& text);
    void OnEnd(const std::string& text);
    void OnError(int code);
    void OnResults(const std::string& text);
    /// Queues a call for the main thread; it is dropped if this has gone by then.
    template <class F> auto Later(F call);

    SpeechRecogniser::Listener listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool hearing_ = false;
};

} // namespace chirpo
