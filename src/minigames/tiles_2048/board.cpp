/*
 * Plays 2048 on plain numbers. `Move` changes the grid at once and returns what slid, for the
 * caller to show; `PlaceNewTile` then fills an empty cell, and `IsStuck` tells whether another
 * move is possible.
 */
#include "minigames/tiles_2048/board.h"

#include "engine/math/random.h"

namespace chirpo::Tiles2048 {
namespace {

/// The cell that lies `depth` cells in from the edge that a move goes towards, in one of the lines that lead there.
Cell FromEdge(Movement movement, int line, int depth) {
    const int across = Board::SIZE - 1 - depth;
    switch (movement) {
    case Movement::left: return {depth, line};
    case Movement::right: return {across, line};
    case Movement::down: return {line, across};
    default: return {line, depth};
    }
}

} // namespace

// A swipe has to lie within 30 degrees of an axis. (30, 100) has an x of 0.29 once normalized, so
// it is up; (70, 100) has 0.57 and 0.82, so it is none.
Movement DirectionOf(Vec2 swipe) {
    constexpr float kShortest = 0.00001f, kMostAside = 0.5f;
    if (Length(swipe) < kShortest) return Movement::none;
    const Vec2 way = Normalized(swipe);
    if (std::abs(way.x) < kMostAside) return way.y > 0 ? Movement::up : Movement::down;
    if (std::abs(way.y) < kMostAside) return way.x > 0 ? Movement::right : Movement::left;
    return Movement::none;
}

// Takes the value before doubling, so two 16s give 1. Values not listed, such as 8 or the 0 of a
// plain slide, give 0.
int CoinsFor(int mergingValue) {
    constexpr std::pair<int, int> kCoins[] = {{16, 1},   {32, 2},    {64, 2},    {128, 4},    {256, 5},
                                              {512, 20}, {1024, 40}, {2048, 80}, {4096, 160}, {8192, 320}};
    for (const auto& [value, coins] : kCoins)
        if (value == mergingValue) return coins;
    return 0;
}

std::vector<Cell> Board::Cells() {
    std::vector<Cell> cells;
    for (int i = 0; i < SIZE * SIZE; ++i) cells.push_back({i / SIZE, i % SIZE});
    return cells;
}

std::vector<Slide> Board::Move(Movement movement) {
    std::vector<Slide> slides;
    // `FromEdge` would treat `none` as up.
    if (movement == Movement::none) return slides;
    Board& board = *this;
    // Moving 2 2 4 4 left, the 2s make a 4 at depth 0 and `stop` becomes 1, so the next 4 can't
    // join it; the last two make 8, leaving 4 8 0 0.
    for (int line = 0; line < SIZE; ++line) {
        int stop = 0; // nothing slides or merges nearer the edge than this
        for (int depth = 1; depth < SIZE; ++depth) {
            const Cell from = FromEdge(movement, line, depth);
            const int value = board[from];
            if (value == 0) continue;
            const int atStop = board[FromEdge(movement, line, stop)];
            const bool merges = atStop == value;
            if (atStop != 0 && !merges) ++stop;
            const Cell to = FromEdge(movement, line, stop);
            if (merges) ++stop;
            // A tile that stays put isn't listed, which is how an unchanged board gives an empty
            // result.
            if (to == from) continue;
            board[to] += std::exchange(board[from], 0);
            slides.push_back({from, to, merges ? value : 0});
        }
    }
    return slides;
}

std::optional<Cell> Board::PlaceNewTile() {
    std::vector<Cell> empty = Cells();
    std::erase_if(empty, [this](Cell cell) { return (*this)[cell] != 0; });
    if (empty.empty()) return {};
    // A 4 comes about once in eleven: 0.09 of the 0.99.
    const int value = Random.Range(0, 0.99f) >= 0.9f ? highestNewTileValue : lowestNewTileValue;
    const Cell cell = Random.Pick(empty);
    (*this)[cell] = value;
    return cell;
}

bool Board::IsStuck() const {
    for (const auto [x, y] : Cells()) {
        const int value = grid[x][y];
        // Left and up are enough, as each pair is met from its other cell.
        if (value == 0 || (x > 0 && grid[x - 1][y] == value) || (y > 0 && grid[x][y - 1] == value)) return false;
    }
    return true;
}

} // namespace chirpo::Tiles2048
