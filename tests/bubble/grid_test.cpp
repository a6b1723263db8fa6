/*
 * Pins down the geometry that turns cells into positions and back on a staggered board, where even
 * rows hold 11 cells and odd rows 10, shifted right by one radius. Position, index and neighbour
 * functions must agree on that stagger, or shots would park in the wrong cell and groups would be
 * walked wrongly. The board's height comes from the shared G::rows, so it is set before a
 * rectangle is asked for.
 */
#include "bubble/board/constants.h"
#include "bubble/board/grid.h"

#include <gtest/gtest.h>

namespace chirpo::BubbleShooter {
namespace {

TEST(BubbleGridGeometry, CellsSitOnTheRectangleAndMapBackToThemselves) {
    const LBRect rect = Misc::MainBoardRect(2);
    const float r = G::radius;
    EXPECT_FLOAT_EQ(rect.width, 462);
    EXPECT_FLOAT_EQ(rect.left, -231);
    const Vec3 first = Misc::IndexToPosition(rect, {0, 0}, -1);
    EXPECT_FLOAT_EQ(first.x, rect.left + r);
    EXPECT_FLOAT_EQ(first.y, rect.top() - r);
    EXPECT_FLOAT_EQ(first.z, -1);
    const Vec3 second = Misc::IndexToPosition(rect, {1, 0}, -1);
    EXPECT_FLOAT_EQ(second.x, rect.left + 2 * r);
    // Rows are the square root of 3 times r apart, the height at which circles of radius r nest in
    // the row above.
    EXPECT_NEAR(second.y, rect.top() - r - 1.7320508f * r, 1e-3);

    for (const int type : {2, 4}) {
        const int rows = type == 4 ? 11 : 250;
        G::rows = rows;
        const LBRect board = Misc::MainBoardRect(type);
        // Visits all cells: 116 on the 11-row board and 2625 on the 250-row one.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < (row % 2 == 0 ? 11 : 10); ++col) {
                const Vec3 at = Misc::IndexToPosition(board, {row, col}, -1);
                ASSERT_EQ(Misc::PositionToIndex(board, {at.x, at.y}), Index(row, col)) << row << "," << col;
            }
    }
    // Back to 250 first, so that the two rectangles compared next are of equal height and differ
    // by type alone.
    G::rows = 250;
    EXPECT_FLOAT_EQ(Misc::MainBoardRect(4).bottom, Misc::MainBoardRect(2).bottom + 4 * r);
}

TEST(BubbleGridGeometry, PointsOutsideClampToTheWallsColumns) {
    const LBRect rect = Misc::MainBoardRect(2);
    const float y0 = Misc::IndexToPosition(rect, {0, 0}, 0).y, y1 = Misc::IndexToPosition(rect, {1, 0}, 0).y;
    EXPECT_EQ(Misc::PositionToIndex(rect, {rect.left - 50, y0}), Index(0, 0));
    EXPECT_EQ(Misc::PositionToIndex(rect, {rect.left - 50, y1}), Index(1, 0));
    // An odd row ends at column 9, so the right wall gives 9, not 10.
    EXPECT_EQ(Misc::PositionToIndex(rect, {rect.right(), y1}), Index(1, 9));
}

TEST(BubbleGridGeometry, NeighboursWalkInTheirFixedOrderAndMayLieOffTheBoard) {
    const auto even = Misc::GetNeighbours({2, 0});
    // Cells off the board, such as (1, -1), are returned as well; a caller has to filter them with
    // IsOnBoard before using them as grid cells.
    EXPECT_EQ(even,
              (std::array<Index, 6>{Index(1, -1), Index(1, 0), Index(2, -1), Index(2, 1), Index(3, -1), Index(3, 0)}));
    const auto odd = Misc::GetNeighbours({1, 4});
    EXPECT_EQ(odd,
              (std::array<Index, 6>{Index(0, 4), Index(0, 5), Index(1, 3), Index(1, 5), Index(2, 4), Index(2, 5)}));
    EXPECT_FALSE(Misc::IsOnBoard({1, -1}, 250));
    EXPECT_FALSE(Misc::IsOnBoard({1, 10}, 250));
    EXPECT_TRUE(Misc::IsOnBoard({2, 10}, 250));
    EXPECT_FALSE(Misc::IsOnBoard({11, 0}, 11));
    // Every neighbour is a neighbour back.
    for (int row = 1; row < 6; ++row)
        for (int col = 0; col < 10; ++col)
            for (const Index n : Misc::GetNeighbours({row, col})) {
                // The relation has to be mutual even across the edge: (2, 0) lists (1, -1), and
                // (1, -1) lists (2, 0).
                const auto back = Misc::GetNeighbours(n);
                EXPECT_NE(std::ranges::find(back, Index(row, col)), back.end());
            }
}

} // namespace
} // namespace chirpo::BubbleShooter
