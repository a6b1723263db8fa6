/*
 * Checks the limits on stored coins and racing levels, and the minutes counted since the player
 * left.
 */
#include "core/prefs/player_prefs_key.h"
#include "tests/support/play.h"

#include <climits>

namespace chirpo {

TEST(PlayerPrefsKey, TheWalletNeitherGoesBelowZeroNorWrapsRound) {
    Driver app;
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
    PlayerPrefsKey::AddGameCoins(INT_MAX);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), INT_MAX);
    PlayerPrefsKey::AddGameCoins(INT_MIN);
    EXPECT_EQ(Prefs::GetInt("GameCoins", -1), 0);
}

TEST(PlayerPrefsKey, CountsMinutesSinceTheExitStamp) {
    Driver app({.clock = "2026-05-12T10:00:00"});
    // A stamp is a month and the seconds into it. Now is 12 * 86400 + 10 * 3600 = 1072800, so
    // 1000000 lies 1213 whole minutes back. Another month gives a flat 10000, and unreadable text
    // 0.
    const std::pair<const char*, int> cases[] = {
        {"5-1000000", 1213}, {"4-1000000", 10000}, {"5-1073400", -10}, {"", 0}, {"5-soon", 0}};
    for (const auto& [stamp, minutes] : cases) {
        PlayerPrefsKey::SetGameExitTimeData(stamp);
        EXPECT_EQ(PlayerPrefsKey::getSurplusTimeCount(), minutes) << stamp;
    }
}

TEST(PlayerPrefsKey, RacingExperienceClimbsSeveralLevelsAndStopsAtTheLast) {
    Driver app;
    PlayerPrefsKey::AddExp(75);
    EXPECT_EQ(PlayerPrefsKey::RacerLevel(), 3);
    EXPECT_EQ(PlayerPrefsKey::RacerExp(), 25);
    PlayerPrefsKey::AddExp(5000);
    EXPECT_EQ(PlayerPrefsKey::RacerLevel(), 20);
}

} // namespace chirpo
