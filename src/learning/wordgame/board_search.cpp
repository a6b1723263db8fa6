/*
 * Fills a square board with words by randomised backtracking. `Search::Run` sizes the board,
 * `CompleteShape` picks the outlying tiles, and `PlaceLetter` walks one word at a time through
 * neighbouring free tiles. After a word, `PlaceRest` floods the free space into numbered regions,
 * asks `Groupings` which of them may join across corners and `Pack` which words fill them, and
 * starts again inside each region. All steps work on the same board: one that fails takes back its
 * letters and used tiles and returns false, so that its caller tries another choice. A stop
 * request instead leaves the whole recursion by exception.
 */
#include "learning/wordgame/board_search.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace chirpo::WordGame {
namespace Regions {
namespace {

using Tiles = std::vector<WordTile>;

// Interior tiles have all four diagonal neighbours on the board; a board narrower than 3 has none.
bool IsInterior(int size, int tile) {
    const int row = tile / size, column = tile % size;
    return row >= 1 && row <= size - 2 && column >= 1 && column <= size - 2;
}

/// Left, right, below, above: the neighbours that share an edge, clipped to the board.
std::vector<int> SideNeighbours(int size, int tile) {
    const int row = tile / size, column = tile % size;
    std::vector<int> sides;
    if (column > 0) sides.push_back(tile - 1);
    if (column < size - 1) sides.push_back(tile + 1);
    if (row < size - 1) sides.push_back(tile + size);
    if (row > 0) sides.push_back(tile - size);
    return sides;
}

bool SharesRegionWithASide(const Tiles& tiles, int size, int tile) {
    return std::ranges::any_of(SideNeighbours(size, tile),
                               [&](int side) { return tiles[side].region == tiles[tile].region; });
}

// `from` may equal `to`, which locks a region under the number it has.
void LockInto(Tiles& tiles, int from, int to) {
    for (WordTile& tile : tiles)
        if (tile.region == from) {
            tile.region = to;
            tile.regionLocked = true;
        }
}

void AddGroupings(std::vector<Tiles>& groupings, Tiles tiles, int size) {
    for (Tiles& grouping : Groupings(std::move(tiles), size)) groupings.push_back(std::move(grouping));
}

} // namespace

std::vector<int> CornerRegions(const Tiles& tiles, int size, int tile) {
    const int row = tile / size, column = tile % size;
    std::vector<int> corners;
    for (const auto& [down, right] : {std::pair(-1, -1), {-1, 1}, {1, -1}, {1, 1}}) {
        const int r = row + down, c = column + right;
        if (r < 0 || r >= size || c < 0 || c >= size) continue;
        const WordTile& corner = tiles[r * size + c];
        const bool counted = std::ranges::any_of(corners, [&](int k) { return tiles[k].region == corner.region; });
        // Region 0 marks tiles outside the free space, so they never count as a region to join.
        if (corner.region != 0 && corner.region != tiles[tile].region && !corner.regionLocked && !counted)
            corners.push_back(r * size + c);
    }
    return corners;
}

// A crossroad is a tile where the regions around it can be joined in more than one way: it touches
// three or more others by its corners, or two while its own region also goes on through a side.
// Two corners without such a side are no choice, as the tile simply bridges them, and `Merge` does
// that.
bool IsCrossroad(const Tiles& tiles, int size, int tile) {
    if (!IsInterior(size, tile) || tiles[tile].region == 0) return false;
    const size_t corners = CornerRegions(tiles, size, tile).size();
    return corners > 2 || (corners == 2 && SharesRegionWithASide(tiles, size, tile));
}

void Convert(Tiles& tiles, int size, int from, int to) {
    // Without this, a crossroad inside the region could send `Convert` and `Merge` round for ever.
    // With it, each conversion wipes out one region number, so their mutual recursion ends.
    if (from == to) return;
    std::vector<int> crossroads;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (tiles[i].region != from) continue;
        // Judged before the tile's own number changes; the merging waits until the whole region
        // has moved, so that it sees the final numbers.
        if (IsCrossroad(tiles, size, i)) crossroads.push_back(i);
        tiles[i].region = to;
    }
    for (int crossroad : crossroads) Merge(tiles, size, crossroad);
}

// Joins a tile's region with those at its corners where there is no choice to make: one such
// region, or two that the tile merely links. The rest is left to `Groupings`.
void Merge(Tiles& tiles, int size, int tile) {
    if (tiles[tile].region == 0 || tiles[tile].regionLocked) return;
    const std::vector<int> corners = CornerRegions(tiles, size, tile);
    if (corners.size() == 2 && SharesRegionWithASide(tiles, size, tile)) return;
    if (corners.size() != 1 && corners.size() != 2) return;
    // Region numbers are read afresh on each turn, since the conversion before may have changed
    // them. A corner that is itself a crossroad is left alone, because its joining is still open.
    for (int corner : corners)
        if (!IsCrossroad(tiles, size, corner) && !tiles[corner].regionLocked)
            Convert(tiles, size, tiles[corner].region, tiles[tile].region);
}

// Makes the forced merges, then branches on the first crossroad found and recurses on a copy for
// each way of settling it. Each way locks at least one region that was unlocked, and locked
// regions no longer count as corners, so the recursion ends. With no crossroad left, the tiles are
// the one grouping.
std::vector<Tiles> Groupings(Tiles tiles, int size) {
    for (int i = 0; i < size * size; ++i)
        if (IsInterior(size, i)) Merge(tiles, size, i);
    int crossroad = -1;
    for (int i = 0; i < size * size && crossroad < 0; ++i)
        if (IsCrossroad(tiles, size, i)) crossroad = i;
    if (crossroad < 0) return {std::move(tiles)};

    std::vector<int> corners;
    for (int corner : CornerRegions(tiles, size, crossroad)) corners.push_back(tiles[corner].region);
    std::vector<Tiles> groupings;
    // Takes the crossroad tile out of its own region to bridge two corner regions, which become
    // one, locked under the number `into`.
    const auto joined = [&](int into, int other) {
        Tiles copy = tiles;
        copy[crossroad].region = into;
        copy[crossroad].regionLocked = true;
        LockInto(copy, into, into);
        LockInto(copy, other, into);
        return copy;
    };
    // With own region 1 and corners 2 and 3 there are three ways: the tile links 2 and 3, or
    // region 1 takes in 2, or region 1 takes in 3.
    if (corners.size() == 2) {
        const int a = corners[0], b = corners[1], own = tiles[crossroad].region;
        AddGroupings(groupings, joined(a, b), size);
        for (int other : {a, b}) {
            Tiles copy = tiles;
            LockInto(copy, own, own);
            LockInto(copy, other, own);
            AddGroupings(groupings, std::move(copy), size);
        }
        return groupings;
    }
    // One way for each pair of corners: three corners give 3 ways, four give 6.
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j) AddGroupings(groupings, joined(corners[i], corners[j]), size);
    return groupings;
}

std::vector<Region> ListRegions(const Tiles& tiles) {
    std::vector<Region> regions;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        // Tiles with region 0 hold a letter or are not in play, so they belong to no region.
        if (tiles[i].region == 0) continue;
        auto region = std::ranges::find(regions, tiles[i].region, &Region::number);
        if (region == regions.end()) region = regions.insert(regions.end(), {tiles[i].region, {}});
        region->tiles.push_back(i);
    }
    return regions;
}

// Backtracks over the words, filling the last open region first. For sizes {3, 4} and lengths {2,
// 3, 2}, region 1 takes word 0, passes over word 1 as too long for the 2 tiles left, and takes
// word 2; region 0 then takes word 1. After the reversal the result is {{1}, {2, 0}}.
std::optional<std::vector<std::vector<int>>> Pack(const std::vector<int>& regionSizes,
                                                  const std::vector<int>& lengths) {
    std::vector<int> open(regionSizes.size()), space = regionSizes;
    for (size_t i = 0; i < open.size(); ++i) open[i] = static_cast<int>(i);
    std::vector<bool> assigned(lengths.size());
    std::vector<std::vector<int>> words(regionSizes.size());
    const auto fill = [&](auto& self, size_t left) -> bool {
        // Regions and words must run out together: a word left over or a region still open makes
        // this branch fail.
        if (open.empty() || left == 0) return open.empty() && left == 0;
        const int region = open.back();
        for (size_t word = 0; word < lengths.size(); ++word) {
            if (assigned[word] || lengths[word] > space[region]) continue;
            assigned[word] = true;
            space[region] -= lengths[word];
            words[region].push_back(static_cast<int>(word));
            const bool full = space[region] == 0;
            if (full) open.pop_back();
            if (self(self, left - 1)) return true;
            // The failed call has restored `open`, so putting the region back makes it the last
            // one again, as the next word in this loop expects.
            if (full) open.push_back(region);
            words[region].pop_back();
            space[region] += lengths[word];
            assigned[word] = false;
        }
        return false;
    };
    if (!fill(fill, lengths.size())) return std::nullopt;
    for (std::vector<int>& region : words) std::ranges::reverse(region);
    return words;
}

} // namespace Regions

namespace {

/// Thrown at the next step once the worker is asked to stop.
struct Stopped {};

class Search {
public:
    Search(WordBoard& board, std::stop_token stop) : board_(board), stop_(std::move(stop)) {}

    void Run() {
        int letters = 0;
        for (const std::string& word : board_.words) letters += static_cast<int>(word.size());
        // 11 letters give m = 3 and a board of 4 by 4, with a full 3 by 3 block and 2 letters
        // over; 16 letters fill a 4 by 4 board with none over.
        const int m = static_cast<int>(std::sqrt(static_cast<double>(letters)));
        n_ = m * m == letters ? m : m + 1;
        board_.size = n_;
        board_.wordTiles.assign(n_ * n_, {});
        for (int row = 0; row < m; ++row)
            for (int column = 0; column < m; ++column) board_.wordTiles[row * n_ + column].used = true;
        board_.stopwatch = std::chrono::steady_clock::now();
        // `PlaceLetter` reads the first word of its list, so an empty list must not get that far.
        if (board_.words.empty()) {
            board_.boardState = BoardState::DoneSuccess;
            return;
        }
        const bool made = CompleteShape(letters - m * m);
        board_.boardState = made ? BoardState::DoneSuccess : BoardState::DoneFailed;
    }

private:
    using Tiles = std::vector<WordTile>;

    // The exception passes through all levels without undoing anything, so a stopped board keeps
    // whatever was placed so far.
    void Step() const {
        if (stop_.stop_requested()) throw Stopped{};
    }

    void LetterStep() {
        Step();
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - board_.stopwatch);
        // This marks the state and does not end the search; `Run` overwrites it with the final
        // result.
        if (elapsed.count() >= board_.restartTime) board_.boardState = BoardState::Restart;
    }

    bool IsFree(int tile) const { return board_.wordTiles[tile].used && !board_.wordTiles[tile].hasLetter; }

    int Draw(size_t count) { return board_.rand.Int(0, static_cast<int>(count)); }

    // Adds `extra` tiles to the m by m block, one for each level of recursion, and places the
    // words once the shape is complete. Tiles of the last row are tried before those of the last
    // column. If the words do not fit, the tile is given back and another is drawn.
    bool CompleteShape(int extra) {
        if (extra == 0) {
            std::vector<int> everything(n_ * n_), words(board_.words.size());
            for (int i = 0; i < n_ * n_; ++i) everything[i] = i;
            for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int>(i);
            return PlaceWords(everything, words);
        }
        std::vector<int> lastRow, lastColumn;
        // The corner tile is left out of both lists and is never needed: at most 2m letters are
        // over, as with 15 letters, where 9 fill the block and 6 fill the 3 free places in each
        // list.
        for (int column = 0; column < n_ - 1; ++column)
            if (!board_.wordTiles[(n_ - 1) * n_ + column].used) lastRow.push_back((n_ - 1) * n_ + column);
        for (int row = 0; row < n_ - 1; ++row)
            if (!board_.wordTiles[row * n_ + n_ - 1].used) lastColumn.push_back(row * n_ + n_ - 1);
        for (std::vector<int>* candidates : {&lastRow, &lastColumn})
            while (!candidates->empty()) {
                Step();
                const int pick = Draw(candidates->size()), tile = (*candidates)[pick];
                candidates->erase(candidates->begin() + pick);
                board_.wordTiles[tile].used = true;
                if (CompleteShape(extra - 1)) return true;
                board_.wordTiles[tile].used = false;
            }
        return false;
    }

    /// Places the first of `words` (places in the board's list) as a path, then the others in what is left.
    bool PlaceWords(const std::vector<int>& allowed, const std::vector<int>& words) {
        // A lookup by tile, so that the neighbour test in `PlaceLetter` need not search `allowed`.
        std::vector<bool> inside(n_ * n_);
        for (int tile : allowed) inside[tile] = true;
        return PlaceLetter(allowed, inside, words, 0, -1);
    }

    bool PlaceLetter(const std::vector<int>& allowed, const std::vector<bool>& inside, const std::vector<int>& words,
                     size_t letter, int previous) {
        const std::string& word = board_.words[words[0]];
        // The word counts as placed only if the others fit around it; otherwise the recursion
        // backs up and bends this word another way.
        if (letter == word.size()) return PlaceRest(inside, words);
        LetterStep();
        std::vector<int> candidates;
        if (letter == 0) {
            for (int tile : allowed)
                if (IsFree(tile)) candidates.push_back(tile);
        } else {
            const int row = previous / n_, column = previous % n_;
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, n_ - 1); ++r)
                for (int c = std::max(column - 1, 0); c <= std::min(column + 1, n_ - 1); ++c)
                    if (const int tile = r * n_ + c; tile != previous && inside[tile] && IsFree(tile))
                        candidates.push_back(tile);
        }
        // Candidates are drawn at random and dropped after a failure, so each is tried at most
        // once.
        while (!candidates.empty()) {
            const int pick = Draw(candidates.size());
            WordTile& tile = board_.wordTiles[candidates[pick]];
            tile.hasLetter = true;
            tile.letter = word[letter];
            if (PlaceLetter(allowed, inside, words, letter + 1, candidates[pick])) return true;
            tile.hasLetter = false;
            tile.letter = 0;
            candidates.erase(candidates.begin() + pick);
        }
        return false;
    }

    // Spreads through sides only, so free areas that touch just by a corner get different numbers;
    // `Groupings` decides whether those join.
    void Flood(int tile, int region) {
        board_.wordTiles[tile].region = region;
        const int row = tile / n_, column = tile % n_;
        for (const auto& [r, c] : {std::pair(row - 1, column), {row + 1, column}, {row, column - 1}, {row, column + 1}})
            if (r >= 0 && r < n_ && c >= 0 && c < n_ && IsFree(r * n_ + c) && board_.wordTiles[r * n_ + c].region == 0)
                Flood(r * n_ + c, region);
    }

    bool PlaceRest(const std::vector<bool>& inside, const std::vector<int>& words) {
        if (words.size() == 1) return true;
        const std::vector<int> rest(words.begin() + 1, words.end());
        // Numbers and locks from an earlier split would stop the flood or hide regions from
        // `CornerRegions`.
        for (WordTile& tile : board_.wordTiles) tile.region = 0, tile.regionLocked = false;
        // Numbering starts at 1 because 0 means no region.
        int next = 1;
        for (int i = 0; i < n_ * n_; ++i)
            if (inside[i] && IsFree(i) && board_.wordTiles[i].region == 0) Flood(i, next++);

        std::vector<int> lengths;
        for (int word : rest) lengths.push_back(static_cast<int>(board_.words[word].size()));
        for (Tiles& grouping : Regions::Groupings(board_.wordTiles, n_)) {
            Step();
            const std::vector<Regions::Region> regions = Regions::ListRegions(grouping);
            // Each region needs at least one word, so more regions than words can never be filled.
            if (regions.size() > rest.size()) continue;
            std::vector<int> sizes;
            for (const Regions::Region& region : regions) sizes.push_back(static_cast<int>(region.tiles.size()));
            const auto packing = Regions::Pack(sizes, lengths);
            if (!packing) continue;
            // Moved rather than copied: `PlaceLetter` calls further up hold references into this
            // buffer, and moving it back on failure makes them valid board tiles again. The
            // grouping carries the letters placed so far, as it began as a copy of the board.
            Tiles before = std::move(board_.wordTiles);
            board_.wordTiles = std::move(grouping);
            bool placed = true;
            for (size_t r = 0; r < regions.size() && placed; ++r) {
                std::vector<int> regionWords;
                // `Pack` numbers the words by their place in `rest`; `PlaceWords` wants their
                // place in the board's list.
                for (int word : (*packing)[r]) regionWords.push_back(rest[word]);
                placed = PlaceWords(regions[r].tiles, regionWords);
            }
            if (placed) return true;
            // Also drops the letters that regions before the failing one had received.
            board_.wordTiles = std::move(before);
        }
        return false;
    }

    WordBoard& board_;
    std::stop_token stop_;
    int n_ = 0;
};

} // namespace

// A stop request ends here quietly, with neither of the two final states set.
void BuildBoard(WordBoard& board, std::stop_token stop) {
    try {
        Search(board, std::move(stop)).Run();
    } catch (const Stopped&) {
    }
}

} // namespace chirpo::WordGame
