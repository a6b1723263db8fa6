#pragma once

#include "engine/ui/label.h"
#include "platform/speech_recogniser.h"

#include <memory>

namespace chirpo {

/// The plumbing between the device's own recogniser and a component that hands on what it hears: listeners added as
/// it starts and while the app is up, status and result labels, and the controls of a turn. Its recognisers come as
/// twins, one for voice commands and one for the spoken dialogue, which differ only in when they listen and whom they
/// tell.
///
/// The recogniser calls back on a thread of its own; every callback is queued for the main thread and handled there,
/// in order, in the next frame, and dropped if the component has gone by then. Main thread.
class DeviceListening : public Component {
public:
    Ref<Label> resultText, partialResultText, statusText;
    /// The recogniser reported an error since it was last ready.
    bool speechError = false;

    void StopListening();
    void CancelSpeech();
    void StopCancel();
    void UpdateStatus(const std::string& status);
    /// The child's speech has begun in the turn under way, and what the turn heard has not been handled yet.
    bool IsHearing() const { return hearing_; }

protected:
    /// The prefix of its log lines.
    explicit DeviceListening(const char* tag) : tag_(tag) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Starts a turn without the start beep, with partial results, unless the device cannot recognise.
    void Listen(int maxResults, const std::string& language);
    /// After the status and the error flag have been set.
    virtual void OnError(int code) = 0;
    /// The best of the results, up to the first ",", after each has been logged.
    virtual void OnResults(const std::string& best) = 0;

    const char* tag_;

private:
    void AddListeners();
    void RemoveListeners();
    void Ready(const std::string& text);
    void Beginning(const std::string& text);
    void End(const std::string& text);
    void Error(int code);
    void Results(const std::string& text);
    template <class F> auto Later(F call);

    SpeechRecogniser::Listener listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool hearing_ = false;
};

} // namespace chirpo
