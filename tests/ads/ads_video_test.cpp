/*
 * Checks that watching a video changes the stored coins by the right sum, and that the offers to
 * watch appear and vanish with the supply of ads. The tests drive a whole app through a Driver and
 * read PlayerPrefsKey before the video is opened, so the expected sum is relative to what the
 * player already has. AdStage plays the network: it decides whether there is fill and which
 * showings fail.
 */
#include "ads/ads_video.h"

#include "core/prefs/player_prefs_key.h"
#include "tests/ads/ads_fixture.h"

namespace chirpo {

TEST(RewardBox, AChildTapsItInTheYardAndWatchesAVideoForCoins) {
    Driver app({.scene = "GameScene"});
    const int coins = PlayerPrefsKey::GetGameCoins();
    app.UntilReachable("RewardBox", 3);
    app.Tap("RewardBox");
    app.UntilReachable("WatchAds", 1);
    app.Tap("WatchAds");
    EXPECT_TRUE(IsShown("VideoAd"));
    app.Wait(3.3f);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 10);
}

TEST(RewardBox, ItAppearsOnlyForAnAdThatArrivesWithinSevenSeconds) {
    // One ad arrives after 6 seconds and one after 7.5, on either side of the limit. Fill is off
    // until then, so nothing can have loaded earlier.
    for (const auto& [seconds, appears] : {std::pair{6.f, true}, {7.5f, false}}) {
        Driver app({.ads = false, .wire = [](Node& scene) { AddRewardBox(scene, {}); }});
        app.Wait(seconds);
        EXPECT_FALSE(IsShown("RewardBox"));
        AdStage::SetFill(true);
        Ads().LoadVideoRewardedAd();
        app.Wait(4);
        EXPECT_EQ(IsShown("RewardBox"), appears);
    }
}

TEST(AdsVideo, AStartVideoPaysHoweverItEndsUnlessAnAnimationDoesThePaying) {
    enum Case { Completes, Skipped, Fails, Animated };
    for (const Case c : {Completes, Skipped, Fails, Animated}) {
        Driver app({.wire = Nothing});
        app.Step(5);
        // This is read before the screen opens, since the video starts with it. From 20 coins,
        // three of the cases must end at 30 and Animated at 20.
        const int coins = PlayerPrefsKey::GetGameCoins() + (c == Animated ? 0 : 10);
        if (c == Fails) AdStage::FailingShows->insert("video");
        AddTestScreen(app, [&](Node& screen) {
            AdsVideo& video = screen.Add<AdsVideo>();
            video.CoinText = AddLabel(screen, "", {.name = "Wallet"});
            // The animation's node starts inactive, so finding it shown at the end proves that the
            // video switched it on.
            if (c == Animated) (video.GiveCoinAni = screen.AddChild("Animation"))->SetActive(false);
        });
        if (c == Skipped) app.Tap("CloseAd");
        app.Wait(3.2f);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
        EXPECT_EQ(TextOf("Wallet"), std::to_string(coins));
        EXPECT_EQ(IsShown("Animation"), c == Animated);
        EXPECT_TRUE(Ads().IsVideoReady());
    }
}

TEST(AdsVideo, ItsLabelGoesWhenThereIsNothingToWatch) {
    for (const bool fill : {true, false}) {
        Driver app({.ads = fill, .wire = Nothing});
        app.Step(5);
        const Node& label = AddTestScreen(app, [](Node& screen) { screen.Add<AdsVideo>().IsReward = true; });
        EXPECT_EQ(label.IsActive(), fill);
        EXPECT_FALSE(AdStage::IsShowing());
    }
}

} // namespace chirpo
