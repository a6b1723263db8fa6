/*
 * Turns the hand-written JSON files into the lists the chat draws on. Each loader reads its file
 * anew through ReadJson, which puts an empty object in place of unusable content, and picks fields
 * with Text and Strings, which answer a missing key or a wrong type with an empty value. Bad
 * entries are therefore dropped by the loaders' own tests and not by exceptions.
 */
#include "chat/chat_content.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace chirpo {
namespace {

using Json = nlohmann::json;

constexpr const char* kPrompts = "data/chat/prompts.json";
constexpr const char* kCommands = "data/chat/commands.json";
constexpr const char* kStories = "data/chat/stories.json";

Json ReadJson(const char* name) {
    // Parsing without exceptions marks malformed text as discarded; a valid file whose top level
    // is an array is turned away by the second test.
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
    // Skipped elements leave no gap, so later ones move up: ["a", 1, "b"] gives "a" and "b".
    for (const Json& text : *found)
        if (text.is_string()) texts.push_back(text.get<std::string>());
    return texts;
}

std::string Text(const Json& owner, const char* key) {
    const auto found = owner.find(key);
    return found != owner.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<PlayerListenStatus> StatusNamed(const std::string& name) {
    // The position in this list is cast straight to PlayerListenStatus, so the order must match
    // the enum: "Singing" at index 2 becomes the value 2. Names are compared exactly, including
    // case.
    constexpr std::array kNames{"Idle", "Chat", "Singing", "TallStory", "Dancing", "Cognize", "Repeat", "PlayerAction"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<PlayerListenStatus>(found - kNames.begin());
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
        // Having no questions at all is accepted silently. A shorter list, such as two questions
        // for three prompts, is only warned about and the set is kept.
        if (!set.QuestionTerm.empty() && set.QuestionTerm.size() < set.PromptTerm.size())
            Log::Warn("{}: the set \"{}\" has fewer questions than prompts", kPrompts, set.PromptType);
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<CommandReactionData> LoadVoiceCommands() {
    std::vector<CommandReactionData> commands;
    const Json file = ReadJson(kCommands);
    for (const Json& entry : file.value("commands", Json::array())) {
        if (!entry.is_object()) continue;
        const std::optional<PlayerListenStatus> type = StatusNamed(Text(entry, "type"));
        // A missing type reads as "", which matches no name, so it is dropped like a misspelt one.
        if (!type) {
            Log::Warn("{}: \"{}\" has no known type; it is left out", kCommands, Text(entry, "say"));
            continue;
        }
        commands.push_back({.instruction = Text(entry, "say"),
                            .actionType = *type,
                            .reply = Strings(entry, "replies"),
                            .ReactionName = Text(entry, "reaction"),
                            .scriptObjectName = Text(entry, "module")});
    }
    return commands;
}

std::vector<InititiveData> LoadInitiatives() {
    std::vector<InititiveData> lines;
    for (std::string& line : Strings(ReadJson(kCommands), "initiatives")) lines.push_back({std::move(line), ""});
    return lines;
}

std::vector<std::string> LoadSpeechTimeouts() { return Strings(ReadJson(kCommands), "timeouts"); }

std::vector<StoryData> LoadStories() {
    std::vector<StoryData> stories;
    // value returns a copy that the loop keeps alive, so the object from ReadJson may go before
    // the first pass.
    for (const Json& entry : ReadJson(kStories).value("stories", Json::array()))
        if (entry.is_object() && !Text(entry, "story").empty())
            stories.push_back({Text(entry, "name"), Text(entry, "story")});
    return stories;
}

} // namespace chirpo
