#pragma once

#include "chat/device_listening.h"
#include "chat/listen_dispatcher.h"

namespace chirpo {

/// Lets the device's own recogniser listen for voice commands, one turn at a time, and hands the best result to the
/// scene's voice-command dispatcher.
///
///     stt.StartListeningNoBeep(); // later: controller->handle("sing a song")
///
/// A turn starts two seconds after this starts, after each no-match while the pet is not speaking, and whenever the
/// dispatcher ends an action. Main thread.
class SpeechToText : public DeviceListening {
public:
    static constexpr const char* TAG = "[SpeechToText]: ";

    Ref<ListenDispatcher> controller;

    SpeechToText() : DeviceListening(TAG) {}

    void StartListeningNoBeep();

private:
    void OnStart() override;
    void OnError(int code) override;
    void OnResults(const std::string& best) override;
};

} // namespace chirpo
