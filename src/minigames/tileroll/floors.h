#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The rolling-block painter's floors: which cells hold a tile, and where the block stands at the start.
namespace chirpo::Tileroll {

/// A swipe's way: up is away from the child (+z), right is +x.
enum class Roll { Up, Down, Right, Left };

struct Floor {
    int rows = 0, columns = 0;
    /// Row 0 is the nearest; a cell is row × columns + column.
    std::vector<bool> tiles;
    int startRow = 0, startColumn = 0;

    bool IsTile(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows && column < columns && tiles[row * columns + column];
    }
    int TileCount() const;
};

/// Reads floors drawn as rows of '#' (a tile), 'S' (the start's tile) and '.', the farthest row first, parted by blank
/// lines; '#' at the start of a line makes a comment only before the first floor. What does not fit is named in
/// `error`.
std::vector<Floor> ParseFloors(std::string_view text, std::string& error);

/// Rolls that paint every tile without leaving the floor, or nothing if there are none (within a bound on the search).
std::optional<std::vector<Roll>> SolveFloor(const Floor& floor);

} // namespace chirpo::Tileroll
