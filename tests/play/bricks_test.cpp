/*
 * Plays the brick-breaking game through a driver and checks scores, pay, slow motion, paddle size
 * and the ball's speed. The helpers look up the running game and the paddle anew at each call, so
 * they still work after a scene is loaded again. One test lets a bot steer the paddle with a held
 * finger; others put balls, blocks and power-ups where they are needed, so those checks do not
 * hang on the ball's path.
 */
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/bricks/game_break_manager.h"
#include "minigames/bricks/pieces.h"
#include "minigames/bricks/power_ups.h"
#include "tests/support/mini_games.h"

namespace chirpo::Bricks {
namespace {

GameBreakManager& Game() { return *GameBreakManager::instance; }
Node& ThePaddle() { return Find<Paddle>()->Self(); }

/// Keeps the paddle under the lowest falling ball, a little to one side so as to send it towards a standing block.
void PlayToTheEnd(Driver& app) {
    const float line = ThePaddle().Position().z;
    app.Down("360,200");
    // The bound of 10000 looks, two frames each, ends a game that would never finish.
    for (int glance = 0; glance < 10000 && Game().currentState == GameState::Playing; ++glance) {
        std::optional<Vec3> ball;
        for (const Ball* each : Ball::All()) {
            const Vec3 at = each->Self().Position();
            // Body y runs along the table's z, so a negative value means falling towards the
            // paddle; balls already below its line are given up.
            if (each->Self().Need<Body2D>().Velocity.y < 0 && at.z > line && (!ball || at.z < ball->z)) ball = at;
        }
        const auto block = std::ranges::find_if(Game().allBlocks, [](Block* b) { return !b->BlockIsDestroyed; });
        if (ball && block != Game().allBlocks.end()) {
            // A block 8 to the right of the ball gives 8 / 4 = 2, so the paddle stands 2 to the
            // left of it and is struck right of its middle. Beyond 14 the shift stays at 3.5.
            const float lean = Clamp(((*block)->Self().Position().x - ball->x) / 4, -3.5f, 3.5f);
            app.Move(Vec2(Camera::Main()->ToScreen({ball->x - lean, 0, line})));
        }
        app.Step(2);
    }
    app.Up();
}

/// Sends the ball up into a lone block from below, and waits until that has scored.
void Hit(Driver& app, Block& block) {
    Node& ball = Game().allBalls[0]->Self();
    block.Self().SetPosition({0, 0, -12});
    ball.SetPosition({0, 0, -16});
    ball.Need<Body2D>().Velocity = {0, 25};
    const int before = Game().score;
    ASSERT_TRUE(app.Until([&] { return Game().score > before; }, 1));
}

/// Drops into the paddle what the first block with such a power-up holds.
template <class Kind> void Catch(Driver& app) {
    for (const DropPowerUpOnHit* drop : FindAll<DropPowerUpOnHit>()) {
        // Unwanted kinds are destroyed at once, before a frame lets the paddle take them. If no
        // block holds the kind, nothing is caught.
        Node& dropped = Spawn(drop->effect_obj, nullptr, ThePaddle().Position());
        if (dropped.Get<Kind>()) break;
        dropped.DestroyNow();
    }
    app.Step(3);
}

} // namespace

TEST(Bricks, ABotClearsTheTableAndIsPaidOnce) {
    GameDriver app("GameBricks");
    app.Tap("440,600");
    PlayToTheEnd(app);
    ASSERT_EQ(Game().currentState, GameState::Completed);
    // Counted before leaving, as the blocks go with the scene.
    const int blocks = static_cast<int>(Game().allBlocks.size()), won = app.Earned();
    EXPECT_GE(won, blocks);
    EXPECT_EQ(TextOf("Value2"), std::to_string(won));
    EXPECT_GE(Prefs::GetInt("GameBreakBestScore"), 5 * blocks);
    app.Press("BackTOSelectGameScene");
    app.UntilScene("SmallGamesScene", 5);
    EXPECT_EQ(app.Earned(), won);
}

TEST(Bricks, LosingTheBallPaysNothing) {
    GameDriver app("GameBricks");
    app.Tap("380,700");
    EXPECT_EQ(ThePaddle().Position().x, 0) << "the serve does not move it";
    app.Drag("360,200", "0,200", 0.2f);
    EXPECT_EQ(ThePaddle().Position().x, -19.25f);
    app.UntilReachable("Restart", 60);
    EXPECT_GT(Game().coin, 0);
    EXPECT_EQ(TextOf("Feedback"), Game().GameFailedText);
    app.Tap("Restart");
    EXPECT_EQ(Game().currentState, GameState::NotStarted);
    EXPECT_EQ(app.Earned(), 0);
}

TEST(Bricks, ARunOfBlocksScoresMoreUntilThePaddleAndGivingUpPays) {
    GameDriver app("GameBricks");
    app.Tap("360,700");
    const auto blocks = Game().allBlocks;
    for (const auto& [block, total] : {std::pair(0, 5), {1, 10}, {2, 20}}) {
        Hit(app, *blocks[block]);
        EXPECT_EQ(Game().score, total);
    }
    // The run of hits ends at the paddle, so the next block adds just 5 to the 20, as the first
    // one did.
    ASSERT_TRUE(app.Until([] { return !GameBreakManager::is_touched; }, 2));
    Hit(app, *blocks[3]);
    EXPECT_EQ(TextOf("Score"), "25");

    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    EXPECT_EQ(app.Earned(), 4);
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 5);
    EXPECT_EQ(app.Earned(), 4);
}

TEST(Bricks, SlowMotionWaitsWhilePausedAndEndsWithTheScene) {
    GameDriver app("GameBricks");
    Catch<ChangeSpeed>(app);
    app.Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    app.Tap("ButtonIsExitGame");
    // The four seconds in the pause must not use up the slow motion.
    app.Wait(4);
    app.Press("ButtonNo");
    app.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 0) << "frozen until the next tap";
    app.Tap("360,700");
    Catch<ChangeSpeed>(app);
    EXPECT_EQ(Time::Scale(), 0.5f) << "it goes on, and a second one changes nothing";
    app.Wait(2.2f);
    EXPECT_EQ(Time::Scale(), 1);

    Catch<ChangeSpeed>(app);
    app.Load("GameBricks");
    Catch<ChangeSpeed>(app);
    app.Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(Bricks, ThePaddleHasALeastSizeAndEveryBallGetsAway) {
    GameDriver app("GameBricks");
    for (int i = 0; i < 6; ++i) Catch<ChangeSize>(app);
    EXPECT_EQ(ThePaddle().Scale(), Vec3(0.4f, 1, 1));

    Node& ball = Game().allBalls[0]->Self();
    app.Tap("360,640");
    // Puts the ball right on the tapped point, so the serve has no direction to take and goes
    // straight up.
    ball.SetPosition(*Camera::Main()->RayThrough({360, 640}).OnPlane({}, kUp));
    ball.Need<Ball>().Launch();
    EXPECT_EQ(ball.Need<Body2D>().Velocity, Vec2(0, 25)) << "a serve with no direction";
    // A fast level flight is slowed to 27 and given a climb of 3 within one frame.
    ball.Need<Body2D>().Velocity = {-50, 0};
    app.Step();
    EXPECT_NEAR(Distance(ball.Need<Body2D>().Velocity, Vec2(-27, 3)), 0, 1e-3f);

    Catch<ExtraBall>(app);
    ASSERT_EQ(Ball::All().size(), 2u);
    EXPECT_TRUE(Ball::All()[1]->hasBeenLaunched);
}

} // namespace chirpo::Bricks
