#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

/// A rule-based chatbot that answers from AIML brain files: categories of a pattern and a template.
///
///     Aiml::Bot bot;
///     bot.LoadSettings(Aiml::Dictionary::Substitutions, substitutionsXml);
///     bot.LoadAiml(aimlText, "greetings.aiml");
///     Aiml::User child("consoleUser");
///     bot.Chat("my name is Sam", child); // "Nice to meet you, Sam!"
///
/// Patterns are upper case words with the wildcards `_` and `*`, optionally under a `<that>` and a `<topic>`.
/// Templates may use srai, sr, star, thatstar, topicstar, that, input, get, set, bot, think, random, condition,
/// person, person2, gender, uppercase, lowercase, formal, sentence, id, size, version and date. Brain files never run
/// anything: system, javascript, learn and gossip elements give nothing. Recursion is bounded, so a brain that loops
/// answers with what it has. Not thread-safe: one bot and its users belong to one thread at a time.
namespace chirpo::Aiml {

/// The settings files, each of the form `<root><item name="..." value="..."/></root>`.
enum class Dictionary {
    GlobalSettings,
    GenderSubstitutions,
    Person2Substitutions,
    PersonSubstitutions,
    Substitutions,
    DefaultPredicates,
    /// `<root><item value="."/></root>`: the marks that end a sentence.
    Splitters,
};

/// What the bot has learnt about one person it talks to, and the conversation so far.
class User {
public:
    explicit User(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const { return id_; }
    std::map<std::string, std::string> predicates;
    /// Newest first: the bot's answers, each split into sentences, and what the user said.
    std::vector<std::vector<std::string>> thats;
    std::vector<std::string> inputs;

    /// The predicates in the settings files' form.
    std::string PredicatesXml() const;
    /// Replaces the predicates. Throws at text that is not such a document.
    void LoadPredicates(const std::string& xml);

private:
    std::string id_;
};

class Bot {
public:
    Bot();
    ~Bot();
    Bot(const Bot&) = delete;

    /// Throws at text that is not well-formed.
    void LoadSettings(Dictionary which, const std::string& xml);
    /// Adds the categories of one file. Throws at text that is not well-formed AIML.
    void LoadAiml(const std::string& xml, const std::string& fileName);

    /// While false, every question is answered with "".
    bool isAcceptingUserInput = true;
    /// Deepest chain of srai a question may start.
    int MaxDepth = 24;

    /// The answer to everything the user said, sentence by sentence.
    std::string Chat(const std::string& input, User& user);

    std::string Setting(const std::string& name) const;
    void SetSetting(const std::string& name, const std::string& value);
    int Size() const { return categories_; }

private:
    struct Node;
    struct Match;
    struct Context;

    std::string Normalise(const std::string& sentence) const;
    std::vector<std::string> Sentences(const std::string& text) const;
    std::string Respond(const std::string& sentence, User& user, Context& context);
    std::string Substitute(Dictionary which, const std::string& text) const;

    std::unique_ptr<Node> root_;
    std::vector<std::shared_ptr<void>> documents_;
    std::map<Dictionary, std::vector<std::pair<std::string, std::string>>> dictionaries_;
    std::mt19937 random_{1};
    int categories_ = 0;

    friend struct Evaluator;
};

} // namespace chirpo::Aiml

namespace chirpo::Aiml {

/// The brain that ships in data/chatbot: its seven settings files, in the order of `Dictionary`, and its category
/// files in name order.
struct BrainFiles {
    std::vector<std::string> settings;
    std::vector<std::string> names, categories;

    static BrainFiles Read();
};

/// Loads the seven settings files, and tells the bot which pet it is. Throws if one is damaged.
void LoadSettingsFiles(Bot& bot, const std::vector<std::string>& settings);
/// A bot with that brain. Throws if a file is damaged.
void Build(Bot& bot, const BrainFiles& files);

} // namespace chirpo::Aiml
