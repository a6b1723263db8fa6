#pragma once

#include "engine/math/math.h"

#include <array>
#include <optional>
#include <vector>

namespace chirpo::Tiles2048 {

enum class Movement { none, left, right, up, down };

/// The direction of a swipe, with y up. A tap or a diagonal has none.
Movement DirectionOf(Vec2 swipe);

/// For merging two tiles of this value.
int CoinsFor(int mergingValue);

/// A column from the left and a row from the top.
struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};

/// One tile's part in a move.
struct Slide {
    Cell from, to;
    /// Its value if it merged with its equal, else 0.
    int merged;
};

/// The numbers alone, with no nodes and no time. An empty cell holds 0.
class Board {
public:
    static constexpr int SIZE = 4;
    static constexpr int lowestNewTileValue = 2, highestNewTileValue = 4;

    int& operator[](Cell cell) { return grid[cell.x][cell.y]; }
    int operator[](Cell cell) const { return grid[cell.x][cell.y]; }
    static std::vector<Cell> Cells();

    /// Slides every tile towards an edge; a tile merges at most once. Empty if that changes nothing.
    std::vector<Slide> Move(Movement movement);
    /// In a random empty cell, if there is one.
    std::optional<Cell> PlaceNewTile();
    /// Full, with no equal neighbours.
    bool IsStuck() const;

private:
    std::array<std::array<int, SIZE>, SIZE> grid{};
};

} // namespace chirpo::Tiles2048
