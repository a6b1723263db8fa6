/*
 * Runs the level parser and the solver together, first over the shipped level file and then over
 * small texts written to fail or succeed. The parser reports trouble through its error string and
 * returns no missions; the solver returns one path for each pair of dots, or nothing when the
 * lines cannot be drawn.
 */
#include "engine/base/assets.h"
#include "minigames/draw_line/levels.h"

#include <gtest/gtest.h>

namespace chirpo::GameDrawLine {

TEST(DrawLineLevels, EveryLevelThatShipsIsReadAndSolvedInFourMissionsOfGrowingGrids) {
    std::string error;
    const std::vector<MissionLevels> missions = ParseLevels(Assets::Read("data/draw_line/levels.txt"), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(missions.size(), 4u);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(missions[m].rows, 4 + m);
        EXPECT_EQ(missions[m].cols, 4 + m);
        EXPECT_GE(missions[m].levels.size(), 12u);
        for (size_t l = 0; l < missions[m].levels.size(); ++l) {
            const Level& level = missions[m].levels[l];
            const auto solution = Solve(missions[m].rows, missions[m].cols, level);
            ASSERT_TRUE(solution) << "mission " << m + 1 << ", level " << l + 1 << " cannot be solved";
            for (size_t k = 0; k < level.dotsPairs.size(); ++k) {
                EXPECT_EQ((*solution)[k].front(), level.dotsPairs[k].firstDot.index);
                EXPECT_EQ((*solution)[k].back(), level.dotsPairs[k].secondDot.index);
            }
        }
    }
}

TEST(DrawLineLevels, ABadFileIsNamedByItsLineAndALevelWithoutAWayIsSeenAsSuch) {
    // Faults of a whole level, such as too few rows or a letter that stands three times, are
    // reported at the level's first line, but a row of the wrong width at its own line.
    const std::pair<const char*, const char*> bad[] = {
        {"AB\nAB\n", "line 1: a level before any mission"},
        {"mission 2 2x2\n", "line 1: \"mission 2 2x2\" is not \"mission 1 RxC\" with 2 to 12 of each"},
        {"mission 1 2x2\nA.\n", "line 2: a level of 1 rows, not 2"},
        {"mission 1 2x2\nA.\nA..\n", "line 3: a row of 3 cells, not 2"},
        {"mission 1 2x2\nA.\nAA\n", "line 2: 'A' stands 3 times, not twice"},
        {"mission 1 2x2\nA,\n.A\n", "line 2: ',' is neither a dot nor '.'"},
    };
    for (const auto& [text, message] : bad) {
        std::string error;
        EXPECT_TRUE(ParseLevels(text, error).empty()) << text;
        EXPECT_EQ(error, message);
    }
    std::string error;
    // The two lines must cross in a 2 × 2 grid: there is no way.
    const auto crossing = ParseLevels("mission 1 2x2\nAB\nBA\n", error);
    ASSERT_EQ(crossing.size(), 1u) << error;
    EXPECT_FALSE(Solve(2, 2, crossing[0].levels[0]));
    // Both pairs can run straight down their columns. The middle column may stay empty: paths
    // between these corners have odd lengths, so two of them can never cover all 9 cells.
    const auto open = ParseLevels("mission 1 3x3\nA.B\n...\nA.B\n", error);
    ASSERT_EQ(open.size(), 1u) << error;
    EXPECT_TRUE(Solve(3, 3, open[0].levels[0]));
}

} // namespace chirpo::GameDrawLine
