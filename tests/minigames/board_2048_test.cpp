/*
 * Checks the 2048 rules on bare boards, without a scene: how a line slides and merges, when a full
 * board has no move left, and which drags count as swipes. One table of lines is run through all
 * four directions, so each rule is written once.
 */
#include "minigames/tiles_2048/board.h"

#include <gtest/gtest.h>

namespace chirpo::Tiles2048 {

TEST(Board2048, ALineSlidesAndMergesAlikeInEveryDirection) {
    using Line = std::array<int, 4>;
    // The score counts the value of one tile of each merged pair: 2 2 2 2 becomes 4 4 and scores 2
    // + 2 = 4. A merged tile does not merge again in the same move, so 4 4 8 gives 8 8, not 16.
    const struct {
        Line before, after;
        int score;
    } cases[] = {
        {{2, 2, 2, 2}, {4, 4, 0, 0}, 4},     {{4, 4, 8, 0}, {8, 8, 0, 0}, 4}, {{2, 2, 4, 0}, {4, 4, 0, 0}, 2},
        {{0, 16, 0, 16}, {32, 0, 0, 0}, 16}, {{2, 4, 0, 4}, {2, 8, 0, 0}, 4}, {{2, 4, 2, 4}, {2, 4, 2, 4}, 0},
        {{0, 0, 8, 2}, {8, 2, 0, 0}, 0},
    };
    // Each list starts at the edge the tiles move towards, so index 0 is where they pile up.
    const std::pair<Movement, std::array<Cell, 4>> lines[] = {
        {Movement::up, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}}},
        {Movement::down, {{{1, 3}, {1, 2}, {1, 1}, {1, 0}}}},
        {Movement::left, {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}},
        {Movement::right, {{{3, 2}, {2, 2}, {1, 2}, {0, 2}}}},
    };
    for (const auto& [movement, cells] : lines)
        for (const auto& [before, after, score] : cases) {
            Board board;
            for (int i = 0; i < 4; ++i) board[cells[i]] = before[i];
            const std::vector<Slide> slides = board.Move(movement);
            int scored = 0;
            for (const Slide& slide : slides) scored += slide.merged;
            EXPECT_EQ((Line{board[cells[0]], board[cells[1]], board[cells[2]], board[cells[3]]}), after);
            EXPECT_EQ(scored, score);
            EXPECT_EQ(slides.empty(), before == after);
        }
}

TEST(Board2048, AFullBoardIsStuckOnlyWithoutEqualNeighbours) {
    Board chequered;
    for (Cell cell : Board::Cells()) chequered[cell] = (cell.x + cell.y) % 2 ? 2 : 4;
    EXPECT_TRUE(chequered.IsStuck());
    EXPECT_FALSE(chequered.PlaceNewTile());
    // The 8s match nothing but each other, so a single equal pair, side by side or one above the
    // other, must be enough.
    for (Cell neighbour : {Cell{2, 3}, Cell{3, 2}}) {
        Board board = chequered;
        board[{3, 3}] = board[neighbour] = 8;
        EXPECT_FALSE(board.IsStuck());
    }
}

TEST(Board2048, TapsAndDiagonalsAreNoSwipes) {
    EXPECT_EQ(DirectionOf({0, 0}), Movement::none);
    EXPECT_EQ(DirectionOf({80, -80}), Movement::none);
    EXPECT_EQ(DirectionOf({30, 80}), Movement::up);
    EXPECT_EQ(DirectionOf({-80, -30}), Movement::left);
}

} // namespace chirpo::Tiles2048
