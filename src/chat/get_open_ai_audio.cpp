/*
 * Posts a recording's bytes to the upload service in a routine and passes the recognised words on.
 * SendFile starts that routine and CancelRequest stops it; whichever way the upload ends, Report
 * hands the brain one text and a flag telling whether that text is an error.
 */
#include "chat/get_open_ai_audio.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/http.h"

#include <nlohmann/json.hpp>

namespace chirpo {

void GetOpenAIAudio::OnStart() {
    if (!manager) manager = ChatBrain::Of(Self());
}

void GetOpenAIAudio::SendFile(const std::string& fileName) { wwwRequest = Run(Upload(Files::DataFolder() + fileName)); }

void GetOpenAIAudio::CancelRequest() {
    if (!wwwRequest || !IsRunning(wwwRequest)) return;
    // The handle is cleared before the report, so a second cancel, even one made while the brain
    // handles the report, finds nothing to stop.
    StopRoutine(std::exchange(wwwRequest, 0));
    Report("the upload was aborted", true);
}

Routine GetOpenAIAudio::Upload(std::string path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        Report("the recording could not be read", true);
        co_return;
    }
    const Http::Request request{.address = Http::AddressOf("recognition_upload"),
                                .body = *bytes,
                                .headers = {"Content-Type: audio/wav"},
                                .seconds = Seconds};
    Http::Response response;
    co_await Http::Send(request, response);
    if (!response.Ok()) {
        Report(response.error, true);
        co_return;
    }
    Log::Info("recognised: {}", response.body);
    // A reply without a readable "text" is an empty text, which returns the chat to waiting.
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    // The order of the tests matters: a failed parse yields a value that is no object, and "text"
    // is looked up only in an object. A reply of {"text": 5} also counts as unreadable.
    const bool readable = reply.is_object() && reply.contains("text") && reply["text"].is_string();
    Report(readable ? reply["text"].get<std::string>() : "", false);
}

void GetOpenAIAudio::Report(const std::string& text, bool isError) {
    if (isError) Log::Warn("recognition failed: {}", text);
    if (manager) manager->SendMessageByAudio(text, isError);
    else Log::Warn("no chat brain hears the recognition");
}

} // namespace chirpo
