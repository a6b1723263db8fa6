/*
 * Plays the hub as a child and a parent would: touching the pet, switching rooms, opening panels,
 * watching ads and leaving for other scenes. Taps go in through the Driver, and results are read
 * from the pet's animator, the stored preferences and the widgets on screen. Stats rise in steps
 * of five from a known start, so an exact total shows how many touches counted. Most tests turn
 * ads off so that no ad comes between a tap and its effect.
 */
#include "ads/cross_promo_controller.h"
#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "rooms/ui_more_app.h"
#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

// The pet is looked up on each call, so no reference is kept across a scene load.
Animator& Pet() { return NodeNamed("Yard/Pet").Need<Animator>(); }
float Happiness() { return Prefs::GetFloat("State_Happy"); }
RoomId ShownRoom() { return PLayerStateManager::instance->CurrentRoom; }

// Both conditions are needed: the current state can still be tagged Idle while the animator is
// already moving to another one.
void UntilIdle(Driver& app) {
    ASSERT_TRUE(app.Until([] { return Pet().Current().tag == "Idle" && !Pet().InTransition(); }, 10));
}

// Finds the screen point of a body part from the centre of its collider, so touches follow the pet
// and the camera. The point holds for the present pose, and callers ask for it shortly before they
// use it.
Vec2 PointOn(const std::string& part) {
    for (Collider* collider : Collider::All())
        if (collider->Self().Name == part) return Camera::Main()->ToScreen(collider->WorldBounds().Centre());
    throw std::runtime_error("the pet has no " + part);
}

} // namespace

TEST(Hub, FromTheFirstScreenAChildPokesSwipesAndLevelsUp) {
    Driver app({.ads = false});
    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    app.UntilScene("GameScene", 5);

    // The distance decides between poke and swipe: on the head 80 pixels is still a poke, touch1,
    // and 81 is a swipe, touch6.
    const struct {
        const char* part;
        float dx;
        const char* state;
    } touches[] = {{"Head", 80, "touch1"},     {"Belly", 0, "touch2"},   {"LeftFeet", 0, "touch3"},
                   {"RightFeet", 0, "touch4"}, {"Belly", -81, "touch5"}, {"Head", 81, "touch6"}};
    for (const auto& touch : touches) {
        UntilIdle(app);
        // Whole pixels keep the distance exact. With a fraction in the start point, rounding could
        // carry 80 or 81 over the limit.
        const Vec2 from = glm::round(PointOn(touch.part));
        app.Drag(from, from + Vec2(touch.dx, 0), 0.1f);
        // The state is read with Next because the pet is still blending into it.
        EXPECT_EQ(Pet().Next().name, touch.state);
        EXPECT_GT(app.Listen(0.5f).Peak(), 0.02f) << touch.state;
        EXPECT_EQ(Camera::Main()->Self().Position().x, 0) << "stroking the pet does not pan";
    }
    // Six touches at five points each raise the starting 65 to 95.
    EXPECT_EQ(Happiness(), 95);

    app.Tap("OpenLivingRoomScene");
    // The coins are noted before the taps, so that the fifty paid for reaching level 2 show up as
    // a difference.
    const int coins = PlayerPrefsKey::GetGameCoins();
    for (int i = 0; i < 4; ++i) {
        app.Wait(4);
        app.Tap(PointOn("Head"));
    }
    EXPECT_EQ(Prefs::GetFloat("State_Intelligence"), 75);
    EXPECT_EQ(TextOf("Hud/Root/Level/Number"), "2");
    EXPECT_TRUE(app.Until([&] { return TextOf("Hud/Coins") == std::to_string(coins + 50); }, 3));
}

TEST(Hub, PressesThatWereNotMeantForThePetLeaveItAlone) {
    Driver app({.ads = false, .scene = "GameScene"});
    UntilIdle(app);
    // None of these presses begins on the pet: one lands beside it, one starts on a button and one
    // on empty ground, and ending on the belly does not count.
    app.Tap("360,1000");
    app.Drag("ClickPlayerAni:3", PointOn("Belly"), 0.2f);
    app.Drag("150,450", PointOn("Belly"), 0.2f);
    // There are five actions, so "6" is out of range and "six" is no number. Both must be ignored.
    UIOutDoor::instance->ClickPlayerAni("six");
    UIOutDoor::instance->ClickPlayerAni("6");
    app.Step(2);
    EXPECT_EQ(Pet().Next().tag, "Idle");
    EXPECT_EQ(Happiness(), 65);
}

TEST(Hub, TheFiveActionsPlayWithTheirProps) {
    // A pet with no props of its own has the common ones for every action.
    Driver app({.pet = "Chihuahua", .ads = false, .scene = "GameScene2"});
    app.Tap("ClickPlayerAni:1");
    EXPECT_EQ(Happiness(), 65) << "it is still making its entrance";
    UntilIdle(app);

    // Props are indexed by action minus one, so action 3 shows props[2], Pollen. Action 1 has
    // none, which is why the inner loop starts at 2.
    const std::array<std::string, 5> props{"", "Hearts", "Pollen", "Stars", "Notes"};
    for (int action = 1; action <= 5; ++action) {
        const std::string button = "ClickPlayerAni:" + std::to_string(action);
        // The loop does not wait for the pet to be idle between actions. A different action may
        // therefore replace the running one, while the same button and a poke may not.
        app.Tap(button);
        app.Wait(0.6f);
        app.Tap(button);
        app.Tap(PointOn("Belly"));
        EXPECT_EQ(Pet().Next().name, "action" + std::to_string(action));
        EXPECT_EQ(Happiness(), 65 + 5 * action) << "neither a second tap nor a poke interrupts it";
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(IsShown("ActionProps/" + props[i - 1]), i == action) << button;
    }
    UntilIdle(app);
    EXPECT_FALSE(IsShown("ActionProps/Notes"));
}

TEST(Hub, TheBearGivesWayOnPressAndOnReleaseAndHasNoSwipe) {
    Driver app({.pet = "Bear", .ads = false, .scene = "GameScene"});
    UntilIdle(app);
    const Vec2 head = PointOn("Head");
    // Pressing the head gives five points and letting go there gives five more, 65 to 75. The drag
    // ends away from the head, so it earns the press alone and stops at 80.
    app.Down(head);
    EXPECT_EQ(Happiness(), 70);
    app.Up();
    EXPECT_EQ(Happiness(), 75);
    app.Drag(head, head + Vec2(200, 0), 0.2f);
    EXPECT_EQ(Happiness(), 80);
    EXPECT_EQ(Pet().Next().tag, "Idle");
}

TEST(Hub, RoomsSwitchOneAtATimeWithAdsSpacedOut) {
    Driver app({.scene = "GameScene"});
    app.Wait(3); // for the ads to load
    app.Tap("OpenOutDoorScene");
    EXPECT_EQ(*PlayerPrefsKey::changeRoomNumber, 0) << "that room is already shown";

    // The list ends in the yard, where the test also starts, so each tap in both rounds leads to a
    // room that is not yet shown.
    const std::pair<const char*, RoomId> doors[] = {{"OpenKitchenScene", RoomId::Kitchenroom},
                                                    {"OpenBathRoomScene", RoomId::BathRoom},
                                                    {"OpenBedRoomScene", RoomId::BedRoom},
                                                    {"OpenLivingRoomScene", RoomId::LivingRoom},
                                                    {"OpenOutDoorScene", RoomId::OutDoor}};
    // One letter is kept for each switch, so a failure shows the whole pattern. Ads come at
    // switches 1, 4 and 10, with the gap growing from three to six.
    std::string ads;
    for (int i = 0; i < 10; ++i) {
        const auto [door, room] = doors[i % 5];
        app.Tap(door);
        app.Wait(0.2f);
        ads += AdStage::IsShowing() ? 'A' : '.';
        if (AdStage::IsShowing()) {
            EXPECT_NE(ShownRoom(), room) << "the room waits for the ad";
            app.UntilReachable("CloseAd", 5);
            app.Tap("CloseAd");
        }
        app.Wait(1);
        EXPECT_EQ(ShownRoom(), room);
        // The room that was left must take its pet and camera controllers with it, or two would
        // act at once.
        EXPECT_EQ(FindAll<PlayerAniController>().size(), 1u);
        EXPECT_EQ(FindAll<LivingRoomCameraController>().size(), 1u);
        EXPECT_EQ(IsShown("Panel_Menu"), room == RoomId::OutDoor);
    }
    EXPECT_EQ(ads, "A..A.....A");
}

TEST(Hub, WatchingAnAdPaysTenCoinsAndSkippingItDoesNot) {
    Driver app({.scene = "GameScene"});
    app.Wait(3); // for the ads to load
    // The back key closes the offer as it closes any panel.
    app.Tap("Coins/ShowAdsPanel");
    EXPECT_TRUE(IsShown("WatchAdsPanel"));
    app.PressKey(Key::Back);
    EXPECT_FALSE(IsShown("WatchAdsPanel"));
    EXPECT_FALSE(IsShown("ExitPanel"));
    // Returns the coins earned by one offer. Closing the ad after a second counts as skipping it,
    // and the wait then outlasts the video so that a late payment would still be seen.
    const auto watch = [&](bool toTheEnd) {
        const int before = PlayerPrefsKey::GetGameCoins();
        app.Tap("Coins/ShowAdsPanel");
        app.UntilReachable("WatchAds", 2);
        app.Tap("WatchAds");
        app.Wait(1);
        if (!toTheEnd) AdStage::Close();
        app.Wait(AdStage::kVideoSeconds + 1);
        return PlayerPrefsKey::GetGameCoins() - before;
    };
    // Skipped and finished videos alternate so that neither result can carry over into the next
    // offer.
    for (const bool toTheEnd : {true, false, true, true, false}) EXPECT_EQ(watch(toTheEnd), toTheEnd ? 10 : 0);

    // Loads must fail before the loop starts. Otherwise a new video could be fetched after each
    // one watched, and the loop would not end.
    AdStage::FailingLoads->insert("rewarded");
    while (MobileAdsManager::Instance->IsRewardedAdReady()) watch(true);
    AdStage::FailingShows->insert("rewardedVideo");
    EXPECT_EQ(watch(true), 10) << "a video that fails still pays";
}

TEST(Hub, ThePromotionGreetsTheChildAtMostTwiceADay) {
    Driver app({.scene = "GameScene"});
    app.Wait(3); // for its picture to arrive
    const auto greetsAfter = [&](int hours) {
        // The clock is moved before the load, because the window is expected as the scene starts.
        Calendar::Shift(hours * 3600);
        app.Load("GameScene");
        app.Wait(1);
        if (!CrossPromoController::IsWindowShow()) return false;
        app.Tap("HidePromoWindow");
        return true;
    };
    EXPECT_TRUE(greetsAfter(0));
    EXPECT_FALSE(greetsAfter(1));
    EXPECT_TRUE(greetsAfter(12));
    // The flag is set before a longer gap than the twelve hours that brought the greeting back, so
    // the time alone would not explain its absence.
    PlayerPrefsKey::IsShowAdsBefore = true;
    EXPECT_FALSE(greetsAfter(13)) << "the loading screen has shown an ad already";
}

TEST(Hub, TomorrowThePetIsHungryAndCoinsBuyAFullSleep) {
    Driver app({.ads = false, .scene = "GameScene"});
    // The argument is in minutes, 24 * 60 = 1440, which is one day.
    app.Relaunch(24 * 60);
    app.Step();
    // The default of -1 keeps a missing value from passing as a hunger of 0.
    EXPECT_EQ(Prefs::GetFloat("State_Hunger", -1), 0);
    const StatGauge& belly = *UIHUD::instance->button_kitchenroom;
    EXPECT_EQ(belly.CurrentValue->Text, "0%");
    EXPECT_TRUE(belly.SpriteProgressBg->IsActive());
    EXPECT_FALSE(IsShown("ButtonFullSleep"));

    Prefs::SetInt("GameCurrentLevel", 10); // so that no level-up gets in the way
    app.Load("GameScene");
    const int coins = PlayerPrefsKey::GetGameCoins();
    app.Tap("OpenBedRoomScene");
    app.Tap("ButtonFullSleep");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins - 50);
    EXPECT_FALSE(IsShown("ButtonFullSleep"));

    // The gauge is fetched here because the scene was loaded again after belly was taken, and that
    // one belongs to the earlier HUD.
    const StatGauge& sleep = *UIHUD::instance->button_bedroom;
    // The bar needs ten seconds from empty: half is reached after 5, and 5 + 5.3 = 10.3 seconds is
    // just past the end.
    app.Wait(5);
    EXPECT_NEAR(sleep.SpriteProgress->Fill(), 0.5f, 0.01f);
    app.Wait(5.3f);
    EXPECT_EQ(sleep.CurrentValue->Text, "100%");
    app.Wait(1.2f);
    EXPECT_FALSE(sleep.CurrentValue->Self().IsActive());

    // Leaving and coming back makes the bedroom decide again whether to offer the button.
    app.Tap("OpenKitchenScene");
    app.Tap("OpenBedRoomScene");
    EXPECT_FALSE(IsShown("ButtonFullSleep")) << "it is rested";
}

// Without ads, a room that offers coins for a video (as the furniture does) hears its tick answered: no video is there.
TEST(Hub, WithoutAdsTheOfferSaysThatNoVideoIsThere) {
    Driver app({.ads = false, .scene = "GameScene"});
    std::vector<Desktop::Toast> toasts;
    Desktop::Toasted.Add(UIHUD::instance.Get(), [&](const Desktop::Toast& shown) { toasts.push_back(shown); });
    const int coins = PlayerPrefsKey::GetGameCoins();
    // The panel is opened by a direct call because the wallet's own button is hidden when there
    // are no ads.
    UIHUD::instance->ShowAdsPanel();
    app.UntilReachable("WatchAds", 2);
    app.Tap("WatchAds");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].picture, "icons/no_video");
    EXPECT_FALSE(IsShown("WatchAdsPanel"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
}

TEST(Hub, TheBackKeyClosesPanelsBeforeItOffersToLeave) {
    Driver app({.ads = false, .scene = "GameScene"});
    // Without ads the wallet offers no video.
    EXPECT_FALSE(IsShown("Coins/ShowAdsPanel"));
    for (const auto& [button, panel] : {std::pair{"ShowRatePanel", "RatePanel"}}) {
        app.Tap(button);
        EXPECT_TRUE(IsShown(panel));
        app.PressKey(Key::Back);
        EXPECT_FALSE(IsShown(panel));
        EXPECT_FALSE(IsShown("ExitPanel"));
        // Closing the panel must also let time run again, since opening it stops the clock.
        EXPECT_EQ(Time::Scale(), 1);
    }
    app.Tap("OpenKitchenScene");
    app.PressKey(Key::Back);
    EXPECT_EQ(Time::Scale(), 0);
    // The exit panel has to become reachable although game time stands still.
    app.UntilReachable("Exit", 2);
    app.Tap("Exit");
    EXPECT_TRUE(Lifecycle::QuitRequested());
}

TEST(Hub, TheRateAndExitPanelsDarkenTheirBackgroundAfreshEachTimeTheyOpenWhileTimeStandsStill) {
    Driver app({.ads = false, .scene = "GameScene"});
    app.Wait(1);
    const UIOutDoor& screen = *UIOutDoor::instance;
    // Opens and closes a panel twice. The second round matters most: the backdrop must start clear
    // again and not from the dark colour in which the first round ended.
    const auto opens = [&](const std::function<void()>& open, const char* close, const Ref<ColorTween>& back) {
        const Widget& backdrop = back->Self().Need<Widget>();
        for (int time = 0; time < 2; ++time) {
            open();
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_LT(backdrop.Tint.a, back->To.a / 2) << "it begins clear";
            // The backdrop reaches its colour while the time scale is 0, so its tween cannot
            // depend on scaled time.
            app.Wait(0.4f);
            EXPECT_EQ(backdrop.Tint, back->To);
            app.Tap(close);
        }
    };
    opens([&] { app.Tap("ShowRatePanel"); }, "CloseRatePanel", screen.RateBack);
    opens([&] { app.PressKey(Key::Back); }, "HideExitPanel", screen.ExitBack);
}

TEST(Hub, AParentRatesSharesAndFindsMoreFriends) {
    Driver app({.ads = false, .scene = "GameScene"});
    std::vector<std::string> opened;
    // The object serves as the owner under which the listener is registered.
    const Object listener;
    Desktop::Requested.Add(&listener, [&](const std::string& what) { opened.push_back(what); });
    // ShowRatePanel is pressed again after Rate and after Share because each of them has closed
    // the panel.
    for (const char* button : {"ShowRatePanel", "Rate", "ShowRatePanel", "Share", "ShowRatePanel", "ShowMoreApp",
                               "ClickMoreApp:2", "CloseMoreApp"}) {
        app.UntilReachable(button, 2);
        app.Tap(button);
    }
    // No entry has this number, so the list of opened links must stay at three.
    UIOutDoor::instance->ClickMoreApp("99");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], StoreLink("com.chirpo.labrador"));
    // Sharing opens a file, and the store link is looked for in its text.
    EXPECT_NE(ReadFile(opened[1]).value().find(opened[0]), std::string::npos);
    EXPECT_EQ(opened[2], StoreLink(OtherPetAdverts()[2].packageId));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Hub, TheMoreFriendsPanelLeadsToAScrollingListOfAllOurApps) {
    Driver app({.ads = false, .scene = "GameScene"});
    std::vector<std::string> opened;
    const Object listener;
    Desktop::Requested.Add(&listener, [&](const std::string& what) { opened.push_back(what); });
    for (const char* button : {"ShowRatePanel", "ShowMoreApp", "ShowMoreAppList"}) {
        app.UntilReachable(button, 2);
        app.Wait(0.4f); // the panel has popped up
        app.Tap(button);
    }
    const UIOutDoor& yard = *UIOutDoor::instance;
    const UIMoreApp& more = NodeNamed("MoreAppList").Need<UIMoreApp>();
    // The longer list holds the yard's 11 entries and 6 more. Its 17 entries are numbered 0 to 16,
    // so App16 is the last.
    ASSERT_EQ(yard.moreApp.size(), 11u);
    ASSERT_EQ(more.moreApp.size(), 17u);
    EXPECT_TRUE(std::equal(yard.moreApp.begin(), yard.moreApp.end(), more.moreApp.begin())) << "the yard's come first";
    EXPECT_EQ(std::ranges::count(more.moreApp, StoreLink("com.chirpo.labrador")), 0) << "not this app";

    // The last entry lies below the list's edge until the child scrolls down to it.
    const std::string last = "MoreAppList/Card/Apps/Content/App16/ClickMoreApp:16";
    app.Wait(0.4f);
    // A tap on something out of reach throws, which shows that the entry is really hidden before
    // the drag.
    EXPECT_ANY_THROW(app.Tap(last));
    app.Drag("360,500", "360,1000", 0.5f);
    app.Wait(1);
    app.UntilReachable(last, 2);
    app.Tap(last);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], StoreLink("com.chirpo.warthog"));
    // The number 17 is one past the end, and "3a" must be refused as a whole, not read as 3.
    for (const char* name : {"17", "-1", "x", "", "3a"}) NodeNamed("MoreAppList").Need<UIMoreApp>().ClickMoreApp(name);
    EXPECT_EQ(opened.size(), 1u) << "no such entry";

    app.PressKey(Key::Back);
    app.Step();
    EXPECT_FALSE(IsShown("MoreAppList"));
    EXPECT_TRUE(IsShown("MoreAppPanel")) << "the back key closes the longer list first";
    app.PressKey(Key::Back);
    app.Step();
    EXPECT_FALSE(IsShown("MoreAppPanel"));
}

TEST(Hub, TheYardLeadsToTheOtherScenes) {
    Driver app({.ads = false});
    for (const auto& [button, scene] : {std::pair{"GoKitChen", "SceneKitchen"},
                                        {"GoBedRoom", "SceneBedRoom"},
                                        {"GoLivingRoom", "SceneLivingRoom"},
                                        {"SmallGames", "SmallGamesScene"}}) {
        // The yard is loaded afresh for each trip, because the one before ended in another scene.
        // It also makes GameScene2 the scene that is remembered.
        app.Load("GameScene2");
        GoFromYard(app, button);
        app.UntilScene(scene, 3);
    }
    EXPECT_EQ(Prefs::GetString("PreviousScene"), "GameScene2");
}

TEST(Hub, TheMapOfPlacesClosesByItsCrossOrTheBackKeyAndKeepsTheGameRunning) {
    Driver app({.ads = false, .scene = "GameScene"});
    // The second round, closed by the key, also shows that the map opens again after its cross was
    // used.
    for (const bool byKey : {false, true}) {
        TapWhenReachable(app, "ShowPlaces");
        app.Wait(0.4f);
        EXPECT_TRUE(IsReachable("GoFarm"));
        // The map covers the yard, so the action buttons beneath it must not take taps.
        EXPECT_FALSE(IsReachable("ClickPlayerAni:1"));
        // Unlike the rate and exit panels, the map leaves the time scale at 1.
        EXPECT_EQ(Time::Scale(), 1);
        if (byKey) app.PressKey(Key::Back);
        else app.Tap("ClosePlaces");
        app.Step();
        EXPECT_FALSE(IsShown("PlacesPanel"));
        EXPECT_FALSE(IsShown("ExitPanel"));
    }
}

} // namespace chirpo
