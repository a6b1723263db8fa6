/*
 * Plays whole rounds of the block mode by tapping blocks of the bottom row, and watches the
 * results through the callbacks in its links. Breakable blocks score, and tapping an unbreakable
 * one ends the round, which reports the total and settles the stored best. The tests cover that
 * settling and what taps still do afterwards.
 */
#include "minigames/rocket/blocks.h"
#include "minigames/rocket/records.h"
#include "platform/prefs.h"
#include "tests/support/play.h"

namespace chirpo::Rocket {
namespace {

// Returns right after the first match, so the loop never goes on over blocks that the tap may have
// changed.
void TapBottom(BlockManager& mode, bool star) {
    for (BlockBehavior& block : mode.blocks)
        if (block.Level() == 0 && block.canBeBroken == star) return mode.Tap(block);
    ADD_FAILURE() << "no such block at the bottom";
}

TEST(RocketBlockRules, ThreeStarsAtTenEachKeepTheHigherBestAndShowItAsAWholeNumber) {
    // Three stars at 10 points make 30. A stored 12 or -5 gives way to it, while 45.7 stays stored
    // in full and is shown cut to 45. 1e30 does not fit an int, so 2000000000 is shown instead.
    const struct {
        std::optional<float> stored;
        int shown;
        float kept;
    } cases[] = {{{}, 30, 30},       {12, 30, 30}, {30, 30, 30},
                 {45.7f, 45, 45.7f}, {-5, 30, 30}, {1e30f, 2000000000, 1e30f}};
    for (const auto& [stored, shown, kept] : cases) {
        Driver app;
        if (stored) GameSerializer::SaveElement(Score{*stored}, kBlockBestKey);
        BlockManager mode;
        mode.pointsPerBlock = 10;
        int best = -1, total = -1, shared = -1;
        mode.links.UpdateBestScore = [&](int points) { best = points; };
        mode.links.TotalScore = [&](int points) { total = points; };
        mode.links.ShareScore = [&](int points) { shared = points; };
        mode.PlaceStartingBlocks();
        for (int tap = 0; tap < 3; ++tap) TapBottom(mode, true);
        TapBottom(mode, false);
        EXPECT_EQ(total, 30);
        EXPECT_EQ(shared, 30);
        EXPECT_EQ(best, shown) << stored.value_or(-1);
        EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBlockBestKey)->amount, kept);
        EXPECT_FALSE(Prefs::Has(kBestHeightKey)) << "the climb's best height is not the block mode's";
    }
}

TEST(RocketBlockRules, AfterTheEndEveryBlockOfTheBottomRowIsHeardAndNothingElseHappens) {
    Driver app;
    BlockManager mode;
    int sounds = 0, ends = 0;
    mode.links.Sound = [&](const BlockBehavior&) { ++sounds; };
    mode.links.ShowEnd = [&](bool) { ++ends; };
    mode.PlaceStartingBlocks();
    for (int tap = 0; tap < 7; ++tap) TapBottom(mode, true);
    TapBottom(mode, false);
    ASSERT_TRUE(mode.isGameOver);
    // The bottom row is now one made during the round, not one of the starting blocks.
    for (BlockBehavior& block : mode.blocks)
        if (block.Level() == 0) {
            EXPECT_FALSE(block.isInitial);
            mode.Tap(block);
        }
    // Eight taps in the round, seven stars and the one that ended it, then one for each of the
    // three blocks in the bottom row.
    EXPECT_EQ(sounds, 8 + 3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(mode.currentPoints, 7);
    for (BlockBehavior& block : mode.blocks)
        if (block.Level() == 1) mode.Tap(block);
    EXPECT_EQ(sounds, 11) << "the rows above stay out of reach";
}

} // namespace
} // namespace chirpo::Rocket
