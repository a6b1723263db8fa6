#pragma once

#include "bubble/board/bubble.h"
#include "bubble/board/grid.h"

#include <vector>

/// The board's cells and what each holds, with the queries the engine asks of it a few times a shot: the lowest row
/// in use, the count, and the colours the dealer may give.
namespace chirpo::BubbleShooter {

class BubbleGrid : public Component {
public:
    /// Empty for a cell off the board, on either side, and for a bubble that has been destroyed.
    Bubble* Get(Index index) const { return Get(index.row, index.col); }
    Bubble* Get(int row, int col) const;
    void Set(Index index, Bubble* bubble) { Set(index.row, index.col, bubble); }
    void Set(int row, int col, Bubble* bubble);
    void Remove(Index index) { Set(index, nullptr); }
    void Remove(int row, int col) { Set(row, col, nullptr); }

    /// The lowest row holding a bubble; -1 on an empty board.
    int MaxRow() const;
    int Count() const;
    /// Sizes the cells to `G::rows` + 1 rows (one spare) of `G::cols`, all empty.
    void Reset();

    /// The distinct colours in a window of rows above the lowest, from the bottom up, first seen first.
    std::vector<int> GetAllUniqueTypes() const;
    std::vector<int> GetAllWindowShowUniqueTypes() const;

    int rows = 0, cols = 0;

private:
    /// The distinct colours of the rows from `first` to `last`, in that order, first seen first.
    std::vector<int> ColoursOf(int first, int last) const;

    std::vector<Ref<Bubble>> grids;
};

} // namespace chirpo::BubbleShooter
