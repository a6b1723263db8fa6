/*
 * Plays the living room, level-up and pet name features as a child would, by tapping named nodes
 * through Driver, then checks the screen, the saved prefs, the coins and the pet's state. Press
 * carries most of the flow: it waits, lets its target come into reach and taps it. One test enters
 * through the hub, while the others name the scene they start in. Coins, furniture and names are
 * saved in prefs that outlive Relaunch and Load, so later steps in a test build on what earlier
 * ones stored.
 */
#include "ads/mobile_ads_manager.h"
#include "chat/voice/player_listen_controller.h"
#include "core/pet/player_state_manager.h"
#include "core/pet/repeat_state_machine.h"
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"
#include "core/view/living_room_camera_controller.h"
#include "engine/anim/animator.h"
#include "engine/base/assets.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "platform/ad_stage.h"
#include "platform/desktop.h"
#include "platform/speech_recogniser.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// As a child does: once it is there, and after the guard of the last panel has run out.
void Press(Driver& app, const std::string& target) {
    app.Wait(0.55f);
    app.UntilReachable(target, 5);
    app.Tap(target);
}

void EnterTheHub(Driver& app) {
    app.Tap("Ages/3");
    Press(app, "StartGame");
    app.UntilScene("GameScene", 5);
}

// Reaches an exact balance by adding the difference, which may be negative: with 50 coins in hand,
// SetCoins(0) adds -50.
void SetCoins(int coins) { PlayerPrefsKey::AddGameCoins(coins - PlayerPrefsKey::GetGameCoins()); }

// The room is free when the shared mask flag is down, the camera has no target, isMoving has left
// 2 (its value while a picker is open) and the brush button can be tapped again.
void ExpectRoomIsFree() {
    EXPECT_FALSE(UIMaskEvent::IsFurnitureUIShow);
    EXPECT_FALSE(LivingRoomCameraController::main->lookAt);
    EXPECT_NE(LivingRoomCameraController::main->isMoving, 2);
    EXPECT_TRUE(IsReachable("ShowFurnitureButton"));
}

/// Ends on the sofa's video variant, with ads loaded.
void TryTheRoyalSofa(Driver& app) {
    // The ad has to be ready before ButtonVideo is pressed. A failed ASSERT leaves this helper but
    // not the test that called it.
    ASSERT_TRUE(app.Until([] { return MobileAdsManager::Instance->IsRewardedVideoReady(); }, 10));
    Press(app, "Sofa");
    Press(app, "ButtonLeft");
    ASSERT_EQ(TextOf("FurnitureName"), "Royal Sofa");
}

} // namespace

// The coins match the price exactly, so a balance of 0 proves that the full 100 was taken. Owning
// and choosing are saved apart: ButtonBuy sets the key ending in IsBuy, and the sofa comes back
// after the relaunch because ButtonOk confirmed it.
TEST(LivingRoom, AChildBuysASofaAndStillHasItTomorrow) {
    Driver app({.ads = false});
    EnterTheHub(app);
    Press(app, "OpenLivingRoomScene");
    SetCoins(100);

    Press(app, "Sofa");
    EXPECT_EQ(TextOf("FurnitureName"), "Comfy Sofa");
    EXPECT_FALSE(IsShown("OpenKitchenScene") || IsShown("ShowFurnitureButton"));
    EXPECT_EQ(LivingRoomCameraController::main->isMoving, 2);
    Press(app, "ButtonRight");
    EXPECT_TRUE(IsShown("bunny_sofa") && !IsShown("comfy_sofa"));
    EXPECT_EQ(TextOf("ButtonBuy"), "100");
    Press(app, "ButtonBuy");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    // Keys begin with the scene's name, which is why SceneLivingRoom still shows its own sofa at
    // the end of this test.
    EXPECT_EQ(Prefs::GetInt("GameSceneLivingRoomBunny SofaBunny SofaIsBuy"), 1);
    EXPECT_EQ(Prefs::GetInt("GameSceneLivingRoomBunny Sofa"), 0) << "buying does not select";
    Press(app, "ButtonOk");
    ExpectRoomIsFree();
    // A plain Tap, because the wait inside Press would outlast the guard that this step checks.
    app.Tap("Sofa");
    EXPECT_FALSE(IsShown("Tray")) << "the picker has only just closed";

    // Relaunch counts in minutes, so this is one day later.
    app.Relaunch(24 * 60);
    EnterTheHub(app);
    Press(app, "OpenLivingRoomScene");
    // The second visit to the living room asks for the pet's name, and that panel has to be
    // answered first.
    Press(app, "SureName");
    EXPECT_TRUE(IsShown("bunny_sofa") && !IsShown("comfy_sofa"));
    app.Load("SceneLivingRoom");
    EXPECT_TRUE(IsShown("comfy_sofa")) << "each scene is furnished apart";
}

TEST(LivingRoom, WithNoCoinsAndNoAdsNothingIsGainedAndTheWayBackIsOpen) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    // One coin short of the sofa's price of 100, so ButtonBuy leads to the ads panel instead of a
    // sale.
    SetCoins(99);
    Press(app, "Sofa");
    Press(app, "ButtonRight");
    Press(app, "ButtonBuy");
    Press(app, "CancelAdsPanel");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 99);
    // One more step right reaches a piece offered for a video. With ads off nothing can be earned,
    // so ButtonOk must stay away.
    Press(app, "ButtonRight");
    Press(app, "ButtonVideo");
    EXPECT_FALSE(IsShown("ButtonOk"));

    Press(app, "Painting");
    EXPECT_TRUE(IsShown("comfy_sofa")) << "a sofa that was only tried goes when another piece is opened";
    Press(app, "ButtonRight");
    // Leaves through HideFurnitureButton without pressing ButtonOk; the boat painting must stay up
    // all the same, and the room must be free.
    Press(app, "HideFurnitureButton");
    EXPECT_TRUE(IsShown("boat_painting"));
    ExpectRoomIsFree();
}

TEST(LivingRoom, AVideoEarnsFurnitureUnlessItIsSkipped) {
    Driver app({.scene = "SceneLivingRoom"});
    TryTheRoyalSofa(app);
    Press(app, "ButtonVideo");
    Press(app, "CloseAd");
    app.Wait(0.5f);
    EXPECT_FALSE(IsShown("ButtonOk"));

    // The skipped ad is used up, so the next try has to wait until another one is ready.
    ASSERT_TRUE(app.Until([] { return MobileAdsManager::Instance->IsRewardedVideoReady(); }, 10));
    Press(app, "ButtonVideo");
    // CloseAd is not pressed this time. Press gives ButtonOk five seconds to come into reach,
    // which leaves the ad time to run to its end.
    Press(app, "ButtonOk");
    EXPECT_TRUE(IsShown("royal_sofa"));
}

TEST(LivingRoom, AFailedVideoAndADisplayAdClosedEarlyBothEarnFurniture) {
    // Each pass starts its own app. With false the rewarded video fails to show, so there is no ad
    // to close; with true a display ad takes its place and is closed early. Both must end with the
    // sofa chosen, which is the key without IsBuy.
    for (const bool displayAd : {false, true}) {
        Driver app({.scene = "SceneLivingRoom"});
        TryTheRoyalSofa(app);
        // Set after TryTheRoyalSofa, which needs a rewarded video to be ready, and before
        // ButtonVideo asks for one.
        if (displayAd) MobileAdsManager::Instance->IsVideoRewardAdsReady = false;
        else AdStage::FailingShows->insert("rewardedVideo");
        Press(app, "ButtonVideo");
        if (displayAd) Press(app, "CloseAd");
        Press(app, "ButtonOk");
        EXPECT_EQ(Prefs::GetInt("SceneLivingRoomLivingRoomRoyal Sofa"), 1);
    }
}

TEST(LivingRoom, TheBrushFloatsAButtonOverEveryPiece) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    Press(app, "ShowFurnitureButton");
    app.Wait(0.5f);
    for (const std::string piece : {"Sofa", "Showpiece", "Painting", "Lamp", "Rug"})
        EXPECT_TRUE(IsReachable("ButtonClick:" + piece)) << piece;
    for (const char* button : {"ButtonClick:Rug", "ButtonRight", "ButtonBuy", "ButtonOk"}) Press(app, button);
    // The rug changes by its texture, where the sofas are separate nodes that are shown or hidden,
    // so IsShown could not tell one rug from another.
    EXPECT_EQ(NodeNamed("Rug").GetInChildren<MeshRenderer>()->Surfaces[0].material.texture,
              LoadTexture("living/melon_rug"));
    EXPECT_FALSE(IsShown("ButtonClick:Sofa"));
    ExpectRoomIsFree();
}

TEST(LivingRoom, ThingsThatOpenNoPickerLeaveTheRoomFree) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    Press(app, "ShowProps");
    Press(app, "Props_Drum");
    app.Wait(0.3f);
    EXPECT_EQ(NodeNamed("Props_Drum").Need<Animator>().Current().name, "play");
    ExpectRoomIsFree();

    // The toys open on the drum, and one step back is the ball. Reopening on the ball therefore
    // proves that the choice was kept, not reset.
    Press(app, "ClickPrevious");
    Press(app, "HideProps");
    EXPECT_FALSE(IsShown("Props_Ball"));
    Press(app, "ShowProps");
    EXPECT_TRUE(IsShown("Props_Ball") && !IsShown("Props_Drum")) << "it reopens on the last toy";

    // Press waits for a target but does not scroll to it, so this swipe to the left has to bring
    // the front door into reach first.
    app.Drag("700,850", "20,850", 0.3f);
    Press(app, "FrontDoor");
    app.UntilScene("GameScene", 1);
    EXPECT_FALSE(UIMaskEvent::IsFurnitureUIShow);
}

// The flag belongs to UIMaskEvent and not to the scene, so leaving with the picker still open must
// clear it as well.
TEST(LivingRoom, AnOpenPickerLeavesNoMarkOnTheNextScene) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    Press(app, "Sofa");
    ASSERT_TRUE(*UIMaskEvent::IsFurnitureUIShow);
    app.Load("GameScene");
    EXPECT_FALSE(UIMaskEvent::IsFurnitureUIShow);
}

TEST(LivingRoom, ThePosterAsksBeforeItOpensALink) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    std::vector<std::string> opened;
    // Collects the requested links so they can be counted. Opening the poster, closing its panel
    // and opening it again must request none; ClickDownLoad must request exactly one.
    Desktop::Requested.Add(&Scenes::Root(), [&](const std::string& link) { opened.push_back(link); });
    app.Wait(0.5f);
    app.Drag("700,850", "20,850", 0.3f);
    for (const char* target : {"Poster", "HideDownloadPanel", "Poster"}) Press(app, target);
    EXPECT_TRUE(opened.empty());
    Press(app, "ClickDownLoad");
    EXPECT_EQ(opened, std::vector{StoreLink("com.chirpo.cat")});
}

TEST(LivingRoom, LeadsFromTheYardToTheMiniGamesAndBack) {
    Driver app({.ads = false, .scene = "GameScene"});
    app.Wait(0.55f);
    GoFromYard(app, "GoLivingRoom");
    app.UntilScene("SceneLivingRoom", 5);
    Press(app, "GoToSmallGame");
    app.UntilScene("SmallGamesScene", 5);
    // Back returns to the room the mini games were entered from. That is a second visit, hence the
    // name panel below.
    app.PressKey(Key::Back);
    app.UntilScene("SceneLivingRoom", 5);
    Press(app, "SureName");
    Press(app, "BackToOutDoor");
    app.UntilScene("GameScene", 5);
}

TEST(LevelUp, APatBringsLevelTwoWhichPaysOnceAndHushesThePet) {
    Driver app({.ads = false, .scene = "GameScene"});
    // Just below level two, so that a single pat crosses the line. It is saved before the scene
    // loads.
    PlayerPrefsKey::SetGameCurrentExpData(44.9f);
    app.Load("SceneLivingRoom");
    SetCoins(0);
    Press(app, "Belly");
    app.UntilReachable("ButtonClose", 5);
    EXPECT_EQ(TextOf("LevelUp/Panel/Card/Icon/Level"), "2");
    EXPECT_EQ(TextOf("Reward"), "+50");
    EXPECT_EQ(TextOf("NextReward"), "+55");

    std::string shared;
    Desktop::Requested.Add(&Scenes::Root(), [&](const std::string& file) { shared = file; });
    Press(app, "ButtonShare");
    EXPECT_NE(ReadFile(shared).value().find("market://details?id=com.chirpo.labrador . "), shared.npos);
    // Longer than the two seconds allowed below for listening to resume, so a pet that started
    // again by itself under the panel would be caught.
    app.Wait(3);
    // This room's pet takes spoken commands: it stops listening while the panel is up.
    PlayerListenController& ears = *PlayerListenController::main;
    EXPECT_TRUE(ears.isDoAction);
    EXPECT_FALSE(SpeechRecogniser::IsListening());
    Press(app, "ButtonClose");
    EXPECT_FALSE(ears.isDoAction);
    EXPECT_TRUE(app.Until([] { return SpeechRecogniser::IsListening(); }, 2));
    // Until returns as soon as the pet listens, so this also requires listening to resume before
    // the panel's closing guard has run out.
    EXPECT_TRUE(UIMaskEvent::PanelJustClosed());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
}

TEST(LevelUp, InTheMiddleOfBrushingPutsTheBrushDown) {
    Driver app({.ads = false, .scene = "GameScene"});
    PLayerStateManager::instance->ChangeCurrentExp(44);
    for (const char* target : {"OpenBathRoomScene", "Beaker"}) Press(app, target);
    app.UntilReachable("Brush", 5);
    app.Down("Brush");
    const Vec2 teeth = ScreenPointOf(NodeNamed("BrushAtTeeth")).value();
    // Sweeps 8 units a frame between 0 and 60 and back: frame 7 is at 56, frame 8 would be at 64
    // and folds back to 56. Sixty frames make four strokes there and back, enough to gain the
    // level while the brush is still held.
    for (int frame = 0; frame < 60; ++frame) app.Move(teeth + Vec2(PingPong(frame * 8.f, 60), 0));
    app.Up();
    Press(app, "ButtonClose");
    app.Wait(0.5f);
    // The level panel interrupts the brushing, so the brush must be back at its resting place and
    // the way out must be open.
    EXPECT_LT(Distance(NodeNamed("Brush").Position(), NodeNamed("BrushAtRest").Position()), 0.001f);
    EXPECT_TRUE(IsReachable("BackToMainCamera"));
}

TEST(LevelUp, ALevelGainedOvernightIsPaidToo) {
    Driver app({.ads = false, .scene = "GameScene"});
    SetCoins(0);
    // Goes to sleep with a low sleep value and returns eight hours later. The level comes from the
    // time away, and its panel is waiting after the launch.
    PlayerPrefsKey::SetStateSleepData(10);
    PlayerPrefsKey::SetStatePLayerIsSleepData(true);
    app.Relaunch(8 * 60);
    Press(app, "ButtonClose");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
}

TEST(PetName, IsAskedForOnTheSecondVisitOnly) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    EXPECT_FALSE(IsShown("SureName"));
    app.Load("SceneLivingRoom");
    Press(app, "PetName");
    // The spaces around the name are trimmed before it is saved.
    app.Type(" Bo ");
    Press(app, "SureName");
    EXPECT_EQ(PlayerPrefsKey::GetGamePetNameData(), "Bo");
    app.Load("SceneLivingRoom");
    EXPECT_FALSE(IsShown("SureName"));
}

TEST(PetName, IsChangedOnTheBadgeWhichOpensAgainAfterASceneChange) {
    Driver app({.ads = false, .scene = "GameScene"});
    Press(app, "ShowPanelLevel");
    // Reloads with the badge's panel still open; it must open again in the new scene.
    app.Load("GameScene");
    for (const char* button : {"ShowPanelLevel", "SuggestName", "ClosePanelLevel"}) Press(app, button);
    const std::string name = PlayerPrefsKey::GetGamePetNameData();
    EXPECT_NE(name, "Pet Name");

    Press(app, "ShowPanelLevel");
    EXPECT_EQ(TextOf("PetName"), name);
    Press(app, "PetName");
    for (size_t i = 0; i < name.size(); ++i) app.PressKey(Key::Backspace);
    ASSERT_EQ(TextOf("PetName"), "");
    Press(app, "ClosePanelLevel");
    EXPECT_EQ(PlayerPrefsKey::GetGamePetNameData(), name) << "a blank name is not kept";
}

} // namespace chirpo
