#pragma once

#include "engine/math/random.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The word-connect game's boards: a square of letter tiles on which every word of a level can be traced through
/// neighbouring tiles.
///
/// The game plays boards that the build made beforehand, one text file each under "WordGameBoardFiles/":
///
///     Animals_0,3,CAT_DOG,11C11A...
///
/// that is the board's id, its size n, its words joined by "_", then three characters for each of the n × n tiles in
/// row-major order: "1" when the tile is used, "1" when it holds a letter, then the letter.
namespace chirpo::WordGame {

/// The name of the category of daily puzzles, which the game adds after those of the word list.
inline constexpr const char* kDailyPuzzleId = "Daily Puzzle";

enum class BoardState { Processing = 0, DoneSuccess = 1, DoneFailed = 2, Restart = 3 };

struct WordTile {
    bool used = false;
    bool hasLetter = false;
    char letter = 0;
    /// The board maker's working marks.
    int region = 0;
    bool regionLocked = false;
};

/// A board read from its file, or one that the board maker is building. While a worker builds it, `boardState` is the
/// only field that anyone else reads.
struct WordBoard {
    std::string id;
    int size = 0;
    std::vector<std::string> words;
    std::vector<WordTile> wordTiles;
    std::atomic<BoardState> boardState = BoardState::Processing;

    int randSeed = 0;
    Rng rand;
    std::chrono::steady_clock::time_point stopwatch;
    /// Milliseconds; the largest value means never.
    int64_t restartTime = std::numeric_limits<int64_t>::max();

    WordBoard() = default;
    WordBoard(const WordBoard&) = delete;
    WordBoard& operator=(const WordBoard&) = delete;
};

/// What the game may put in a word or a category name: neither the board file's nor the save file's separators.
bool IsPlainName(const std::string& text);
/// The letters A to Z and nothing else.
bool IsPlainWord(const std::string& word);

struct Utilities {
    /// The category's name, "_" and the level's index, with every blank made "_": "Daily Puzzle", 3 gives
    /// "Daily_Puzzle_3".
    static std::string FormatBoardId(const std::string& category, int index);

    /// The board of "WordGameBoardFiles/" + id, or nothing when there is no such file or it does not read as a board
    /// (which is logged).
    static std::unique_ptr<WordBoard> LoadWordBoard(const std::string& boardId);

    /// One board file's line, and back. Parsing gives nothing for a line that is not a whole, sound board, and says why
    /// in `why`.
    static std::string WriteWordBoard(const WordBoard& board);
    static std::unique_ptr<WordBoard> ParseWordBoard(const std::string& line, std::string* why = nullptr);
};

} // namespace chirpo::WordGame
