/*
 * Proves a board playable by trying whatever a child could do on it. `CheckBoard` first turns away
 * boards that the bit masks cannot hold or whose letters do not add up, then hands the used tiles
 * and the full word list to `Tracer::Stuck`. That takes each remaining word as the next one,
 * removes each set of tiles that could spell it and recurses on what is left, so a single dead end
 * is enough to fail the board.
 */
#include "learning/wordgame/board_check.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace chirpo::WordGame {
namespace {

using Mask = uint64_t;

class Tracer {
public:
    explicit Tracer(const WordBoard& board) : board_(board), n_(board.size) {}

    /// Every set of tiles, among `left`, that a drag could spell the word through.
    std::vector<Mask> Paths(const std::string& word, Mask left) const {
        // A set, because paths that cross the same tiles in another order leave the same board
        // behind.
        std::set<Mask> paths;
        for (int tile = 0; tile < n_ * n_; ++tile) Extend(word, 0, tile, left, 0, paths);
        return {paths.begin(), paths.end()};
    }

    /// Whether every way of tracing the words of `words` (a mask of places in the list) leaves a playable board.
    std::optional<std::string> Stuck(Mask left, unsigned words) {
        // The result is the reason for a dead end, or nothing when there is none. With no words
        // left there is nothing to get stuck on.
        if (words == 0) return std::nullopt;
        // Different orders can meet in the same position, such as word 0 then 1 and word 1 then 0
        // over the same tiles, so results are kept by tiles and words left.
        const auto key = std::pair(left, words);
        if (const auto known = seen_.find(key); known != seen_.end()) return known->second;
        std::optional<std::string> stuck;
        for (size_t w = 0; w < board_.words.size() && !stuck; ++w) {
            if (!(words >> w & 1)) continue;
            const std::vector<Mask> paths = Paths(board_.words[w], left);
            if (paths.empty()) stuck = fmt::format("\"{}\" cannot be traced", board_.words[w]);
            for (size_t p = 0; p < paths.size() && !stuck; ++p)
                if (const auto after = Stuck(left & ~paths[p], words & ~(1u << w)))
                    stuck = fmt::format("once \"{}\" is traced one way, {}", board_.words[w], *after);
        }
        return seen_[key] = stuck;
    }

private:
    void Extend(const std::string& word, size_t letter, int tile, Mask left, Mask path, std::set<Mask>& paths) const {
        const Mask bit = Mask{1} << tile;
        // The window below includes the tile itself; the test against `path` rejects it, along
        // with any tile already passed.
        if (!(left & bit) || (path & bit) || board_.wordTiles[tile].letter != word[letter]) return;
        if (letter + 1 == word.size()) {
            paths.insert(path | bit);
            return;
        }
        const int row = tile / n_, column = tile % n_;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, n_ - 1); ++r)
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, n_ - 1); ++c)
                Extend(word, letter + 1, r * n_ + c, left, path | bit, paths);
    }

    const WordBoard& board_;
    int n_;
    std::map<std::pair<Mask, unsigned>, std::optional<std::string>> seen_;
};

} // namespace

std::optional<std::string> CheckBoard(const WordBoard& board) {
    // Size 8 gives 64 tiles, as many as `Mask` has bits.
    if (board.size < 1 || board.size > 8 || board.wordTiles.size() != static_cast<size_t>(board.size * board.size))
        return fmt::format("a board of size {} with {} tiles", board.size, board.wordTiles.size());
    if (board.words.empty() || board.words.size() > 16) return fmt::format("{} words", board.words.size());
    size_t letters = 0, used = 0;
    for (const std::string& word : board.words) {
        if (!IsPlainWord(word)) return fmt::format("the word \"{}\" is not made of the letters A to Z", word);
        if (std::ranges::count(board.words, word) > 1) return fmt::format("\"{}\" comes twice", word);
        letters += word.size();
    }
    Mask left = 0;
    for (size_t i = 0; i < board.wordTiles.size(); ++i) {
        const WordTile& tile = board.wordTiles[i];
        if (tile.used != tile.hasLetter) return fmt::format("tile {} is used without a letter", i);
        if (tile.used) left |= Mask{1} << i, ++used;
    }
    // With equal counts, tracing all the words uses up the board: words of 4 and 5 letters need
    // exactly 9 used tiles.
    if (used != letters) return fmt::format("{} letters on the board for {} in the words", used, letters);
    // One bit for each word: three words give 0b111.
    return Tracer(board).Stuck(left, (1u << board.words.size()) - 1);
}

} // namespace chirpo::WordGame
