#pragma once

#include "engine/ui/label.h"
#include "platform/speech_recogniser.h"

#include <memory>

namespace chirpo {

/// The plumbing between the device's own recogniser and a component that hands on what it hears: listeners added as
/// it starts and while the app is up, status and result labels, and the controls of a turn. Its recognisers come in
/// pairs of twins, one for voice commands and one for the spoken dialogue, which differ only in when they listen and
/// whom they tell.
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

protected:
    /// The prefix of its log lines.
    explicit DeviceListening(const char* tag) : tag_(tag) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void OnReady(const std::string& text);
    virtual void OnEnd(const std::string& text) { UpdateStatus(text); }
    virtual void OnError(int code) = 0;
    virtual void OnResults(const std::string& text) = 0;
    /// The first of the results, up to the first ",".
    static std::string Best(const std::string& results) { return results.substr(0, results.find(',')); }

    const char* tag_;

private:
    void AddListeners();
    void RemoveListeners();
    template <class F> auto Later(F call);

    SpeechRecogniser::Listener listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace chirpo
