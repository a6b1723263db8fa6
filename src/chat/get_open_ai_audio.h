#pragma once

#include "chat/chat_brain.h"

namespace chirpo {

/// Sends a saved recording to the recognition upload service and hands what it heard to the chat brain.
///
///     SaveWav::Save("/Audio/test.wav", clip);
///     audio.SendFile("/Audio/test.wav"); // later: manager->SendMessageByAudio("what is your name", false)
///
/// The service is `services.recognition_upload` in the settings; without one, the device's own recogniser answers
/// inside the app. The request is a POST of the file's bytes as "audio/wav"; the answer is JSON with the words in
/// "text". Every failure, a missing file and a server that stays silent for `Seconds` included, reaches the brain as an
/// error, whose text is never shown to the child. Main thread.
class GetOpenAIAudio : public Component {
public:
    /// Not used on this road.
    DefaultAuthArgs authArgs;
    /// Not used on this road.
    std::string m_ApiUrl;
    Ref<ChatBrain> manager;
    /// The running upload; a new one replaces it.
    RoutineId wwwRequest = 0;
    float Seconds = 30;

    /// A name in the data folder, such as "/Audio/test.wav".
    void SendFile(const std::string& fileName);
    /// Aborts the latest upload, which then ends as an error.
    void CancelRequest();

private:
    void OnStart() override;
    Routine Upload(std::string path);
    void Report(const std::string& text, bool isError);
};

} // namespace chirpo
