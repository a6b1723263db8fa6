/*
 * Checks how the pet's stats fall with game time, recover during sleep and turn into experience
 * and levels. The manager is reached through its static instance, and some values are read from
 * the preferences to show that they are stored.
 */
#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

void WireStats(Node& scene) { scene.Add<PLayerStateManager>(); }
PLayerStateManager& Stats() { return *PLayerStateManager::instance; }

} // namespace

TEST(Stats, FallByTheMinuteAndWaitOutAPause) {
    Driver app({.wire = WireStats});
    app.Wait(61);
    EXPECT_FLOAT_EQ(Stats().PlayerValueHunger(), 29.8f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("State_Sleep"), 54.5f);

    Time::SetScale(0);
    app.Wait(120);
    EXPECT_FLOAT_EQ(Stats().PlayerValueHunger(), 29.8f);
    Time::SetScale(1);
    // The paused 120 seconds count for nothing; this further minute takes 0.6 from hunger.
    app.Wait(61);
    EXPECT_FLOAT_EQ(Stats().PlayerValueHunger(), 29.2f);
    EXPECT_EQ(Stats().CurrentExp(), 0);
}

TEST(Stats, APetLeftAsleepWakesUpRestedAndWiser) {
    Driver app({.wire = WireStats});
    PlayerPrefsKey::SetStatePLayerIsSleepData(true);
    app.Relaunch(100);
    EXPECT_EQ(Stats().PlayerValueSleep(), 100);
    EXPECT_FLOAT_EQ(Stats().PlayerValueHappy(), 50);
    EXPECT_EQ(Stats().CurrentExp(), 45) << "only the real rise counts";
    EXPECT_EQ(Stats().CurrentLevel(), 1) << "exactly the threshold is not enough";
    EXPECT_FALSE(PlayerPrefsKey::GetStatePLayerIsSleepData());
}

TEST(Stats, OneLevelAtATimeWithoutEnd) {
    Driver app({.wire = WireStats});
    // Level 1 costs 45, so 955 is left, but one call climbs one level only. The fall of 5 adds no
    // experience and sets off no climb; the rise of 1 does both, and level 2 costs 150.
    Stats().ChangeCurrentExp(1000);
    EXPECT_EQ(Stats().CurrentLevel(), 2);
    Stats().ChangeValueHappy(-5, false);
    EXPECT_EQ(Stats().CurrentLevel(), 2);
    Stats().ChangeValueHappy(1, false);
    EXPECT_EQ(Prefs::GetInt("GameCurrentLevel"), 3);
    EXPECT_EQ(Prefs::GetFloat("GameCurrentExp"), 1000 - 45 + 1 - 150);

    // Thirty calls lift the pet by one level each, from 3 to 33.
    for (int i = 0; i < 30; ++i) Stats().ChangeCurrentExp(2401);
    EXPECT_EQ(Stats().CurrentLevel(), 33);
    EXPECT_EQ(Stats().GetLevelReward(), 145);
    EXPECT_EQ(Stats().GetLevelReward(0), 50);
}

} // namespace chirpo
