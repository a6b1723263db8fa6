/*
 * Drives the app through its full-screen ads, banners and rewarded videos, and checks that the
 * game goes on however an ad ends. AdStage stands for the network: a test sets its failing loads
 * or shows, steps a few frames for the loading, and then calls MobileAdsManager or VideoNetwork as
 * the game would. A full-screen ad ends when its close button is tapped or, for videos, after
 * about three seconds. What follows is read from the active scene, from the events raised or from
 * what is on screen.
 */
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "tests/ads/ads_fixture.h"

namespace chirpo {
namespace {

void StartGame(Driver& app) {
    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
}

/// An empty scene, in which the loads of these formats fail.
DriverDef Bare(std::set<std::string> failingLoads = {}) {
    // The lambda keeps its own copy of the set, because the Driver runs it after this function has
    // returned.
    return {.wire = [failingLoads](Node&) { AdStage::FailingLoads = failingLoads; }};
}

} // namespace

TEST(Ads, TheFirstLoadingScreenWaitsForItsInterstitialAndTheSecondHasNone) {
    Driver app;
    StartGame(app);
    app.UntilReachable("CloseAd", 5);
    EXPECT_EQ(TextOf("InterstitialAd/Poster/AdBadge"), "Ad");
    // Nobody closes the ad for five seconds, and the loading screen must still be waiting for it.
    app.Wait(5);
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen");
    app.Tap("CloseAd");
    app.UntilScene("GameScene", 1);
    EXPECT_FALSE(IsShown("PromoWindow")) << "one ad is enough for a start";

    // No ad is tapped away this time. One that opened would hold the loading screen as above, and
    // the scene would not arrive in time.
    app.Load("LoadingScreen");
    app.UntilScene("GameScene", 5);
}

TEST(Ads, AnInterstitialThatFailsToShowDoesNotHangTheLoadingScreen) {
    Driver app;
    // It is the showing that fails here, not the loading, so the screen finds out only when it
    // asks for the ad.
    AdStage::FailingShows->insert("interstitial");
    StartGame(app);
    app.UntilScene("GameScene", 5);
}

TEST(Ads, ASceneChangeArrivesWhateverBecomesOfItsAd) {
    // A video steps in where the interstitial did not load, as in the third case, but not where it
    // loaded and then failed to show, as in the second. The scene must change in all five.
    const struct {
        std::set<std::string> failingLoads, failingShows;
        std::string shown;
    } cases[] = {
        {{}, {}, "InterstitialAd"},        {{}, {"interstitial"}, ""},          {{"interstitial"}, {}, "VideoAd"},
        {{"interstitial"}, {"video"}, ""}, {{"interstitial", "video"}, {}, ""},
    };
    for (const auto& c : cases) {
        // The pointer difference is the case's index. It needs the loop variable to be a reference
        // into the array, not a copy.
        SCOPED_TRACE(&c - cases);
        Driver app(Bare(c.failingLoads));
        AdStage::FailingShows = c.failingShows;
        app.Step(5);
        Ads().ShowInterstitialAds("AgeGate");
        app.Wait(0.5f);
        if (!c.shown.empty()) {
            EXPECT_TRUE(IsShown(c.shown));
            // The change of scene is held back until the ad has been closed.
            EXPECT_EQ(Scenes::ActiveName(), "Test");
            app.Tap("CloseAd");
        }
        app.UntilScene("AgeGate", 1);
        app.Step();
        // The manager outlives the change of scene, and the new scene must not bring a second one.
        EXPECT_EQ(FindAll<MobileAdsManager>().size(), 1u);
    }
}

TEST(Ads, ARewardIsEarnedOnlyByWatchingToTheEndEvenWhileTheGameIsPaused) {
    Driver app(Bare());
    int closes = 0;
    Ads().RewardAdClosed.Add([&] { ++closes; });
    // With game time stopped, the ad has to run on a clock that the pause leaves alone.
    Time::SetScale(0);
    // A failed ASSERT_TRUE leaves this lambda but not the test. The five steps give the ad time to
    // load again after the previous showing.
    const auto show = [&] {
        app.Step(5);
        ASSERT_TRUE(Ads().IsRewardedAdReady());
        Ads().ShowRewardedAd();
    };

    // No close after 2.8 seconds and one after 3.2 puts the video's natural end between the two.
    show();
    app.Wait(2.8f);
    EXPECT_EQ(closes, 0);
    app.Wait(0.4f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Ads().IsRewardFinished);

    // The flag is still true from the first showing, so this also checks that a skipped ad sets it
    // back.
    show();
    app.Tap("CloseAd");
    app.Step();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Ads().IsRewardFinished);

    // A failed showing raises the closed event too, so whoever waits for it is released, but
    // without a reward.
    AdStage::FailingShows->insert("rewarded");
    show();
    app.Step(2);
    EXPECT_EQ(closes, 3);
    EXPECT_FALSE(Ads().IsRewardFinished);
}

TEST(Ads, AVideoTellsItsListenerHowItEndedUnlessTheListenerIsGone) {
    Driver app(Bare());
    auto& watcher = Scenes::Root().AddChild("Watcher").Add<VideoWatcher>();
    // The note is emptied for each showing. The watcher's own handlers ask for a reload when a
    // video ends, which is why another can be shown five steps later.
    const auto show = [&] {
        watcher.heard.clear();
        app.Step(5);
        VideoNetwork::Show("rewardedVideo", watcher);
        app.Step(2);
    };

    // A click does not end the video: it is heard in between, and the video still completes.
    show();
    app.Tap("OpenAd");
    app.Wait(3.1f);
    EXPECT_EQ(watcher.heard, "start click completed");
    show();
    app.Tap("CloseAd");
    app.Step();
    EXPECT_EQ(watcher.heard, "start skipped");
    AdStage::FailingShows = {"rewardedVideo"};
    show();
    EXPECT_EQ(watcher.heard, "failed");

    AdStage::FailingShows->clear();
    show();
    // The listener goes while its video is running. The video must still end by itself, and the
    // watcher is not read after this.
    watcher.Self().Destroy();
    app.Wait(3.2f);
    EXPECT_FALSE(IsShown("VideoAd"));
}

TEST(Ads, AFullScreenAdTakesEveryPressAndKeyInEitherOrientation) {
    Driver app;
    app.Step(5);
    Ads().ShowInterstitial();
    app.Step();
    EXPECT_FALSE(IsReachable("PrivateUrl"));
    // The queued key is taken in by the next step, where the ad must swallow it before the game
    // sees it.
    Input::QueueKey(Key::Back, true);
    app.Step();
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    Screen::SetOrientation(Orientation::Landscape);
    app.Step();
    EXPECT_GT(PressPoint("CloseAd").x, 1100);
}

TEST(Ads, ABannerShowsOnlyWhileItIsWanted) {
    // Wishes made before loading are remembered. The top banner is wanted and then cancelled, the
    // bottom one is wanted afterwards and stays, and the request for the upper left corner
    // disturbs neither.
    Driver app({.wire = [](Node&) { // before either has loaded
        Ads().ShowBannerAds(Anchor::UpperCenter);
        Ads().HideBannerAds();
        Ads().ShowBannerAds(Anchor::LowerCenter);
        Ads().ShowBannerAds(Anchor::UpperLeft);
    }});
    app.Step(5);
    EXPECT_FALSE(IsShown("TopBanner"));
    EXPECT_LE(NodeNamed("BottomBanner/Box").Need<Widget>().Size.y, kBannerHeight);

    OpenedLinks links;
    app.Tap("OpenBannerAd");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_TRUE(links[0].starts_with("https://store.chirpo.example/com.chirpo."));
    Ads().HideBannerAds();
    EXPECT_FALSE(IsShown("BottomBanner"));
}

TEST(Ads, NothingIsReadyOnTheBlackoutDatesOrWithoutFill) {
    // The second and third cases are the first and last day of a blackout that stops everything,
    // and the first and fourth are the days just outside it. The next two stop the rewarded video
    // alone, and the last has no fill on an ordinary day.
    const struct {
        const char* day;
        bool fill, display, rewardedVideo;
    } cases[] = {
        {"2022-12-08", true, true, true},    {"2022-12-09", true, false, false}, {"2022-12-14", true, false, false},
        {"2022-12-15", true, true, true},    {"2022-01-18", true, true, false},  {"2022-01-25", true, true, false},
        {"2026-03-05", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Driver app({.ads = c.fill, .clock = c.day + std::string("T10:00:00"), .wire = Nothing});
        Ads().ShowBannerAds(Anchor::UpperCenter);
        app.Step(5);
        EXPECT_EQ(IsShown("TopBanner"), c.display);
        EXPECT_EQ(Ads().IsInterstitialReady(), c.display);
        EXPECT_EQ(Ads().IsVideoReady(), c.display);
        EXPECT_EQ(Ads().IsCanShowReward(), c.display);
        EXPECT_EQ(Ads().IsRewardedVideoReady(), c.rewardedVideo);
    }
}

TEST(Ads, AFailedInterstitialIsRequestedAgainAndAFailedRewardedAdIsNot) {
    Driver app(Bare({"interstitial", "rewarded"}));
    app.Step(5);
    // Loading works again from here, so anything still not ready was not requested anew.
    AdStage::FailingLoads->clear();
    int served = 0;
    Object owner;
    AdStage::Serving.Add(&owner, [&] { ++served; });
    Ads().ShowInterstitial();
    Ads().ShowInterstitial();
    Ads().ShowRewardedAd();
    app.Step(5);
    // Two calls for the missing interstitial lead to one request between them, and the call for
    // the rewarded ad leads to none. None of the three puts an ad on screen.
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(Ads().IsInterstitialReady());
    EXPECT_FALSE(Ads().IsRewardedAdReady());
    EXPECT_FALSE(AdStage::IsShowing());
}

} // namespace chirpo
