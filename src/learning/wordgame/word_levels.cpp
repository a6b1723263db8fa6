/*
 * Turns the JSON text of the word list into categories and daily puzzles, or into a refusal with
 * its reason. Parse checks category names while it reads, then flattens everything with Boards and
 * runs CheckLevel on each board, so a bad word is reported with the id of its board. Errors of the
 * JSON itself, such as a missing key or a wrong type, arrive as exceptions and end as the same
 * kind of refusal.
 */
#include "learning/wordgame/word_levels.h"

#include "learning/wordgame/word_board.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace chirpo::WordGame {
namespace {

using Json = nlohmann::json;

/// Letters a board holds at most: a board of five by five.
constexpr size_t kMostLetters = 25;

// Returns the first fault found, or an empty string for a sound level. Letters are added up over
// all words: five words of five letters just pass, one letter more does not.
std::string CheckLevel(const WordLevels::Words& words) {
    if (words.empty()) return "a level without words";
    size_t letters = 0;
    for (const std::string& word : words) {
        if (!IsPlainWord(word)) return fmt::format("the word \"{}\" is not made of the letters A to Z", word);
        // The count includes the word itself, so 1 is the normal result.
        if (std::ranges::count(words, word) > 1) return fmt::format("\"{}\" comes twice in one level", word);
        letters += word.size();
    }
    if (letters > kMostLetters) return fmt::format("a level of {} letters, more than {}", letters, kMostLetters);
    return {};
}

// An entry that is not a string throws here, and Parse catches it.
WordLevels::Words ReadWords(const Json& level) {
    WordLevels::Words words;
    for (const Json& word : level) words.push_back(word.get<std::string>());
    return words;
}

} // namespace

// The number handed to the id is the level's place in its own category, from 0. Inserting a level
// therefore shifts the ids of those after it.
std::vector<WordLevels::Board> WordLevels::Boards() const {
    std::vector<Board> boards;
    for (const Category& category : categories)
        for (size_t i = 0; i < category.levels.size(); ++i)
            boards.push_back({Utilities::FormatBoardId(category.name, static_cast<int>(i)), category.levels[i]});
    for (size_t i = 0; i < dailyPuzzles.size(); ++i)
        boards.push_back({Utilities::FormatBoardId(kDailyPuzzleId, static_cast<int>(i)), dailyPuzzles[i]});
    return boards;
}

std::optional<WordLevels> WordLevels::Parse(const std::string& json, std::string* why) {
    const auto fail = [why](std::string reason) -> std::optional<WordLevels> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    try {
        const Json root = Json::parse(json);
        WordLevels levels;
        for (const Json& item : root.at("categories")) {
            Category category{item.at("name").get<std::string>(),
                              item.at("description").get<std::string>(),
                              item.at("icon").get<std::string>(),
                              {}};
            // The daily id is reserved: a category of that name would get the same board ids as
            // the daily puzzles.
            if (!IsPlainName(category.name) || category.name == kDailyPuzzleId)
                return fail(fmt::format("the category name \"{}\"", category.name));
            if (std::ranges::any_of(levels.categories, [&](const Category& c) { return c.name == category.name; }))
                return fail(fmt::format("the category \"{}\" comes twice", category.name));
            for (const Json& level : item.at("levels")) category.levels.push_back(ReadWords(level));
            if (category.levels.empty()) return fail(fmt::format("the category \"{}\" has no levels", category.name));
            levels.categories.push_back(std::move(category));
        }
        // The daily puzzles may be left out, which gives an empty list. The keys read with `at`
        // are required and throw when they are missing.
        for (const Json& level : root.value("daily", Json::array())) levels.dailyPuzzles.push_back(ReadWords(level));
        if (levels.categories.empty()) return fail("no categories");
        for (const Board& board : levels.Boards())
            if (const std::string fault = CheckLevel(board.words); !fault.empty())
                return fail(fmt::format("{}: {}", board.id, fault));
        return levels;
    } catch (const Json::exception& fault) {
        return fail(fault.what());
    }
}

} // namespace chirpo::WordGame
