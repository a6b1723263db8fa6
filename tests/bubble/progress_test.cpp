/*
 * Checks the player's saved progress: star rewards, highest level, booster stocks, wallet and
 * heart timer. GameDataManager is a singleton over the prefs store, so a test's calls build on
 * what earlier ones wrote, and their order matters.
 */
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "core/prefs/player_prefs_key.h"

#include <gtest/gtest.h>

namespace chirpo::BubbleShooter {

TEST(BubbleProgress, StarCoinsSumToFiftyOnEveryWayToThreeStars) {
    // The reward is the difference between star totals of 20, 30 and 50: going from 1 star to 3
    // pays 50 - 20 = 30. An equal or lower result pays nothing, and neither does a stored count
    // outside 0 to 3.
    const struct {
        int stars, stored, coins;
    } table[] = {{1, 0, 20}, {2, 0, 30}, {3, 0, 50}, {2, 1, 10}, {3, 1, 30}, {3, 2, 20},
                 {2, 2, 0},  {1, 3, 0},  {0, 0, 0},  {3, 3, 0},  {3, -1, 0}, {3, 7, 0}};
    for (const auto& row : table)
        EXPECT_EQ(GameDataManager::getCanAddCoin(row.stars, row.stored), row.coins) << row.stars << " " << row.stored;
}

TEST(BubbleProgress, TheHighestLevelOnlyRisesAndStarsKeysHaveNoSeparator) {
    GameDataManager& data = GameDataManager::Instance();
    data.setLevelNumber(12);
    data.setLevelNumber(5);
    EXPECT_EQ(data.getLevelNumber(), 12);
    // A number past the last level is ignored, not cut down to it; the last level itself is
    // accepted.
    data.setLevelNumber(G::GameMaxLevel + 1);
    EXPECT_EQ(data.getLevelNumber(), 12);
    data.setLevelNumber(G::GameMaxLevel);
    EXPECT_EQ(data.getLevelNumber(), G::GameMaxLevel);
    data.setLevelStar(1, 2);
    data.setLevelStar(12, 3);
    EXPECT_EQ(Prefs::GetInt("Zevivi_level_star1"), 2);
    EXPECT_EQ(Prefs::GetInt("Zevivi_level_star12"), 3);
}

TEST(BubbleProgress, BoosterStocksReadZeroFreshNeverFallBelowZeroAndCostTheirPrice) {
    GameDataManager& data = GameDataManager::Instance();
    // Has to come before the first getNumClourBull, which replaces the mirror's 3 with the stored
    // 0.
    EXPECT_EQ(*CommonDataBubble::current_clourbull_num, 3) << "the mirror starts at 3 until the stock is read";
    EXPECT_EQ(data.getNumClourBull(), 0);
    data.setNumClourBull(-1, 0);
    EXPECT_EQ(data.getNumClourBull(), 0);
    // Adds the difference, so the wallet holds exactly 10 whatever it held before.
    PlayerPrefsKey::AddGameCoins(10 - PlayerPrefsKey::GetGameCoins());
    // The game reads both stocks as its scene starts; a buy adds to what was read.
    EXPECT_EQ(data.getNumCleanBull(), 0);
    data.setNumCleanBull(1, -G::price_props);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    EXPECT_EQ(data.getNumCleanBull(), 1);
    data.AddCoinNumber(-5);
    EXPECT_EQ(data.getCoinCountNumber(), 0) << "the wallet never goes below 0";
}

TEST(BubbleProgress, HeartsAreAlwaysOneAndTheTimerOnlyMovesOnItsOwnCalls) {
    GameDataManager& data = GameDataManager::Instance();
    EXPECT_EQ(data.getHeartNumber(), 1);
    data.AddHeartNumber(-1);
    // The stored count does drop to 0.
    EXPECT_EQ(Prefs::GetInt("Zevivi_count_heart_number"), 0);
    EXPECT_EQ(data.getHeartTime(), "0") << "a heart's -1 and +1 write no stamp";
    data.setHrartTime(5, 0);
    const std::string stamp = data.getHeartTime();
    // Without a dash, find gives npos, npos + 1 wraps to 0, and the whole stamp would be parsed as
    // the number.
    ASSERT_NE(stamp.find('-'), std::string::npos);
    data.setHrartTime(1, 8);
    const int before = std::stoi(stamp.substr(stamp.find('-') + 1));
    const std::string later = data.getHeartTime();
    // The number after the dash moves on by one full heart interval in seconds.
    EXPECT_EQ(std::stoi(later.substr(later.find('-') + 1)), before + G::every_heart_time * 60);
}

} // namespace chirpo::BubbleShooter
