#include "bubble/board/bubble_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "tests/support/bubble_bot.h"
#include "tests/support/mini_games.h"

namespace chirpo::BubbleShooter {
TEST(BubbleShooter, ABotWinsEveryLevelByTouchAndIsPaidItsStarsAndTenCoinsEach) {
    GameDriver app("GameBubble");
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(*CommonDataBubble::level_number, level);
        const int coinsBefore = PlayerPrefsKey::GetGameCoins();
        const bool won = PlayLevel(app);
        ASSERT_TRUE(won) << "type " << *CommonDataBubble::current_game_type;
        app.UntilReachable("gamenext", 20);
        const int stars = CommonDataBubble::current_game_star;
        EXPECT_EQ(GameDataManager::Instance().getLevelStar(level), stars);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins() - coinsBefore, GameDataManager::getCanAddCoin(stars, 0) + 10);
        EXPECT_EQ(GameDataManager::Instance().getLevelNumber(), level);
        app.Tap("gamenext");
        app.Step(3);
    }
    EXPECT_EQ(*CommonDataBubble::level_number, 1) << "after the twentieth level comes the first again";
}

} // namespace chirpo::BubbleShooter

namespace chirpo::BubbleShooter {
TEST(BubbleShooter, BoostersAreBoughtWithCoinsPutOnTheLauncherAndClearTheBoard) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    EXPECT_FALSE(IsShown("ExchangeShootBull_12")) << "the boosters wait for level 5";
    StartLevel(app, 5);
    ASSERT_TRUE(IsShown("ExchangeShootBull_12"));

    // A swap trades the launcher's colour with the next one's.
    const int shooter = Game()._shooter->type, next = Game()._next->type;
    app.Tap("ExchangeBull");
    ASSERT_TRUE(app.Until([] { return Ready() && !CommonDataBubble::game_is_pause; }, 2));
    EXPECT_EQ(Game()._shooter->type, next);
    EXPECT_EQ(Game()._next->type, shooter);
    EXPECT_EQ(Prefs::GetInt("TaskExchangeNumber"), 1);

    for (const auto& [button, code, buy] :
         {std::tuple{"ExchangeShootBull_12", 12, "plan_clour"}, std::tuple{"ExchangeShootBull_11", 11, "plan_clean"}}) {
        SCOPED_TRACE(button);
        const int coins = PlayerPrefsKey::GetGameCoins();
        app.Tap(button);
        ASSERT_TRUE(IsShown(buy)) << "none in stock: the shop";
        TapWhenReachable(app, "Buttonbuy");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - G::price_props);
        ASSERT_TRUE(app.Until([] { return !CommonDataBubble::game_is_pause; }, 2));
        app.Tap(button);
        ASSERT_TRUE(app.Until([code] { return Ready() && Game()._shooter && Game()._shooter->type == code; }, 2));
        app.Step(20);
        const int before = Game()._grid->Count();
        Fire(app, 80);
        EXPECT_LT(Game()._grid->Count(), before) << "the booster took bubbles with it";
        EXPECT_NE(Game()._shooter->type, code);
    }
    EXPECT_EQ(Prefs::GetInt("TaskRainNumber"), 1);
    EXPECT_EQ(Prefs::GetInt("TaskCleanNumber"), 1);
    EXPECT_EQ(Prefs::GetInt("Zevivi_clour_num"), 0);
}

TEST(BubbleShooter, TheFreeBoosterFliesABombOrOnTimedLevelsALightningToTheLauncher) {
    GameDriver app("GameBubble", true);
    TapWhenReachable(app, "buttonplayclose");
    for (const auto& [level, code] : {std::pair{2, 13}, std::pair{3, 14}}) {
        SCOPED_TRACE(level);
        CommonDataBubble::level_number = level;
        PlayAgain(app);
        TapWhenReachable(app, "RewardSpecialBall");
        ASSERT_TRUE(app.Until([code] { return Ready() && Game()._shooter && Game()._shooter->type == code; }, 10));
        EXPECT_FALSE(Game().reward_ball) << "the flown ball is gone once the launcher holds its booster";
        const int before = Game()._grid->Count();
        Fire(app, 90);
        const int row = Game().HitIndex.row;
        for (int col = 0; col < G::cols; ++col) EXPECT_FALSE(Game()._grid->Get(row, col)) << "cleared " << col;
        EXPECT_LE(Game()._grid->Count(), before) << "and the booster went with what it took";
    }
}

TEST(BubbleShooter, EachKindOfLossEndsOnTheLosePanelOrOnItsOffer) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    // Out of shots, in the top-row, rescue, pot and round-board levels: the last shot sticks and the level is lost.
    for (int level : {1, 2, 8, 11}) {
        SCOPED_TRACE(level);
        StartLevel(app, level);
        CommonDataBubble::current_bull_number = 0;

        while (Game()._shooter || Game()._next) {
            const Plan bad = [] {
                Plan worst{90, 1 << 30};
                for (float angle = 20; angle <= 160; angle += 10) {
                    Game().HandleTouchMoved(AimPoint(Game(), angle));
                    const Index cell = Misc::PositionToIndex(Game()._boundRect, Game().AimPath().back());
                    const int worth = Predict(Game(), cell, Game()._shooter->type).Worth();
                    if (worth < worst.worth) worst = {angle, worth};
                }
                return worst;
            }();
            Fire(app, bad.angle);
            if (Game().iswinorlose) break;
        }
        app.UntilReachable("gameLoseAgain", 3);
        EXPECT_FALSE(CommonDataBubble::game_win_or_lose);
        app.Tap("gameLoseAgain");
        TapWhenReachable(app, "buttonplayclose");
        EXPECT_EQ(*CommonDataBubble::level_number, level) << "a lost level is played again";
    }

    // A timed level runs out of time and offers twenty seconds for twelve coins, then loses again.
    StartLevel(app, 3);
    Fire(app, 90);
    // Each second drops what the poll ran past it, so 120 seconds take a little longer.
    app.Wait(130);
    app.UntilReachable("Plan_buy_times", 2);
    const int coins = PlayerPrefsKey::GetGameCoins();
    app.Tap("Plan_buy_times");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - G::price_bubbles);
    EXPECT_EQ(Game().Target_quantity, 20);
    app.Wait(24);
    app.UntilReachable("cancelPlanBuy", 2);
    app.Tap("cancelPlanBuy");
    app.UntilReachable("gameFaildBack", 2);
    app.Tap("gameFaildBack");
    app.UntilScene("SmallGamesScene", 3);
}

TEST(BubbleShooter, APressOnPauseOrSwapNeverAlsoFires) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_TRUE(app.Until([] { return Ready() && Game()._shooter; }, 8));
    app.Tap("gamepause");
    TapWhenReachable(app, "gamepausecontinue");
    app.Tap("ExchangeBull");
    app.Wait(1);
    EXPECT_EQ(Prefs::GetInt("TaskShootNumber"), 0);
    EXPECT_FALSE(Game()._fired);
    Fire(app, 60);
    EXPECT_EQ(Prefs::GetInt("TaskShootNumber"), 1);
}

} // namespace chirpo::BubbleShooter

namespace chirpo::BubbleShooter {

TEST(BubbleShooter, EachLevelShowsItsOwnHudAndARestartCancelsTheWinStillToCome) {
    GameDriver app("GameBubble");
    TapWhenReachable(app, "buttonplayclose");
    const struct {
        int level;
        bool shots, time, target;
    } huds[] = {{3, false, true, false}, {4, false, false, false}, {2, true, false, true}, {1, true, false, true}};
    for (const auto& hud : huds) {
        SCOPED_TRACE(hud.level);
        StartLevel(app, hud.level);
        EXPECT_EQ(IsShown("ShootBallNumber"), hud.shots);
        EXPECT_EQ(IsShown("TimeShow"), hud.time);
        EXPECT_EQ(IsShown("LevelTarget"), hud.target);
    }

    // Level 1 is won, and replayed from the pause panel before its win has been paid.
    BubbleManager& game = Game();
    std::vector<Index> all;
    for (int row = 0; row < game._grid->rows; ++row)
        for (int col = 0; col < G::cols; ++col)
            if (game._grid->Get(row, col)) all.push_back({row, col});
    game.RemoveBubbles(all, BubbleManager::RemoveType::UnlinkRemoval);
    const int coins = PlayerPrefsKey::GetGameCoins();
    Fire(app, 90);
    ASSERT_TRUE(app.Until([] { return Game().iswinorlose; }, 2));
    app.Tap("gamepause");
    TapWhenReachable(app, "gamePauseAgain");
    app.Wait(16);
    EXPECT_FALSE(IsShown("gamenext"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins) << "nothing paid for the win given up";
    EXPECT_EQ(*CommonDataBubble::level_number, 1);
}

TEST(BubbleShooter, AShotThatFliesLevelIsLostAndAnEmptyPotBoardShortOfItsTargetLosesWithoutAnOffer) {
    GameDriver app("GameBubble", true);
    TapWhenReachable(app, "buttonplayclose");
    ASSERT_FALSE(*CommonDataBubble::isAdsShowed);
    StartLevel(app, 8);
    EXPECT_TRUE(*CommonDataBubble::isAdsShowed) << "the pause of an even level showed the run's one interstitial";
    // A bounce that leaves the shot flying level would go on for ever.
    const Vec2 point = AimPoint(Game(), 60);
    app.Down(point);
    app.Up();
    app.Step(2);
    ASSERT_TRUE(Game()._fired);
    Game()._dx = 1;
    Game()._dy = 0;
    app.Wait(BubbleManager::kLongestFlight + 1);
    EXPECT_FALSE(Game()._fired);
    ASSERT_TRUE(Game()._shooter) << "the next shot is on the launcher";

    // With the board empty and the rescues short, the level is lost; shots bought now could never load.
    Game().Target_quantity = 99;
    std::vector<Index> all;
    for (int row = 0; row < Game()._grid->rows; ++row)
        for (int col = 0; col < G::cols; ++col)
            if (Game()._grid->Get(row, col)) all.push_back({row, col});
    Game().RemoveBubbles(all, BubbleManager::RemoveType::OtherRemoval);
    // The wait sums one frame's time at each of the ten polls a second: half a second of it takes three.
    app.UntilReachable("gameLoseAgain", 5);
    EXPECT_FALSE(IsShown("plan_bubble"));
}

} // namespace chirpo::BubbleShooter
