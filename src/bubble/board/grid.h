#pragma once

#include "engine/math/math.h"

#include <array>

/// The bubble board's hexagonal cells: the board rectangle, and the mapping between world positions and cells. Rows
/// of `G::cols` cells alternate with rows of one fewer, shifted right by a radius; row 0 is the top.
namespace chirpo::BubbleShooter {

struct Index {
    int row = 0, col = 0;
    constexpr Index() = default;
    constexpr Index(int rowIndex, int colIndex) : row(rowIndex), col(colIndex) {}
    friend constexpr bool operator==(Index, Index) = default;
};

/// The board rectangle. Setting `top` or `right` moves that edge only.
struct LBRect {
    float left = 0, bottom = 0, width = 0, height = 0;

    float right() const { return left + width; }
    float top() const { return bottom + height; }
    void setRight(float value) { width = value - left; }
    void setTop(float value) { height = value - bottom; }
    bool IsInBounds(Vec2 hit) const { return left <= hit.x && hit.x <= right() && bottom <= hit.y && hit.y <= top(); }
    bool IsInInnerOffset(float offset, float x, float y) const {
        return left + offset <= x && x <= right() - offset && bottom + offset <= y && y <= top() - offset;
    }
};

/// What one step of the shot's flight ends in.
struct ParkingStateInfo {
    bool final = false;
    float x = 0, y = 0, dx = 0, dy = 0;
};

namespace Misc {

/// The rectangle of the main board for `G::rows` rows; round boards (game types 4 and 7) sit four radii higher.
LBRect MainBoardRect(int gameType);
Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z);
/// The cell under a position. Columns never pass the row's last cell on odd rows; rows are not clamped.
Index PositionToIndex(const LBRect& bounds, Vec2 position);
/// The six cells around, in the fixed order every flood fill walks; some may lie off the board.
std::array<Index, 6> GetNeighbours(Index current);
/// Whether a cell lies on the main board of `rows` rows: odd rows have one cell fewer.
bool IsOnBoard(Index idx, int rows);

} // namespace Misc

} // namespace chirpo::BubbleShooter
