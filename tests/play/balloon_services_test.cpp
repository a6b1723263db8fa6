/*
 * Checks what surrounds a run of the balloon game: the ruby shop, leaving and returning, the
 * double back press, spaced ads, the sound switches, the revive offer and the start-up fetch. The
 * tests act through button names, screen points and direct calls, let frames pass, then read
 * labels, Prefs and the static game state. Frames matter, since the effect of a tap or a fetch is
 * read only after a step or a wait.
 */
#include "ads/mobile_ads_manager.h"
#include "engine/time/time.h"
#include "minigames/balloon/frames.h"
#include "minigames/balloon/main_controller.h"
#include "minigames/balloon/pieces.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "tests/support/loopback.h"
#include "tests/support/mini_games.h"

namespace chirpo::Floatwise {
namespace {

std::vector<std::string> Toasts(Driver& app, const std::function<void()>& act) {
    std::vector<std::string> toasts;
    // The controller is the key for both adding and removing the listener, so it must outlive
    // `act`. The listener writes to a local vector and so has to be removed before the return.
    Desktop::Toasted.Add(MainController::instance.Get(),
                         [&](const Desktop::Toast& shown) { toasts.push_back(shown.text); });
    act();
    // One more frame, so that a toast raised while the input is being handled is still heard.
    app.Step();
    Desktop::Toasted.Remove(MainController::instance.Get());
    return toasts;
}

/// Taps the balloon to the right of the middle one in the shop, which brings it to the middle.
void NextPage(Driver& app) {
    app.Tap(Vec2(630, 680));
    // Callers read the centred index or the button's label straight away, so the scroll must have
    // come to rest.
    app.Wait(1);
}

} // namespace

TEST(BalloonServices, RubiesBuyABalloonOnlyWhenThereAreEnoughAndABoughtOneIsWornOnlyWhenChosen) {
    GameDriver app("GameBalloon");
    EXPECT_EQ(TextOf("Rubies/Label"), "10") << "a fresh install has ten rubies";
    // One short of the second balloon's price of 50. The credit of 1 below makes it exactly 50, so
    // both sides of the limit are tried and the purchase leaves 0.
    Prefs::SetInt("coins", 49);
    app.Press("ShowShop");
    app.Wait(0.6f); // the panel pops up
    EXPECT_EQ(TextOf("SelectTypeClick/Body/Label"), "SELECTED");
    NextPage(app);
    ASSERT_EQ(Find<ShopFrame>()->snapScrollRect->CentredIndex(), 1);
    EXPECT_EQ(TextOf("SelectTypeClick/Body/Label"), "50");
    // Comparing the whole list also proves that the refusal is told just once.
    EXPECT_EQ(Toasts(app, [&] { app.Tap("SelectTypeClick"); }), std::vector<std::string>{"Not enough ruby!"});
    EXPECT_EQ(CurrencyController::GetBalance(), 49);
    EXPECT_FALSE(Prefs::Has("unlocked_type_1"));

    CurrencyController::CreditBalance(1);
    EXPECT_EQ(TextOf("ShopRubies/Label"), "50");
    // The same button buys, then selects: its label goes from the price to SELECT, and to SELECTED
    // after a second tap.
    app.Tap("SelectTypeClick");
    app.Step();
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(Prefs::GetInt("unlocked_type_1"), 1);
    EXPECT_EQ(Prefs::GetInt("player_type"), 0) << "bought, not yet worn";
    EXPECT_EQ(TextOf("SelectTypeClick/Body/Label"), "SELECT");
    app.Tap("SelectTypeClick");
    app.Step();
    EXPECT_EQ(Prefs::GetInt("player_type"), 1);
    EXPECT_EQ(TextOf("SelectTypeClick/Body/Label"), "SELECTED");
    for (int page = 2; page < 5; ++page) {
        // Index 1 is in the middle when the loop starts, so the first move brings up index 2 and
        // its price, and the last brings up index 4.
        NextPage(app);
        EXPECT_EQ(TextOf("SelectTypeClick/Body/Label"), std::to_string(ShopFrame::PRICES[page]));
    }
    app.Tap("HomeBtnClick:false");
    app.Step();
    EXPECT_EQ(MainController::gameState, MainController::START);
    EXPECT_TRUE(Find<MyPlayer>()->icon->ChildAt(1).IsActive()) << "the balloon wears it";
}

TEST(BalloonServices, AChildWhoLeftMidRunComesBackToAStillSkyUnderTheStartFrame) {
    GameDriver app("GameBalloon");
    app.Press("LoadAndStartClassic");
    app.Wait(2);
    app.Tap("GOSmallGames");
    app.UntilScene("SmallGamesScene", 2);
    app.Press("LoadSmallGames:GameBalloon");
    app.UntilScene("GameBalloon", 2);
    app.Wait(1);
    EXPECT_EQ(MainController::gameState, MainController::START);
    // The launch counts as one entry and the return from SmallGamesScene as the other.
    EXPECT_EQ(Prefs::GetInt("numof_enter_scene_GameBalloon"), 2);
    for (const BackItem* back : FindAll<BackItem>())
        EXPECT_TRUE(!back->isHomeBack || back->position.y == 0) << "nothing scrolls under the start frame";
    app.UntilReachable("LoadAndStartClassic", 1);
}

TEST(BalloonServices, TheBackKeyLeavesOnlyWhenPressedTwiceWithinThreeSeconds) {
    GameDriver app("GameBalloon");
    std::vector<std::string> toasts = Toasts(app, [&] { app.PressKey(Key::Back); });
    // Just past the three seconds, so the next press counts as a first one and warns again. The
    // 2.8 seconds waited after that one fall inside the limit, and the third press leaves.
    app.Wait(3.1f);
    const std::vector<std::string> again = Toasts(app, [&] { app.PressKey(Key::Back); });
    toasts.insert(toasts.end(), again.begin(), again.end());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Press back again to quit", "Press back again to quit"}));
    EXPECT_EQ(Scenes::ActiveName(), "GameBalloon");
    app.Wait(2.8f);
    // Not wrapped in Toasts, because this press leaves the scene whose controller Toasts listens
    // through.
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 2);
    EXPECT_FALSE(GameMaster::instance);
}

TEST(BalloonServices, SpacedInterstitialsWaitTheirPeriodAndTheSwitchesAreKept) {
    GameDriver app("GameBalloon");
    // With no stamp the answer is yes and none is written. Passing false turns that round: the
    // first question is refused and stamped, so the period starts from there.
    EXPECT_TRUE(CUtils::IsActionAvailable("show_ads", 60)) << "the first time is allowed";
    EXPECT_FALSE(Prefs::Has("show_ads_time"));
    EXPECT_FALSE(CUtils::IsActionAvailable("rate", 60, false)) << "and stamped when it is not";
    EXPECT_TRUE(Prefs::Has("rate_time"));
    CUtils::SetActionTime("show_ads");
    Calendar::Shift(59);
    EXPECT_FALSE(CUtils::IsActionAvailable("show_ads", 60));
    // 59 seconds are too few and 60 are enough: the end of the period counts as available.
    Calendar::Shift(1);
    EXPECT_TRUE(CUtils::IsActionAvailable("show_ads", 60));
    Prefs::SetString("show_ads_time", "not a time");
    EXPECT_TRUE(CUtils::IsActionAvailable("show_ads", 60)) << "a spoilt stamp counts as none";

    EXPECT_TRUE(Music::instance->audioSource->IsPlaying());
    app.Tap("ButtonMusicToggle");
    app.Step();
    // The fallback is 1, so reading 0 proves that the switch was stored and is not merely absent.
    EXPECT_EQ(Prefs::GetInt("music_enabled", 1), 0);
    EXPECT_FALSE(Music::instance->audioSource->IsPlaying()) << "off at once";
    app.Tap("ButtonSoundToggle");
    app.Step();
    EXPECT_EQ(Prefs::GetInt("sound_enabled", 1), 0);
    // Sound is switched off by muting its source, whereas the music's source stops playing.
    EXPECT_TRUE(Sound::instance->audioSource->Mute);
    app.Tap("ButtonMusicToggle");
    app.Wait(0.5f);
    EXPECT_TRUE(Music::instance->audioSource->IsPlaying());
}

TEST(BalloonServices, TheReviveOfferRunsOutAfterElevenSecondsAndAVideoThatFailsStillRevives) {
    GameDriver app("GameBalloon", true);
    // The interstitial must be loaded before the run, since the first pass expects it at the game
    // over.
    ASSERT_TRUE(app.Until([] { return MobileAdsManager::Instance->IsInterstitialReady(); }, 5));
    MainController& game = *MainController::instance;
    // The first pass lets the offer run out; the second takes it with a video that fails to show.
    for (const bool wait : {true, false}) {
        app.Press("LoadAndStartClassic");
        // Set by hand, because a pop in the first group brings no offer. Calling
        // CheckAndShowContinue directly spares the test from having to lose a balloon.
        game.currentLevel = 2;
        game.CheckAndShowContinue();
        app.Step();
        ASSERT_EQ(MainController::gameState, MainController::PAUSED);
        if (wait) {
            app.Wait(10.5f);
            // The timer already reads 0 after 10.5 seconds, but the offer still stands; it has
            // gone by 11.1.
            EXPECT_EQ(TextOf("Timer"), "0");
            EXPECT_EQ(MainController::gameState, MainController::PAUSED);
            app.Wait(0.6f);
            EXPECT_EQ(MainController::gameState, MainController::GAME_OVER) << "declined about eleven seconds on";
            // The spaced interstitial of the game over comes first.
            app.UntilReachable("CloseAd", 3);
            app.Tap("CloseAd");
            // The ad is closed by now, so it no longer covers the button that starts the second
            // pass.
            continue;
        }
        // The show is made to fail, yet the run must go on as if the video had been watched.
        AdStage::FailingShows->insert("rewardedVideo");
        app.Press("OnShowRewardedClick");
        ASSERT_TRUE(app.Until([] { return MainController::gameState == MainController::PLAYING; }, 3));
        EXPECT_TRUE(Prefs::Has("show_ads_time"));
    }
}

TEST(BalloonServices, TheStartUpFetchKeepsTheKeysItFindsAndNothingFromABadAnswer) {
    Loopback server;
    // The answer mixes cases: "ia" is a number and is kept as the text "2", "ri" is absent and
    // stays unset, and "zz" is not a key the game keeps.
    server.Serve("/good.json",
                 {.body = R"({"ba": "one", "ia": 2, "ra": "three", "bi": "four", "ii": "five", "zz": "x"})"});
    server.Serve("/bad.json", {.body = "{ not json"});
    {
        Driver app({.configFile = server.Settings({{"balloon_start_up", "/good.json"}}), .scene = "GameBalloon"});
        // The other keys are read with no further wait, so they must be stored by the time "ii"
        // is.
        ASSERT_TRUE(app.Until([] { return Prefs::Has("ii"); }, 5));
        EXPECT_EQ(Prefs::GetString("ba"), "one");
        EXPECT_EQ(Prefs::GetString("ia"), "2");
        EXPECT_FALSE(Prefs::Has("ri"));
        EXPECT_FALSE(Prefs::Has("zz"));
    }
    for (const std::string& answer : {std::string("/bad.json"), std::string("/missing.json")}) {
        Driver app({.configFile = server.Settings({{"balloon_start_up", answer}}), .scene = "GameBalloon"});
        app.Wait(2);
        // Proves that the request was made, so the missing keys come from the bad answer and not
        // from a fetch that never ran. It also shows no second try within two seconds.
        EXPECT_EQ(server.Count(answer), 1);
        for (const char* key : GTil::kKeys) EXPECT_FALSE(Prefs::Has(key)) << answer;
    }
    // No configuration file is given this time, so the fetch has no address to ask.
    Driver app({.scene = "GameBalloon"});
    app.Wait(1);
    for (const char* key : GTil::kKeys) EXPECT_FALSE(Prefs::Has(key)) << "no address, no request";
}

} // namespace chirpo::Floatwise
