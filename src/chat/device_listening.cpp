#include "chat/device_listening.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

#include <fmt/core.h>

namespace chirpo {

template <class F> auto DeviceListening::Later(F call) {
    return [alive = alive_, self = this, call](auto... arguments) {
        Jobs::Post([alive, self, call, arguments...] {
            if (*alive) (self->*call)(arguments...);
        });
    };
}

void DeviceListening::OnCreate() {
    listener_.onReadyForSpeech = Later(&DeviceListening::OnReady);
    listener_.onBeginningOfSpeech = Later(&DeviceListening::UpdateStatus);
    listener_.onEndOfSpeech = Later(&DeviceListening::OnEnd);
    listener_.onError = Later(&DeviceListening::OnError);
    listener_.onResults = Later(&DeviceListening::OnResults);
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

void DeviceListening::StopListening() {
    Log::Info("{}StopListening", tag_);
    SpeechRecogniser::StopListening();
}

void DeviceListening::CancelSpeech() {
    Log::Info("{}CancelSpeech", tag_);
    if (SpeechRecogniser::IsRecognitionSupported()) SpeechRecogniser::Cancel();
}

void DeviceListening::StopCancel() {
    Log::Info("{}StopCancel", tag_);
    SpeechRecogniser::StopCancel();
}

void DeviceListening::UpdateStatus(const std::string& status) {
    if (statusText) statusText->Text = fmt::format("Status: {}", status);
}

void DeviceListening::OnReady(const std::string& text) {
    speechError = false;
    UpdateStatus(text);
}

} // namespace chirpo
