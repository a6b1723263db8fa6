/*
 * Sends one question at a time to a chat service and turns the reply into a bubble. SendQuestion
 * picks one of two routines, AskCompletion for the JSON service or AskPlain for the plain one, and
 * keeps its handle in wwwRequest so that the next question or CancelRequest can stop it. Both
 * routines strip and trim the reply and end in Answer or Fail, which differ for the brain in the
 * error flag.
 */
#include "chat/get_open_ai_chat.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/http.h"
#include "platform/localisation.h"
#include "platform/settings.h"

#include <nlohmann/json.hpp>

namespace chirpo::Chat {
namespace {

constexpr const char* kSender = "Alpha";

// A text of nothing but line feeds becomes empty: the search then returns npos, and erasing npos
// characters from the start removes them all.
std::string WithoutLeadingLineFeeds(std::string text) { return text.erase(0, text.find_first_not_of('\n')); }

std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

} // namespace

std::string DialogueRequest::ToJson() const {
    // The ordered variant keeps the fields as listed here; the plain json type would sort them by
    // name.
    nlohmann::ordered_json json{{"model", model},
                                {"max_tokens", max_tokens},
                                {"temperature", temperature},
                                {"top_p", top_p},
                                {"presence_penalty", presence_penalty},
                                {"frequency_penalty", frequency_penalty},
                                {"messages", nlohmann::ordered_json::array()}};
    for (const DialogueMessage& message : messages)
        json["messages"].push_back({{"role", message.role}, {"content", message.content}});
    return json.dump();
}

std::optional<DialogueResponse> DialogueResponse::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    DialogueResponse response;
    // An object without "choices" is a valid response with an empty list, while "choices" of
    // another type is unreadable. AskCompletion treats both as a failure.
    if (!json.contains("choices")) return response;
    if (!json["choices"].is_array()) return std::nullopt;
    for (const nlohmann::json& choice : json["choices"]) {
        DialogueChoice read;
        if (choice.is_object() && choice.contains("message") && choice["message"].is_object()) {
            const nlohmann::json& message = choice["message"];
            // A field that is absent, null or not a string reads as empty, so a typed get never
            // meets the wrong type.
            const auto field = [&](const char* name) {
                return message.contains(name) && message[name].is_string() ? message[name].get<std::string>() : "";
            };
            read.message = DialogueMessage{field("role"), field("content")};
        }
        // A choice without a message is still added, so the list keeps the service's positions and
        // front() is the service's first choice.
        response.choices.push_back(std::move(read));
    }
    return response;
}

// The completion form is chosen unless the plain service is the only one set: neither set gives
// true, both set gives true, plain_chat alone gives false.
GetOpenAIChat::GetOpenAIChat()
    : authArgs{.PrivateApiKey = Settings::Secret("services.chat_key", "CHIRPO_CHAT_KEY")},
      IsUseGPT(Settings::Get("services.plain_chat").empty() || !Settings::Get("services.chat").empty()),
      m_GptUrl(Http::AddressOf("chat")), AzureUrl(Http::AddressOf("plain_chat")) {}

void GetOpenAIChat::OnStart() {
    if (!manager) manager = ChatBrain::Of(Self());
    internetPrompt = Localisation::Get("ConnectInternet", *PlayerPrefsKey::Locale);
}

void GetOpenAIChat::SendQuestion(const std::string& message) {
    // The pending routine is stopped before its handle is overwritten; otherwise its late answer
    // would appear under the new question.
    if (wwwRequest) StopRoutine(wwwRequest);
    wwwRequest = Run(IsUseGPT ? AskCompletion(message) : AskPlain(message));
}

void GetOpenAIChat::CancelRequest() {
    if (wwwRequest) StopRoutine(std::exchange(wwwRequest, 0));
}

Routine GetOpenAIChat::AskCompletion(std::string question) {
    const DialogueRequest asked{.messages = {{"user", question}}};
    const Http::Request request{
        .address = m_GptUrl,
        .body = asked.ToJson(),
        .headers = {"Content-Type: application/json", "Authorization: Bearer " + authArgs.PrivateApiKey},
        .seconds = Seconds,
    };
    Http::Response response;
    co_await Http::Send(request, response);
    // Cleared as soon as the wait ends and before the brain is called, so that a question sent in
    // response does not stop the routine that is still running here.
    wwwRequest = 0;
    if (!response.Ok()) {
        Fail("Error: " + response.error + ", \nPlease Try Again!");
        co_return;
    }
    const std::optional<DialogueResponse> answer = DialogueResponse::FromJson(response.body);
    // Only the first choice is used. The three tests must stay in this order, since front() needs
    // a non-empty list and the content needs a message.
    if (!answer || answer->choices.empty() || !answer->choices.front().message) {
        Fail("Error: the answer could not be read, \nPlease Try Again!");
        co_return;
    }
    const std::string text = GetTrimText(WithoutLeadingLineFeeds(answer->choices.front().message->content));
    Log::Info("answer: {}", WithoutLineBreaks(text));
    Answer(text);
}

Routine GetOpenAIChat::AskPlain(std::string question) {
    const Http::Request request{.address = AzureUrl + Http::Encode(question), .seconds = Seconds};
    Http::Response response;
    co_await Http::Send(request, response);
    wwwRequest = 0;
    if (!response.Ok()) {
        Log::Warn("the plain chat failed: {}", response.error);
        Fail(internetPrompt);
        co_return;
    }
    Log::Info("reply: {}", response.body);
    Answer(GetTrimText(WithoutLeadingLineFeeds(response.body)));
}

void GetOpenAIChat::Answer(std::string text) {
    if (manager) manager->AddMessagePrefab(kSender, text, false);
    else Log::Warn("no chat brain hears the answer");
}

void GetOpenAIChat::Fail(const std::string& reply) {
    Log::Warn("the chat failed: {}", WithoutLineBreaks(reply));
    if (manager) manager->AddMessagePrefab(kSender, reply, true);
}

std::string GetOpenAIChat::GetTrimText(const std::string& text) {
    static constexpr std::array<std::string_view, 6> kMarks = {"。", ".", "！", "？", "!", "?"};
    int winner = -1;
    for (size_t i = 0; i < kMarks.size(); ++i) {
        const size_t at = text.rfind(kMarks[i]);
        indexArray[i] = at == std::string::npos ? -1 : static_cast<int>(at);
        // Position 0 does not count, as the cut would leave a bare mark: ".abc" has no winner and
        // is returned whole.
        if (indexArray[i] > 0 && (winner < 0 || indexArray[i] > indexArray[winner])) winner = static_cast<int>(i);
    }
    if (winner < 0) return text;
    const int ideographic = indexArray[0];
    // A "." that comes last yields to an earlier "。", since it may stand inside a number. In
    // UTF-8, "好。3.5" has "。" at 3 and "." at 7, and the cut keeps 3 + 3 = 6 bytes, "好。".
    if (winner == 1 && ideographic > 0) return text.substr(0, ideographic + kMarks[0].size());
    return text.substr(0, indexArray[winner] + kMarks[winner].size());
}

} // namespace chirpo::Chat
