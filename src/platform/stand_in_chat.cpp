// The chat services, answered by the rule-based chatbot with the brain that ships in data/chatbot.

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/aiml.h"
#include "platform/stand_ins.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace chirpo::StandIns {
namespace {

/// The server's one bot, and what it has learnt of the child since the app started. Each launch starts afresh, also
/// when one process launches the app twice, so that the same taps get the same answers.
struct Chatbot {
    std::mutex turn;
    std::unique_ptr<Aiml::Bot> bot;
    Aiml::User user{"chat"};

    Chatbot() {
        OnEachRun([this] {
            const std::lock_guard held(turn);
            bot.reset();
            user = Aiml::User{"chat"};
        });
    }

    std::string Answer(const std::string& question) {
        const std::lock_guard held(turn);
        if (!bot) {
            auto built = std::make_unique<Aiml::Bot>();
            Aiml::Build(*built, Aiml::BrainFiles::Read());
            bot = std::move(built);
        }
        return bot->Chat(question, user);
    }
};

Chatbot& Server() {
    static Chatbot chatbot;
    return chatbot;
}

} // namespace

Http::Response Chat(const Http::Request& request) {
    nlohmann::json asked = nlohmann::json::parse(request.body.value_or(""), nullptr, false);
    if (!asked.is_object() || !asked["messages"].is_array() || asked["messages"].empty() ||
        !asked["messages"].back().is_object() || !asked["messages"].back()["content"].is_string())
        return {.status = 400, .body = R"({"error": {"message": "no message to answer"}})"};
    const std::string answer = Server().Answer(asked["messages"].back()["content"].get<std::string>());
    const nlohmann::json reply{
        {"object", "chat.completion"},
        {"model", asked.value("model", "")},
        {"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", answer}}}}}},
    };
    return {.body = reply.dump()};
}

Http::Response PlainChat(const Http::Request& request) {
    std::string_view question = request.address;
    question.remove_prefix(std::min(question.size(), std::string_view("plain_chat").size()));
    if (question.starts_with('/')) question.remove_prefix(1);
    return {.body = Server().Answer(FormValue(question))};
}

} // namespace chirpo::StandIns
