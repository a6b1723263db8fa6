/*
 * Reads floors drawn as text and searches for rolls that paint every tile of one. ParseFloors
 * gathers lines into rows and closes a floor at each blank line and at the end of the text.
 * SolveFloor hands a floor to Search, which tries rolls depth first from the start tile. A search
 * state is the block's place and lie plus a 64-bit mask of painted tiles, so no floor with more
 * than 64 tiles can be solved.
 */
#include "minigames/tileroll/floors.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace chirpo::Tileroll {
namespace {

constexpr int kMostCells = 16 * 16, kMostTiles = 60;

/// The block in cells: standing on one, or lying over two, from its lower row or column.
struct Block {
    int row, column;
    enum Lying { Standing, AlongRows, AlongColumns } lying;
};

// The anchor is the lower row or column of the cells covered, so the steps differ by direction.
// Standing on row 3, a roll up covers rows 4 and 5 (anchor 4), while a roll down covers 1 and 2
// (anchor 1). A block rolled about its long side moves by one and keeps its lie.
Block Rolled(Block b, Roll roll) {
    switch (roll) {
    case Roll::Up:
        return b.lying == Block::Standing    ? Block{b.row + 1, b.column, Block::AlongRows}
               : b.lying == Block::AlongRows ? Block{b.row + 2, b.column, Block::Standing}
                                             : Block{b.row + 1, b.column, Block::AlongColumns};
    case Roll::Down:
        return b.lying == Block::Standing    ? Block{b.row - 2, b.column, Block::AlongRows}
               : b.lying == Block::AlongRows ? Block{b.row - 1, b.column, Block::Standing}
                                             : Block{b.row - 1, b.column, Block::AlongColumns};
    case Roll::Right:
        return b.lying == Block::Standing       ? Block{b.row, b.column + 1, Block::AlongColumns}
               : b.lying == Block::AlongColumns ? Block{b.row, b.column + 2, Block::Standing}
                                                : Block{b.row, b.column + 1, Block::AlongRows};
    case Roll::Left:
        return b.lying == Block::Standing       ? Block{b.row, b.column - 2, Block::AlongColumns}
               : b.lying == Block::AlongColumns ? Block{b.row, b.column - 1, Block::Standing}
                                                : Block{b.row, b.column - 1, Block::AlongRows};
    }
    return b;
}

std::vector<std::pair<int, int>> Under(Block b) {
    if (b.lying == Block::Standing) return {{b.row, b.column}};
    if (b.lying == Block::AlongRows) return {{b.row, b.column}, {b.row + 1, b.column}};
    return {{b.row, b.column}, {b.row, b.column + 1}};
}

class Search {
public:
    explicit Search(const Floor& floor) : floor_(floor) {
        // Bit i of a mask stands for the i-th tile in cell order; gaps take no bit.
        for (int cell = 0; cell < floor.rows * floor.columns; ++cell)
            if (floor.tiles[cell]) bit_.push_back(cell);
    }

    // On success `rolls` holds the whole path; on failure it is as it was before the call. The
    // first path found wins, which need not be the shortest.
    bool Run(Block block, uint64_t painted) {
        painted |= Paint(block);
        if (painted == All()) return true;
        // A state seen before has failed or is still on the current path, so trying it again gains
        // nothing; without this the block could roll to and fro until the bound. Past the bound,
        // each call that does not finish the floor fails, and the search unwinds.
        if (++steps_ > kMostSteps || !seen_.insert(Key(block, painted)).second) return false;
        for (Roll roll : {Roll::Up, Roll::Right, Roll::Down, Roll::Left}) {
            const Block next = Rolled(block, roll);
            if (!Fits(next)) continue;
            rolls.push_back(roll);
            if (Run(next, painted)) return true;
            rolls.pop_back();
        }
        return false;
    }

    std::vector<Roll> rolls;

private:
    static constexpr long kMostSteps = 4'000'000;

    // Shifting a 64-bit value by 64 is undefined, so a full mask has its own case. Three tiles
    // give (1 << 3) - 1 = 7.
    uint64_t All() const { return bit_.size() == 64 ? ~0ull : (1ull << bit_.size()) - 1; }
    bool Fits(Block b) const {
        for (auto [row, column] : Under(b))
            if (!floor_.IsTile(row, column)) return false;
        return true;
    }
    uint64_t Paint(Block b) const {
        uint64_t mask = 0;
        for (auto [row, column] : Under(b))
            for (size_t i = 0; i < bit_.size(); ++i)
                if (bit_[i] == row * floor_.columns + column) mask |= 1ull << i;
        return mask;
    }
    // The commas keep numbers apart: row 1, column 12 must not read like row 11, column 2.
    static std::string Key(Block b, uint64_t painted) {
        return fmt::format("{},{},{},{}", b.row, b.column, static_cast<int>(b.lying), painted);
    }

    // Held by reference, so the floor must outlive the search.
    const Floor& floor_;
    std::vector<int> bit_;
    std::unordered_set<std::string> seen_;
    long steps_ = 0;
};

} // namespace

int Floor::TileCount() const { return static_cast<int>(std::count(tiles.begin(), tiles.end(), true)); }

std::vector<Floor> ParseFloors(std::string_view text, std::string& error) {
    std::vector<Floor> floors;
    std::vector<std::string> rows;
    // `number` is the current line, counted from 1, and `first` the line where the current floor
    // began; errors are reported with them.
    int number = 0, first = 0;
    const auto finish = [&] {
        // Nothing gathered is no error, so several blank lines in a row, or at the end, do no
        // harm.
        if (rows.empty()) return true;
        Floor floor{.rows = static_cast<int>(rows.size()), .columns = static_cast<int>(rows[0].size())};
        floor.tiles.assign(floor.rows * floor.columns, false);
        int starts = 0;
        for (int line = 0; line < floor.rows; ++line) {
            if (std::ssize(rows[line]) != floor.columns) {
                error =
                    fmt::format("line {}: a row of {} cells, not {}", first + line, rows[line].size(), floor.columns);
                return false;
            }
            // The text has the farthest row first but row 0 is the nearest: of five lines, the
            // first becomes row 4.
            const int row = floor.rows - 1 - line;
            for (int column = 0; column < floor.columns; ++column) {
                const char cell = rows[line][column];
                if (cell != '#' && cell != 'S' && cell != '.') {
                    error = fmt::format("line {}: '{}' is not '#', 'S' or '.'", first + line, cell);
                    return false;
                }
                floor.tiles[row * floor.columns + column] = cell != '.';
                if (cell == 'S') {
                    ++starts;
                    floor.startRow = row;
                    floor.startColumn = column;
                }
            }
        }
        if (starts != 1 || floor.rows * floor.columns > kMostCells || floor.TileCount() > kMostTiles) {
            error = fmt::format("line {}: a floor needs one 'S', and at most {} cells and {} tiles", first, kMostCells,
                                kMostTiles);
            return false;
        }
        floors.push_back(std::move(floor));
        rows.clear();
        return true;
    };
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        ++number;
        // Text with Windows line ends leaves a '\r', which would be refused as a cell and would
        // stop a blank line from parting floors.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (floors.empty() && rows.empty() && line.starts_with("# ")) continue;
        if (line.empty()) {
            // One bad floor discards those already read, so the caller gets all floors or none.
            if (!finish()) return {};
            continue;
        }
        if (rows.empty()) first = number;
        rows.push_back(line);
    }
    // The last floor may have no blank line after it.
    if (!finish()) return {};
    return floors;
}

std::optional<std::vector<Roll>> SolveFloor(const Floor& floor) {
    // Checked here too, since a Floor can be built without ParseFloors; Search relies on both the
    // mask's width and a start that is a tile.
    if (floor.TileCount() > 64 || !floor.IsTile(floor.startRow, floor.startColumn)) return std::nullopt;
    Search search(floor);
    if (!search.Run({floor.startRow, floor.startColumn, Block::Standing}, 0)) return std::nullopt;
    // An empty list is a solution too: a floor of the start tile alone is painted before any roll.
    return search.rolls;
}

} // namespace chirpo::Tileroll
