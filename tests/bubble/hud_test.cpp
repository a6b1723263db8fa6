/*
 * Checks how many of eight timer lights are lit for the seconds left.
 */
#include "bubble/board/hud.h"

#include <gtest/gtest.h>

namespace chirpo::BubbleShooter {

TEST(BubbleHud, TheTimersLightsGoOutAnEighthOfTheTimeAtATime) {
    // Part eighths round up: with 120 seconds an eighth is 15, so 106 gives 8 and 105 exactly 7.
    // The last light stays until zero.
    const struct {
        int seconds, target, lit;
    } table[] = {{120, 120, 8},
                 {106, 120, 8},
                 {105, 120, 7},
                 {16, 120, 2},
                 {15, 120, 1},
                 {1, 120, 1},
                 {0, 120, 0},
                 // An eighth under a second: all eight until the time is up.
                 {7, 7, 8},
                 {1, 7, 8},
                 {0, 7, 0},
                 {20, 20, 8},
                 {3, 20, 2},
                 {2, 20, 1}};
    for (const auto& row : table)
        EXPECT_EQ(TimeShowControl::LitFor(row.seconds, row.target), row.lit) << row.seconds << " of " << row.target;
}

} // namespace chirpo::BubbleShooter
