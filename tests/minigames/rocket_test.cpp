/*
 * Runs the rocket game's logic frame by frame and checks its state machine, flight, course, block
 * mode, records and shop. The parts report through links, function members that the tests fill
 * with recorders and counters: Flight does this for a lone ship, while the climb test runs ship
 * and course together. Currency, inventory, equipment and best scores are global state, so the
 * tests that touch them set up a Driver first. Equipment has to be put on before a Flight is made,
 * because the ship takes it in Start.
 */
#include "engine/base/per_run.h"
#include "minigames/rocket/blocks.h"
#include "minigames/rocket/climb.h"
#include "minigames/rocket/hud.h"
#include "minigames/rocket/obstacles.h"
#include "minigames/rocket/records.h"
#include "minigames/rocket/ship.h"
#include "minigames/rocket/shop.h"
#include "platform/prefs.h"
#include "tests/support/play.h"

#include <gtest/gtest.h>

namespace chirpo::Rocket {
namespace {

// One frame at sixty a second; the frame counts below turn into seconds through it.
constexpr float kFrame = 1.f / 60;

// From A the trigger takes A to B and then A to C, though the machine already stands in B by the
// second. The transition from B is not in the list taken at the start, so its action must not run.
TEST(RocketMachine, ATriggerTakesEveryTransitionThatNamesItFromTheListItBeganWith) {
    StateMachine machine;
    std::vector<std::string> calls;
    // Keeps the text by value and the list by reference, so each callback stays usable after note
    // has returned.
    const auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    machine.CreateState("A", note("update A"));
    machine.CreateState("B");
    machine.CreateState("C");
    machine.CreateTransition("A", "B", "go", note("out 1"), note("in 1"));
    machine.CreateTransition("A", "C", "go", {}, note("in 2"));
    machine.CreateTransition("B", "A", "go", note("never"));
    machine.SetCurrentState("A");
    EXPECT_TRUE(calls.empty()) << "setting a state runs nothing";
    machine.Update();
    // Names are matched with their case, and a trigger that nobody knows is passed over without an
    // error.
    machine.ProcessTriggerEvent("Go");
    machine.ProcessTriggerEvent("unknown");
    EXPECT_EQ(machine.Current(), "A");
    machine.ProcessTriggerEvent("go");
    EXPECT_EQ(machine.Current(), "C");
    EXPECT_EQ(calls, (std::vector<std::string>{"update A", "out 1", "in 1", "in 2"}));
    // Mistakes in building the machine, such as a state made twice or a transition to a state that
    // is not there, throw at once.
    EXPECT_THROW(machine.CreateState("A"), std::logic_error);
    EXPECT_THROW(machine.CreateTransition("A", "Z", "go"), std::logic_error);
}

/// A rocket on the pad, with what it asks for written down.
struct Flight {
    // The links hold a pointer to this Flight, so it must stay where it was made: the ship of a
    // copy would write into the first one's list.
    ShipController ship;
    std::vector<std::string> asked;

    Flight() {
        const auto note = [this](std::string what) { return [this, what] { asked.push_back(what); }; };
        ship.links.ShowAds = note("ShowAds");
        ship.links.HideAds = note("HideAds");
        ship.links.ShowGameOver = note("ShowGameOver");
        ship.links.ShowWinGame = note("ShowWinGame");
        ship.links.NextColor = note("NextColor");
        ship.links.DestroyObstaclesAt = [this](Vec3) { asked.push_back("DestroyObstaclesAt"); };
        ship.links.TotalScore = [this](const std::string& text) { asked.push_back("TotalScore " + text); };
        ship.links.BestScore = [this](const std::string& text) { asked.push_back("BestScore " + text); };
        ship.links.Play = [this](const char* clip) { asked.push_back(clip); };
        // Start comes last, so whatever it calls finds its link already filled.
        ship.Start();
    }
    // Each frame goes in the order of the game: the tap is noted, the ship acts on it, then the
    // body moves. A tap given here is repeated on every one of the frames.
    void Frames(int count, std::optional<Vec3> tap = {}) {
        for (int i = 0; i < count; ++i) {
            if (tap) ship.Press(*tap);
            ship.Frame(kFrame);
            ship.body.Step(kFrame);
        }
    }
    /// The start button, then a tap below the rocket.
    void LiftOff() {
        // CanPlay has to come before the tap, since the ship ignores taps until then.
        ship.CanPlay();
        Frames(1, Vec3{0, -3, 0});
    }
    int Count(const std::string& what) const { return static_cast<int>(std::ranges::count(asked, what)); }
};

TEST(RocketFlight, TapsCountOnlyAfterTheStartAndWhileThereIsGas) {
    Driver app;
    Flight flight;
    flight.Frames(1, Vec3{0, -3, 0});
    flight.ship.isTiltController = true;
    flight.LiftOff();
    EXPECT_EQ(flight.ship.State(), "WAITING");
    EXPECT_TRUE(flight.asked.empty()) << "a tap before the start, or with tilt control, is not even heard";

    // LiftOff has already called CanPlay, so turning tilt control off is all that is needed for
    // the next tap to count.
    flight.ship.isTiltController = false;
    flight.Frames(1, Vec3{0, -3, 0});
    EXPECT_EQ(flight.ship.State(), "PLAYING");
    EXPECT_GT(flight.ship.body.velocity.y, 0) << "a tap below the rocket pushes it up";
    flight.ship.currentGas = 3;
    flight.Frames(1, Vec3{0, -3, 0});
    // A tap costs 5 and is allowed while any gas is left, so 3 goes down to -2. The next tap finds
    // the tank below zero and is refused, which leaves two thrust sounds in all.
    EXPECT_FLOAT_EQ(flight.ship.currentGas, -2);
    flight.Frames(1, Vec3{0, -3, 0});
    EXPECT_FLOAT_EQ(flight.ship.currentGas, -2) << "an empty tank refuses the tap";
    EXPECT_EQ(flight.Count("thrustle"), 2);
}

TEST(RocketFlight, EquipmentIsTakenInOrderAndTheFirstThrustReshapesEachTap) {
    Driver app;
    // Put on in the wrong order on purpose, to show that the order of wearing does not decide
    // which tank counts.
    PlayerEquip::Equip("GAS_3");
    PlayerEquip::Equip("GAS_1");
    PlayerEquip::Equip("THRUST_1");
    PlayerEquip::Equip("MAGNET_2");
    Flight flight;
    flight.LiftOff();
    EXPECT_FLOAT_EQ(flight.ship.totalGas, 400) << "GAS_1 is taken before GAS_3";
    EXPECT_FLOAT_EQ(flight.ship.attractDistance, 2);
    EXPECT_EQ(flight.ship.thrust, 1);
    flight.ship.body.velocity = {5, 7, 0};
    // Pressed three units below wherever the rocket is now. Frame is called without a body step,
    // so the velocity read below is what the tap left, before any physics acts on it.
    flight.ship.Press({0, flight.ship.body.position.y - 3, 0});
    flight.ship.Frame(kFrame);
    EXPECT_FLOAT_EQ(flight.ship.body.velocity.x, 2);
    EXPECT_FLOAT_EQ(flight.ship.body.velocity.y, 0);
    EXPECT_FLOAT_EQ(flight.ship.currentJumpforce, flight.ship.jumpForce * 2);
}

TEST(RocketFlight, HeightNeverFallsAndTheSkyStepsOncePerTenMetres) {
    Driver app;
    Flight flight;
    flight.LiftOff();
    // Five units make a metre, so these are 10.4, 9.8, 4, 11, 20.2 and 20.8 metres. The sky steps
    // at the first and the fifth; the climb back to 11 passes 10 again without a step, because the
    // height kept is the highest so far.
    for (const float y : {52.f, 49.f, 20.f, 55.f, 101.f, 104.f}) {
        flight.ship.body.position.y = y;
        flight.Frames(1);
    }
    EXPECT_FLOAT_EQ(flight.ship.currentHeight, 104 / 5.f);
    EXPECT_EQ(flight.Count("NextColor"), 2) << "at 10 and at 20 metres, once each";
}

TEST(RocketFlight, ACrashOffersTheVideoAndAContinueKeepsTheRunWithoutASecondGrace) {
    Driver app;
    Flight flight;
    flight.LiftOff();
    flight.ship.currentCoins = 4;
    flight.ship.body.position.y = 60;
    flight.Frames(1);
    flight.ship.Collide();
    EXPECT_EQ(flight.ship.State(), "ADS_SHOW");
    flight.Frames(1);
    EXPECT_TRUE(flight.ship.body.kinematic) << "the rocket waits, frozen, on the offer";
    // The second crash plays its sound, hence two in all, but must not move the state on or start
    // another offer.
    flight.ship.Collide();
    EXPECT_EQ(flight.ship.State(), "ADS_SHOW") << "a crash while frozen is only heard";
    EXPECT_EQ(flight.Count("Bomb"), 2);

    flight.ship.currentGas = 0;
    flight.ship.Continue();
    EXPECT_EQ(flight.ship.State(), "PLAYING");
    EXPECT_FALSE(flight.ship.body.kinematic);
    EXPECT_FLOAT_EQ(flight.ship.currentGas, flight.ship.totalGas);
    // The height comes from y = 60, which is 12 metres: the continue refills the tank but resets
    // neither height nor coins.
    EXPECT_FLOAT_EQ(flight.ship.currentHeight, 12);
    EXPECT_FLOAT_EQ(flight.ship.currentCoins, 4);
    EXPECT_EQ(flight.Count("DestroyObstaclesAt"), 1);
    // With the timer at 0, a single frame on an empty tank ends the run; the next test shows the
    // five seconds that a fresh timer allows.
    flight.ship.timer = 0;
    flight.ship.currentGas = 0;
    flight.Frames(1);
    EXPECT_EQ(flight.ship.State(), "ADS_SHOW") << "the grace was spent at lift-off";
}

TEST(RocketFlight, DecliningSavesTheBestAndTheAstronautsThenShowsTheGameOverTwoSecondsLater) {
    Driver app;
    GameSerializer::SaveElement(Score{30}, kBestHeightKey);
    GameSerializer::SaveElement(Score{2}, kAstronautsKey);
    Flight flight;
    flight.LiftOff();
    // An astronaut adds one to the saved count, 2 + 1 = 3, and its 5 to the coins. With the single
    // coin that makes 6, and counted twice 12.
    flight.ship.AddAstronaut(5);
    flight.ship.AddCoins(1);
    flight.ship.body.position.y = 62.5f;
    // Without speed or gravity the rocket hangs at y = 62.5, so the height stays at 12.5 metres
    // through the long wait.
    flight.ship.body.velocity = Vec3{0};
    flight.ship.gravityForce = 0;
    flight.Frames(1);
    flight.ship.currentGas = 0;
    // Five seconds are 300 frames; two more make up for the fraction that the cast may cut off.
    flight.Frames(static_cast<int>(5 / kFrame) + 2);
    EXPECT_EQ(flight.ship.State(), "ADS_SHOW") << "an empty tank ends the run after five seconds";
    flight.ship.Decline();
    EXPECT_EQ(flight.ship.State(), "GAME_OVER_KILL");
    EXPECT_TRUE(flight.ship.destroyed);
    // 12.5 metres is less than the stored 30, so the record stays.
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBestHeightKey)->amount, 30);
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kAstronautsKey)->amount, 3);
    EXPECT_FLOAT_EQ(Economy::GetFM(), 12) << "the coins count when taken and again when saved";
    EXPECT_EQ(flight.Count("TotalScore 12.50m"), 1);
    EXPECT_EQ(flight.Count("BestScore 30.00m"), 1);
    // The panel is due after two seconds, or 120 frames: about 114 have passed here and 10 more go
    // past the mark.
    flight.Frames(static_cast<int>(1.9f / kFrame));
    EXPECT_EQ(flight.Count("ShowGameOver"), 0);
    flight.Frames(10);
    EXPECT_EQ(flight.Count("ShowGameOver"), 1);
    flight.ship.Decline();
    flight.Frames(200);
    EXPECT_EQ(flight.Count("ShowGameOver"), 1) << "a run ends once";
}

TEST(RocketFlight, TheWinningHeightIsShownExactlyAndAsksForTheWinPanelOnce) {
    Driver app;
    Flight flight;
    flight.LiftOff();
    // The rocket is put at 1003.7 metres, past the goal, so the score has to be cut to 1000 before
    // it is shown and saved. The extra frames would reveal a second request for the panel.
    flight.ship.body.position.y = 1003.7f * 5;
    flight.Frames(3);
    EXPECT_EQ(flight.ship.State(), "WINNING");
    EXPECT_EQ(flight.Count("TotalScore 1000.00m"), 1);
    EXPECT_EQ(flight.Count("ShowWinGame"), 1);
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBestHeightKey)->amount, 1000);
    EXPECT_EQ(ShipController::Metres(0), "0.00m");
}

/// What stands in one row of the course, apart from the two walls.
int ObstaclesAt(const ObstacleCreator& creator, int row) {
    int count = 0;
    // Pieces stand on whole rows, which a float holds exactly, so comparing with == works. The
    // walls are at 16 or more from the middle.
    for (const Piece& piece : creator.previous)
        if (piece.alive && !piece.what.isPowerUp && piece.position.y == static_cast<float>(row) &&
            std::abs(piece.position.x) < 16)
            ++count;
    return count;
}

TEST(RocketCourse, BlocksAreBuiltOnceWithTheirFloorWallsObstaclesAndPickUps) {
    // A fixed seed gives the same course on each run. The creator keeps a pointer to it, so it
    // must outlive the creator.
    Rng random(7);
    ObstacleCreator creator = ObstacleCreator::Standard();
    creator.random = &random;
    // No pick-ups for now, so the ones counted at the end all come from the last block.
    creator.powerUpsProbabilities = {0, 0, 0};
    creator.SpawnBlock(10);
    creator.SpawnBlock(20);
    EXPECT_EQ(ObstaclesAt(creator, 0), 0) << "no floor for the first two blocks";
    const size_t built = creator.previous.size();
    creator.SpawnBlock(20);
    EXPECT_EQ(creator.previous.size(), built) << "a block that is built is not built again";
    // The floor is laid twenty rows below the block that is asked for, here on row 10, replacing
    // what the first block had put there.
    creator.SpawnBlock(30);
    EXPECT_EQ(ObstaclesAt(creator, 10), 30) << "the old row 10 is cleared and the floor laid there";
    // Jumps from 30 straight to 70, so the rows from 40 to 69 get no blocks of their own.
    creator.SpawnBlock(70);
    for (int row = 70; row < 80; ++row) EXPECT_GE(ObstaclesAt(creator, row), 2) << row;
    EXPECT_EQ(ObstaclesAt(creator, 45), 0) << "the band of rows skipped is never built";
    creator.powerUpsProbabilities = {1, 1, 1};
    creator.SpawnBlock(180);
    for (int row = 180; row < 190; ++row) EXPECT_GE(ObstaclesAt(creator, row), 3) << row;
    int pickUps = 0;
    for (const Piece& piece : creator.previous) pickUps += piece.what.isPowerUp;
    // Ten rows with three kinds of pick-up, each with a probability of 1.
    EXPECT_EQ(pickUps, 30);
    EXPECT_EQ(creator.maxAvailable, 2) << "the kinds that joined at rows 120 and 180";
    // The floor for block 180 lies on row 160, so nothing may be left at 159 or below.
    for (const Piece& piece : creator.previous) EXPECT_GT(piece.position.y, 180 - 20 - 1) << "old rows are cleaned";
}

TEST(RocketCourse, AContinueClearsWhatIsWithinTenUnitsAndNothingFarther) {
    ObstacleCreator creator = ObstacleCreator::Standard();
    creator.SpawnBlock(30);
    creator.SpawnBlock(40);
    const Vec3 rocket{0, 35, 0};
    creator.DestroyObstaclesAt(rocket);
    bool far = false;
    // Goes over the whole list without asking whether a piece is alive, so cleared pieces have to
    // be gone from it and not just marked.
    for (const Piece& piece : creator.previous) {
        EXPECT_GE(glm::distance(piece.position, rocket), 10);
        far |= glm::distance(piece.position, rocket) < 12;
    }
    // Some piece between 10 and 12 units away must remain; otherwise a clear that removed
    // everything would pass.
    EXPECT_TRUE(far);
}

TEST(RocketCourse, ASwingerMovesOnlyWhileTheRocketIsNearAndAPullerDrawsItIn) {
    ObstacleCreator creator;
    creator.obstacles = {{0, false, {0.5f, 0.5f}, {0.2f, 1, 3, 10, {1, 0, 0}, 1, 60, 7}}};
    creator.SpawnEnemy(0, 0);
    Piece& mine = creator.previous.front();
    const Vec3 start = mine.position;
    // The rocket is twenty units above for this frame and five units above for the later ones;
    // distance is the only thing that changes.
    creator.Frame(kFrame, start + Vec3{0, 20, 0});
    EXPECT_EQ(mine.position, start) << "it waits while the rocket is far";
    Vec3 pull{0};
    for (int i = 0; i < 30; ++i) pull = creator.Frame(kFrame, start + Vec3{0, 5, 0});
    EXPECT_NE(mine.position, start);
    EXPECT_LT(pull.y, 0) << "the rocket above is drawn down toward it";
}

TEST(RocketClimb, ARocketTapsOffThePadTakesACoinCrashesOnceAndIsPaidOnDeclining) {
    Driver app;
    Climb climb;
    std::vector<PowerUp> taken;
    climb.PickedUp = [&](PowerUp what, Vec3) { taken.push_back(what); };
    int crashes = 0;
    // The clip is turned into a string first, since == on two char pointers would compare
    // addresses and not text.
    climb.ship.links.Play = [&](const char* clip) { crashes += std::string(clip) == "Bomb"; };
    climb.Start();
    const PieceTemplate coin = climb.course.powerUps.at(0);
    // Coin and block are placed straight above the pad, the coin first, so the rocket meets them
    // in that order.
    climb.course.Place(coin, {0, 4, 0});
    climb.course.Place(climb.course.obstacles.at(0), {0, 9, 0});
    // One second without a start: the rocket must neither drift nor touch anything on the pad.
    for (int i = 0; i < 60; ++i) climb.Frame(kFrame);
    EXPECT_EQ(climb.ship.State(), "WAITING");
    EXPECT_EQ(climb.ship.body.position.y, 0) << "the rocket waits clear of the pad";
    climb.ship.CanPlay();
    // The state is still WAITING when the loop begins, so the first pass is forced; its tap starts
    // the flight. The limit of 600 frames keeps a rocket that never hits anything from hanging the
    // test.
    for (int i = 0; (i < 600 && climb.ship.State() == "PLAYING") || i == 0; ++i) {
        if (i % 20 == 0) climb.ship.Press(climb.ship.body.position - Vec3{0, 3, 0});
        climb.Frame(kFrame);
    }
    EXPECT_EQ(taken, std::vector<PowerUp>{PowerUp::Coin});
    EXPECT_EQ(climb.ship.State(), "ADS_SHOW") << "the block above ends the climb";
    // The rocket stays at the block for half a second more, and lasting contact must not sound
    // again.
    for (int i = 0; i < 30; ++i) climb.Frame(kFrame);
    EXPECT_EQ(crashes, 1) << "a crash is heard as it begins";
    climb.ship.Decline();
    EXPECT_FLOAT_EQ(Economy::GetFM(), coin.value * 2);
    // More than 0.9 metres is y above 4.5, so the rocket did get past the coin at 4.
    EXPECT_GT(BestHeight(), 0.9f);
}

/// The breakable block of the bottom row, or a wrong one there.
BlockBehavior& Bottom(BlockManager& mode, bool right) {
    for (BlockBehavior& block : mode.blocks)
        if (block.Level() == 0 && block.canBeBroken == right) return block;
    // Throws instead of returning, since there is no block to refer to, and the test then fails at
    // the cause.
    throw std::logic_error("no such block at the bottom");
}

TEST(RocketBlocks, RightTapsLowerTheColumnAndStartTheClockAndAWrongOneEndsTheRoundOnce) {
    Driver app;
    GameSerializer::SaveElement(Score{12}, kBestHeightKey);
    BlockManager mode;
    mode.pointsPerBlock = 10;
    int sounds = 0, ends = 0, best = -1;
    mode.links.Sound = [&](const BlockBehavior&) { ++sounds; };
    mode.links.ShowEnd = [&](bool) { ++ends; };
    mode.links.UpdateBestScore = [&](int points) { best = points; };
    mode.PlaceStartingBlocks();
    // Six rows, levels 0 to 5, of three blocks each.
    EXPECT_EQ(mode.blocks.size(), 18u);
    for (int i = 0; i < 60; ++i) mode.Frame(kFrame);
    EXPECT_FLOAT_EQ(mode.currentTime, 61) << "the clock waits for the first right tap";
    for (BlockBehavior& block : mode.blocks)
        if (block.Level() == 1) mode.Tap(block);
    EXPECT_EQ(sounds, 0) << "a block above the bottom row is out of reach";
    // The bottom row is searched again for each tap, because a right tap brings the next row down.
    for (int tap = 0; tap < 3; ++tap) mode.Tap(Bottom(mode, true));
    EXPECT_EQ(mode.currentPoints, 30);
    EXPECT_TRUE(mode.started);
    EXPECT_EQ(
        std::ranges::count_if(mode.blocks, [](const BlockBehavior& b) { return b.canBeBroken && b.Level() == 5; }), 1)
        << "a new row with one breakable block";
    // One frame that lasts a whole second takes the clock from 61 to 60, now that a right tap has
    // started it.
    mode.Frame(1);
    EXPECT_FLOAT_EQ(mode.currentTime, 60);
    EXPECT_EQ(BlockManager::Clock(61), "01:01");
    BlockBehavior& wrong = Bottom(mode, false);
    mode.Tap(wrong);
    EXPECT_TRUE(wrong.wrong);
    EXPECT_TRUE(mode.isGameOver);
    mode.Tap(wrong);
    mode.Tap(Bottom(mode, true));
    EXPECT_EQ(ends, 1) << "after the end a tap is only heard";
    // Three right taps, the wrong one and the two after the end; the taps on the second row made
    // none.
    EXPECT_EQ(sounds, 6);
    EXPECT_EQ(mode.currentPoints, 30);
    EXPECT_EQ(best, 30);
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBlockBestKey)->amount, 30);
    // The two modes save under different keys, so a round with 30 points leaves the climb's 12
    // alone.
    EXPECT_FLOAT_EQ(BestHeight(), 12) << "the block mode's points never stand for the climb's best height";
}

TEST(RocketBlocks, TheSkyStepsAtTheBreakThatLeavesOneAfterFiftiesAndTheClockEndsTheRound) {
    Driver app;
    BlockManager mode;
    mode.PlaceStartingBlocks();
    std::vector<int> steps;
    for (int tap = 0; tap < 53; ++tap) {
        const int before = mode.currentColor;
        mode.Tap(Bottom(mode, true));
        if (mode.currentColor != before) steps.push_back(mode.currentPoints);
    }
    // A block is worth one point here, so the sky changes on the 2nd and the 52nd break, fifty
    // apart.
    EXPECT_EQ(steps, (std::vector<int>{2, 52}));
    // The clock has 61 seconds, so 62 seconds of frames are enough; the limit makes a clock that
    // never runs out fail the test instead of hanging it.
    for (int i = 0; i < 62 * 60 && !mode.isGameOver; ++i) mode.Frame(kFrame);
    EXPECT_TRUE(mode.isGameOver);
    EXPECT_FLOAT_EQ(GameSerializer::GetElement<Score>(kBlockBestKey)->amount, 53);
}

TEST(RocketRecords, TheCurrencyStartsAtNothingEachLaunchAndAStoredRecordThatDoesNotReadIsNone) {
    Driver app;
    Economy::AddFM(12.5f);
    EXPECT_NE(Prefs::GetString(kEconomyKey).find("<FM>12.5</FM>"), std::string::npos);
    // Stands for a new launch: what is held in memory is dropped while the stored keys stay. The
    // later calls use this to force a read back from storage.
    ResetPerRunState();
    EXPECT_FLOAT_EQ(Economy::GetFM(), 0) << "FM starts afresh with the app";
    Prefs::SetString(kBestHeightKey, "<Score><amount>lots</amount></Score>");
    // A record whose number does not read counts as missing, and BestHeight then gives 0, so
    // damaged data does not stop the game.
    EXPECT_FALSE(GameSerializer::GetElement<Score>(kBestHeightKey));
    Prefs::SetString(kBestHeightKey, "<Sc");
    EXPECT_FLOAT_EQ(BestHeight(), 0);
    Prefs::SetString(kInventoryKey, "not xml");
    ResetPerRunState();
    EXPECT_EQ(Inventory::GetItemCount("GAS_1"), 0);
    Inventory::AddItem("GAS_1", 2);
    // These characters have a meaning of their own in XML, so the name survives being saved and
    // read only if it is escaped.
    Inventory::AddItem("A & <B>", 1);
    ResetPerRunState();
    EXPECT_EQ(Inventory::GetItemCount("GAS_1"), 2);
    EXPECT_EQ(Inventory::GetItemCount("A & <B>"), 1);
    EXPECT_TRUE(Inventory::ConsumeItem("GAS_1"));
    EXPECT_FALSE(Inventory::ConsumeItem("none"));
}

TEST(RocketScreen, AGameOverPaysAllOfTheCurrencyRoundedToEvenAndTheVideoGrantsOneContinue) {
    Driver app;
    // Halves go to the even neighbour: 12.5 pays 12 and 13.5 pays 14, where plain rounding up
    // would pay 13 for the first.
    const struct {
        float fm;
        int paid;
    } cases[] = {{0, 0}, {12.5f, 12}, {13.5f, 14}, {13.4f, 13}};
    for (const auto& [fm, paid] : cases) {
        // Adds the difference, so each case starts from exactly its own amount whatever the last
        // one left.
        Economy::AddFM(fm - Economy::GetFM());
        EXPECT_EQ(GameOverPayout(), paid) << fm;
    }
    ReviveOffer offer;
    EXPECT_TRUE(offer.CanWatch());
    EXPECT_TRUE(offer.VideoEnded());
    EXPECT_FALSE(offer.CanWatch()) << "the watch button goes once the continue is used";
    EXPECT_FALSE(offer.VideoEnded());
    EXPECT_TRUE(TutorialShows());
    Prefs::SetString("tutorialState", "show");
    EXPECT_TRUE(TutorialShows());
    HideTutorialForGood();
    EXPECT_FALSE(TutorialShows());
    // Close to its target the fade must land on it exactly, as the plain comparison demands; a
    // fade that only drew nearer would never be finished.
    EXPECT_EQ(FadeToward(0.995f, 1), 1);
    EXPECT_EQ(FadeToward(0.011f, 0), 0);
}

TEST(RocketShop, BuyingPaysOnceWearsTheNewPartAndTakesOffItsKind) {
    Driver app;
    const ProductItem& small = *GetItem(2);
    const ProductItem& big = *GetItem(5);
    EXPECT_EQ(PurchaseItem(small), Purchase::NoCoins);
    EXPECT_EQ(Inventory::GetItemCount("GAS_1"), 0);
    // Exactly the two prices together, so a part that was charged twice would leave too little for
    // the other, and the balance must end at 0.
    Economy::AddFM(static_cast<float>(small.price + big.price));
    EXPECT_EQ(PurchaseItem(small), Purchase::Bought);
    EXPECT_EQ(PurchaseItem(small), Purchase::InUse);
    EXPECT_EQ(PurchaseItem(big), Purchase::Bought);
    // Both tanks are of one kind, so putting on the big one takes off the small one, which stays
    // in the inventory and can be worn again.
    EXPECT_EQ(PlayerEquip::Items(), (std::vector<std::string>{"GAS_2"}));
    EXPECT_EQ(PriceText(small, 0), "Equip");
    EXPECT_EQ(PurchaseItem(small), Purchase::Equipped);
    EXPECT_FLOAT_EQ(Economy::GetFM(), 0) << "wearing a held part again is free";
    EXPECT_EQ(PlayerEquip::Items(), (std::vector<std::string>{"GAS_1"}));
    EXPECT_EQ(PriceText(*GetItem(9), 0), "Blocked");
    // An id that is not in the list gives an empty result, so a caller has to check it before
    // using the item.
    EXPECT_FALSE(GetItem(99));
}

} // namespace
} // namespace chirpo::Rocket
