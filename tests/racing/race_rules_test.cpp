/*
 * Plays races and the racing menu through a Driver and checks what they score, pay, show and save.
 * Tests that need a set outcome wait for the start, park the robots and then move cars by hand
 * from checkpoint to checkpoint, so the result hangs on those crossings and not on the robots'
 * driving. A whole race is built from single crossings, lap after lap. Prefs outlast a scene load
 * within a test, which lets one test follow coins and levels over several races, while cars and
 * panels are looked up again after it.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "racing/menus/racer_menu.h"
#include "racing/race/race_manager.h"
#include "racing/race/standings.h"
#include "tests/support/play.h"

#include <fmt/core.h>

namespace chirpo::Racing {
namespace {

// Searches the scene at each call, so it also works after a load, and throws on an unknown name,
// since a reference cannot say that nothing was found.
BaseController& Car(const std::string& name) {
    for (BaseController* car : FindAll<BaseController>())
        if (car->Name == name) return *car;
    throw std::runtime_error("no car " + name);
}

RaceManager& Race() { return *Find<RaceManager>(); }

void Stop(Body& body) { body.Velocity = body.AngularVelocity = Vec3(0); }

/// Runs until "GO !", then keeps every robot parked, so that only what the test does moves the race.
void StartWithRobotsParked(Driver& app) {
    // A failed assertion leaves this helper but not the test that called it, which then runs on
    // with the race not started.
    ASSERT_TRUE(app.Until([] { return Race().isPlaying; }, 5));
    for (VehicleAI* robot : FindAll<VehicleAI>()) robot->Active = false;
}

/// Puts a car on a checkpoint's trigger, as if it had driven there, and lets the triggers see it.
void CrossCheckpoint(Driver& app, BaseController& car, int index) {
    // The index is not checked: it must be at least 0 and less than the number of checkpoints.
    Node& checkpoint = *Race().Checkpoints[static_cast<size_t>(index)];
    Stop(car.RigidBody());
    // Lifted 30 units first, the car is clear of the trigger before it is set down, so crossing
    // the same checkpoint twice running makes two entries.
    car.Self().SetPosition(checkpoint.Position() + Vec3(0, 30, 0));
    app.Step(2);
    car.Self().SetPosition(checkpoint.Position());
    // The car has been falling during the two steps above, and that speed would carry it off the
    // checkpoint.
    Stop(car.RigidBody());
    app.Step(2);
    // Raised again, it does not linger in the trigger while another car or checkpoint is dealt
    // with.
    car.Self().SetPosition(checkpoint.Position() + Vec3(0, 30, 0));
    app.Step(2);
}

// Crosses the checkpoints in order from 0, once per lap: 2 laps of 8 checkpoints would make 16
// crossings. The last steps let the race act on the final one before the caller looks at the
// result.
void DriveWholeRace(Driver& app, BaseController& car) {
    const int count = static_cast<int>(Race().Checkpoints.size());
    for (int lap = 0; lap < Race().Laps; ++lap)
        for (int i = 0; i < count; ++i) CrossCheckpoint(app, car, i);
    app.Step(2);
}

} // namespace

TEST(RaceRules, CheckpointsCountOnlyInOrderAndOnce) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    BaseController& player = Car("Player");
    CrossCheckpoint(app, player, 1);
    EXPECT_EQ(player.CurrentWaypoint(), 0) << "the second checkpoint before the first counts nothing";
    CrossCheckpoint(app, player, 0);
    CrossCheckpoint(app, player, 0);
    // The first pass over checkpoint 0 makes 1 the next one due, so the second pass finds 0 no
    // longer due and leaves the count alone.
    EXPECT_EQ(player.CurrentWaypoint(), 1);
    CrossCheckpoint(app, player, 1);
    // Two of the four crossings have counted: the first over checkpoint 0 and the second over
    // checkpoint 1.
    EXPECT_EQ(player.Score(), 2);
    // Put back, the car stands on the checkpoint before its next one, above the road and facing along it.
    static_cast<SolidController&>(player).Respawn();
    EXPECT_EQ(player.Self().Position(), Race().Checkpoints[1]->Position());
}

TEST(RaceRules, AFirstWinPaysFullyTheNextATenthAndALossNothing) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    DriveWholeRace(app, Car("Player"));
    ASSERT_FALSE(Race().isPlaying);
    // The end types seen in these tests are 0 for a win, 1 for a loss to another car and 2 for
    // time up.
    EXPECT_EQ(Race().EndType, 0);
    EXPECT_TRUE(Race().EndGameRanking->Text.starts_with("--- Finished in "));
    EXPECT_TRUE(Race().EndGameRanking->Text.find(" secs. ---\r\nPlayer\r\n") != std::string::npos);
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 50);
    // The win is kept under the scene's own name, the same key that opens the next level in the
    // menu.
    EXPECT_EQ(Prefs::GetInt("Map1_Level1"), 1);
    // 50 racing experience: level 1 takes 20 and level 2 takes 30.
    EXPECT_EQ(PlayerPrefsKey::RacerLevel(), 3);
    // A won race offers only the way back.
    app.Wait(3.2f);
    EXPECT_TRUE(Race().EndGamePanel->Child("BackToMenuButton").IsActive());
    EXPECT_FALSE(Race().EndGamePanel->Child("RestartButton").IsActive());

    // The coins and the recorded win outlast the load, so this is a second win on the same level
    // and pays a tenth: 50 + 5 = 55.
    app.Load("Map1_Level1");
    StartWithRobotsParked(app);
    DriveWholeRace(app, Car("Player"));
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 55);

    app.Load("Map1_Level1");
    StartWithRobotsParked(app);
    BaseController* robot = nullptr;
    // The loop does not stop at a match, so it settles on the last car in the list that is not the
    // player's.
    for (BaseController* car : Race().UpdatePlayersList())
        if (car->Name != "Player") robot = car;
    DriveWholeRace(app, *robot);
    EXPECT_EQ(Race().EndType, 1);
    // The winner's name follows the failure line at once, because the ranking is printed below it
    // with the first car on top.
    EXPECT_TRUE(
        Race().EndGameRanking->Text.starts_with("--- Failed, Upgrade your car to get higher speed \r\n" + robot->Name));
    // Still 55: the loss neither pays nor takes anything.
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 55);
    app.Wait(3.2f);
    EXPECT_TRUE(Race().EndGamePanel->Child("RestartButton").IsActive());
}

TEST(RaceRules, ARaceToTheLastCarStopsEachFinisherAndEndsWithTheLast) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    // Set before the first car finishes, for otherwise that finish would end the race and the
    // later cars could not be ranked.
    Race().FirstFinisherEndsRace = false;
    std::vector<BaseController*> cars = Race().UpdatePlayersList();
    // Finishing in the reverse of the listed order shows that the final ranks come from the
    // finishes and not from where the cars stood at the start. The list is a copy, so the race's
    // own order is not touched.
    std::ranges::reverse(cars);
    for (size_t i = 0; i < cars.size(); ++i) {
        DriveWholeRace(app, *cars[i]);
        EXPECT_EQ(cars[i]->FinalRank(), static_cast<int>(i + 1));
        EXPECT_FALSE(cars[i]->IsPlaying());
        // With three cars the race is still on after the first and the second, and over after the
        // third.
        EXPECT_EQ(Race().isPlaying, i + 1 < cars.size());
    }
    EXPECT_EQ(Race().Ranking(), cars);
}

TEST(RaceRules, TheClockShowsTheLimitASecondAfterGoAndTimeUpPaysNothing) {
    Driver app({.ads = false, .scene = "Map2_Level2"});
    EXPECT_EQ(Race().StartTimeText->Text, "Complete the race in 40 seconds");
    StartWithRobotsParked(app);
    EXPECT_EQ(Race().StartGameCountdown->Text, "GO !");
    // The extra 0.05 seconds keeps the checks clear of the moment at which the number changes. The
    // limit of 40 is still whole here, as the first second after the start is not counted.
    app.Wait(1.05f);
    EXPECT_EQ(Race().TimeText->Text, "40");
    EXPECT_TRUE(Race().TimeObj->IsActive());
    app.Wait(1);
    EXPECT_EQ(Race().TimeText->Text, "39");
    // By now 1.05 + 1 + 39 = 41.05 seconds have passed, the uncounted second and the full limit of
    // 40.
    app.Wait(39);
    EXPECT_EQ(Race().TimeText->Text, "0");
    EXPECT_EQ(Race().EndType, 2);
    EXPECT_EQ(Race().EndGameRanking->Text, "Time Up, Upgrade your car to get higher speed");
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 0);
}

TEST(RaceRules, ARacesHeavyGravityEndsWithIt) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    EXPECT_EQ(Physics3D::Gravity(), Vec3(0, -29.4f, 0));
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Landscape);
    // The race is left halfway and not finished, so the gravity has to be put back on leaving the
    // scene and not just at a race's end. Gravity is shared by the whole physics world and would
    // otherwise weigh on the next scene too.
    app.Tap("ContanierUpLeft/BackButton/ReturnToMenu");
    app.UntilScene("RacerMenu", 2);
    EXPECT_EQ(Physics3D::Gravity(), Vec3(0, -9.81f, 0));
}

TEST(RaceRules, ARobotStuckForFiveSecondsIsPutBackAndAimsAhead) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    BaseController* robot = nullptr;
    for (BaseController* car : Race().UpdatePlayersList())
        if (car->Name != "Player") robot = car;
    CrossCheckpoint(app, *robot, 0);
    // Two crossings make checkpoint 1 the place to which the robot is put back, well away from the
    // field used below.
    CrossCheckpoint(app, *robot, 1);
    // Held fast in a field, it drives but gets nowhere.
    robot->Self().SetPosition({150, 1, 150});
    // Forces do not move a kinematic body, so the engine can pull without freeing the robot.
    robot->RigidBody().Kind = Body::Kinematic;
    Stop(robot->RigidBody());
    VehicleAI& driver = robot->Self().Need<VehicleAI>();
    driver.Active = true;
    // The two waits fall on either side of the five seconds: at 4.5 the robot must still be in the
    // field, and at 6 it must be back.
    app.Wait(4.5f);
    EXPECT_GT(Length(robot->Self().Position() - Race().Checkpoints[1]->Position()), 50);
    app.Wait(1.5f);
    EXPECT_LT(Length(robot->Self().Position() - Race().Checkpoints[1]->Position()), 1);
    const Vec3 target = Race().AIWaypoints[static_cast<size_t>(driver.TargetIndex())] - robot->Self().Position();
    // A positive dot product means that the target lies in the half of the plane the robot faces.
    // A target left over from before the move could lie behind it and make it turn round.
    EXPECT_GT(Dot(target, robot->Self().Forward()), 0) << "the robot aims at a way point ahead of it";
}

TEST(RaceRules, ACarThatFallsOutOfTheWorldIsPutBackOnTheRoad) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    BaseController& player = Car("Player");
    // No checkpoint has been crossed yet, so the place to return to is the start, give or take the
    // settling of the car on its springs.
    const Vec3 start = player.Self().Position();
    player.Self().SetPosition({20, -14, 20});
    app.Step(3);
    EXPECT_LT(Length(player.Self().Position() - start), 1.5f);
    // Where it fell, a puff, which rests once it has burst and is the one shown at the next fall.
    Node& puffs = *FindNode("Puffs");
    // Gathers the puffs that are active at the moment of the call, so the same check serves during
    // a burst, after it and at the next fall.
    const auto shown = [&] {
        std::vector<Node*> active;
        for (Node* puff : puffs.Children())
            if (puff->IsActive()) active.push_back(puff);
        return active;
    };
    ASSERT_EQ(shown().size(), 1u) << "a car falls once, whichever of its colliders enter";
    EXPECT_GT(shown().front()->Need<Particles>().Count(), 0);
    app.Wait(1.2f);
    EXPECT_TRUE(shown().empty());
    // The number of puffs made so far must not grow at the second fall, which proves that the
    // resting one was used again.
    const size_t made = puffs.Children().size();
    player.Self().SetPosition({-20, -14, 20});
    app.Step(3);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(puffs.Children().size(), made);
}

TEST(RaceRules, TheLiveRankingHasPlacesNamesAndLaps) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    CrossCheckpoint(app, Car("Player"), 0);
    // One crossing is enough to lead, because the parked robots have none.
    EXPECT_TRUE(Race().ScoreText2->Text.starts_with("| Player\r\n"));
    // The three columns are separate texts with one line per car, so they must keep the same
    // number and order of lines to read across. Three places stand for three cars.
    EXPECT_EQ(Race().ScoreText1->Text, "1\r\n2\r\n3\r\n");
    EXPECT_TRUE(Race().ScoreText3->Text.starts_with("lap 1/2\r\n"));
}

// A child who cannot read the ranking sees it: the faces in their places and a medal on the pet's, then the cars on
// the podium with the pet over its own; and the way back answers at once, not only once the end buttons come.
TEST(RaceScreen, TheFacesFollowTheRankingThePodiumTheEndAndTheBackKeyEveryState) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    StartWithRobotsParked(app);
    const StandingsFaces& faces = *Find<StandingsFaces>();
    // Turns a position in the list into a place counted from 1: a player found second gives 1 + 1
    // = 2.
    const auto placeOf = [](const std::vector<BaseController*>& ranking) {
        return static_cast<int>(std::ranges::find(ranking, &Car("Player")) - ranking.begin()) + 1;
    };
    CrossCheckpoint(app, Car("Player"), 0);
    // The faces get 30 frames to follow the new ranking before their places are read.
    app.Step(30);
    EXPECT_EQ(faces.ShownPlace(), 1);
    EXPECT_EQ(FindNode("PlayerFace")->FindChild("Medal/Icon")->Get<Image>()->Shown(), "🥇");
    BaseController* robot = nullptr;
    for (BaseController* car : Race().UpdatePlayersList())
        if (car->Name != "Player") robot = car;
    // The robot finishes while the player has a single checkpoint, so the race ends as a loss and
    // the podium must show a winner that is not the player.
    DriveWholeRace(app, *robot);
    app.Step(30);
    const std::vector<BaseController*> ranking = Race().Ranking();
    EXPECT_EQ(faces.ShownPlace(), placeOf(ranking));
    ASSERT_EQ(Race().EndType, 1);
    // The winner stands on the highest step, and the pet rides its own car wherever it came.
    Node& podium = *FindNode("EndGameCanvas")->FindChild("Podium");
    // The podium's first child is taken as the winner's step, so the order in which the steps are
    // added matters here.
    const Node* winner = podium.Children().front();
    // The picture is named after the car's node, not after the racer's name that the ranking
    // prints.
    EXPECT_EQ(winner->Child("Icon").Get<Image>()->Shown(), "Cars/" + robot->Self().Name);
    EXPECT_GT(winner->Position().y, podium.Child("PlayerCar").Position().y);
    EXPECT_TRUE(podium.Child("PlayerCar").FindChild("PlayerFace"));
    // Before the end buttons have come, the back key still leaves.
    EXPECT_FALSE(Race().EndGamePanel->Child("BackToMenuButton").IsActive());
    app.PressKey(Key::Back);
    app.UntilScene("RacerMenu", 2);
}

TEST(RaceRules, RobotsDriveTheCarsThePlayerOwnsOrTheFirstFew) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    const RobotCar& robots = Race().Self().Need<RobotCar>();
    std::vector<std::string> pool;
    for (const CarInfo* car : robots.CarUnlcok) pool.push_back(car->CarName);
    // The whole list is compared, so the order counts and so does the second Car_1B.
    EXPECT_EQ(pool, (std::vector<std::string>{"Car_1A", "Car_1B", "Car_1B", "Car_2A"}));
    // Robots are never at step 0 or 1.
    for (BaseController* car : Race().UpdatePlayersList()) {
        if (car->Name == "Player") continue;
        // The bound is the third speed step of Car_1A, less 1 for rounding, whichever car the
        // robot drives. Index 2 is the lowest step a robot may have.
        EXPECT_GE(static_cast<SolidController*>(car)->EngineForce,
                  StepsOf(*FindCar("Car_1A"), Stat::Speed)[2].Value - 1);
    }
}

TEST(RacerMenu, TheLevelBarAndTheLocksOfTheLaterMaps) {
    Driver app({.ads = false, .scene = "RacerMenu"});
    UIRacerMenu& menu = *UIRacerMenu::Instance;
    EXPECT_EQ(menu.LevelText->Text, "1");
    EXPECT_EQ(menu.LevelProgress->Fill(), 0);
    // Level 1 takes 20 experience, so 10 fills half of the bar.
    PlayerPrefsKey::AddExp(10);
    EXPECT_FLOAT_EQ(menu.LevelProgress->Fill(), 0.5f) << "the menu follows at once";

    // A map's locks are set as its panel shows.
    const auto locked = [&app](int map, int button) {
        app.Tap(fmt::format("SelectMap:{}", map - 1));
        return Scenes::Root()
            .FindBelow(fmt::format("Map{}", map))
            ->Child(fmt::format("SelectLevel:Level{}", button))
            .Child("Lock")
            .IsActiveSelf();
    };
    EXPECT_FALSE(locked(1, 1));
    EXPECT_TRUE(locked(1, 2));
    EXPECT_TRUE(locked(3, 1) && locked(3, 3) && locked(4, 1) && locked(4, 3));
    // Player level 5 opens the first level of map 4, 10 the second and 15 the third. The level
    // after the one just opened must still be locked, except at 15, where there is none left to
    // check.
    for (const auto& [level, open] : std::vector<std::pair<int, int>>{{5, 1}, {10, 2}, {15, 3}}) {
        Prefs::SetInt("Racer_Level", level);
        // The level is written straight to the prefs and not earned through AddExp, so the menu is
        // loaded anew to show it.
        app.Load("RacerMenu");
        EXPECT_FALSE(locked(3, 1));
        EXPECT_FALSE(locked(4, open));
        if (open < 3) {
            EXPECT_TRUE(locked(4, open + 1));
        }
    }
    Prefs::SetInt("Racer_Level", 20);
    app.Load("RacerMenu");
    // The menu is fetched again, as the reference from the top of the test belongs to a scene that
    // has since been replaced.
    EXPECT_EQ(UIRacerMenu::Instance->LevelProgress->Fill(), 1);
}

TEST(RacerMenu, AFirstWinOpensTheNextLevelOfItsMap) {
    Driver app({.ads = false, .scene = "RacerMenu"});
    Prefs::SetInt("Map2_Level1", 1);
    app.Load("RacerMenu");
    // Button 1 opens map 2, since the buttons count from 0.
    app.Tap("SelectMap:1");
    app.Tap("Map2/SelectLevel:Level2");
    app.UntilScene("Map2_Level2", 2);
}

TEST(RacerMenu, TheGarageBarsShowTheBestStepAndThePresentOne) {
    Driver app({.ads = false, .scene = "RacerMenu"});
    app.Tap("ClickMenus:Cars");
    app.Tap("ClickCar:Car_1A");
    const UIRacerCars& cars = *Find<UIRacerCars>();
    const auto& speed = StepsOf(*FindCar("Car_1A"), Stat::Speed);
    // The outer bar measures the best step against 1000: a best of 800 would fill 0.8.
    const float outer = speed.back().Value / 1000;
    EXPECT_FLOAT_EQ(cars.SpeedPro->Fill(), outer);
    // The inner bar is the present step's share of the outer one, so with a best of 800 and a
    // present 400 it fills 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(cars.SpeedPro2->Fill(), speed[0].Value / speed.back().Value * outer);
    // The price shown is that of the step after the present one, written without trailing zeros.
    EXPECT_EQ(cars.SpeedText->Text, fmt::format("{:g}", speed[1].UpgradeCost));
    for (const auto& [stat, bar, text] : {std::tuple{Stat::Handling, cars.HandlPro, cars.HandlText},
                                          std::tuple{Stat::Brake, cars.BrakeBro, cars.BrakeText}}) {
        const auto& steps = StepsOf(*FindCar("Car_1A"), stat);
        // These two stats have scales of their own, and a best step beyond the scale fills the bar
        // and no more.
        EXPECT_FLOAT_EQ(bar->Fill(), Clamp01(steps.back().Value / UIRacerCars::BarScale(stat)));
        EXPECT_EQ(text->Text, fmt::format("{:g}", steps[1].UpgradeCost));
    }
}

} // namespace chirpo::Racing

namespace chirpo::Racing {

TEST(RaceRules, ARaceEndShowsAnAdThenTheNextThreeShowNone) {
    Driver app({.scene = "Map1_Level1"});
    // Both counters are shared by the whole program, so they start from a known 0 here whatever
    // ran before.
    PlayerPrefsKey::raceAdsCallNumber = 0;
    PlayerPrefsKey::raceAdsShowNumber = 0;
    StartWithRobotsParked(app);
    DriveWholeRace(app, Car("Player"));
    app.UntilReachable("CloseAd", 8);
    EXPECT_EQ(int{PlayerPrefsKey::raceAdsShowNumber}, 1);
    // Showing an ad leaves the call count at 0, from which the races without one are counted.
    EXPECT_EQ(int{PlayerPrefsKey::raceAdsCallNumber}, 0);
    EXPECT_FALSE(Race().EndGamePanel->Child("BackToMenuButton").IsActive()) << "the way back waits for the ad";
    app.Tap("CloseAd");
    app.UntilReachable("BackToMenuButton/ReturnToMenu", 3);

    // These races raise the count to 1, 2 and 3 with no ad in the way, so the buttons come after
    // the usual wait. At 3 the next race end may show an ad again.
    for (int race = 1; race <= 3; ++race) {
        app.Load("Map1_Level1");
        StartWithRobotsParked(app);
        DriveWholeRace(app, Car("Player"));
        app.Wait(3.1f);
        EXPECT_TRUE(Race().EndGamePanel->Child("BackToMenuButton").IsActive());
        EXPECT_EQ(int{PlayerPrefsKey::raceAdsCallNumber}, race);
    }
    EXPECT_TRUE(PlayerPrefsKey::CanShowRaceAds());
}

} // namespace chirpo::Racing
