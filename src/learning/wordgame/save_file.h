#pragma once

#include "learning/wordgame/word_board.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The word game's progress and its file "/save.dat" in the data folder: one line of JSON that the game's own writer
/// puts down without escapes or blanks, with unquoted True and False, and with the character 0 for a tile that has no
/// letter. Its reader takes that back, and reads a missing key as 0, "" or [].
namespace chirpo::WordGame {

enum class TileState { NotUsed = 0, Found = 1, UsedButNotFound = 2 };

/// The progress of one board (the game manager's `BoardState`).
struct BoardProgress {
    std::string wordBoardId;
    int wordBoardSize = 0;
    std::vector<std::string> words;
    std::vector<bool> foundWords;
    std::vector<TileState> tileStates;
    std::vector<char> tileLetters;
    int nextHintIndex = 0;
    std::vector<std::pair<int, int>> hintLettersShown;

    bool operator==(const BoardProgress&) const = default;
};

/// Seconds since 1 January 1970, 00:00, on the local calendar.
using LocalTime = int64_t;

LocalTime LocalNow();
/// Midnight after the day of `time`.
LocalTime NextMidnight(LocalTime time);
/// yyyyMMdd.
std::string FormatDate(LocalTime time);
/// Midnight of a yyyyMMdd day; nothing for any other text.
std::optional<LocalTime> ParseDate(const std::string& text);

/// What the game keeps between runs.
struct Progress {
    int CurrentHints = 0;
    std::string ActiveCategory;
    int ActiveLevelIndex = 0;
    int ActiveDailyPuzzleIndex = -1;
    std::map<std::string, BoardProgress> SavedBoardStates;
    std::map<std::string, bool> CompletedLevels;
    LocalTime NextDailyPuzzleAt = 0;
    int LevelsToCompleteBeforeAd = 0;

    bool operator==(const Progress&) const = default;
};

/// A value of the game's JSON: a number, a truth, a text, a list or an object with its keys in order.
struct SaveValue {
    using List = std::vector<SaveValue>;
    using Object = std::vector<std::pair<std::string, SaveValue>>;
    std::variant<std::monostate, int, bool, std::string, List, Object> value;

    SaveValue() = default;
    SaveValue(int number) : value(number) {}
    SaveValue(bool truth) : value(truth) {}
    SaveValue(std::string text) : value(std::move(text)) {}
    SaveValue(List list) : value(std::move(list)) {}
    SaveValue(Object object) : value(std::move(object)) {}

    /// A key of an object, or nothing.
    const SaveValue* Find(const std::string& key) const;
    int Int() const;
    std::string Text() const;
    const List& Items() const;
};

namespace SaveFile {

/// The game's JSON writer: no blanks, no escapes, True and False.
std::string ConvertToJsonString(const SaveValue& data);
/// The lenient reader of what that writes. Nothing for text that is not one JSON value.
std::optional<SaveValue> Parse(const std::string& text);

SaveValue ConvertBoardStateToJson(const BoardProgress& boardState);
/// Nothing, and why, for a record whose sizes do not agree with its board.
std::optional<BoardProgress> CreateBoardStateFromJson(const SaveValue& json, std::string* why = nullptr);

std::string Write(const Progress& progress);
/// Reads a save over `progress`. False when the text does not parse at all; records that are spoilt are dropped and a
/// date that does not read is taken as now, each logged.
bool Read(const std::string& text, Progress& progress, LocalTime now);

} // namespace SaveFile

/// A board's first progress: every lettered tile still to be found, no word found and no hint shown.
BoardProgress NewBoardProgress(const WordBoard& board);

} // namespace chirpo::WordGame
