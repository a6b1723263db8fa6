// Cell geometry of the bubble board: positions of cells, cells of positions, and neighbours.
#include "bubble/board/grid.h"

#include "bubble/board/constants.h"

#include <algorithm>
#include <cmath>

namespace chirpo::BubbleShooter::Misc {

namespace {
// Converts a cell to the centre of its bubble and a position back to a cell, with the row's parity
// choosing the sideways shift both ways. Both conversions measure from the bounds passed in, so
// they agree only when given the same rectangle. Neighbours come unchecked, and IsOnBoard is the
// test that drops those off the board.
constexpr float kSqrt3 = 1.7320508f;
}

LBRect MainBoardRect(int gameType) {
    const float r = G::radius;
    LBRect rect;
    rect.width = 2 * r * float(G::cols);
    rect.left = -rect.width / 2;
    rect.height = 2 * r + kSqrt3 * r * float(G::rows - 1);
    rect.bottom = -rect.height / 2;
    if (gameType == 4 || gameType == 7) rect.bottom += 4 * r;
    return rect;
}

Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z) {
    const float r = G::radius;
    const float x = bounds.left + (idx.row % 2 == 0 ? r : 2 * r) + 2 * r * float(idx.col);
    const float y = bounds.bottom + bounds.height - r - kSqrt3 * r * float(idx.row);
    return {x, y, z};
}

Index PositionToIndex(const LBRect& bounds, Vec2 position) {
    const float r = G::radius;
    // Half a row step is added so that rows change midway between two centres. With a radius of 1,
    // a point 0.8 below row 0's centre gives (0.866 + 0.8) / 1.732 = 0.96, still row 0.
    const int row =
        int(std::floor((r * 0.8660254f + (bounds.height - r - (position.y - bounds.bottom))) / (r * kSqrt3)));
    const float dx = position.x - bounds.left;
    if (row % 2 == 0) return {row, int(std::floor(std::max(dx, 0.0f) / (2 * r)))};
    int col = int(std::floor((std::max(dx, r) - r) / (2 * r)));
    if (col >= G::cols - 1) col = G::cols - 2;
    return {row, col};
}

std::array<Index, 6> GetNeighbours(Index c) {
    // Odd rows sit a radius to the right, so cell (1, 2) touches columns 2 and 3 of row 0, while
    // (2, 2) touches columns 1 and 2 of row 1.
    if (c.row % 2 != 0)
        return {Index(c.row - 1, c.col), Index(c.row - 1, c.col + 1), Index(c.row, c.col - 1),
                Index(c.row, c.col + 1), Index(c.row + 1, c.col),     Index(c.row + 1, c.col + 1)};
    return {Index(c.row - 1, c.col - 1), Index(c.row - 1, c.col),     Index(c.row, c.col - 1),
            Index(c.row, c.col + 1),     Index(c.row + 1, c.col - 1), Index(c.row + 1, c.col)};
}

bool IsOnBoard(Index idx, int rows) {
    if (idx.row < 0 || idx.row >= rows || idx.col < 0) return false;
    return idx.col < (idx.row % 2 == 0 ? G::cols : G::cols - 1);
}

} // namespace chirpo::BubbleShooter::Misc
