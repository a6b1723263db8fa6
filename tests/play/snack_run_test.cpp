#include "minigames/snack_run/game.h"
#include "minigames/snack_run/leaderboards.h"
#include "minigames/snack_run/player_controller.h"
#include "minigames/snack_run/road.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/wallet.h"
#include "platform/advert.h"
#include "platform/desktop.h"
#include "platform/product.h"
#include "tests/support/loopback.h"
#include "tests/support/mini_games.h"

#include <filesystem>
#include <fstream>

namespace chirpo::Snackrun {
namespace {

/// The nearest x of a vehicle, or of a trap, coming in this lane; a large number when there is none.
template <class Thing> float Nearest(int lane) {
    float nearest = 1000;
    for (const Thing* thing : FindAll<Thing>()) {
        const float x = thing->Self().LocalPosition().x;
        if (LaneOf(thing->Self()) == lane && x > -45) nearest = std::min(nearest, x);
    }
    return nearest;
}

/// A child who keeps to the lane with the most room ahead and jumps the traps in it, until `done`.
void DriveUntil(Driver& app, const std::function<bool()>& done, float seconds) {
    for (float spent = 0; spent < seconds && !done(); spent += 1.f / 60) {
        const PlayerController* car = PlayerController::playerController.Get();
        const int lane = PlayerController::roadLane;
        if (car && car->enableControls && car->journey >= 1) {
            int best = lane;
            for (int other = 0; other < 3; ++other)
                if (Nearest<Traffic>(other) > Nearest<Traffic>(best) + 30) best = other;
            const int next = best < lane ? lane - 1 : lane + 1;
            const float trap = Nearest<Trap>(lane);
            if (trap < 55 && !PlayerController::isJumping) app.PressKey(Key::Right);
            else if (best != lane && Nearest<Traffic>(next) > 70 && !(Nearest<Trap>(next) < 100))
                app.PressKey(best < lane ? Key::Up : Key::Down);
        }
        app.Step(1);
    }
    ASSERT_TRUE(done()) << "the run did not get there in time: score " << *Score::score << ", challenge "
                        << *Tools::challengeScore << (Game::crashed ? ", crashed" : "");
}

/// A board with three players on it, one more (id 4) outside the top rows, and room for the child as id 5.
std::string Board(Loopback& server) {
    server.Serve("/lb/pub/pipe/10", {.body = "3|40|0|Ana|0|0\n2|20|0|Ben|0|1\n1|9|0|Cat|0|2\n", .seconds = 0.3f});
    server.Serve("/lb/pub/pipe-get/4", {.body = "4|2|0|Dan|0|7\n"});
    server.Serve("/lb/priv/add/5/0/0/Mia", {.body = "OK"});
    const std::string file = std::filesystem::temp_directory_path() / "chirpo-snack-run-board.toml";
    std::ofstream(file) << "[services]\nsnack_run_leaderboard = \"" << server.Address("/lb/")
                        << "\"\nsnack_run_public_code = \"pub\"\nsnack_run_private_code = \"priv\"\n"
                           "snack_run_leaderboard_on = true\n";
    return file;
}

/// Waits for a button, closing the game-over ad on the way if one shows.
void TapPastAds(Driver& app, const std::string& target) {
    ASSERT_TRUE(app.Until(
        [&] {
            if (IsReachable("CloseAd")) app.Tap("CloseAd");
            return IsReachable(target);
        },
        20))
        << target;
    app.Tap(target);
}

/// Two flicks up the list, to its last rows.
void ScrollDown(Driver& app) {
    for (int flick = 0; flick < 2; ++flick) {
        app.Drag("360,300", "360,1000", 0.25f);
        app.Wait(0.6f);
    }
}

/// With SNACK_RUN_SHOTS set to a folder, the play-through leaves a picture of each screen there to look at.
void Shoot(Driver& app, const std::string& name) {
    const char* folder = std::getenv("SNACK_RUN_SHOTS");
    if (folder) std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary) << app.Shot().EncodePng();
}

void Crash(Driver& app) {
    ASSERT_TRUE(app.Until([] { return *Game::crashed; }, 60)) << "traffic always comes in the end";
}

} // namespace

TEST(SnackRun, AFirstRunATutorialANewBestOnTheBoardACarAGiftAndAChallenge) {
    Loopback server;
    Driver app({.configFile = Board(server), .scene = "SmallGamesScene"});
    app.Tap("LoadSmallGames:Snack Run");
    app.UntilScene("Snack Run", 2);

    // The first visit offers the day's gift, which counts an achievement.
    TapWhenReachable(app, "Reward");
    TapWhenReachable(app, "GetReward");
    EXPECT_TRUE(app.Until([] { return Prefs::GetInt("Wallet") == 10; }, 2));
    EXPECT_EQ(Prefs::GetInt("Gift Time!"), 1);

    // The first run asks for a name, and then shows how to drive.
    TapWhenReachable(app, "Play");
    TapWhenReachable(app, "Username");
    app.Type("Mia");
    app.Tap("SaveUsername");
    app.UntilScene("Tutorial", 2);
    TapWhenReachable(app, "Next");
    TapWhenReachable(app, "Next:Jump");
    app.UntilScene("Snack Run", 2);
    EXPECT_TRUE(app.Until([] { return Prefs::GetInt("PlayerID") == 5; }, 10)) << "above the board and above Dan";

    // A run that beats the best, then a crash whose continue is declined.
    TapWhenReachable(app, "Play");
    DriveUntil(
        app, [] { return Score::score >= 4; }, 120);
    Crash(app);
    app.Wait(0.5f);
    Shoot(app, "continue");
    TapWhenReachable(app, "DeclineContinue");
    if (app.Until([] { return Find<End>() && Find<End>()->bonusMenu && Find<End>()->bonusMenu->IsActive(); }, 2)) {
        app.Wait(0.5f);
        Shoot(app, "bonus");
        app.Tap("DeclineBonus");
    }
    ASSERT_TRUE(app.Until([] { return IsReachable("ToMenuAnim") || IsReachable("CloseAd"); }, 10));
    if (IsReachable("CloseAd")) app.Tap("CloseAd");
    app.Wait(1);
    Shoot(app, "dead");
    TapPastAds(app, "ToMenuAnim");
    const int best = Prefs::GetInt("Highscore");
    EXPECT_GE(best, 4);
    EXPECT_EQ(server.Count("/lb/priv/add/5/" + std::to_string(best) + "/0/Mia"), 1);

    // The board shows the others and the child's own place.
    server.Serve("/lb/pub/pipe-get/5", {.body = "5|" + std::to_string(best) + "|0|Mia|0|3\n"});
    app.Wait(1);
    TapWhenReachable(app, "Leaderboard");
    EXPECT_TRUE(
        app.Until([] { return Find<LeaderboardsMenu>() && !Find<LeaderboardsMenu>()->loading->IsActive(); }, 10));
    EXPECT_EQ(Find<LeaderboardsMenu>()->playerPlace->Text, "4.");
    Shoot(app, "leaderboard");
    EXPECT_EQ(Prefs::GetInt("Out Of Noob League!"), 1);
    app.Tap("LeaderboardPanel/Card/CloseMenu");

    // Coins buy the next car, but not with the balance at its price exactly.
    Prefs::SetInt("Wallet", 60);
    app.Load("Snack Run");
    app.Wait(1.5f);
    app.Tap("NextCar");
    app.UntilReachable("Buy", 5);
    // A held finger sinks the price a little deeper than the button's face, and letting go brings it back.
    const Node& price = NodeNamed("Buy/Body/Price");
    const Vec3 resting = price.LocalPosition();
    app.Down("Buy");
    EXPECT_LT(price.LocalPosition().y, resting.y);
    app.Up();
    EXPECT_EQ(price.LocalPosition(), resting);
    TapWhenReachable(app, "Buy");
    EXPECT_EQ(Prefs::GetInt("PlayerVehicle1Purchased"), 0) << "60 coins do not buy a car that costs 60";
    Prefs::SetInt("Wallet", 61);
    app.Load("Snack Run");
    app.Wait(1.5f);
    app.Tap("NextCar");
    TapWhenReachable(app, "Buy");
    EXPECT_EQ(Prefs::GetInt("PlayerVehicle1Purchased"), 1);
    EXPECT_EQ(Prefs::GetInt("Wallet"), 1);
    EXPECT_EQ(Prefs::GetInt("SelectedVehicle"), 1);
    app.Wait(0.5f);
    Shoot(app, "new_car");
    TapWhenReachable(app, "DisplayCarOut");

    // A challenge: two traps jumped, then the crash brings up its panel, and its reward is paid once.
    TapWhenReachable(app, "Challenges");
    app.Wait(0.5f);
    ScrollDown(app);
    TapWhenReachable(app, "ChallengesList/Content/You Better Jump!");
    TapWhenReachable(app, "StartChallenge");
    DriveUntil(
        app, [] { return *Tools::completed; }, 240);
    EXPECT_EQ(Prefs::GetInt("You Better Jump!"), 1);
    Crash(app);
    app.Wait(0.6f);
    Shoot(app, "challenge_done");
    TapWhenReachable(app, "End");
    TapPastAds(app, "ToMenuAnim");
    app.Wait(1);
    EXPECT_FALSE(Tools::challengeMode) << "back in the menu the challenge is over";
    const int before = Prefs::GetInt("Wallet");
    TapWhenReachable(app, "Challenges");
    app.Wait(0.5f);
    ScrollDown(app);
    TapWhenReachable(app, "ChallengesList/Content/You Better Jump!/State");
    app.Wait(0.3f);
    Shoot(app, "challenge_reward");
    TapWhenReachable(app, "GetReward");
    app.Wait(1);
    EXPECT_EQ(Prefs::GetInt("Wallet"), before + 20) << "the row pays its own challenge";
    EXPECT_EQ(Prefs::GetInt("You Better Jump!Reward"), 1);
}

TEST(SnackRun, TheWayOutAsksOnceForARatingAndOnlyAGoodOneGoesToTheStore) {
    struct Case {
        const char* press;
        bool toStore;
    };
    // Four or five stars go to the store page with the rate reward; fewer, or "no", go straight to the way out.
    for (const Case& test :
         {Case{"Pressed:4", true}, Case{"Pressed:3", true}, Case{"Pressed:1", false}, Case{"DeclineRate", false}}) {
        SCOPED_TRACE(test.press);
        Driver app({.scene = "SmallGamesScene"});
        std::vector<std::string> opened;
        const Object listener;
        Desktop::Requested.Add(&listener, [&](const std::string& what) { opened.push_back(what); });
        app.Tap("LoadSmallGames:Snack Run");
        app.UntilScene("Snack Run", 2);
        TapWhenReachable(app, "Reward");
        TapWhenReachable(app, "GetReward");
        ASSERT_TRUE(app.Until([] { return Prefs::GetInt("Wallet") == 10; }, 3));

        app.PressKey(Key::Back);
        app.UntilReachable("RateGame", 2);
        app.Wait(0.4f);
        if (std::string(test.press) == "Pressed:4") Shoot(app, "rate");
        app.Tap(test.press);
        if (std::string(test.press) != "DeclineRate") app.Tap("RateGame");
        if (test.toStore) {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], StoreLink(Product::PackageId()));
            TapWhenReachable(app, "GetReward");
            EXPECT_TRUE(app.Until([] { return Prefs::GetInt("Wallet") == 30; }, 3)) << "the rate reward is 20";
            app.Wait(0.5f);
        } else {
            EXPECT_TRUE(opened.empty());
            app.UntilReachable("ExitPanel/Card/Stay", 2);
            app.Tap("Stay");
            app.Wait(0.5f);
        }
        EXPECT_EQ(Prefs::GetInt("RateGame"), 1);

        // Asked once: the next back key goes straight to the way out, and "yes" leaves for the hub unpaid.
        app.PressKey(Key::Back);
        app.UntilReachable("ExitPanel/Card/Exit", 2);
        EXPECT_FALSE(IsReachable("RateGame"));
        const int coins = Prefs::GetInt("GameCoins", 200);
        app.Tap("Exit");
        app.UntilScene("SmallGamesScene", 3);
        EXPECT_EQ(Prefs::GetInt("GameCoins", 200), coins);
    }
}

TEST(SnackRun, TheResultsCameraTakesThePictureAndSaysItCannotBeSent) {
    Driver app({.scene = "SmallGamesScene"});
    app.Tap("LoadSmallGames:Snack Run");
    app.UntilScene("Snack Run", 2);
    TapWhenReachable(app, "Reward");
    TapWhenReachable(app, "GetReward");
    Prefs::SetString("Username", "Mia");
    TapWhenReachable(app, "Play");
    Crash(app);
    if (app.Until([] { return IsReachable("DeclineContinue"); }, 3)) app.Tap("DeclineContinue");
    if (app.Until([] { return IsReachable("DeclineBonus"); }, 3)) app.Tap("DeclineBonus");
    TapPastAds(app, "ShareScreenshot");
    app.UntilReachable("NotSupported/Card/CloseMenu", 2);
    const ShareButton* share = Find<ShareButton>();
    ASSERT_TRUE(share && share->screenshot);
    EXPECT_EQ(share->screenshot->width, 360) << "half the screen's width";
    app.Wait(0.4f);
    Shoot(app, "not_supported");
    app.Tap("NotSupported/Card/CloseMenu");
    app.Wait(0.4f);
    EXPECT_TRUE(IsReachable("ToMenuAnim")) << "the result is still there to leave from";
}

} // namespace chirpo::Snackrun
