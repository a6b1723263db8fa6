/*
 * Checks when the native ads, which are drawn as part of the game's own screens, are offered,
 * shown and replaced. The panels open from a button in the two hubs and close by a click on the ad
 * or on the close button, while the bedroom's strip follows falling asleep and waking. AdStage
 * supplies the adverts, and a handler on its Serving event can alter one as it is served.
 */
#include "ads/native_ads.h"

#include "tests/ads/ads_fixture.h"

namespace chirpo {

TEST(NativeAds, TheHubsPanelTakesTheBannersPlaceAndMovesOnAfterAClick) {
    Driver app({.scene = "GameScene"});
    OpenedLinks links;
    std::set<std::string> headlines;
    // The first round leaves through the ad and the second through the close button. Two different
    // headlines show that the click brought on the next ad, and the single link that closing opens
    // no store page.
    for (const char* button : {"OpenNativeAd", "OnCloseNativeClicked"}) {
        app.UntilReachable("OnShowNativeClicked", 1);
        app.Tap("OnShowNativeClicked");
        app.Wait(0.5f);
        EXPECT_FALSE(IsShown("TopBanner"));
        headlines.insert(TextOf("NativeAdPanel/Card/Headline"));
        app.Tap(button);
        app.Step(2);
        EXPECT_FALSE(IsShown("NativeAdPanel"));
        EXPECT_TRUE(IsShown("TopBanner"));
    }
    EXPECT_EQ(headlines.size(), 2u);
    EXPECT_EQ(links.size(), 1u);
}

TEST(NativeAds, TheMiniGameHubsPanelKeepsItsAd) {
    Driver app({.scene = "SmallGamesScene"});
    for (const char* button : {"OpenNativeAd", "OnCloseNativeClicked"}) {
        app.UntilReachable("OnShowNativeClicked", 1);
        app.Tap("OnShowNativeClicked");
        app.Wait(0.5f);
        app.Tap(button);
        app.Step(2);
        EXPECT_FALSE(IsShown("NativeAdPanel"));
    }
}

TEST(NativeAds, TheStripShowsFromFallingAsleepUntilWakingOrLeavingTheBedroom) {
    Driver app({.scene = "GameScene"});
    // Ads that cannot be shown leave the doors and the lamp free to be tapped between rooms.
    AdStage::FailingShows = {"interstitial", "video"};
    const auto stripAfter = [&](const char* target) {
        app.UntilReachable(target, 5);
        app.Tap(target);
        app.Wait(1.5f);
        return IsShown("NativeAdStrip");
    };
    // Arriving awake shows no strip. The first tap on the lamp brings sleep and the strip, the
    // second wakes, the third brings sleep again, and leaving for the kitchen removes it.
    EXPECT_FALSE(stripAfter("OpenBedRoomScene"));
    EXPECT_TRUE(stripAfter("Lamp"));
    EXPECT_FALSE(stripAfter("Lamp"));
    EXPECT_TRUE(stripAfter("Lamp"));
    EXPECT_FALSE(stripAfter("OpenKitchenScene"));
    EXPECT_FALSE(stripAfter("OpenBedRoomScene")) << "only a change of sleep opens it";
}

TEST(NativeAds, APanelIsOfferedWithoutImagesButNotWithoutAnIconOrAFill) {
    const std::pair<std::function<void(Advert&)>, bool> cases[] = {
        {[](Advert& ad) { ad.images.clear(), ad.adChoices.clear(); }, true},
        {[](Advert& ad) { ad.icon.clear(); }, false},
        {nullptr, false},
    };
    for (const auto& [spoil, offered] : cases) {
        for (const auto add : {AddHubNativeAd, AddGamesNativeAd}) {
            // The case without a function is the one without fill; the other two spoil an advert
            // that does get served.
            Driver app({.ads = spoil != nullptr, .wire = Nothing});
            app.Step(5);
            // The handler is added just before the screen, so the advert that the panel asks for
            // passes through it.
            AdStage::Serving.Add(&Ads(), spoil);
            AddTestScreen(app, [&](Node& screen) { add(screen, {100, 600}); });
            EXPECT_EQ(IsReachable("OnShowNativeClicked"), offered);
        }
    }
}

} // namespace chirpo
