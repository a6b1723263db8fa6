/*
 * Answers chat by matching each sentence against a tree of word patterns and evaluating the
 * template found there. Chat substitutes and splits the input, Respond joins the sentence, the
 * bot's last sentence and the topic into one path, Match walks the tree with it, and Evaluator
 * turns the template into text, calling Respond again for nested questions. The User carries facts
 * and history between calls, and templates both read and change the facts. Settings have to be
 * loaded before the brain files, since patterns may contain them.
 */
#include "platform/aiml.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "platform/product.h"

#include <pugixml.hpp>

#include <algorithm>
#include <ctime>
#include <sstream>

namespace chirpo::Aiml {
namespace {

// Normalise turns angle brackets into blanks, so no word of a question or pattern can be mistaken
// for one of these markers.
constexpr const char *kThat = "<THAT>", *kTopic = "<TOPIC>";
/// Elements evaluated for one question, whatever the brain does.
constexpr int kBudget = 4000;
// The word limit bounds how many splits the wildcard search can try, and the value limit counts
// bytes, not letters.
constexpr size_t kHistory = 10, kLongestValue = 256, kMostWords = 64;

bool IsMarker(const std::string& word) { return word == kThat || word == kTopic; }

// Only ASCII letters change, whatever the locale, so the bytes of UTF-8 characters pass through
// whole and the text keeps its length.
char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), UpperChar);
    return text;
}
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), LowerChar);
    return text;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream pieces(text);
    std::vector<std::string> words;
    for (std::string word; pieces >> word;) words.push_back(word);
    return words;
}

// The range excludes `to`: words "a b c" from 1 to 3 give "b c".
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string joined;
    for (size_t i = from; i < to; ++i) joined += (i > from ? " " : "") + words[i];
    return joined;
}

std::string Collapse(const std::string& text) {
    const std::vector<std::string> words = Words(text);
    return Join(words, 0, words.size());
}

pugi::xml_document Parse(const std::string& xml, const std::string& what) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    // A document without a root element counts as a failure too, so callers can use the root of
    // what they get back without a check.
    if (!parsed || !document.document_element())
        throw std::runtime_error(fmt::format("{} is not well-formed at byte {}: {}", what, parsed.offset,
                                             parsed ? "it is empty" : parsed.description()));
    return document;
}

std::string Name(const pugi::xml_node& element) { return Lower(element.name()); }

} // namespace

// One word of a path leads to one child, so patterns with the same beginning share nodes. `answer`
// stays empty where no template ends, and it is a handle into a document that the Bot must keep
// alive.
struct Bot::Node {
    std::map<std::string, std::unique_ptr<Node>> children;
    pugi::xml_node answer;
};

struct Bot::Match {
    /// The path's words as said, beside the upper-case ones that are matched.
    std::vector<std::string> said;
    // Text taken by wildcards, by section: 0 for the pattern, 1 for the bot's last sentence, 2 for
    // the topic.
    std::vector<std::string> stars[3];
    pugi::xml_node answer;

    // Searches depth first with backtracking. At each word the order is "_", then the word itself,
    // then "*", and the first route that ends on a template wins, so "_" outranks an exact word
    // and "*" comes last.
    bool Find(const Node& node, const std::vector<std::string>& path, size_t i, int section) {
        if (i == path.size()) {
            answer = node.answer;
            return static_cast<bool>(answer);
        }
        const std::string& word = path[i];
        const auto wildcard = [&](const char* kind) {
            const auto child = node.children.find(kind);
            // A wildcard needs at least one word and may not start on a marker; with the limit
            // below, it cannot run from one section into the next.
            if (child == node.children.end() || IsMarker(word)) return false;
            size_t end = i;
            while (end < path.size() && !IsMarker(path[end])) ++end;
            // Shorter runs are tried first. For "* IS NICE" and "My cat is nice", the star "My"
            // fails because CAT is not IS, is popped, and "My cat" then succeeds. The pop leaves
            // only the stars of the route that matched.
            for (size_t k = i + 1; k <= end; ++k) {
                stars[section].push_back(Join(said, i, k));
                if (Find(*child->second, path, k, section)) return true;
                stars[section].pop_back();
            }
            return false;
        };
        if (wildcard("_")) return true;
        // Passing a marker moves on to the next section. An absent last sentence or topic arrives
        // as the word "*", which can match a "*" child here and then records no star.
        if (const auto child = node.children.find(word);
            child != node.children.end() && Find(*child->second, path, i + 1, section + IsMarker(word)))
            return true;
        return wildcard("*");
    }
};

// Nested questions share this object, so the step budget covers a sentence together with all the
// questions its templates ask.
struct Bot::Context {
    int steps = 0;
    int depth = 0;
};

/// Works out one template.
struct Evaluator {
    Bot& bot;
    User& user;
    Bot::Match& match;
    Bot::Context& context;

    std::string Children(const pugi::xml_node& element) {
        std::string text;
        for (const pugi::xml_node& child : element.children()) text += Evaluate(child);
        return text;
    }

    std::string Star(int section, const pugi::xml_node& element) {
        const std::vector<std::string>& stars = match.stars[section];
        // Indexes count from 1. A lower one is raised to 1, and one past the last star gives empty
        // text.
        const size_t index = std::max(1, element.attribute("index").as_int(1));
        return index <= stars.size() ? stars[index - 1] : "";
    }

    std::string Predicate(const std::string& name) {
        // A fact held by the user hides the default of the same name, even when its value is
        // empty.
        if (const auto found = user.predicates.find(name); found != user.predicates.end()) return found->second;
        for (const auto& [key, value] : bot.dictionaries_[Dictionary::DefaultPredicates])
            if (key == name) return value;
        return "";
    }

    // Case and extra blanks do not matter, and a wanted "*" accepts whatever is not empty.
    bool Matches(const std::string& name, const std::string& value) {
        const std::string held = Upper(Collapse(Predicate(name)));
        const std::string wanted = Upper(Collapse(value));
        return wanted == "*" ? !held.empty() : held == wanted;
    }

    std::string Condition(const pugi::xml_node& element) {
        const std::string name = element.attribute("name").value();
        // A value on the element itself makes this a single yes-or-no test, and its list items are
        // then not used for choosing.
        if (element.attribute("value"))
            return Matches(name, element.attribute("value").value()) ? Children(element) : "";
        for (const pugi::xml_node& item : element.children("li")) {
            const std::string itemName = item.attribute("name") ? item.attribute("name").value() : name;
            // The first item that fits wins. An item without a value always fits, so it serves as
            // the fallback and hides the items after it.
            if (!item.attribute("value") || Matches(itemName, item.attribute("value").value())) return Children(item);
        }
        return "";
    }

    std::string Substituted(Dictionary which, const pugi::xml_node& element) {
        const std::string text = element.first_child() ? Children(element) : Star(0, element);
        // The added blanks let dictionary entries that begin or end with a blank match the first
        // and last words too; Collapse removes them again.
        return Collapse(bot.Substitute(which, " " + text + " "));
    }

    std::string That(const pugi::xml_node& element) {
        std::string index = element.attribute("index").as_string("1,1");
        // The index is "answer,sentence", and a lone "2" becomes "2,1". Answers count back from
        // the newest and sentences back from the end, so "2,1" is the last sentence of the answer
        // before the newest.
        if (index.find(',') == index.npos) index += ",1";
        const size_t answer = std::max(1, std::atoi(index.c_str()));
        const size_t sentence = std::max(1, std::atoi(index.c_str() + index.find(',') + 1));
        if (answer > user.thats.size() || sentence > user.thats[answer - 1].size()) return "";
        const std::vector<std::string>& sentences = user.thats[answer - 1];
        return sentences[sentences.size() - sentence];
    }

    std::string Evaluate(const pugi::xml_node& node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
        // Once the budget is spent, further elements give empty text, so even a brain that asks
        // itself questions in circles comes to an end. Plain text has returned by now and costs
        // nothing.
        if (node.type() != pugi::node_element || ++context.steps > kBudget) return "";
        const std::string name = Name(node);
        if (name == "star") return Star(0, node);
        if (name == "thatstar") return Star(1, node);
        if (name == "topicstar") return Star(2, node);
        if (name == "that") return That(node);
        if (name == "input") {
            // Chat stores the input before it answers, so index 1 is the input being answered now.
            const size_t index = std::max(1, node.attribute("index").as_int(1));
            return index <= user.inputs.size() ? user.inputs[index - 1] : "";
        }
        if (name == "get") return Predicate(node.attribute("name").value());
        if (name == "set") {
            std::string value = Collapse(Children(node));
            if (value.size() > kLongestValue) value.resize(kLongestValue);
            user.predicates[node.attribute("name").value()] = value;
            return value;
        }
        if (name == "bot") return bot.Setting(node.attribute("name").value());
        // The content is evaluated for its effects, such as setting a fact, and its text is
        // dropped.
        if (name == "think") return Children(node), "";
        if (name == "random") {
            std::vector<pugi::xml_node> items;
            for (const pugi::xml_node& item : node.children("li")) items.push_back(item);
            if (items.empty()) return "";
            // The distribution includes both of its bounds, hence the subtraction, which would
            // wrap around for an empty list without the test above.
            return Children(items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(bot.random_)]);
        }
        if (name == "condition") return Condition(node);
        if (name == "srai" || name == "sr") {
            const std::string question = name == "sr" ? Star(0, node) : Children(node);
            // Each nested question goes deeper into the C++ stack, so depth has a limit of its own
            // beside the step budget.
            if (context.depth >= bot.MaxDepth) {
                Log::Warn("the chatbot's brain went {} answers deep for \"{}\"", context.depth, question);
                return "";
            }
            ++context.depth;
            // The nested call makes its own Match, so this template's stars are unchanged
            // afterwards, while facts it sets remain with the user.
            const std::string answer = bot.Respond(question, user, context);
            --context.depth;
            return answer;
        }
        if (name == "person") return Substituted(Dictionary::PersonSubstitutions, node);
        if (name == "person2") return Substituted(Dictionary::Person2Substitutions, node);
        if (name == "gender") return Substituted(Dictionary::GenderSubstitutions, node);
        if (name == "uppercase") return Upper(Children(node));
        if (name == "lowercase") return Lower(Children(node));
        if (name == "formal" || name == "sentence") {
            // "formal" turns "mY dOG" into "My Dog"; "sentence" changes only the first letter, so
            // "my dog" becomes "My dog".
            std::string text = name == "formal" ? Lower(Children(node)) : Children(node);
            for (size_t i = 0; i < text.size(); ++i)
                if ((i == 0 || (name == "formal" && text[i - 1] == ' ')) && text[i] != ' ')
                    text[i] = UpperChar(text[i]);
            return text;
        }
        if (name == "id") return user.Id();
        if (name == "size") return std::to_string(bot.Size());
        if (name == "version") return "1";
        if (name == "date") {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            char text[64];
            return std::string(text, std::strftime(text, sizeof text, "%A, %B %e", &local));
        }
        if (name == "br") return " ";
        // A brain file is data: whatever would run a program, fetch or learn something gives nothing.
        if (name == "system" || name == "javascript" || name == "learn" || name == "gossip") return "";
        // An unknown element is transparent: its tags vanish and its content is still evaluated.
        return Children(node);
    }
};

Bot::Bot() : root_(std::make_unique<Node>()) {}
Bot::~Bot() = default;

void Bot::LoadSettings(Dictionary which, const std::string& xml) {
    const pugi::xml_document document = Parse(xml, "a settings file of the chatbot");
    auto& items = dictionaries_[which];
    // Loading replaces the whole dictionary, including values put there by SetSetting.
    items.clear();
    for (const pugi::xml_node& item : document.document_element().children("item"))
        items.emplace_back(item.attribute("name").value(), item.attribute("value").value());
    // Substitute takes the first entry that fits, so these dictionaries are sorted with the
    // longest key first, or a short key could hide a longer one that starts the same way. The
    // three exceptions keep the order of their file.
    if (which != Dictionary::Splitters && which != Dictionary::GlobalSettings && which != Dictionary::DefaultPredicates)
        std::ranges::stable_sort(items, std::greater{}, [](const auto& item) { return item.first.size(); });
}

// Adds one file to the tree beside those loaded before. Text that does not parse, or has another
// root element, throws before the tree is changed.
void Bot::LoadAiml(const std::string& xml, const std::string& fileName) {
    auto document = std::make_shared<pugi::xml_document>(Parse(xml, fileName));
    const pugi::xml_node aiml = document->document_element();
    if (Name(aiml) != "aiml") throw std::runtime_error(fileName + " holds no aiml element");
    // Settings named inside a pattern are put in as plain words now, so changing one later does
    // not affect patterns already loaded. The blanks keep the value apart from its neighbours.
    const auto pattern = [this](const pugi::xml_node& element, const char* otherwise) {
        std::string text;
        for (const pugi::xml_node& part : element.children())
            text += part.type() == pugi::node_element && Name(part) == "bot"
                        ? " " + Setting(part.attribute("name").value()) + " "
                        : std::string(part.value());
        const std::vector<std::string> words = Words(Normalise(text));
        return words.empty() ? std::vector<std::string>{otherwise} : words;
    };
    // A category with the pattern HELLO and nothing else becomes HELLO, the THAT marker, "*", the
    // TOPIC marker, "*". Respond must build its path in the same order, or nothing would match.
    const auto add = [&](const pugi::xml_node& category, const pugi::xml_node& topic) {
        std::vector<std::string> path = pattern(category.child("pattern"), "*");
        path.push_back(kThat);
        std::ranges::copy(pattern(category.child("that"), "*"), std::back_inserter(path));
        path.push_back(kTopic);
        const std::string topicName = Normalise(topic.attribute("name").value());
        std::ranges::copy(topicName.empty() ? std::vector<std::string>{"*"} : Words(topicName),
                          std::back_inserter(path));
        Node* node = root_.get();
        for (const std::string& word : path) {
            std::unique_ptr<Node>& child = node->children[word];
            if (!child) child = std::make_unique<Node>();
            node = child.get();
        }
        // A path that already has a template is not counted again, and the later category replaces
        // the earlier one.
        if (!node->answer) ++categories_;
        node->answer = category.child("template");
    };
    for (const pugi::xml_node& child : aiml.children()) {
        if (Name(child) == "category") add(child, {});
        if (Name(child) == "topic")
            for (const pugi::xml_node& category : child.children())
                if (Name(category) == "category") add(category, child);
    }
    // The tree holds only handles into the document, so the Bot has to own it for as long as it
    // answers.
    documents_.push_back(std::move(document));
}

std::string Bot::Setting(const std::string& name) const {
    const auto found = dictionaries_.find(Dictionary::GlobalSettings);
    if (found != dictionaries_.end())
        for (const auto& [key, value] : found->second)
            if (key == name) return value;
    return "";
}

void Bot::SetSetting(const std::string& name, const std::string& value) {
    auto& settings = dictionaries_[Dictionary::GlobalSettings];
    // Changing the entry in place matters because Setting returns the first one with the name, and
    // an appended duplicate would stay hidden.
    const auto found = std::ranges::find(settings, name, [](const auto& item) { return item.first; });
    if (found == settings.end()) settings.emplace_back(name, value);
    else found->second = value;
}

std::string Bot::Substitute(Dictionary which, const std::string& text) const {
    const auto found = dictionaries_.find(which);
    if (found == dictionaries_.end()) return text;
    // Lowering keeps each byte in its place, so a position found in `lower` is valid in `text`,
    // whose case is kept wherever nothing is replaced.
    const std::string lower = Lower(text);
    std::string result;
    for (size_t at = 0; at < text.size();) {
        // The text is read once from left to right and replacements are not read again, so a
        // dictionary can swap "me" and "you" without undoing its own work.
        const auto item = std::ranges::find_if(found->second, [&](const auto& item) {
            return !item.first.empty() && lower.compare(at, item.first.size(), Lower(item.first)) == 0;
        });
        if (item == found->second.end()) {
            result += text[at++];
            continue;
        }
        // A trailing blank is left for the next word to start with.
        const bool sharesBlank = item->first.back() == ' ' && !item->second.empty() && item->second.back() == ' ';
        // With " you " replaced by " me ", the text " you you " first gives " me" and moves on by
        // 4 of the 5 characters. The blank left over starts the second match, and the result is "
        // me me ".
        result += sharesBlank ? item->second.substr(0, item->second.size() - 1) : item->second;
        at += item->first.size() - sharesBlank;
    }
    return result;
}

std::string Bot::Normalise(const std::string& sentence) const {
    std::string kept;
    for (const char c : sentence) {
        const auto u = static_cast<unsigned char>(c);
        // Apostrophes vanish without leaving a blank, so "don't" becomes the single word "dont",
        // while other punctuation separates words. Bytes from 128 up stay, which keeps UTF-8
        // letters whole, and "*" and "_" stay for the patterns.
        if (c == '\'') continue;
        kept += u >= 128 || std::isalnum(u) || c == '*' || c == '_' ? c : ' ';
    }
    return Collapse(kept);
}

// Cuts the text at the values of the splitter entries, which are left out, and drops blank pieces.
// With "." as a splitter, "Hi.. Bye" gives "Hi" and "Bye"; with no splitters loaded, the text is
// one sentence.
std::vector<std::string> Bot::Sentences(const std::string& text) const {
    std::vector<std::string> sentences;
    std::string current;
    const auto& splitters = dictionaries_.contains(Dictionary::Splitters) ? dictionaries_.at(Dictionary::Splitters)
                                                                          : decltype(dictionaries_)::mapped_type{};
    for (size_t at = 0; at < text.size();) {
        const auto splitter = std::ranges::find_if(splitters, [&](const auto& item) {
            return !item.second.empty() && text.compare(at, item.second.size(), item.second) == 0;
        });
        if (splitter == splitters.end()) {
            current += text[at++];
            continue;
        }
        at += splitter->second.size();
        if (!Collapse(current).empty()) sentences.push_back(Collapse(current));
        current.clear();
    }
    if (!Collapse(current).empty()) sentences.push_back(Collapse(current));
    return sentences;
}

// Gives empty text when no words are left, when no path matches or when the template yields
// nothing, and callers treat these alike.
std::string Bot::Respond(const std::string& sentence, User& user, Context& context) {
    Match match;
    std::vector<std::string> said = Words(Normalise(sentence));
    if (said.size() > kMostWords) said.resize(kMostWords);
    if (said.empty()) return "";
    // The newest answer comes first in `thats`, and its last sentence is the one a category can
    // refer to. After an empty answer there is none, and "*" takes its place.
    const std::vector<std::string> that = user.thats.empty() || user.thats.front().empty()
                                              ? std::vector<std::string>{}
                                              : Words(Normalise(user.thats.front().back()));
    const auto topicSet = user.predicates.find("topic");
    const std::vector<std::string> topic =
        topicSet == user.predicates.end() ? std::vector<std::string>{} : Words(Normalise(topicSet->second));
    const auto append = [](std::vector<std::string>& to, const std::vector<std::string>& words) {
        if (words.empty()) to.push_back("*");
        else std::ranges::copy(words, std::back_inserter(to));
    };
    match.said = said;
    match.said.push_back(kThat);
    append(match.said, that);
    match.said.push_back(kTopic);
    append(match.said, topic);
    std::vector<std::string> path;
    // `path` and `said` match index for index, so the search compares capitals while the stars
    // keep the user's own spelling.
    std::ranges::transform(match.said, std::back_inserter(path),
                           [](const std::string& word) { return IsMarker(word) ? word : Upper(word); });
    if (!match.Find(*root_, path, 0, 0)) return "";
    Evaluator evaluator{*this, user, match, context};
    return Collapse(evaluator.Children(match.answer));
}

std::string Bot::Chat(const std::string& input, User& user) {
    if (!isAcceptingUserInput) return "";
    user.inputs.insert(user.inputs.begin(), input);
    if (user.inputs.size() > kHistory) user.inputs.pop_back();
    std::string answer;
    for (const std::string& sentence : Sentences(Substitute(Dictionary::Substitutions, " " + input + " "))) {
        // A new context for each sentence keeps one costly sentence from using up the budget of
        // the next.
        Context context;
        const std::string part = Respond(sentence, user, context);
        if (!part.empty()) answer += (answer.empty() ? "" : " ") + part;
    }
    // Stored only after the last sentence is answered, so all sentences of one input see the
    // previous answer as the bot's last words. Empty answers are stored as well.
    user.thats.insert(user.thats.begin(), Sentences(answer));
    if (user.thats.size() > kHistory) user.thats.pop_back();
    return answer;
}

std::string User::PredicatesXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("root");
    for (const auto& [name, value] : predicates) {
        pugi::xml_node item = root.append_child("item");
        item.append_attribute("name") = name.c_str();
        item.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void User::LoadPredicates(const std::string& xml) {
    // Parse throws before `predicates` is touched, so a damaged save leaves the present facts as
    // they were. A good one replaces them all.
    const pugi::xml_document document = Parse(xml, "the saved facts");
    std::map<std::string, std::string> loaded;
    for (const pugi::xml_node& item : document.document_element().children("item"))
        loaded[item.attribute("name").value()] = item.attribute("value").value();
    predicates = std::move(loaded);
}

BrainFiles BrainFiles::Read() {
    BrainFiles files;
    // LoadSettingsFiles turns each position into a Dictionary value, so the order of these names
    // must follow that enum.
    for (const char* name : {"Settings", "GenderSubstitutions", "Person2Substitutions", "PersonSubstitutions",
                             "Substitutions", "DefaultPredicates", "Splitters"})
        files.settings.push_back(Assets::Read(fmt::format("data/chatbot/config/{}.xml", name)));
    for (const std::string& name : Assets::List("data/chatbot/aiml")) {
        // Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole name is kept.
        files.names.push_back(name.substr(name.rfind('/') + 1) + ".aiml");
        files.categories.push_back(Assets::Read(name + ".aiml"));
    }
    return files;
}

void LoadSettingsFiles(Bot& bot, const std::vector<std::string>& settings) {
    for (size_t i = 0; i < settings.size(); ++i) bot.LoadSettings(static_cast<Dictionary>(i), settings[i]);
    // This has to follow the loop, because loading the global settings clears what was set before.
    bot.SetSetting("species", Lower(Product::Pet()));
}

void Build(Bot& bot, const BrainFiles& files) {
    LoadSettingsFiles(bot, files.settings);
    // Chat returns empty text while the flag is off. If a brain file throws, the flag stays off
    // and the partly loaded bot gives no answers.
    bot.isAcceptingUserInput = false;
    for (size_t i = 0; i < files.names.size(); ++i) bot.LoadAiml(files.categories[i], files.names[i]);
    bot.isAcceptingUserInput = true;
}

} // namespace chirpo::Aiml
