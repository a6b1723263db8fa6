/*
 * Turns boards into single lines of text and back, and names and loads the files that hold them.
 * LoadWordBoard trims a file's text and hands it to ParseWordBoard, which checks the fields from
 * left to right and leaves the tiles to ReadTiles; the size must be set by then, since it fixes
 * how many tiles belong. The first check that fails drops the half-filled board, so a caller gets
 * a complete one or a null pointer.
 */
#include "learning/wordgame/word_board.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>
#include <memory>

namespace chirpo::WordGame {
namespace {

/// A board larger than this is no board of ours: its letters would be too small to touch.
constexpr int kLargestBoard = 8;
constexpr char kNoLetter = '-';

// `why` may be null. The result is always false, so a bool check fails in one statement;
// ParseWordBoard, which returns a pointer, adds a comma and nullptr.
bool Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

bool ReadTiles(const std::string& field, WordBoard& board, std::string* why) {
    const size_t tiles = field.size() / 3;
    // A board of size 3 needs 9 tiles, so 27 characters; 28 would also divide down to 9, hence the
    // test of the remainder.
    if (field.size() % 3 != 0 || tiles != static_cast<size_t>(board.size * board.size))
        return Fail(why, fmt::format("{} tile characters for a board of {}", field.size(), board.size));
    board.wordTiles.resize(tiles);
    for (size_t i = 0; i < tiles; ++i) {
        const char used = field[3 * i], has = field[3 * i + 1], letter = field[3 * i + 2];
        if ((used != '0' && used != '1') || (has != '0' && has != '1'))
            return Fail(why, fmt::format("tile {} is marked \"{}{}\"", i, used, has));
        WordTile& tile = board.wordTiles[i];
        tile.used = used == '1';
        tile.hasLetter = has == '1';
        if (tile.hasLetter && !(letter >= 'A' && letter <= 'Z'))
            return Fail(why, fmt::format("tile {} holds \"{}\"", i, letter));
        if (tile.hasLetter != tile.used) return Fail(why, fmt::format("tile {} is used without a letter", i));
        tile.letter = tile.hasLetter ? letter : 0;
    }
    return true;
}

} // namespace

// Without the cast, where char is signed, the bytes of non-ASCII UTF-8 letters would be negative
// and be refused as control characters.
bool IsPlainName(const std::string& text) {
    return !text.empty() && std::ranges::none_of(text, [](char c) {
        return c == '"' || c == '\\' || c == ',' || c == '_' || static_cast<unsigned char>(c) < ' ';
    });
}

bool IsPlainWord(const std::string& word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "A B" and "A_B" would give the same id; IsPlainName refuses the second.
std::string Utilities::FormatBoardId(const std::string& category, int index) {
    std::string id = fmt::format("{}_{}", category, index);
    std::ranges::replace(id, ' ', '_');
    return id;
}

std::unique_ptr<WordBoard> Utilities::LoadWordBoard(const std::string& boardId) {
    const std::string name = "WordGameBoardFiles/" + boardId + ".txt";
    // An id with a slash or a leading dot gives null before any lookup, and like an absent file it
    // is not logged.
    if (boardId.find('/') != std::string::npos || boardId.starts_with('.') || !Assets::Exists(name)) return nullptr;
    std::string why;
    std::unique_ptr<WordBoard> board = ParseWordBoard(std::string(Trim(Assets::Read(name))), &why);
    if (!board) Log::Error("The board file {} is spoilt: {}", name, why);
    return board;
}

std::string Utilities::WriteWordBoard(const WordBoard& board) {
    std::string words;
    for (const std::string& word : board.words) words += (words.empty() ? "" : "_") + word;
    std::string tiles;
    // A used tile with a C becomes "11C" and an empty one "00-"; ReadTiles ignores the dash, which
    // only keeps the width at three.
    for (const WordTile& tile : board.wordTiles) {
        tiles += tile.used ? '1' : '0';
        tiles += tile.hasLetter ? '1' : '0';
        tiles += tile.hasLetter ? tile.letter : kNoLetter;
    }
    return fmt::format("{},{},{},{}", board.id, board.size, words, tiles);
}

std::unique_ptr<WordBoard> Utilities::ParseWordBoard(const std::string& line, std::string* why) {
    const std::vector<std::string> fields = Split(line, ',');
    if (fields.size() != 4) return Fail(why, fmt::format("{} fields where 4 belong", fields.size())), nullptr;
    auto board = std::make_unique<WordBoard>();
    board->id = fields[0];
    const std::optional<int> size = ParseInt(fields[1]);
    // The upper bound also keeps size * size at 64 or less in ReadTiles.
    if (!size || *size < 1 || *size > kLargestBoard) return Fail(why, "a size of \"" + fields[1] + "\""), nullptr;
    board->size = *size;
    board->words = Split(fields[2], '_');
    for (const std::string& word : board->words)
        if (!IsPlainWord(word)) return Fail(why, "the word \"" + word + "\""), nullptr;
    if (!ReadTiles(fields[3], *board, why)) return nullptr;
    board->boardState = BoardState::DoneSuccess;
    return board;
}

} // namespace chirpo::WordGame
