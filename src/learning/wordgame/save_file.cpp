/*
 * Turns the game's progress into text and back, and keeps the time by which daily puzzles change.
 * Write builds a tree of SaveValue and prints it; Read parses the text into such a tree with
 * Reader and picks the fields out by key. Missing or mistyped simple fields fall back to zero or
 * empty, while each board record is checked as a whole and dropped alone if it does not hold
 * together. Times are seconds on the local clock counted from the start of 1970, and the save
 * holds them as dates only.
 */
#include "learning/wordgame/save_file.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/time/time.h"

#include <chrono>

namespace chirpo::WordGame {
namespace {

constexpr int64_t kDay = 86400;
constexpr int kLargestBoard = 8;

LocalTime MidnightOf(int year, unsigned month, unsigned day) {
    const std::chrono::sys_days days{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    // Counts the days since 1 January 1970 without a time zone, so 2 January 1970 gives 86400.
    // That keeps every midnight a multiple of kDay, on which NextMidnight and FormatDate rely.
    return static_cast<LocalTime>(days.time_since_epoch().count()) * kDay;
}

/// Reads one JSON value, leniently: True and False as well, and any character but the quote inside a text.
class Reader {
public:
    // Keeps a reference, so the text has to outlive the reader. Parse makes and uses up its reader
    // in one expression.
    explicit Reader(const std::string& text) : text_(text) {}

    std::optional<SaveValue> Whole() {
        std::optional<SaveValue> value = Value(0);
        Blanks();
        // Only blanks may follow the value; a valid object with more text after it is refused as a
        // whole.
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    // Bounds the recursion, so that deeply nested text fails to parse instead of using up the
    // stack. The outermost value has depth 0, and a value at depth 17 is refused.
    static constexpr int kDeepest = 16;

    void Blanks() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
    }
    // Skips blanks and then consumes the character only if it matches, so a caller can try one
    // character and go on to another.
    bool Take(char c) {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    bool Word(std::string_view word) {
        // Compares a prefix only. Letters left over after a match are caught by the caller, which
        // finds neither a comma, a closing bracket nor the end there.
        if (text_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    std::optional<std::string> Text() {
        if (!Take('"')) return std::nullopt;
        std::string text;
        while (at_ < text_.size() && text_[at_] != '"') {
            // A backslash is dropped and the character after it taken as it stands, so an escaped
            // quote does not end the text, and a backslash with n gives the letter n.
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
            text += text_[at_++];
        }
        // The text ran out before its closing quote.
        if (at_ >= text_.size()) return std::nullopt;
        ++at_;
        return text;
    }

    std::optional<SaveValue> Value(int depth) {
        if (depth > kDeepest) return std::nullopt;
        // Skipped here because Word and the number scan look directly at the current position.
        Blanks();
        if (at_ >= text_.size()) return std::nullopt;
        const char c = text_[at_];
        if (c == '"') {
            std::optional<std::string> text = Text();
            if (!text) return std::nullopt;
            return SaveValue{std::move(*text)};
        }
        if (c == '[') return Sequence<SaveValue::List>(']', depth);
        if (c == '{') return Sequence<SaveValue::Object>('}', depth);
        if (Word("True") || Word("true")) return SaveValue{true};
        if (Word("False") || Word("false")) return SaveValue{false};
        if (Word("null")) return SaveValue{};
        // What is left has to be a whole number with an optional minus. From 1.5 only the 1 is
        // taken, and the rest then makes the surrounding list, object or whole text fail.
        size_t end = at_ + (c == '-');
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
        const std::optional<int> number = ParseInt(std::string_view(text_).substr(at_, end - at_));
        if (!number) return std::nullopt;
        at_ = end;
        return SaveValue{*number};
    }

    template <class Items> std::optional<SaveValue> Sequence(char close, int depth) {
        // Steps over the opening bracket, which Value has looked at but not consumed.
        ++at_;
        Items items;
        if (Take(close)) return SaveValue{std::move(items)};
        do {
            if constexpr (std::is_same_v<Items, SaveValue::Object>) {
                std::optional<std::string> key = Text();
                if (!key || !Take(':')) return std::nullopt;
                std::optional<SaveValue> value = Value(depth + 1);
                if (!value) return std::nullopt;
                // Pairs keep their order, and a repeated key is stored again; Find later returns
                // the first.
                items.emplace_back(std::move(*key), std::move(*value));
            } else {
                std::optional<SaveValue> value = Value(depth + 1);
                if (!value) return std::nullopt;
                items.push_back(std::move(*value));
            }
        } while (Take(','));
        // After the last item only the closing bracket will do, so a list cut off in the middle
        // fails along with everything around it.
        if (!Take(close)) return std::nullopt;
        return SaveValue{std::move(items)};
    }

    const std::string& text_;
    size_t at_ = 0;
};

SaveValue Texts(const std::vector<std::string>& texts) {
    SaveValue::List list;
    for (const std::string& text : texts) list.emplace_back(text);
    return {std::move(list)};
}

// Returns false so that a caller can write the failure and its empty result in one return
// statement. The reason is dropped if nobody asked for it.
bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

} // namespace

LocalTime LocalNow() {
    const DateTime now = Calendar::Now();
    return MidnightOf(now.year, now.month, now.day) + now.hour * 3600 + now.minute * 60 + now.second;
}

// Gives the first midnight strictly after the time: 90000, one in the morning on the second day,
// gives 172800, and an exact midnight gives the next one. Division rounds toward zero, so times
// before 1970 need a day taken off: -1 gives 86400 - 86400 = 0.
LocalTime NextMidnight(LocalTime time) { return (time / kDay + 1) * kDay - (time < 0 && time % kDay ? kDay : 0); }

std::string FormatDate(LocalTime time) {
    // The time of day is lost: 90000 becomes 19700102, which ParseDate reads back as 86400.
    const std::chrono::year_month_day day{std::chrono::sys_days(std::chrono::days(time / kDay))};
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

std::optional<LocalTime> ParseDate(const std::string& text) {
    // With eight digits assured, the conversions below can neither throw nor meet a sign.
    if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int year = std::stoi(text.substr(0, 4));
    const unsigned month = std::stoi(text.substr(4, 2)), day = std::stoi(text.substr(6, 2));
    // Refuses days that the calendar does not have, such as 20230230.
    if (!std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)).ok())
        return std::nullopt;
    return MidnightOf(year, month, day);
}

// Gives null for a missing key and also for a value that is not an object. The pointer leads into
// this value and is good only as long as it lives unchanged.
const SaveValue* SaveValue::Find(const std::string& key) const {
    if (const Object* object = std::get_if<Object>(&value))
        for (const auto& [name, item] : *object)
            if (name == key) return &item;
    return nullptr;
}

// A value of another type, True included, reads as 0.
int SaveValue::Int() const {
    if (const int* number = std::get_if<int>(&value)) return *number;
    return 0;
}

std::string SaveValue::Text() const {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

const SaveValue::List& SaveValue::Items() const {
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call.
    static const List kNone;
    if (const List* list = std::get_if<List>(&value)) return *list;
    return kNone;
}

namespace SaveFile {
namespace {

// A missing key and a stored 0 look the same to the caller.
int IntAt(const SaveValue& object, const std::string& key) {
    const SaveValue* value = object.Find(key);
    return value ? value->Int() : 0;
}
std::string TextAt(const SaveValue& object, const std::string& key) {
    const SaveValue* value = object.Find(key);
    return value ? value->Text() : std::string();
}
const SaveValue::List& ItemsAt(const SaveValue& object, const std::string& key) {
    static const SaveValue::List kNone;
    const SaveValue* value = object.Find(key);
    return value ? value->Items() : kNone;
}

} // namespace

std::string ConvertToJsonString(const SaveValue& data) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, int>) return std::to_string(value);
            else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return '"' + value + '"';
            else if constexpr (std::is_same_v<T, SaveValue::List>) {
                std::string text = "[";
                // A length above 1 means that something already follows the opening bracket, so a
                // comma is due: 1 and true give [1,True].
                for (const SaveValue& item : value) text += (text.size() > 1 ? "," : "") + ConvertToJsonString(item);
                return text + "]";
            } else {
                std::string text = "{";
                for (const auto& [key, item] : value)
                    text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + ConvertToJsonString(item);
                return text + "}";
            }
        },
        data.value);
}

std::optional<SaveValue> Parse(const std::string& text) { return Reader(text).Whole(); }

SaveValue ConvertBoardStateToJson(const BoardProgress& boardState) {
    SaveValue::List found, states, letters, hints;
    // The loop variable is a plain bool because vector<bool> yields proxy objects, while the tree
    // has to hold a real bool.
    for (bool word : boardState.foundWords) found.emplace_back(word);
    for (TileState state : boardState.tileStates) states.emplace_back(static_cast<int>(state));
    // An unused tile has the character 0 as its letter, which still makes a text of length one and
    // so passes the check on reading.
    for (char letter : boardState.tileLetters) letters.emplace_back(std::string(1, letter));
    for (const auto& [word, letter] : boardState.hintLettersShown)
        hints.push_back({fmt::format("{},{}", word, letter)});
    // The text of a hint is its word index and letter index, so 2,0 stands for the first letter of
    // the third word.
    return {SaveValue::Object{{"wordBoardId", {boardState.wordBoardId}},
                              {"wordBoardSize", {boardState.wordBoardSize}},
                              {"nextHintIndex", {boardState.nextHintIndex}},
                              {"words", Texts(boardState.words)},
                              {"foundWords", {std::move(found)}},
                              {"tileStates", {std::move(states)}},
                              {"tileLetters", {std::move(letters)}},
                              {"hintLetters", {std::move(hints)}}}};
}

std::optional<BoardProgress> CreateBoardStateFromJson(const SaveValue& json, std::string* why) {
    BoardProgress board;
    board.wordBoardId = TextAt(json, "wordBoardId");
    board.wordBoardSize = IntAt(json, "wordBoardSize");
    board.nextHintIndex = IntAt(json, "nextHintIndex");
    for (const SaveValue& word : ItemsAt(json, "words")) board.words.push_back(word.Text());
    for (const SaveValue& found : ItemsAt(json, "foundWords")) {
        const bool* truth = std::get_if<bool>(&found.value);
        // Anything but a true bool counts as not found, yet still takes its place, so the marks
        // stay in line with the words.
        board.foundWords.push_back(truth && *truth);
    }
    for (const SaveValue& state : ItemsAt(json, "tileStates")) {
        // Checked before the cast, so only 0, 1 and 2 become a TileState.
        if (state.Int() < 0 || state.Int() > 2)
            return Fail(why, "a tile state of " + std::to_string(state.Int())), std::nullopt;
        board.tileStates.push_back(static_cast<TileState>(state.Int()));
    }
    for (const SaveValue& letter : ItemsAt(json, "tileLetters")) {
        const std::string text = letter.Text();
        if (text.size() != 1) return Fail(why, "a tile letter \"" + text + "\""), std::nullopt;
        board.tileLetters.push_back(text[0]);
    }
    const int size = board.wordBoardSize, tiles = size * size, words = static_cast<int>(board.words.size());
    if (board.wordBoardId.empty() || size < 1 || size > kLargestBoard)
        return Fail(why, fmt::format("a board \"{}\" of size {}", board.wordBoardId, size)), std::nullopt;
    // The rest of the game uses the same index for a tile's state and letter, and for a word and
    // its mark. A board of size 3 therefore needs exactly nine states and nine letters.
    if (static_cast<int>(board.tileStates.size()) != tiles || static_cast<int>(board.tileLetters.size()) != tiles ||
        static_cast<int>(board.foundWords.size()) != words)
        return Fail(why, fmt::format(
                             "{} tile states, {} letters and {} found marks on a board of {} tiles and {} words",
                             board.tileStates.size(), board.tileLetters.size(), board.foundWords.size(), tiles, words)),
               std::nullopt;
    for (const SaveValue& hint : ItemsAt(json, "hintLetters")) {
        const std::vector<std::string> parts = Split(hint.Text(), ',');
        const std::optional<int> word = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
        const std::optional<int> letter = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        // The word index is tested before it is used to look up the word's length. For a word of
        // three letters, letter indexes 0 to 2 pass and 3 is refused.
        if (!word || !letter || *word < 0 || *word >= words || *letter < 0 ||
            *letter >= static_cast<int>(board.words[*word].size()))
            return Fail(why, "a hint \"" + hint.Text() + "\""), std::nullopt;
        board.hintLettersShown.emplace_back(*word, *letter);
    }
    // Brings the index into the range of the words, whatever its sign: with five words, 7 becomes
    // 2, and -1 becomes (-1 + 5) % 5 = 4. Without words there is nothing to divide by.
    if (words > 0) board.nextHintIndex = ((board.nextHintIndex % words) + words) % words;
    return board;
}

std::string Write(const Progress& progress) {
    SaveValue::List boards, completed;
    // The map's key is not written, because each record carries its board id and Read files it
    // under that.
    for (const auto& [id, board] : progress.SavedBoardStates) boards.push_back(ConvertBoardStateToJson(board));
    for (const auto& [id, done] : progress.CompletedLevels)
        if (done) completed.emplace_back(id);
    return ConvertToJsonString({SaveValue::Object{
        {"currentHints", {progress.CurrentHints}},
        {"activeCategory", {progress.ActiveCategory}},
        {"activeLevelIndex", {progress.ActiveLevelIndex}},
        {"ActiveDailyPuzzleIndex", {progress.ActiveDailyPuzzleIndex}},
        {"NextDailyPuzzleAt", {FormatDate(progress.NextDailyPuzzleAt)}},
        {"LevelsToCompleteBeforeAd", {progress.LevelsToCompleteBeforeAd}},
        {"savedBoardStates", {std::move(boards)}},
        {"completedLevels", {std::move(completed)}},
    }});
}

bool Read(const std::string& text, Progress& progress, LocalTime now) {
    const std::optional<SaveValue> json = Parse(text);
    // Leaves before the progress is touched, so a false result means an unchanged argument. On
    // success the boards and completed levels are added to what the argument holds, which is why
    // LoadSave passes an empty one.
    if (!json || !std::holds_alternative<SaveValue::Object>(json->value)) return false;
    progress.CurrentHints = std::max(IntAt(*json, "currentHints"), 0);
    for (const SaveValue& record : ItemsAt(*json, "savedBoardStates")) {
        std::string why;
        // A spoilt record costs only its own board. If two records share an id, the later one
        // wins.
        if (std::optional<BoardProgress> board = CreateBoardStateFromJson(record, &why))
            progress.SavedBoardStates[board->wordBoardId] = std::move(*board);
        else Log::Warn("The word game's save holds a spoilt board, which is dropped: {}", why);
    }
    progress.ActiveCategory = TextAt(*json, "activeCategory");
    progress.ActiveLevelIndex = IntAt(*json, "activeLevelIndex");
    progress.ActiveDailyPuzzleIndex = IntAt(*json, "ActiveDailyPuzzleIndex");
    progress.LevelsToCompleteBeforeAd = IntAt(*json, "LevelsToCompleteBeforeAd");
    const std::string date = TextAt(*json, "NextDailyPuzzleAt");
    const std::optional<LocalTime> next = date.empty() ? std::nullopt : ParseDate(date);
    if (!date.empty() && !next) Log::Warn("The word game's save holds the date \"{}\", which is read as now", date);
    // A missing or unreadable date becomes the present, so a finished daily puzzle can be replaced
    // right away instead of waiting for a day that is unknown.
    progress.NextDailyPuzzleAt = next.value_or(now);
    for (const SaveValue& id : ItemsAt(*json, "completedLevels")) progress.CompletedLevels[id.Text()] = true;
    return true;
}

} // namespace SaveFile

BoardProgress NewBoardProgress(const WordBoard& board) {
    // Sizing the vector by the words sets every mark to false. The tiles follow in the order of
    // the board's own list, one state and one letter for each.
    BoardProgress progress{board.id, board.size, board.words, std::vector<bool>(board.words.size())};
    for (const WordTile& tile : board.wordTiles) {
        progress.tileStates.push_back(tile.hasLetter ? TileState::UsedButNotFound : TileState::NotUsed);
        progress.tileLetters.push_back(tile.hasLetter ? tile.letter : 0);
    }
    return progress;
}

} // namespace chirpo::WordGame
