/*
 * Drives a Round through its phases in a small scene and checks what it tells the outside. A test
 * acts by calling the round, tapping named buttons or pressing the back key; the round answers
 * through its services and events, which the fixture stores in leftFor, paid, ended and starts.
 * The ad service keeps its continuation in adShown, so an ad lasts until the test calls it. Start
 * has to run first, because app and round are empty before it. The records outlive a restart, so
 * tests that loop over cases clear them.
 */
#include "engine/time/time.h"
#include "kit/round.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// A round with a menu, a play panel, pause and result panels, and services that only write down what they were
/// asked to do.
class RoundShell : public testing::Test {
protected:
    // The definition is taken by value because both panels are filled in here, over whatever the
    // test passed. The two home buttons have different names so that a tap can tell the pause
    // panel from the result panel.
    void Wire(Node& scene, RoundDef def) {
        def.pause = RoundDef::PausePanel{.home = {"Home", Step::Menu}, .resume = {"Resume", Step::Resume}};
        def.result = RoundDef::ResultPanel{.again = {"Again", Step::Play}, .home = {"Home2", Step::Leave}};
        Round& made = AddRound(scene, def,
                               {.changeScene = [this](const std::string& scene) { leftFor.push_back(scene); },
                                .pay = [this](int coins) { paid.push_back(coins); },
                                .afterInterstitial = [this](const Object&, Callback next) { adShown = next; }});
        Node& screen = AddCanvas(scene);
        made.MenuPanel = AddGroup(screen, "Menu");
        AddButton(*made.MenuPanel, "Start", {.at = {360, 640}}, made.Bound(Step::Play));
        made.PlayPanel = AddGroup(screen, "Playing");
        made.Started.Add([this] { ++starts; });
        made.Ended.Add([this](bool won) { ended.push_back(won); });
        round = made;
    }

    void Start(RoundDef def = {}) {
        // Without this, make_unique would build the new Driver before the assignment destroyed the
        // old one.
        app.reset(); // one app at a time
        app = std::make_unique<Driver>(DriverDef{.ads = false, .wire = [this, def](Node& scene) { Wire(scene, def); }});
    }

    RoundPhase Phase() const { return round->Phase(); }

    std::unique_ptr<Driver> app;
    Ref<Round> round;
    std::vector<std::string> leftFor;
    std::vector<int> paid;
    std::vector<bool> ended;
    Callback adShown;
    int starts = 0;
};

TEST_F(RoundShell, TheBackKeyDoesWhatTheDefinitionSaysInEachPhase) {
    using enum RoundPhase;
    // Where left is 1 the phase is not compared, so after counts only in the rows that stay in the
    // scene.
    struct Case {
        const char* story;
        RoundPhase first;
        std::vector<Step> before;
        bool givenUp;
        RoundPhase after;
        size_t left;
    };
    const std::vector<Case> cases{
        {"the menu's back key leaves", Menu, {}, false, Menu, 1},
        {"in play it asks first", Menu, {Step::Play}, false, Pause, 0},
        {"on the question it answers no", Menu, {Step::Play, Step::Confirm}, false, Play, 0},
        {"on the pause panel it resumes", Menu, {Step::Play, Step::Pause}, false, Play, 0},
        {"on the result it leaves", Play, {Step::Confirm}, true, Result, 1},
    };
    for (const Case& each : cases) {
        leftFor.clear();
        Start({.first = each.first});
        for (Step step : each.before) round->Do(step);
        // Confirm leaves the round on its question; giving up from there ends it, so the back key
        // meets the result panel.
        if (each.givenUp) round->GiveUp();
        app->PressKey(Key::Back);
        EXPECT_EQ(leftFor.size(), each.left) << each.story;
        if (each.left == 0) {
            EXPECT_EQ(Phase(), each.after) << each.story;
        }
    }
}

TEST_F(RoundShell, EachPaydayPaysTheRoundsCoinsOnceAndAtItsOwnMoment) {
    // Each list holds all payments so far. Earning 2 and 3 gives {2, 3} when paid during play, but
    // a single 5 when paid at the end or on leaving.
    struct Case {
        Payday pays;
        std::vector<int> afterEarning, afterEnd, afterLeaving;
    };
    const std::vector<Case> cases{
        {Payday::DuringPlay, {2, 3}, {2, 3}, {2, 3}},
        {Payday::AtEnd, {}, {5}, {5}},
        {Payday::OnLeaving, {}, {}, {5}},
    };
    for (const Case& each : cases) {
        paid.clear();
        Start({.pays = each.pays});
        round->Earn(2);
        round->Earn(3);
        EXPECT_EQ(paid, each.afterEarning);
        round->End(true);
        // The second End must add no payment: with AtEnd the list stays {5}.
        round->End(true);
        EXPECT_EQ(paid, each.afterEnd);
        app->Tap("Home2");
        app->Tap("ButtonIsExitGame");
        EXPECT_EQ(paid, each.afterLeaving) << "a second way out pays nothing more";
        EXPECT_EQ(leftFor, std::vector<std::string>{"SmallGamesScene"});
        leftFor.clear();
    }
}

TEST_F(RoundShell, GivingUpEndsTheRoundAsALossUnlessTheGameSaysOtherwise) {
    Start();
    app->Tap("ButtonIsExitGame");
    EXPECT_TRUE(IsShown("ExitPanel"));
    EXPECT_EQ(Phase(), RoundPhase::Pause);
    app->Tap("ButtonYes");
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_TRUE(IsShown("ResultPanel"));
    EXPECT_FALSE(IsShown("ExitPanel"));

    app->Tap("Again");
    // One start comes from Start itself, whose default definition goes straight into play, and one
    // from Again.
    EXPECT_EQ(starts, 2);
    // Once set, this handler decides the ending, so the same two taps now report a win.
    round->GivesUp = [this] { round->End(true); };
    app->Tap("ButtonIsExitGame");
    app->Tap("ButtonYes");
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
}

TEST_F(RoundShell, APauseAfterAnAdWaitsForItAndAnAdThatClosesLateShowsNothing) {
    Start({.first = RoundPhase::Menu, .adBeforePause = true, .pauseStopsTime = true});
    app->Tap("Start");
    EXPECT_TRUE(IsShown("Playing"));
    EXPECT_FALSE(IsShown("Menu"));
    round->Pause();
    // Time stops with the call to Pause, before the ad has closed and the panel is up.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsShown("PausePanel")) << "not before the ad has closed";
    adShown();
    app->Step();
    EXPECT_TRUE(IsShown("PausePanel"));

    app->Tap("Home");
    EXPECT_EQ(Phase(), RoundPhase::Menu);
    EXPECT_EQ(Time::Scale(), 1);
    app->Tap("Start");
    round->Pause();
    // The phase has moved on by the time the continuation runs, so it must not lay the pause panel
    // over the result.
    round->End(false); // the round ended behind the ad
    adShown();
    app->Step();
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_TRUE(IsShown("ResultPanel"));
}

TEST_F(RoundShell, APanelOpenedOverAPhaseIsClosedByTheBackKeyAndUncoversWhatItHid) {
    Start({.first = RoundPhase::Menu});
    Node& help = AddGroup(AddCanvas(*round->Self().Parent(), "Help"), "HelpCard", {360, 640}, {300, 300});
    // The canvas above the card is what gets opened; the menu panel is passed as the thing to hide
    // and later uncover.
    round->Open(*help.Parent(), round->MenuPanel);
    EXPECT_FALSE(IsShown("Menu"));
    app->PressKey(Key::Back);
    EXPECT_FALSE(IsShown("Help"));
    EXPECT_TRUE(IsShown("Menu"));
    EXPECT_TRUE(leftFor.empty()) << "the first back key only closes the panel";
    app->PressKey(Key::Back);
    EXPECT_EQ(leftFor, std::vector<std::string>{"SmallGamesScene"});
}

} // namespace
} // namespace chirpo
