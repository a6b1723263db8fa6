#pragma once

#include "chat/chat_brain.h"

#include <array>
#include <optional>
#include <vector>

namespace chirpo::Chat {

struct DialogueMessage {
    std::string role;
    std::string content;
};

/// What the chat completion service is asked, written as JSON in this field order.
struct DialogueRequest {
    std::string model = "gpt-3.5-turbo";
    int max_tokens = 256;
    double temperature = 0.7;
    double top_p = 1;
    double presence_penalty = 0;
    double frequency_penalty = 0;
    std::vector<DialogueMessage> messages;

    std::string ToJson() const;
};

struct DialogueChoice {
    /// Missing in a choice that has none.
    std::optional<DialogueMessage> message;
};

struct DialogueResponse {
    std::vector<DialogueChoice> choices;

    /// Fields are matched by name and others ignored; nothing if the text is no such object.
    static std::optional<DialogueResponse> FromJson(const std::string& text);
};

/// Asks the chat completion service for the pet's answer and hands it, cut after its last whole sentence, to the chat
/// brain as the pet's bubble ("Alpha").
///
///     chat.SendQuestion("what is your name."); // later: manager->AddMessagePrefab("Alpha", "My name is...", false)
///
/// The service is `services.chat` in the settings, with its key in `services.chat_key` or CHIRPO_CHAT_KEY; with only
/// `services.plain_chat` set, the question is sent to that address instead, as a GET with the question appended, and
/// its answer is plain text. Without either, the rule-based chatbot answers inside the app.
///
/// A failure, an answer that cannot be read or holds no choice, and a server that stays silent for `Seconds` all end
/// as a spoken error reply. A new question drops the one still pending, and a cancelled question ends silently, so an
/// answer never arrives for a question that was not its own. Main thread.
class GetOpenAIChat : public Component {
public:
    DefaultAuthArgs authArgs;
    /// True: the chat completion form. False: the plain endpoint.
    bool IsUseGPT;
    /// Not used.
    std::string SystemContent;
    std::string m_GptUrl;
    /// The plain endpoint: the question is appended to it.
    std::string AzureUrl;
    /// What the pet says when the plain endpoint fails.
    std::string internetPrompt;
    Ref<ChatBrain> manager;
    RoutineId wwwRequest = 0;
    std::array<int, 6> indexArray{};
    float Seconds = 30;

    GetOpenAIChat();

    void SendQuestion(const std::string& message);
    void CancelRequest();
    /// Cuts after the last of "。", ".", "！", "？", "!" and "?" that lies past the first character.
    std::string GetTrimText(const std::string& text);

private:
    void OnStart() override;
    Routine AskCompletion(std::string question);
    Routine AskPlain(std::string question);
    void Answer(std::string text);
    void Fail(const std::string& reply);
};

} // namespace chirpo::Chat
