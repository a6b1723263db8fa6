// Reading the bubble shooter's level files, and the rules that every shipped level keeps.
#include "bubble/board/levels.h"

#include "bubble/board/constants.h"
#include "bubble/board/grid.h"
#include "engine/base/assets.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <map>
#include <tuple>

namespace chirpo::BubbleShooter {

// Reads a level's header and board text into shared game state, and checks such texts against the
// rules of play. The reader cuts text into lines, TokensOf cuts lines into cells, and ParseHeader
// and LoadLevel build on both. LoadLevelData must take the header first, because its game type
// sets G::rows, which sizes the board. Loading throws LevelFileError on malformed text, while
// ValidateLevel gathers its findings as messages and goes on past a bad cell.
FastStringReader::FastStringReader(const char* s) {
    if (!s) throw std::invalid_argument("s");
    source_ = s;
    sourceLength_ = int(source_.size());
}

void FastStringReader::ThrowIfClosed() const {
    if (closed_) throw std::logic_error("MyStringReader: Cannot read from a closed MyStringReader");
}

int FastStringReader::Peek() const {
    ThrowIfClosed();
    // The cast keeps bytes of 128 and above positive, so none of them can be mistaken for the -1
    // that marks the end.
    return nextChar_ < sourceLength_ ? (unsigned char)source_[size_t(nextChar_)] : -1;
}

int FastStringReader::Read() {
    const int next = Peek();
    if (next >= 0) ++nextChar_;
    return next;
}

int FastStringReader::Read(char* buffer, int bufferLength, int index, int count) {
    ThrowIfClosed();
    if (!buffer) throw std::invalid_argument("buffer");
    if (index < 0 || count < 0) throw std::out_of_range(index < 0 ? "index" : "count");
    // Subtracting avoids the overflow that index + count could run into.
    if (bufferLength - index < count) throw std::invalid_argument("buffer is shorter than index + count");
    // At the end of the text this is 0, which is how the caller learns that nothing is left.
    const int copied = std::min(count, sourceLength_ - nextChar_);
    std::copy_n(source_.data() + nextChar_, copied, buffer + index);
    nextChar_ += copied;
    return copied;
}

std::string FastStringReader::ReadToEnd() {
    ThrowIfClosed();
    std::string rest = source_.substr(size_t(nextChar_));
    nextChar_ = sourceLength_;
    return rest;
}

bool FastStringReader::ReadLine(std::string& line) {
    ThrowIfClosed();
    // A break at the very end adds no empty line, but one in the middle does: "a\n\nb" gives "a",
    // "" and "b".
    if (nextChar_ >= sourceLength_) return false;
    const size_t end = source_.find_first_of("\n\r", size_t(nextChar_));
    if (end == std::string::npos) {
        line = ReadToEnd();
        return true;
    }
    line = source_.substr(size_t(nextChar_), end - size_t(nextChar_));
    nextChar_ = int(end) + 1;
    // A carriage return followed by a line feed is one break; without this step each such line
    // would be followed by an empty one.
    if (source_[end] == '\r' && nextChar_ < sourceLength_ && source_[size_t(nextChar_)] == '\n') ++nextChar_;
    return true;
}

namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\n' || c == '\r';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Neighbouring spaces give empty pieces, and empty text gives one empty piece, so the result
// always has a front element.
std::vector<std::string> SplitAtSpaces(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

int ParseInt(std::string_view token, std::string_view name, int line) {
    token = Trim(token);
    int value = 0;
    const auto [at, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" is caught only by
    // comparing the end position. A leading plus sign is refused too.
    if (token.empty() || error != std::errc() || at != token.data() + token.size())
        throw LevelFileError(fmt::format("{} line {}: \"{}\" is not a whole number", name, line, token));
    return value;
}

// The caller must make sure that the line exists. The index counts from 0, while the messages
// count lines from 1.
int TokenOne(const std::vector<std::string>& lines, size_t index, std::string_view name) {
    const std::vector<std::string> tokens = TokensOf(lines[index]);
    if (tokens.size() < 2) throw LevelFileError(fmt::format("{} line {}: no value after the label", name, index + 1));
    return ParseInt(tokens[1], name, int(index) + 1);
}

std::vector<std::string> LinesOf(std::string_view text) {
    FastStringReader reader{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    reader.Close();
    return lines;
}

} // namespace

std::vector<std::string> TokensOf(std::string_view line) {
    // Each run length from 7 down to 2 is made one space, then trimmed; what is left has single spaces only.
    std::string text(Trim(line));
    // Going downwards matters, since a long run may leave a shorter one. Nine spaces become three
    // at length 7, and those become one at length 3. Tabs inside a line are not touched and stay
    // part of their token.
    for (size_t run = 7; run >= 2; --run) {
        const std::string spaces(run, ' ');
        std::string collapsed;
        size_t start = 0;
        for (size_t at = text.find(spaces); at != std::string::npos; at = text.find(spaces, start)) {
            collapsed.append(text, start, at - start).push_back(' ');
            start = at + run;
        }
        collapsed.append(text, start);
        text = std::string(Trim(collapsed));
    }
    // A blank line comes out as one empty token, not as none.
    return SplitAtSpaces(text);
}

LevelHeader ParseHeader(std::string_view text, std::string_view name) {
    const std::vector<std::string> lines = LinesOf(text);
    if (lines.size() < 3)
        throw LevelFileError(fmt::format("{}: {} lines, a header has at least 3", name, lines.size()));
    LevelHeader header;
    // The first line starts with its number, while the others carry a label before theirs. It is
    // split without trimming, so a leading space makes the first piece empty and the header is
    // refused.
    header.shots = ParseInt(SplitAtSpaces(lines[0]).front(), name, 1);
    header.gameType = TokenOne(lines, 1, name);
    header.target = TokenOne(lines, 2, name);
    // The fourth line may be absent, but one that is present must hold a label and a value; a
    // blank one throws.
    header.addType = lines.size() > 3 ? TokenOne(lines, 3, name) : 0;
    return header;
}

Levels& Levels::Instance() {
    static Levels levels;
    return levels;
}

void Levels::LoadShootBull(std::string_view text, std::string_view name) {
    // Parsed in full before any shared value is written, so a bad header leaves the previous
    // level's settings whole.
    const LevelHeader header = ParseHeader(text, name);
    CommonDataBubble::max_bull_number = header.shots;
    CommonDataBubble::current_bull_number = header.shots;
    CommonDataBubble::current_game_type = header.gameType;
    // LoadLevel sizes and limits the board by this, and ValidateLevel repeats the same two
    // numbers, so all must change together.
    G::rows = header.gameType == 4 || header.gameType == 7 ? 11 : 250;
    CommonDataBubble::current_target_quliity = header.target;
    CommonDataBubble::current_game_addType = header.addType;
}

void Levels::LoadLevel(std::string_view text, std::string_view name) {
    const std::vector<std::string> lines = LinesOf(text);
    if (int(lines.size()) > G::rows)
        throw LevelFileError(fmt::format("{}: {} rows, the board holds {}", name, lines.size(), G::rows));
    LevelData level(G::rows, G::cols);
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::vector<std::string> tokens = TokensOf(lines[row]);
        if (int(tokens.size()) > G::cols)
            throw LevelFileError(
                fmt::format("{} line {}: {} cells, a row holds {}", name, row + 1, tokens.size(), G::cols));
        for (size_t col = 0; col < tokens.size(); ++col) level.data(int(row), int(col)) = tokens[col];
    }
    // This is the index of the last row, not a count: 12 lines give 11, and an empty board gives
    // -1.
    G::rowsInData = int(lines.size()) - 1;
    // Added only once every row has been accepted, so a throw above leaves no half-filled board in
    // the list.
    levels.push_back(std::move(level));
}

void Levels::LoadLevelData(int number) {
    // The list then holds one board at most, at index 0 whatever the level's number. Without a
    // board file it stays empty, and without a header file the shared settings remain those of the
    // level before.
    levels.clear();
    if (const std::string header = HeaderName(number); Assets::Exists(header))
        LoadShootBull(Assets::Read(header), header);
    if (const std::string board = BoardName(number); Assets::Exists(board)) {
        data = Assets::Read(board);
        LoadLevel(data, board);
    }
}

const LevelData* Levels::GetLevel(int number) const {
    // The number is an index into the loaded list, not a level number. The pointer leads into that
    // list, so it must not be kept across the next LoadLevelData.
    return number >= 0 && number < int(levels.size()) ? &levels[size_t(number)] : nullptr;
}

int Levels::loadLevelTarget(int number) {
    const std::string header = HeaderName(number);
    if (!Assets::Exists(header)) return 0;
    const std::vector<std::string> lines = LinesOf(Assets::Read(header));
    // This is the second line's value, the same one that ParseHeader takes as the game type. A
    // header that is absent or has a single line gives 0.
    return lines.size() > 1 ? TokenOne(lines, 1, header) : 0;
}

std::vector<std::string> Levels::getLevelTypeList() {
    if (!Assets::Exists("data/bubble/LevelType.txt")) return {};
    return LinesOf(Assets::Read("data/bubble/LevelType.txt"));
}

namespace {

using Cells = std::map<std::pair<int, int>, int>;

// A cell that was never stored, or that lies off the board, reads as 0, so callers may ask for any
// position.
int CodeAt(const Cells& codes, int row, int col) {
    const auto found = codes.find({row, col});
    return found == codes.end() ? 0 : found->second;
}

/// The cells a cold eruption freezes, as far as they lie on a board of `rows` rows.
std::vector<std::pair<int, int>> EruptionLine(int code, int r, int c, int rows) {
    std::vector<std::pair<int, int>> line;
    const bool odd = r % 2 != 0;
    const auto add = [&](int row, int col) {
        if (row >= 0 && row < rows && col >= 0 && col < (row % 2 == 0 ? G::cols : G::cols - 1))
            line.push_back({row, col});
    };
    // Sideways lines cover four cells counting the eruption's own. Code 43 goes both ways, from c
    // - 3 to c + 3, and skips k = 0 on the second side so that its own cell is not listed twice.
    for (int k = 0; k < 4; ++k) {
        if (code == 41) add(r, c - k);
        if (code == 42 || code == 43) add(r, c + k);
        if (code == 43 && k > 0) add(r, c - k);
    }
    // A line up and to the left, whose column drops by one only on leaving an even row. From (5,
    // 4) it runs through (4, 4), (3, 3) and (2, 3).
    if (code == 44) {
        add(r, c);
        add(r - 1, odd ? c : c - 1);
        add(r - 2, c - 1);
        add(r - 3, odd ? c - 1 : c - 2);
    }
    // The mirror image, up and to the right, where the column grows on leaving an odd row: (5, 4),
    // (4, 5), (3, 5), (2, 6).
    if (code == 45) {
        add(r, c);
        add(r - 1, odd ? c + 1 : c);
        add(r - 2, c + 1);
        add(r - 3, odd ? c + 2 : c + 1);
    }
    return line;
}

/// What a board's special pieces need: the cells of every piece of several cells, and, where rescues are counted,
/// no cold eruption whose line would turn a rescue piece to snow.
std::vector<std::string> PieceProblems(const Cells& codes, int gameType) {
    std::vector<std::string> problems;
    const bool rescues = gameType == 3 || gameType == 5 || gameType == 51 || gameType == 52;
    for (const auto& [cell, code] : codes) {
        const auto [r, c] = cell;
        const bool odd = r % 2 != 0;
        std::vector<std::tuple<int, int, int>> parts;
        // Each entry names a row, a column and the code that must stand there, with the column
        // picked by parity as in GetNeighbours. A 55 at (3, 2) needs a 58 at (2, 2) and (2, 3),
        // whereas at (2, 2) it needs them at (1, 1) and (1, 2). Parts that would fall off the
        // board read as 0 and are reported as lacking.
        switch (code) {
        case 55: parts = {{r - 1, odd ? c : c - 1, 58}, {r - 1, odd ? c + 1 : c, 58}}; break;
        case 56:
            for (const Index n : Misc::GetNeighbours({r, c})) parts.push_back({n.row, n.col, 57});
            break;
        case 69: parts = {{r - 1, odd ? c : c - 1, 70}}; break;
        case 71: parts = {{r - 1, odd ? c + 1 : c, 72}}; break;
        case 73: parts = {{r + 1, odd ? c : c - 1, 74}, {r + 2, c, 75}}; break;
        case 76: parts = {{r + 1, odd ? c + 1 : c, 77}, {r + 2, c, 78}}; break;
        case 98: parts = {{r + 1, odd ? c : c - 1, 97}, {r + 1, odd ? c + 1 : c, 99}}; break;
        case 92: parts = {{r, c - 4, 91}}; break;
        case 94: parts = {{r + 4, c - 2, 93}}; break;
        case 96: parts = {{r + 4, c + 2, 95}}; break;
        default: break;
        }
        for (const auto& [row, col, part] : parts)
            if (CodeAt(codes, row, col) != part)
                problems.push_back(fmt::format("the piece {} in line {} lacks its {} in line {} column {}", code, r + 1,
                                               part, row + 1, col));
        if (rescues && code >= 41 && code <= 45)
            for (const auto& [row, col] : EruptionLine(code, r, c, G::rows)) {
                const int reached = CodeAt(codes, row, col);
                if (reached == Codes::Animal || (reached >= 55 && reached <= 58))
                    problems.push_back(fmt::format("the cold eruption {} in line {} would freeze the rescue {} in "
                                                   "line {}",
                                                   code, r + 1, reached, row + 1));
            }
    }
    return problems;
}

} // namespace

std::vector<std::string> ValidateLevel(int number, std::string_view headerText, std::string_view boardText) {
    std::vector<std::string> problems;
    const std::string headerName = Levels::HeaderName(number), boardName = Levels::BoardName(number);
    LevelHeader header;
    try {
        header = ParseHeader(headerText, headerName);
    } catch (const LevelFileError& error) {
        // Nearly every check below depends on the game type, so an unreadable header is the one
        // thing reported.
        return {error.what()};
    }
    const auto problem = [&](std::string text) { problems.push_back(std::move(text)); };
    constexpr int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 51, 52};
    if (std::ranges::find(kTypes, header.gameType) == std::end(kTypes))
        problem(fmt::format("{}: game type {} is none of 1 to 7, 51 and 52", headerName, header.gameType));
    if (header.shots <= 0) problem(fmt::format("{}: {} shots", headerName, header.shots));
    if (header.target <= 0) problem(fmt::format("{}: target {} is not above 0", headerName, header.target));
    if (header.addType < 0 || header.addType > 2)
        problem(fmt::format("{}: moving-cluster kind {} is none of 0, 1 and 2", headerName, header.addType));

    const bool round = header.gameType == 4 || header.gameType == 7;
    const int rows = round ? 11 : 250;
    const std::vector<std::string> lines = LinesOf(boardText);
    if (lines.empty()) problem(boardName + ": no rows");
    if (int(lines.size()) > rows)
        problem(fmt::format("{}: {} rows, the board holds {}", boardName, lines.size(), rows));
    int lowest = -1;
    std::map<std::pair<int, int>, int> codes;
    std::vector<bool> held(lines.size(), false);
    bool centre = false, guideLow = false;
    int rescues = 0;
    const bool clearsBoard = header.gameType == 1 || header.gameType == 6;
    for (size_t row = 0; row < lines.size(); ++row) {
        const std::vector<std::string> tokens = TokensOf(lines[row]);
        const int width = row % 2 == 0 ? G::cols : G::cols - 1;
        for (size_t col = 0; col < tokens.size(); ++col) {
            int code = 0;
            try {
                // A token that cannot be read costs only its own cell: it is reported, and the
                // scan moves on to the next.
                code = Codes::CharToType(tokens[col]);
            } catch (const std::invalid_argument& error) {
                problem(fmt::format("{} line {}: {}", boardName, row + 1, error.what()));
                continue;
            }
            // Skipped before the width check, so an odd row may write an empty cell in the column
            // it does not have.
            if (code == Codes::None) continue;
            // This and the width check only report. The cell still counts below, so one bubble can
            // raise several messages.
            if (!Codes::IsKnown(code) || code == 80)
                problem(fmt::format("{} line {}: {} is no bubble", boardName, row + 1, tokens[col]));
            if (int(col) >= width)
                problem(fmt::format("{} line {}: a bubble in column {}, beyond the row's {} cells", boardName, row + 1,
                                    col, width));
            // Only the main piece of a group counts: a 56 with its six 57s is one rescue, not
            // seven.
            if (code == Codes::Animal || code == 55 || code == 56) ++rescues;
            // The size is made an int before subtracting; on a board of one line the unsigned
            // result would wrap round to a huge number.
            if (number == 1 && int(row) >= int(lines.size()) - 2 && (code == 3 || code == 83)) guideLow = true;
            // A board that is won only once it is empty cannot keep a piece in its top row that no chain takes.
            // A covered colour matches once a group beside it pops; a cloud never lifts, so a clouded colour only
            // ever drops.
            const bool matches = Codes::IsColour(code) || (code >= 81 && code <= 88) || (code >= 21 && code <= 28);
            if (row == 0 && clearsBoard && !matches)
                problem(fmt::format("{} line 1: {} in the top row of a level won by clearing the board never goes",
                                    boardName, code));
            // The pot levels keep their monsters off the grid: they hold no row up.
            const bool offGrid = (header.gameType == 5 || header.gameType == 51 || header.gameType == 52) &&
                                 (code == 54 || code == 59 || code == 60);
            if (round && (code == Codes::Adder || (code >= 41 && code <= 45)))
                problem(fmt::format("{} line {}: {} cannot turn with a round board", boardName, row + 1, code));
            // Stored before the off-grid test, so PieceProblems sees these cells even though they
            // do not hold their row.
            codes[{int(row), int(col)}] = code;
            if (offGrid) continue;
            held[row] = true;
            lowest = int(row);
            if (code == (header.gameType == 4 ? Codes::TypeFourCentre : Codes::TypeSevenCentre)) centre = true;
        }
    }
    for (int row = 0; row <= lowest; ++row)
        if (!held[size_t(row)])
            problem(fmt::format("{} line {}: an empty row above the lowest bubble", boardName, row + 1));
    // A text without rows has its own message already, so it is not reported a second time here.
    if (lowest < 0 && !lines.empty()) problem(boardName + ": no bubble on the board");
    // What the target counts must be there to count.
    if (header.gameType == 2 && header.target > G::cols)
        problem(
            fmt::format("{}: target {} is more than the {} cells of the top row", headerName, header.target, G::cols));
    // Rescues beyond the target are fine; only too few make the level impossible to win.
    if ((header.gameType == 3 || header.gameType == 5 || header.gameType == 51 || header.gameType == 52) &&
        rescues < header.target)
        problem(fmt::format("{}: target {} with only {} to rescue", headerName, header.target, rescues));
    // The first level's first shot is the guide colour 3, which must find its match low on the board.
    if (number == 1 && !guideLow) problem(boardName + ": no colour 3 in the lowest two rows for the first shot");
    for (const std::string& text : PieceProblems(codes, header.gameType)) problem(boardName + ": " + text);
    // Only the presence of the centre piece is checked, not the cell in which it stands.
    if (round && !centre)
        problem(fmt::format("{}: a round board without its centre piece {}", boardName,
                            header.gameType == 4 ? Codes::TypeFourCentre : Codes::TypeSevenCentre));
    return problems;
}

} // namespace chirpo::BubbleShooter
