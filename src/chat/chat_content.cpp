#include "chat/chat_content.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

using Json = nlohmann::json;

constexpr const char* kPrompts = "data/chat/prompts.json";

Json ReadJson(const char* name) {
    Json parsed = Json::parse(Assets::Read(name), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warn("{} is not a JSON object; it is left out", name);
        return Json::object();
    }
    return parsed;
}

std::vector<std::string> Strings(const Json& owner, const char* key) {
    std::vector<std::string> texts;
    const auto found = owner.find(key);
    if (found == owner.end() || !found->is_array()) return texts;
    for (const Json& text : *found)
        if (text.is_string()) texts.push_back(text.get<std::string>());
    return texts;
}

std::string Text(const Json& owner, const char* key) {
    const auto found = owner.find(key);
    return found != owner.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

std::vector<Chat::PromptArray> LoadPromptSets() {
    std::vector<Chat::PromptArray> sets;
    const Json file = ReadJson(kPrompts);
    for (const Json& entry : file.value("sets", Json::array())) {
        if (!entry.is_object()) continue;
        Chat::PromptArray set{.PromptType = Text(entry, "type"),
                              .PromptTerm = Strings(entry, "prompts"),
                              .QuestionTerm = Strings(entry, "questions")};
        if (set.PromptTerm.empty()) {
            Log::Warn("{}: the set \"{}\" has no prompts; it is left out", kPrompts, set.PromptType);
            continue;
        }
        if (!set.QuestionTerm.empty() && set.QuestionTerm.size() < set.PromptTerm.size())
            Log::Warn("{}: the set \"{}\" has fewer questions than prompts", kPrompts, set.PromptType);
        sets.push_back(std::move(set));
    }
    return sets;
}

} // namespace chirpo
