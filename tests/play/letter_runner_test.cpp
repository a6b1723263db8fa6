/*
 * Plays the letter run from lesson to finish and checks letters, coins, continues, the goose,
 * pausing and the cost of drawing. Bot looks at the obstacles and letters ahead and makes at most
 * one move per call; tests call it from the condition of Until, so looking and the passing of time
 * go on in one loop. Other tests leave the runner unsteered and wait for the crash that follows.
 * Where the swipe lesson would be in the way, it is marked as taught and the scene is loaded
 * again.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/obstacles.h"
#include "learning/letter_runner/pickups.h"
#include "learning/letter_runner/tutorial.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "tests/support/letter_runner.h"

#include <fmt/format.h>

namespace chirpo::Runner {
namespace {

// The distance between lane centres, which therefore lie at -1.8, 0 and 1.8.
constexpr float kLane = 1.8f;

// Turns a position across the road into a lane from 0 to 2, taking the nearest centre. For 1.0 the
// quotient 0.56 rounds to 1 and gives lane 2; a place off the road, such as -5, is held at lane 0.
int LaneOf(float x) { return std::clamp(static_cast<int>(std::lround(x / kLane)) + 1, 0, 2); }

/// Plays the runner as a careful child would: round walls and carts, over what is low, under bars, and towards the
/// letters, all by swipes.
class Bot {
public:
    explicit Bot(Driver& app) : app_(app) {}

    // The drag is short and quick so that it reads as a swipe. Upwards is positive y here, so a
    // jump is 260 and a roll is -260.
    void Swipe(Vec2 way) { app_.Drag(Vec2(360, 560), Vec2(360, 560) + way, 0.05f); }

    /// One look at the road and at most one swipe; false once nothing more is to be done.
    void Play() {
        // The swipe lesson first, as it asks.
        for (Tutorials* lesson : FindAll<Tutorials>()) {
            // A finished lesson has its step at the end of the list, and reading steps there would
            // go past it.
            if (lesson->step >= static_cast<int>(lesson->steps.size())) continue;
            switch (lesson->steps[lesson->step].wanted) {
            case Tutorials::Wanted::Left: return Swipe({-260, 0});
            case Tutorials::Wanted::Right: return Swipe({260, 0});
            case Tutorials::Wanted::Up: return Swipe({0, 260});
            case Tutorials::Wanted::Down: return Swipe({0, -260});
            case Tutorials::Wanted::Throw: return app_.Tap(Vec2(360, 560));
            }
        }
        PlayerController* runner = GameController::Static ? GameController::Static->player.Get() : nullptr;
        // Flight comes before the check for being alive and has its own steering, because
        // obstacles do not matter up there.
        if (runner && runner->CurrentState == PlayerStates::fly) return Steer(*runner);
        // Time still has to move while there is no runner or it has crashed; without this step the
        // caller's loop would look at the same frame for ever.
        if (!runner || !runner->IsAlive()) return app_.Step();
        const Vec3 at = runner->Self().Position();
        const int lane = static_cast<int>(runner->currentLane);
        // Units a second, scaled by the game's time scale, so that distances ahead can be turned
        // into seconds.
        const float speed = 20 * Time::Scale();

        struct Ahead {
            int lane;
            float distance;
            std::string name;
        };
        std::vector<Ahead> ahead;
        for (ObstacleHit* hit : FindAll<ObstacleHit>()) {
            const Vec3 place = hit->Self().Position();
            const float distance = place.z - at.z;
            // Something up to 1.2 behind the runner still counts, as it may yet be beside it;
            // beyond 30 nothing is looked at.
            if (distance > -1.2f && distance < 30) ahead.push_back({LaneOf(place.x), distance, hit->Self().Name});
        }
        const auto isRound = [](const std::string& name) { return name == "Blocker" || name == "Cart"; };
        // Anything in the lane within `near`, or a wall or cart within `far` (a cart comes on, so further still).
        const auto clear = [&](int which, float near, float far) {
            // Callers may ask for a lane beside the road, such as -1 or 3, and get no for an
            // answer, which saves them the check.
            if (which < 0 || which > 2) return false;
            for (const Ahead& thing : ahead) {
                if (thing.lane != which) continue;
                if (thing.distance < near) return false;
                // A cart comes towards the runner, so it blocks from further off: with far at 16,
                // a wall counts within 16 and a cart within 28.8.
                if (isRound(thing.name) && thing.distance < (thing.name == "Cart" ? 1.8f * far : far)) return false;
            }
            return true;
        };
        // The lane the runner is over now, which differs from the lane it is heading for while it
        // moves across.
        const int physical = LaneOf(at.x);
        // Within 0.25 of the centre of its chosen lane. Steps to the side wait for this, so that a
        // second swipe is not made half way through the first.
        const bool settled = std::abs(at.x - (lane - 1) * kLane) < 0.25f;
        // Walls and carts are gone round.
        if (!clear(lane, -10, 16) && settled) {
            // Tries the left lane first and then the right, except from lane 0, where the right
            // comes first. From an outer lane the second try falls off the road and is refused by
            // clear.
            for (int side : {lane == 0 ? 1 : -1, lane == 0 ? -1 : 1}) {
                if (!clear(lane + side, 6, 16)) continue;
                Swipe({side * 260.f, 0});
                return;
            }
            // Two lanes over, through the middle while its wall is still a little way off.
            const int side = lane == 0 ? 1 : -1;
            // From an outer lane the middle may be used in passing if nothing stands in it within
            // 6 and no wall within 7, provided the far lane is open. From the middle lane both
            // sides have been tried already.
            if (lane != 1 && clear(lane + 2 * side, 6, 16) && clear(lane + side, 6, 7)) return Swipe({side * 260.f, 0});
        }
        // Over what is low, under bars, in the lane it runs in or is moving to.
        for (const Ahead& thing : ahead) {
            // Both lanes matter during a move across: the runner can still hit something in the
            // lane it is leaving. What lies behind is passed over.
            if ((thing.lane != lane && thing.lane != physical) || thing.distance < 0) continue;
            // While the game is paused the speed is 0 and the result is infinity or not a number;
            // neither is below the limits that follow, so no jump or roll is made.
            const float seconds = thing.distance / speed;
            if (Time::Now() < busyUntil_) break;
            // At full speed 0.22 seconds is 4.4 units before the bar. The time of the swipe is
            // noted first, so that the following looks do not repeat it while the roll lasts.
            if (thing.name == "RollBar" && seconds < 0.22f) {
                busyUntil_ = Time::Now() + 0.4f;
                return Swipe({0, -260});
            }
            // Jumps start a little earlier than rolls, at 0.24 seconds or 4.8 units at full speed.
            if ((thing.name == "Barrel" || thing.name == "Pots" || thing.name == "Fence") && seconds < 0.24f) {
                busyUntil_ = Time::Now() + 0.4f;
                return Swipe({0, 260});
            }
        }
        // Towards the next letter, when the way there is clear.
        float nearest = 1e9f;
        // Staying in the lane is the default, so with no letter in reach the bot does not move
        // across.
        int wanted = lane;
        for (RunnerNumber* letter : FindAll<RunnerNumber>()) {
            const Vec3 place = letter->Self().Position();
            const float distance = place.z - at.z;
            // A letter closer than 2 is too near to go for. One whose parent carries a camera is
            // not lying on the road and would draw the bot the wrong way.
            if (distance > 2 && distance < 40 && distance < nearest && !letter->Self().Parent()->Get<Camera>()) {
                nearest = distance;
                wanted = LaneOf(place.x);
            }
        }
        const int step = wanted > lane ? 1 : -1;
        // Goes one lane at a time towards the letter. Collecting is a choice and not an escape, so
        // the way has to be clearer than for dodging: nothing within 10 and no wall within 20.
        if (wanted != lane && settled && nearest > 5 && clear(lane + step, 10, 20)) return Swipe({step * 260.f, 0});
        app_.Step();
    }

private:
    /// In flight nothing is in the way: only towards the next letter.
    void Steer(const PlayerController& runner) {
        // The same search as on the ground, but without the limit of 40 and without asking whether
        // the lane is clear.
        const Vec3 at = runner.Self().Position();
        const int lane = static_cast<int>(runner.currentLane);
        float nearest = 1e9f;
        int wanted = lane;
        for (RunnerNumber* letter : FindAll<RunnerNumber>()) {
            const float distance = letter->Self().Position().z - at.z;
            if (distance > 2 && distance < nearest && !letter->Self().Parent()->Get<Camera>()) {
                nearest = distance;
                wanted = LaneOf(letter->Self().Position().x);
            }
        }
        const bool settled = std::abs(at.x - (lane - 1) * kLane) < 0.25f;
        if (wanted != lane && settled) return Swipe({(wanted > lane ? 1 : -1) * 260.f, 0});
        app_.Step();
    }

    // Held by reference, so the driver has to outlive the bot.
    Driver& app_;
    /// A swipe up or down is not made again while the last one is under way.
    float busyUntil_ = 0;
};

int MarkedLetters() {
    int marked = 0;
    // Judges by the picture that a cell shows, as a player would, and so can be held against the
    // number of letters collected.
    for (Node* cell : NodeNamed("LetterFrame").Children())
        if (cell->GetInChildren<Image>(true)->Shown() == "letter_runner/cell_marked") ++marked;
    return marked;
}

TEST(LetterRunner, ABotRunsToTheFinishMarksItsLettersAndBanksItsCoins) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    int letters = 0;
    RunnerNumber::Collected.Add(&NodeNamed("GameController"), [&letters](const std::string&) { ++letters; });
    Bot bot(app);
    std::string crash;
    GameController::Static->player->Crashed.Add(&NodeNamed("GameController"), [&crash] {
        const PlayerController& runner = *GameController::Static->player;
        // Noted at the moment of the crash, since height and animation have changed by the time a
        // failure is printed.
        crash = fmt::format(" (crashed at height {} while {})", runner.Self().Position().y,
                            runner.playerAnimator->Next().name);
    });
    // The condition does the playing: one look, then the question whether the board is up. A run
    // that gets nowhere ends after 150 seconds with finished false.
    const bool finished = app.Until(
        [&] {
            bot.Play();
            return IsShown("LetterBoard");
        },
        150);
    const PlayerController& runner = *GameController::Static->player;
    // Gathers what stands within 4 units of the runner, so that a failed run names the obstacle
    // that stopped it.
    std::string near;
    for (ObstacleHit* hit : FindAll<ObstacleHit>())
        if (std::abs(hit->Self().Position().z - runner.Self().Position().z) < 4)
            near +=
                fmt::format(" {} at ({}, {})", hit->Self().Name, hit->Self().Position().x, hit->Self().Position().z);
    ASSERT_TRUE(finished) << "the runner never reached the finish: it stopped at (" << runner.Self().Position().x
                          << ", " << runner.Self().Position().z << ") in state "
                          << static_cast<int>(runner.CurrentState) << " after " << ObstacleGenerator::Static->ObjCount
                          << " groups, by" << near << crash;
    app.Wait(3);
    std::string missed;
    // Collects the names of the cells without a mark, so that the message tells which letters were
    // passed by.
    for (Node* cell : NodeNamed("LetterFrame").Children())
        if (cell->GetInChildren<Image>(true)->Shown() != "letter_runner/cell_marked") missed += cell->Name;
    EXPECT_EQ(letters, 26) << "a careful child can gather every letter; missed " << missed;
    EXPECT_EQ(MarkedLetters(), letters);
    EXPECT_TRUE(*PlayerPrefsKey::isLetterRunnerWin);
    // Kept as a plain number, because it is compared again after the restart, when a new run has
    // begun.
    const int coins = Zuvo_IngameUiControl::Static->inGameCoinCount;
    EXPECT_GT(coins, 50);

    app.UntilReachable("GameEnd", 3);
    app.Tap("GameEnd");
    app.UntilReachable("Restart", 8);
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), coins) << "the run's coins are banked";
    // The default of 1 is what an unstored count reads as, so a count that was not written fails
    // here too.
    EXPECT_EQ(Prefs::GetInt("PlayTimeNum", 1), 2);
    EXPECT_NEAR(Prefs::GetFloat("BestDistance"), Zuvo_IngameUiControl::Static->inGameDistance, 1e-3f);
    app.Tap("Restart");
    app.Step(3);
    EXPECT_NEAR(Time::Scale(), 1, 0.01f);
    // Checked a second time, since a restart that banked the same coins again would double them.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), coins) << "a new run starts with the coins banked";
}

/// On the bending road, with a bot running and every continue bought: what each frame draws stays within the budget
/// of the speed table, and the times are printed for a look beside it (they move with the machine's load).
TEST(LetterRunner, TheBendingRoadKeepsItsDrawingWithinTheBudget) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
    app.Load(Scenes::ActiveName());
    // Coins enough for many continues, so that crashes do not end the measuring.
    Prefs::SetInt("TotalCoins", 100000);
    Bot bot(app);
    const auto play = [&](float seconds) {
        (void)app.Until(
            [&] {
                // A crash is answered by buying on; otherwise the bot plays. Either way the loop
                // stops at the board.
                if (IsReachable("CoinContinue")) app.Tap("CoinContinue");
                else bot.Play();
                return IsShown("LetterBoard");
            },
            seconds);
    };
    // Until the road has bent all the way one way.
    play(12);
    const Environment& light = Environment::Current();
    EXPECT_GT(Length(light.Bend), 0.0015f) << "the road bends";
    std::vector<double> draws, steps;
    int drawCalls = 0, triangles = 0;
    // Up to 16 samples, each after another second of running, so that different stretches of road
    // are measured. Reaching the board ends them early.
    for (int sample = 0; sample < 16 && !IsShown("LetterBoard"); ++sample) {
        play(1);
        const Driver::Benchmark cost = app.Bench(20);
        draws.push_back(cost.drawMs.p50);
        steps.push_back(cost.stepMs.p99);
        // The counts keep their highest value, because the budget has to hold in the heaviest
        // sample and not on average.
        drawCalls = std::max(drawCalls, cost.drawCalls);
        triangles = std::max(triangles, cost.triangles);
    }
    // A run that ended before the first sample would leave nothing to sort, and front and back
    // need at least one value.
    ASSERT_FALSE(draws.empty());
    std::ranges::sort(draws);
    std::ranges::sort(steps);
    std::printf("bending road: draw p50 %.1f ms (samples %.1f to %.1f), logic p99 %.2f ms at most, %d draw calls, "
                "%d triangles\n",
                draws[draws.size() / 2], draws.front(), draws.back(), steps.back(), drawCalls, triangles);
    EXPECT_LE(triangles, 60000);
    EXPECT_LE(drawCalls, 150);
}

TEST(LetterRunner, ACrashBuysAContinueWithRunnerCoinsAndTheRunGoesOn) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
    app.Load(Scenes::ActiveName());
    // Enough for two continues at 50, though one is bought before the sum is changed by hand.
    Prefs::SetInt("TotalCoins", 120);
    // Straight on into the barrel of "B".
    app.UntilReachable("CoinContinue", 20);
    const PlayerController& runner = *GameController::Static->player;
    EXPECT_EQ(runner.CurrentState, PlayerStates::Idle);
    EXPECT_EQ(runner.playerAnimator->Next().name, "CrashBack");
    const float crashedAt = runner.Self().Position().z;
    // Where the course ended at the crash and how many groups it had, read now because continuing
    // moves both on.
    const float leftEnd = ObstacleGenerator::Static->EndObject->Position().z;
    const int made = ObstacleGenerator::Static->ObjCount;
    app.Tap("CoinContinue");
    // A continue costs 50, so 120 becomes 70.
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 70);
    app.Wait(1.5f);
    EXPECT_TRUE(runner.IsAlive());
    EXPECT_TRUE(runner.IgnoreCollisions) << "shielded for a while";
    EXPECT_GT(runner.Self().Position().z, crashedAt + 5) << "running again";
    // With the wait before it this makes 3.5 seconds since the continue: the shield was still up
    // at 1.5 and has to be gone now.
    app.Wait(2);
    EXPECT_FALSE(runner.IgnoreCollisions);
    ASSERT_TRUE(app.Until([&] { return ObstacleGenerator::Static->ObjCount > made; }, 10));
    // The new group has to begin a full gap beyond the old end; the 0.01 allows for rounding.
    EXPECT_GE(ObstacleGenerator::Static->Obstacle->Position().z,
              leftEnd + ObstacleGenerator::Static->DistanceBetweenObstacles - 0.01f)
        << "the next group is laid after the letters and coins that the crash left, not over them";

    // With too few coins for a second continue, the not-enough-coins panel leads to the end of the run.
    Prefs::SetInt("TotalCoins", 49);
    ASSERT_TRUE(app.Until([] { return IsShown("ContinueScreen"); }, 30));
    app.UntilReachable("CoinContinue", 3);
    app.Tap("CoinContinue");
    EXPECT_TRUE(IsShown("UnSufficentCoins"));
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), 49);
    app.Tap("UnSufficentCoins/Card/Okay");
    app.UntilReachable("Restart", 10);
    EXPECT_TRUE(IsShown("GameEndMenu"));
    EXPECT_TRUE(IsShown("GameEndMenu/Card/Share"));
    EXPECT_FALSE(FindNode("FbLike")) << "no page to like was given, so there is no button for one";
}

TEST(LetterRunner, TheEndMenuSharesTheGameAndOpensThePageToLikeThatAParentGave) {
    const std::string config = testing::TempDir() + "runner_like.toml";
    ASSERT_TRUE(Files::Write(config, "[links]\nlike = \"https://example.org/chirpo\"\n"));
    DriverDef def = RunnerDef("EnglishLetterRunner");
    // The file is written and named before the driver is built, since the driver receives its
    // settings on construction.
    def.configFile = config;
    Driver app(def);
    OpenRunner(app, "EnglishLetterRunner");
    Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
    app.Load(Scenes::ActiveName());
    std::vector<std::string> asked;
    Desktop::Requested.Add(&NodeNamed("GameController"),
                           [&asked](const std::string& target) { asked.push_back(target); });
    app.UntilReachable("ContinueScreen/Card/Okay", 20);
    app.Tap("ContinueScreen/Card/Okay");
    app.UntilReachable("FbLike", 10);
    app.Tap("FbLike");
    // Asserted before back() is read: the one tap must have asked for exactly one page.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back(), "https://example.org/chirpo");
    app.Tap("GameEndMenu/Card/Share");
    EXPECT_TRUE(asked.back().ends_with("Share to Friends.txt"));
}

TEST(LetterRunner, TheGooseComesOnAtABumpLungesAtACrashAndFallsBackOutOfSight) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    Prefs::SetInt("tutorials", Tutorials::kRunsTaught);
    app.Load(Scenes::ActiveName());
    Prefs::SetInt("TotalCoins", 120);
    PlayerEnemyController& goose = *Find<PlayerEnemyController>();
    const Camera& camera = *Camera::Main();
    // Places a box of about the goose's size, 0.6 wide and 1.2 high, where the goose is at the
    // time of the call and asks whether the camera sees it. It has to be called again after each
    // wait.
    const auto seen = [&] {
        return camera.Sees(Bounds{Vec3(-0.3f, 0, -0.3f), Vec3(0.3f, 1.2f, 0.3f)}.Transformed(goose.Self().Matrix()));
    };
    app.Wait(2);
    EXPECT_FALSE(seen()) << "out of sight behind the camera while the run goes well";

    // Two lanes to the right is one too many: the runner bumps the road's edge, and the goose comes on.
    app.PressKey(Key::Right);
    // Lets the first step reach the outer lane, so that the second press meets the edge.
    app.Wait(0.3f);
    app.PressKey(Key::Right);
    app.Wait(1.5f);
    EXPECT_TRUE(goose.isNear);
    EXPECT_TRUE(seen()) << "close behind the runner";
    const float behind = GameController::Static->player->Self().Position().z - goose.Self().Position().z;
    EXPECT_GT(behind, 0.5f);
    EXPECT_LT(behind, 3);
    EXPECT_GT(std::abs(goose.Self().Position().x - GameController::Static->player->Self().Position().x), 0.5f)
        << "beside the runner's line, never over it";
    const Vec3 toRunner = GameController::Static->player->Self().Position() - goose.Self().Position();
    // Asks that the goose faces the runner's side, whichever side that is. With the runner 0.8 to
    // the left and a forward x of -0.4, the product is 0.32 against a limit of 0.2, so it passes;
    // facing away makes the product negative.
    EXPECT_GT(goose.Self().Forward().x * toRunner.x, 0.25f * std::abs(toRunner.x))
        << "turned in towards the runner, so that its beak is seen from the side";
    app.Wait(5);
    EXPECT_FALSE(goose.isNear);
    EXPECT_FALSE(seen()) << "fallen back";

    // Straight on into a barrel: it lunges.
    app.PressKey(Key::Left);
    ASSERT_TRUE(app.Until([] { return *PlayerController::isPlayerDead; }, 20));
    app.Step(2);
    EXPECT_TRUE(goose.isNear);
    EXPECT_EQ(goose.enemyAnimator->Next().name, "Attack");
}

TEST(LetterRunner, TheSwipeLessonTeachesTheFirstTwoRunsAndTheCountDownStartsTheCourse) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // The first run was opened above; the later ones need the scene loaded again for the
        // lesson to decide whether to show itself.
        if (run > 1) app.Load(Scenes::ActiveName());
        app.Step(2);
        EXPECT_EQ(IsShown("TutorialText"), run <= 2);
        if (run <= 2) {
            app.Wait(3);
            EXPECT_EQ(ObstacleGenerator::Static->ObjCount, 0) << "nothing is in the way during the lesson";
            // The swipes come in the order that the lesson asks for them, with a pause after each
            // for the next step; the tap that follows the loop answers the last one.
            for (Vec2 way : {Vec2(-260, 0), Vec2(260, 0), Vec2(0, 260), Vec2(0, -260)}) {
                app.Drag(Vec2(360, 560), Vec2(360, 560) + way, 0.05f);
                app.Wait(0.8f);
            }
            app.Tap(Vec2(360, 560));
        }
        // True for the third run from the start, and for the first two once the lesson has been
        // answered.
        EXPECT_FALSE(IsShown("TutorialText"));
        ASSERT_TRUE(app.Until([] { return IsShown("CountDown"); }, 1));
        ASSERT_TRUE(app.Until([] { return !IsShown("CountDown"); }, 6));
        EXPECT_TRUE(IsShown("HUD"));
        ASSERT_TRUE(app.Until([] { return ObstacleGenerator::Static->ObjCount > 0; }, 3)) << "the course begins";
    }
    // Three runs were made but two were taught, so the count stops at 2.
    EXPECT_EQ(Prefs::GetInt("tutorials"), 2);
}

TEST(LetterRunner, TheBackKeyPausesAndResumesAndPausedRestartRunsAtFullSpeed) {
    Driver app(RunnerDef("EnglishLetterRunner"));
    OpenRunner(app, "EnglishLetterRunner");
    const std::string run = Scenes::ActiveName();
    app.Wait(1);
    app.PressKey(Key::Back);
    // Frames still pass at a time scale of 0, which is how the menu can answer the second press.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsShown("ResumeMenu"));
    app.PressKey(Key::Back);
    EXPECT_NEAR(Time::Scale(), 1, 0.01f);
    EXPECT_EQ(Scenes::ActiveName(), run) << "the back key never leaves the run";
    app.Tap("Pause");
    app.UntilReachable("Restart", 2);
    app.Tap("Restart");
    app.UntilScene(Scenes::ActiveName(), 2);
    app.Step(2);
    // The restart was pressed while the scale was 0, so the new run would stand still if the pause
    // were carried over.
    EXPECT_NEAR(Time::Scale(), 1, 0.01f);
    EXPECT_FALSE(IsShown("ResumeMenu"));
}

} // namespace
} // namespace chirpo::Runner
