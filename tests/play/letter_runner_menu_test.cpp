/*
 * Walks through the runner's menu by pressing its buttons and compares the stored numbers, the
 * panels shown and the pages asked for. MenuWith stores a test's starting values and loads the
 * scene again before the first press, and Press waits for a button to be reachable before it taps
 * it. Some tests go on into the run itself; where the run is not in the catalogue they stop early,
 * are skipped or check the run on its own.
 */
#include "engine/base/assets.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/menu.h"
#include "learning/letter_runner/missions.h"
#include "learning/letter_runner/tutorial.h"
#include "platform/advert.h"
#include "platform/desktop.h"
#include "platform/product.h"
#include "rooms/ui_more_app.h"
#include "tests/support/letter_runner.h"

namespace chirpo::Runner {
namespace {

/// The runner's menu, opened afresh so that what a test stored before is read as it starts.
class MenuWith : public Driver {
public:
    // The order matters: the runner is opened, the swipe lesson is marked as taught, the test's
    // own values are stored, and the reload comes last so that the menu starts with them. The
    // callback runs during construction, so it may use Prefs but not the object being built.
    explicit MenuWith(const std::function<void()>& stored) : Driver(RunnerDef("StudyEnglishMain")) {
        OpenRunner(*this, "StudyEnglishMain");
        Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
        stored();
        Load(Scenes::ActiveName());
    }
};

void Press(Driver& app, const std::string& button) {
    // Panels need time to open, so a tap made at once could miss a button that is on its way.
    app.UntilReachable(button, 3);
    app.Tap(button);
}

TEST(LetterRunnerMenu, TheStoreSellsEachUpgradeFourTimesForRunnerCoinsAndSaysWhenTheyAreTooFew) {
    MenuWith app([] { Prefs::SetInt("TotalCoins", 1500); });
    Press(app, "Store");
    Press(app, "BuyMagnet");
    // The first magnet upgrade costs 1000, so 1500 leaves 500, and the next is priced at 2000.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 500);
    EXPECT_EQ(Prefs::GetInt("MagnetCost"), 2000);
    EXPECT_EQ(Prefs::GetInt("MagnetPower"), 1);
    EXPECT_EQ(Prefs::GetInt("MagnetCount_Ingame"), 3) << "a magnet bar that lasts longer";

    // 2000 is asked and 500 is there: the purchase is refused, the coins stay and the store gives
    // way to the panel.
    Press(app, "BuyMagnet");
    EXPECT_TRUE(IsShown("UnsufficentCoinsMenu"));
    EXPECT_FALSE(IsShown("Store"));
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 500);
    Press(app, "Ok");
    EXPECT_TRUE(IsShown("MainMenu"));

    Prefs::SetInt("TotalCoins", 99999);
    // Writes the state after four purchases directly, in place of paying for them; with plenty of
    // coins, only the full upgrade can be what stops the sale.
    Prefs::SetInt("MagnetPower", 4);
    Press(app, "Store");
    Press(app, "BuyMagnet");
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 99999) << "a full upgrade is not sold again";
    EXPECT_EQ(NodeNamed("Row0").Child("Price/Label").Need<Label>().Text, "Full");
    Press(app, "BuyMultiplier");
    // The multiplier takes 2000, from 99999 to 97999.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 97999);
    EXPECT_EQ(Prefs::GetInt("MultiplierCount_Ingame"), 2);
}

TEST(LetterRunnerMenu, AMissionWhoseTasksAreDonePaysItsRewardAndTheNextOneBegins) {
    MenuWith app([] {
        Prefs::SetInt("startDailes", 1);
        Prefs::SetInt("Mission", 1);
        for (const char* counter : {"MissionCoinsCount", "MissionMagnetPowerCount", "MissionJumpCount"})
            Prefs::SetInt(counter, 0);
    });
    // Mission 1 counts as done with its counters at 0, so two frames are enough for it to be paid
    // out.
    app.Step(2);
    EXPECT_EQ(Prefs::GetInt("Mission"), 2);
    EXPECT_EQ(Prefs::GetInt("AddMissionCoins"), 100);
    // The next mission stores its own targets as it begins, here 20 still to collect.
    EXPECT_EQ(Prefs::GetInt("MissionFlyPowerCount"), 20);
    Press(app, "Missions");
    EXPECT_EQ(NodeNamed("Line0").GetInChildren<Label>()->Text, "Collect 20 Jet Pack, Left 20");
    EXPECT_FALSE(IsShown("Line0/✅"));

    // The reward may be spent, once: a 1000 upgrade takes 950 runner coins and 50 of it.
    Prefs::SetInt("TotalCoins", 950);
    Press(app, "MissionPanel/Card/Close");
    Press(app, "Store");
    Press(app, "BuyMagnet");
    // 950 and 50 pay the 1000: the runner coins go first, and the reward of 100 keeps the other
    // 50.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 0);
    EXPECT_EQ(Prefs::GetInt("AddMissionCoins"), 50);

    // Mission 2 stays open until every counter is below 0.
    for (const char* counter : {"MissionFlyPowerCount", "MissionMagnetPowerCount", "MissionCoinsCount"})
        Prefs::SetInt(counter, 0);
    // With the counters at exactly 0 the mission must still be open after these frames; at -1,
    // further down, it closes.
    app.Step(2);
    EXPECT_EQ(Prefs::GetInt("Mission"), 2);
    for (const char* counter : {"MissionFlyPowerCount", "MissionMagnetPowerCount", "MissionCoinsCount"})
        Prefs::SetInt(counter, -1);
    app.Step(2);
    EXPECT_EQ(Prefs::GetInt("Mission"), 3);
    EXPECT_EQ(Prefs::GetInt("AddMissionCoins"), 500);
}

TEST(LetterRunnerMenu, ARunnerIsBoughtChosenAndWornOnTheRoad) {
    MenuWith app([] { Prefs::SetInt("TotalCoins", 10000); });
    Press(app, "Characters");
    Press(app, "Next");
    EXPECT_EQ(NodeNamed("NamePlate").GetInChildren<Label>()->Text, "Sky Ninja");
    Press(app, "Buy");
    Press(app, "YES");
    EXPECT_EQ(Prefs::GetInt("isPlayer1Purchased"), 1);
    // Sky Ninja costs 1000 of the 10000, which leaves too little for the runner after it.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 9000);
    Press(app, "Next");
    Press(app, "Buy");
    EXPECT_TRUE(IsShown("UnsufficentCoinsForPlayerselection")) << "Fire Ninja needs 30000";
    Press(app, "ok");
    Press(app, "Characters");
    // The screen opens on the first runner again, so a single step leads to the one that was
    // bought.
    Press(app, "Next");
    Press(app, "Select");
    EXPECT_EQ(*Playerselection::PlayerIndex, 1);
    // Without the run there is no road to wear the band on, and the choice stored above is as far
    // as this can be checked.
    if (!RunnerIsThere()) return;
    app.UntilScene("EnglishLetterRunner", 2);
    app.Step(2);
    EXPECT_TRUE(NodeNamed("Player").FindBelow("Headband")) << "the chosen runner's band";
}

TEST(LetterRunnerMenu, ShareReviewAndOurOtherAppsLeadToTheirPagesAndTheMenuComesBack) {
    MenuWith app([] {});
    std::vector<std::string> asked;
    // Pages and files that the app wants opened arrive here as text, so the test can read the last
    // request after each button.
    Desktop::Requested.Add(&NodeNamed("MainMenu"), [&asked](const std::string& target) { asked.push_back(target); });
    Press(app, "Share");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked.back().ends_with("Share to Friends.txt"));
    // The request names a file, so its contents are read to find the link inside.
    EXPECT_NE(ReadFile(asked.back()).value_or("").find(StoreLink(Product::PackageId())), std::string::npos)
        << "the invitation carries the app's store link";
    Press(app, "Review");
    EXPECT_EQ(asked.back(), StoreLink(Product::PackageId()));

    Press(app, "More");
    EXPECT_TRUE(IsShown("MorePanel"));
    EXPECT_FALSE(IsShown("MainMenu"));
    int apps = 0;
    // Counts the buttons from 0 up to the first number that has none: with OpenApp:0 and OpenApp:1
    // found and OpenApp:2 missing, apps ends at 2. The body is empty because the counting happens
    // in the step.
    for (Node* found = FindNode("OpenApp:0"); found; found = FindNode("OpenApp:" + std::to_string(++apps))) {
    }
    EXPECT_EQ(apps, MorePanelController::kApps);
    Press(app, "OpenApp:2");
    // The number in the button's name is the app's place in the list; at() throws if the list is
    // shorter.
    EXPECT_EQ(asked.back(), StoreLink(OurApps().at(2).packageId));
    Press(app, "OpenMakerPage");
    EXPECT_EQ(asked.back(), StoreLink(MorePanelController::kMakerId));
    Press(app, "ClosePanel");
    EXPECT_TRUE(IsShown("MainMenu"));

    // The back key closes the panel rather than the app.
    Press(app, "More");
    app.PressKey(Key::Back);
    EXPECT_FALSE(Lifecycle::QuitRequested());
    EXPECT_FALSE(IsShown("MorePanel"));
    EXPECT_TRUE(IsShown("MainMenu"));
}

TEST(LetterRunnerMenu, TheRoadAndTheWayToSteerAreChosenFromTheCharacterScreenAndButtonsSteerTheRun) {
    if (!RunnerIsThere()) GTEST_SKIP() << "the run is not in the catalogue";
    MenuWith app([] {});
    Press(app, "Characters");
    Press(app, "OpenRoads");
    EXPECT_TRUE(IsShown("LevelSelection"));
    EXPECT_FALSE(IsShown("PlayerSelection"));
    Press(app, "Level1");
    EXPECT_EQ(*levelSelection::selectedLevel, "GamePlay");
    EXPECT_TRUE(IsShown("ControlSelection"));
    // The back key walks back the way it came: to the road, then to the characters.
    app.PressKey(Key::Back);
    // One press goes back one screen, from the steering choice to the road.
    EXPECT_TRUE(IsShown("LevelSelection"));
    app.PressKey(Key::Back);
    EXPECT_TRUE(IsShown("PlayerSelection"));
    EXPECT_FALSE(Lifecycle::QuitRequested());

    Press(app, "OpenRoads");
    Press(app, "Level1");
    Press(app, "ButtonMode");
    EXPECT_TRUE(IsShown("Loading"));
    app.UntilScene("EnglishLetterRunner", 3);
    app.Step(2);
    ASSERT_TRUE(IsShown("Pads"));
    // The swipe lesson is answered by the buttons too.
    for (const char* pad : {"Pads/Left", "Pads/Right", "Pads/Jump", "Pads/Down"}) {
        Press(app, pad);
        // Gives the lesson time to take the answer and ask for its next move.
        app.Wait(0.8f);
    }
    // The last thing the lesson asks for is a tap on the road, which has no pad.
    app.Tap(Vec2(360, 560));
    ASSERT_TRUE(app.Until([] { return !IsShown("TutorialText"); }, 2));
    // The run proper begins after the count down, so steering is not judged before it has gone.
    ASSERT_TRUE(app.Until([] { return !IsShown("CountDown"); }, 6));
    const PlayerController& runner = *GameController::Static->player;
    Press(app, "Pads/Right");
    app.Wait(0.5f);
    // Left and Right in the lesson cancel out, so one more Right leads from the middle to lane
    // three, centred at 1.8.
    EXPECT_EQ(runner.currentLane, PlayerLane::three);
    EXPECT_NEAR(runner.Self().Position().x, 1.8f, 0.1f);

    // Swipes alone, another time.
    Press(app, "Pause");
    Press(app, "Home");
    app.UntilScene("StudyEnglishMain", 3);
    Press(app, "Characters");
    Press(app, "OpenRoads");
    Press(app, "Level1");
    Press(app, "AccelarationMode");
    app.UntilScene("EnglishLetterRunner", 3);
    app.Step(2);
    EXPECT_FALSE(IsShown("Pads"));
}

TEST(LetterRunnerMenu, EveryWayOutOfTheRunEndsAtFullSpeedInTheMenuAndTheMenuKnowsItsBackKey) {
    if (!RunnerIsThere()) {
        // Played on its own, the run has no menu to go home to, and so shows no button for it.
        Driver run(RunnerDef("EnglishLetterRunner"));
        Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
        run.Load(Scenes::ActiveName());
        run.Wait(1);
        Press(run, "Pause");
        EXPECT_TRUE(IsShown("ResumeMenu"));
        // Looks for the node itself, so a hidden button would fail this as well.
        EXPECT_FALSE(FindNode("Home"));
        return;
    }
    MenuWith app([] {});
    Press(app, "Play");
    app.UntilScene("EnglishLetterRunner", 2);
    app.Wait(1);
    Press(app, "Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Press(app, "Home");
    app.UntilScene("StudyEnglishMain", 2);
    // The pause had set the time scale to 0, and the menu would stand still if Home did not set it
    // back.
    EXPECT_EQ(Time::Scale(), 1);

    // The end of a run leads home too.
    Press(app, "Play");
    app.UntilScene("EnglishLetterRunner", 2);
    // Nobody steers, so the runner hits something and the continue screen comes up by itself.
    ASSERT_TRUE(app.Until([] { return IsShown("ContinueScreen"); }, 30));
    Press(app, "ContinueScreen/Card/Okay");
    app.UntilReachable("GameEndMenu/Card/Home", 10);
    app.Tap("GameEndMenu/Card/Home");
    app.UntilScene("StudyEnglishMain", 2);
    EXPECT_EQ(Time::Scale(), 1);

    // In the store the back key only brings the menu back; on the menu itself it closes the app.
    Press(app, "Store");
    Press(app, "Store/Card/Back");
    app.PressKey(Key::Back);
    EXPECT_FALSE(Lifecycle::QuitRequested());
    EXPECT_TRUE(IsShown("MainMenu"));
    // Loaded afresh, the menu has no visit to the store behind it when the key is pressed.
    app.Load(Scenes::ActiveName());
    app.PressKey(Key::Back);
    EXPECT_TRUE(Lifecycle::QuitRequested());
}

} // namespace
} // namespace chirpo::Runner
