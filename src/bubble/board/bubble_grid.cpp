// The board's cells and the queries over them.
#include "bubble/board/bubble_grid.h"

#include "bubble/board/constants.h"

#include <algorithm>

namespace chirpo::BubbleShooter {

Bubble* BubbleGrid::Get(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
    // Cells lie row after row, so cell {2, 3} on a board 11 wide is entry 2 * 11 + 3 = 25. Set
    // must use the same sum.
    return grids[size_t(row) * size_t(cols) + size_t(col)].Get();
}

void BubbleGrid::Set(int row, int col, Bubble* bubble) {
    // A write off the board is a fault of the caller's; it is dropped rather than let run over the cells.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return;
    grids[size_t(row) * size_t(cols) + size_t(col)] = bubble;
}

int BubbleGrid::MaxRow() const {
    for (int row = rows - 1; row >= 0; --row)
        for (int col = 0; col < cols; ++col)
            if (Get(row, col)) return row;
    return -1;
}

int BubbleGrid::Count() const {
    // Tests the live reference, so a bubble destroyed without Remove is not counted.
    return int(std::ranges::count_if(grids, [](const Ref<Bubble>& cell) { return cell.Get() != nullptr; }));
}

void BubbleGrid::Reset() {
    rows = G::rows + 1;
    cols = G::cols;
    grids.assign(size_t(rows) * size_t(cols), nullptr);
}

std::vector<int> BubbleGrid::ColoursOf(int first, int last) const {
    std::vector<int> colours;
    const int step = first <= last ? 1 : -1;
    // The end is one step past `last`, which makes both directions inclusive: 5 to 2 visits 5, 4,
    // 3, 2.
    for (int row = first; row != last + step; row += step)
        for (int col = 0; col < cols; ++col)
            if (const Bubble* bubble = Get(row, col);
                bubble && Codes::IsColour(bubble->type) && std::ranges::find(colours, bubble->type) == colours.end())
                colours.push_back(bubble->type);
    return colours;
}

std::vector<int> BubbleGrid::GetAllUniqueTypes() const {
    const int lowest = MaxRow();
    if (lowest < 0) return {};
    const int type = CommonDataBubble::current_game_type;
    const bool early = CommonDataBubble::level_number < 6;
    const bool round = type == 4 || type == 7;
    // With the lowest row at 9, a level under 6 looks at rows 9 to 6 and a later one at 9 to 2;
    // types 4 and 7 look at every row up to 0.
    std::vector<int> colours = ColoursOf(lowest, round ? 0 : std::max(0, lowest - (early ? 3 : 7)));
    // Reached when the window held specials alone; the wider one may still find a colour.
    if (colours.empty()) colours = ColoursOf(lowest, type == 4 ? 0 : std::max(0, lowest - (early ? 6 : 10)));
    return colours;
}

std::vector<int> BubbleGrid::GetAllWindowShowUniqueTypes() const {
    const int lowest = MaxRow();
    const int first = std::max(0, lowest - 3);
    // Leaves out the lowest row itself: lowest 9 gives rows 6 to 8, while lowest 0 or an empty
    // board gives nothing.
    return lowest - 1 < first ? std::vector<int>{} : ColoursOf(first, lowest - 1);
}

} // namespace chirpo::BubbleShooter
