#pragma once

#include <optional>
#include <string>
#include <vector>

namespace chirpo::WordGame {

/// The word game's word list, `data/word_game/levels.json`: its categories, each with a name, the size text shown
/// after "SIZE: ", a picture and its levels' words, and the daily puzzles. The build makes a board file of every level
/// from it, and the game's scene takes its categories from it.
struct WordLevels {
    using Words = std::vector<std::string>;
    struct Category {
        std::string name, description, icon;
        std::vector<Words> levels;
    };
    struct Board {
        std::string id;
        Words words;
    };

    static constexpr const char* kFile = "data/word_game/levels.json";

    std::vector<Category> categories;
    std::vector<Words> dailyPuzzles;

    /// Every level's board, daily puzzles last, with its id.
    std::vector<Board> Boards() const;

    /// Nothing, and why, for a list that is not sound: a name or word that the files cannot hold, a word twice on one
    /// board, a category twice or without levels.
    static std::optional<WordLevels> Parse(const std::string& json, std::string* why = nullptr);
};

} // namespace chirpo::WordGame
