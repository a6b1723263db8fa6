/*
 * Drives the game hub by touch and key: each game on the shelf opens from its tile, leaving leads
 * to the stored PreviousScene or, with none stored, to GameScene, and the tiles stay clear of the
 * banner. Each test builds its own Driver, whose options pick the first scene and can switch ads
 * off.
 */
#include "ads/mobile_ads_manager.h"
#include "app/shelf.h"
#include "engine/time/time.h"
#include "minigames/hub/load_player.h"
#include "tests/support/mini_games.h"

namespace chirpo {

TEST(MiniGameHub, EveryGameIsReachedByTouchFromTheFirstScreen) {
    Driver app({.ads = false});
    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    app.UntilReachable("SmallGames", 15);
    app.Tap("SmallGames");
    for (const ShelfGame& shelved : Shelf()) {
        const std::string& game = shelved.tile.scene;
        app.UntilReachable("LoadSmallGames:" + game, 3);
        app.Tap("LoadSmallGames:" + game);
        app.UntilScene(game, 1);
        // Loads the hub directly, so the next tile is looked for in a fresh hub whatever way out
        // the game has.
        app.Load("SmallGamesScene");
    }
    app.Tap("BackToScene");
    app.UntilReachable("SmallGames", 15);
}

TEST(MiniGameHub, GoesBackWhereTheChildCameFromOrElseHome) {
    Driver app({.ads = false, .scene = "SmallGamesScene"});
    app.PressKey(Key::Back);
    app.UntilScene("GameScene", 3);

    Prefs::SetString("PreviousScene", "AgeGate");
    app.Load("SmallGamesScene");
    app.Tap("BackToScene");
    app.UntilScene("AgeGate", 3);
}

TEST(MiniGameHub, UnpausesAndKeepsItsTilesClearOfTheBannerAndOpensGamesWithoutAnAd) {
    Driver app({.scene = "GameMaths"});
    Time::SetScale(0);
    app.Load("SmallGamesScene");
    EXPECT_EQ(Time::Scale(), 1);
    const Ref<MobileAdsManager> ads = MobileAdsManager::Instance;
    // Without a ready interstitial, reaching GameMaths straight after the tap would not show that
    // an available ad was passed over.
    ASSERT_TRUE(app.Until([&] { return ads->IsInterstitialReady(); }, 10));
    app.Wait(1);
    EXPECT_TRUE(ads->IsLowerBanner);
    for (const UiItem& item : VisibleUi()) {
        if (item.path.find("LoadSmallGames") == std::string::npos) continue;
        EXPECT_TRUE(item.reachable && item.rect.y >= 100 && item.rect.width >= 96) << item.path;
    }

    app.Tap("LoadSmallGames:GameMaths");
    EXPECT_EQ(Scenes::ActiveName(), "GameMaths");
    EXPECT_FALSE(ads->IsLowerBanner);
}

TEST(MiniGameHub, ShowsThePetThatTheProductIsNamedAfter) {
    EXPECT_EQ(LoadPlayer::SpeciesIn("Poodle and Lion"), "Lion");
    EXPECT_FALSE(LoadPlayer::SpeciesIn("Chirpo poodle"));

    Driver app({.pet = "Poodle", .ads = false, .scene = "SmallGamesScene"});
    EXPECT_TRUE(IsShown("Player/Poodle_game"));
}

} // namespace chirpo
