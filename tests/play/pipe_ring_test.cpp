/*
 * Plays the pipe ring game with a bot for a finger and checks what a run leaves behind in the
 * stored level, score, coins and skins. RingBot looks at the zones near the ring in each frame and
 * holds or lifts; it stops as soon as the manager leaves the Game state, so the tests read the
 * outcome right after Play. Restarting and leaving load a scene, so the manager and the ring have
 * to be looked up again afterwards, while Prefs carries over.
 */
#include "minigames/pipe_ring/game_manager.h"
#include "minigames/pipe_ring/pipes.h"
#include "minigames/pipe_ring/services.h"
#include "tests/support/mini_games.h"

namespace chirpo::Ringclimb {
namespace {

/// A careful child's finger: held down to cut, lifted just before a knot or a thicker pipe, held over the bees. It
/// looks only at what the screen shows, the ring and the pipe ahead of it.
class RingBot {
public:
    /// How far ahead the finger reacts: two physics steps at the ring's speed, and a little.
    static constexpr float kAhead = 0.45f;

    explicit RingBot(Driver& app) : app_(app) {}

    /// Plays until the run is no longer under way, `done` holds, or the seconds are up; lifts the finger at the end.
    /// `breakOnThicker` holds the ring shut into the next thicker block.
    void Play(float seconds, const std::function<bool()>& done = {}, bool breakOnThicker = false) {
        // Seconds become frames at 60 each, so Play(20) makes at most 1200 passes, and each pass
        // sends a press, a release or a plain step.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            GameManager* game = GameManager::Instance();
            // The order matters: a missing manager ends the play before its state is read, and
            // `done` is asked only while the run is under way.
            if (!game || game->gameState != GameState::Game || (done && done())) break;
            // With breakOnThicker set, MustOpen is not asked at all, so the finger stays down over
            // knots as well as at boundaries.
            const bool hold = breakOnThicker || !MustOpen();
            if (hold && !down_) app_.Down(kFinger);
            else if (!hold && down_) app_.Up();
            else app_.Step();
            // Remembers what was last sent, so that Down and Up go out only when the wish changes.
            down_ = hold;
            if (game->bonus > bestBonus) bestBonus = game->bonus;
            if (Find<PlayerController>()->Height() > watchFrom) worstBonus = std::min(worstBonus, game->bonus);
        }
        Lift();
    }

    void Lift() {
        // Does nothing when the finger is already up, so it can follow any way out of the loop.
        // The taps that come after Play then start without a held finger.
        if (down_) app_.Up();
        down_ = false;
    }

    int bestBonus = 0;
    /// The lowest bonus once the ring is above `watchFrom`: it drops to 0 at a boundary after a block not cut whole.
    float watchFrom = 1e9f;
    // Starts at the top and is lowered only above watchFrom, which is out of reach by default; a
    // test has to set watchFrom for this to mean anything.
    int worstBonus = kMaxBonus;

private:
    static constexpr Vec2 kFinger{360, 300};

    // Scans the enabled zones for a knot or a thicker pipe that the ring touches or is about to
    // reach. One match is enough, so the order of the zones does not matter.
    static bool MustOpen() {
        PlayerController* ring = Find<PlayerController>();
        const float y = ring->Height();
        for (const Zone* zone : Zone::All()) {
            if (!zone->on) continue;
            const bool knot = zone->tag == Tags::kClosedBreaks;
            // The pipe type counts from 0 and the ring size from 1, hence the added 1. For a ring
            // of size 2, type 1 gives 2 and fits, while type 2 gives 3 and forces the ring open.
            const bool thicker =
                zone->tag == Tags::kBoundary && zone->pipe && static_cast<int>(zone->pipe->Type()) + 1 > ring->mySize;
            if (!knot && !thicker) continue;
            // An overlap test between the ring and the zone, stretched by kAhead on the approach
            // only. For a zone from 10 to 11 the finger is up from 9.55 less kRingHalf until 11
            // plus kRingHalf, so the ring is wholly past before it shuts.
            if (zone->From() - kRingHalf <= y + kAhead && zone->To() + kRingHalf >= y) return true;
        }
        return false;
    }

    Driver& app_;
    bool down_ = false;
};

// Looks the manager up on each call, so it still gives the current one after a restart has
// reloaded the scene. It must not be called where the game is not loaded.
GameManager& Game() { return *GameManager::Instance(); }

/// From the hub by the game's tile, with its first frames run.
void OpenFromHub(Driver& app) {
    app.Tap("LoadSmallGames:GamePipeRing");
    app.UntilScene("GamePipeRing", 2);
    app.Step(2);
}

} // namespace

TEST(PipeRing, ABotCutsItsWayToABonusAndTheFinishAndIsPaidOnlyByTheRestart) {
    GameDriver app("GamePipeRing");
    EXPECT_TRUE(IsShown("MenuPanel"));
    EXPECT_EQ(Game().gameState, GameState::Menu);
    const float climbedAtStart = Find<PlayerController>()->Height();
    app.Wait(1);
    EXPECT_GT(Find<PlayerController>()->Height(), climbedAtStart + 5) << "the ring climbs behind the menu";
    EXPECT_FALSE(Find<PlayerController>()->isBroken) << "what it meets there is harmless to an open ring";
    app.Press("StartGame");
    EXPECT_EQ(Game().gameState, GameState::Game);
    EXPECT_TRUE(IsShown("GamePanel"));
    RingBot bot(app);
    bot.Play(60);
    ASSERT_EQ(Game().gameState, GameState::GameOver);
    EXPECT_TRUE(Game().playerWon) << "the bot climbs every block";
    EXPECT_GE(bot.bestBonus, 2) << "whole blocks cut raise the bonus";
    EXPECT_GE(Game().score, 102);
    EXPECT_TRUE(PipeGenerator::Instance()->finishSpawned);
    app.UntilReachable("Restart", 5);
    EXPECT_FALSE(IsReachable("GOSmallGames")) << "a win goes on only by the restart, which pays";
    EXPECT_EQ(TextOf("PlayedLevel"), "LEVEL 1");
    // The win itself stores the next level, while the panel still names the one just played.
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    const int reward = Game().reward;
    // A whole-number division: a score of 102 pays 10 coins and the rest is dropped.
    EXPECT_EQ(reward, Game().score / 10);
    EXPECT_EQ(Prefs::GetInt("coins"), 0) << "not paid before the restart";
    app.Tap("Restart");
    app.Step(3);
    EXPECT_EQ(Prefs::GetInt("coins"), reward);
    EXPECT_EQ(TextOf("Coins"), std::to_string(reward));
    EXPECT_EQ(Game().level, 2);
    EXPECT_EQ(Game().startScore, Prefs::GetInt("score")) << "the score carries over to the next run";
    // The distance to go grows with the level: 110 at level 1, 120 here at level 2.
    EXPECT_EQ(Game().wantedScore, Game().startScore + 120);
}

// The course checker's promise, kept in the game itself: the bot climbs each block with each obstacle that may
// stand on it, three times over, without breaking and cutting each whole, so the bonus never falls back.
TEST(PipeRing, EveryBlockWithEveryObstacleIsClimbedAndCutWholeInTheGameItself) {
    Driver app({.ads = false, .scene = "SmallGamesScene"});
    // The wanted score rises with the level, so a very high one leaves room for all the
    // combinations in a single run.
    Prefs::SetInt("level", 1000);
    OpenFromHub(app);
    app.Tap("StartGame");
    PipeGenerator& generator = *PipeGenerator::Instance();
    // Copied before the loop, which cuts the generator's own lists down to one entry each time.
    const std::vector<Template> blocks = generator.pipeTemplates;
    // Ordered as the pipe types are numbered, so that a block's type picks the matching list.
    const std::array<std::vector<Template>*, 3> lists{&generator.smallObstacles, &generator.mediumObstacles,
                                                      &generator.bigObstacles};
    const std::array<std::vector<Template>, 3> obstacles{*lists[0], *lists[1], *lists[2]};
    const Course& course = Shipped();
    ASSERT_EQ(blocks.size(), course.blocks.size());
    PlayerController& ring = *Find<PlayerController>();
    RingBot bot(app);
    // The first two pipe lengths are left out, as the bonus has yet to be built up there.
    bot.watchFrom = 2 * kPipeLength;
    int combos = 0;
    for (size_t block = 0; block < course.blocks.size(); ++block) {
        const BlockPlan& plan = course.blocks[block];
        const size_t type = static_cast<size_t>(plan.type);
        // A block without a spawn point is tried once. Its obstacle list is still set to the first
        // entry below, so each type needs at least one obstacle.
        const size_t options = plan.spawnPoint ? obstacles[type].size() : 1;
        for (size_t option = 0; option < options; ++option) {
            SCOPED_TRACE(plan.name + (plan.spawnPoint ? " with " + course.obstacles[type][option].name : ""));
            generator.pipeTemplates = {blocks[block]};
            *lists[type] = {obstacles[type][option]};
            // Pipes already spawned belong to the earlier combination, so the goal is measured
            // from the last spawn point. If that lies 10 pipe lengths up, the ring has to pass 13.
            const float climbed = generator.lastSpawnPoint.y + 3 * kPipeLength;
            bot.Play(10, [&] { return ring.Height() > climbed; });
            ASSERT_FALSE(ring.isBroken);
            // Play also returns when its ten seconds are up, so reaching the goal has to be
            // checked separately.
            ASSERT_GT(ring.Height(), climbed);
            // The lowest bonus is kept across combinations and not reset, so after one failure the
            // later ones report it too; the first trace printed names the block to look at.
            EXPECT_GE(bot.worstBonus, 1) << "a block was left with lines uncut";
            ++combos;
        }
    }
    // 21 in all: three blocks tried once, and six tried with three obstacles each.
    EXPECT_EQ(combos, 3 + 6 * 3);
    EXPECT_EQ(GameManager::Instance()->bonus, kMaxBonus);
}

TEST(PipeRing, ARingBrokenOnAThickerPipeIsRevivedByAVideoMeetsThatBoundaryAgainAndStillFinishes) {
    GameDriver app("GamePipeRing", true);
    app.Press("StartGame");
    RingBot bot(app);
    // Through the first thicker boundary with the ring held shut.
    bot.Play(20, {}, true);
    ASSERT_EQ(Game().gameState, GameState::GameOver);
    PlayerController& ring = *Find<PlayerController>();
    ASSERT_TRUE(ring.isBroken);
    EXPECT_FALSE(Game().playerWon);
    const int score = Game().score;
    // Taken before the revive, to show later that meeting the boundary again adds no block.
    const size_t blocks = PipeGenerator::Instance()->listOfGeneratedPipes.size();
    app.UntilReachable("Revive", 5);
    EXPECT_TRUE(IsReachable("GOSmallGames"));
    EXPECT_NE(TextOf("Cleared").find("% CLEARED"), std::string::npos);
    app.Wait(3);
    EXPECT_TRUE(ring.isBroken) << "a broken ring waits for the child";
    CameraShake& shake = *CameraShake::Instance();
    EXPECT_EQ(shake.shakeDuration, 0);
    EXPECT_EQ(shake.camTransform->LocalPosition(), shake.originalPos) << "the shake leaves the camera where it was";
    app.Tap("Revive");
    app.UntilReachable("CloseAd", 5);
    app.Tap("CloseAd");
    ASSERT_TRUE(app.Until([] { return GameManager::Instance()->gameState == GameState::Game; }, 3));
    // The ring found before the break is read again here, which relies on a revive going on in the
    // same scene instead of loading it anew.
    EXPECT_FALSE(ring.isBroken);
    EXPECT_EQ(Game().score, score) << "reviving keeps the score";
    // The finger was held down over knots too, so the ring may have broken on something other than
    // a pipe; the boundary check applies to a pipe only.
    if (ring.deathCause == DeathCause::Pipe) {
        app.Step(2);
        EXPECT_EQ(ring.ignorePipes, 0) << "the boundary it broke on is met again, and builds no second block";
        EXPECT_EQ(PipeGenerator::Instance()->listOfGeneratedPipes.size(), blocks);
    }
    // Past the finish the ring speeds up, and an ad may come before the panel.
    bot.Play(60, [&ring] { return ring.speed > 10; });
    EXPECT_GT(ring.speed, 10) << "the pipe goes on after a revive, up to the finish";
    // Either one may come first, so the wait accepts both and closes the ad only if it is there.
    ASSERT_TRUE(app.Until([] { return IsReachable("Restart") || IsReachable("CloseAd"); }, 5));
    if (IsReachable("CloseAd")) app.Tap("CloseAd");
    app.UntilReachable("Restart", 5);
    EXPECT_TRUE(Game().playerWon);
    app.Tap("Restart");
    app.Step(3);
    EXPECT_GT(Prefs::GetInt("coins"), 0);
}

TEST(PipeRing, ALostRunRestartsFromNothingWhileLeavingKeepsTheScore) {
    Driver app({.ads = false, .scene = "SmallGamesScene"});
    Prefs::SetInt("score", 40);
    Prefs::SetInt("level", 0);
    OpenFromHub(app);
    EXPECT_EQ(GameManager::Instance()->level, 1) << "a spoilt level reads as the first";
    EXPECT_EQ(GameManager::Instance()->wantedScore, 40 + 110);
    // The sounds switched off stay off, at -80 dB, on every later start.
    app.UntilReachable("SetSettings:Sound", 2);
    app.Tap("SetSettings:Sound");
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(GameMixer::GetFloat("Sound"), GameMixer::kOff);
    app.Tap("StartGame");
    RingBot bot(app);
    bot.Play(20, {}, true);
    ASSERT_TRUE(Find<PlayerController>()->isBroken);
    EXPECT_EQ(SoundManager::Instance()->audioSource->Volume, 0);
    EXPECT_FALSE(IsShown("Revive")) << "no video is ready, so no revive";
    EXPECT_GE(Prefs::GetInt("score"), 40);
    app.UntilReachable("GOSmallGames", 3);
    app.Tap("GOSmallGames");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_FALSE(Music::instance) << "the tune goes with the game";
    EXPECT_GE(Prefs::GetInt("score"), 40) << "leaving keeps the score";
    // The same bot serves both runs: it keeps the driver and its finger state but no scene object,
    // and Play has left the finger up.
    OpenFromHub(app);
    app.UntilReachable("StartGame", 2);
    app.Tap("StartGame");
    bot.Play(20, {}, true);
    app.UntilReachable("Restart", 3);
    app.Tap("Restart");
    app.Step(3);
    EXPECT_EQ(Prefs::GetInt("score"), 0);
    EXPECT_EQ(GameManager::Instance()->startScore, 0);
    EXPECT_TRUE(Music::instance) << "the tune plays on through the reload";
    EXPECT_EQ(SoundManager::Instance()->audioSource->Volume, 0) << "still off after the reload";
    app.Tap("SetSettings:Music");
    app.Step(2);
    EXPECT_EQ(Music::instance->Self().Get<SoundSource>()->Volume, 0);
    // The second tap on this button undoes the first, so the volume returns to 1 while the tune
    // stays off.
    app.Tap("SetSettings:Sound");
    app.Step(2);
    EXPECT_EQ(SoundManager::Instance()->audioSource->Volume, 1);
}

TEST(PipeRing, ASkinIsBoughtWithTheCoinsOfAWinAndWornFromTheNextRun) {
    Driver app({.ads = false, .scene = "SmallGamesScene"});
    Prefs::SetInt("coins", 15);
    OpenFromHub(app);
    app.UntilReachable("OpenShop", 2);
    EXPECT_TRUE(IsShown("prop_pipe_1")) << "the first skin is worn from the start";
    app.Tap("OpenShop");
    app.UntilReachable("HandleButtonPress:pipe_5", 2);
    app.Tap("HandleButtonPress:pipe_5");
    app.Step(2);
    EXPECT_EQ(Prefs::GetInt("coins"), 15) << "80 coins are too many";
    EXPECT_FALSE(Prefs::Has("pipe_5_unlocked"));
    EXPECT_EQ(TextOf("ShopCoins"), "15");
    // This skin costs 10, which the 15 coins cover, leaving 5. The refused one before it must have
    // changed neither coins nor keys.
    app.Tap("HandleButtonPress:pipe_2");
    app.Step(2);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(Prefs::GetInt("pipe_2_unlocked"), 1);
    EXPECT_EQ(Prefs::GetString("skin_selected"), "pipe_2");
    EXPECT_EQ(TextOf("ShopCoins"), "5");
    EXPECT_FALSE(NodeNamed("HandleButtonPress:pipe_2/Lock").IsActive());
    // A free skin is chosen without any key of its own.
    app.Tap("HandleButtonPress:pipe_0_random");
    app.Step(2);
    EXPECT_EQ(Prefs::GetString("skin_selected"), "pipe_0_random");
    // Choosing an owned skin again makes it the one in use, in place of the free skin, before the
    // run that ends in a reload.
    app.Tap("HandleButtonPress:pipe_2");
    app.Step(1);
    app.PressKey(Key::Back);
    app.Step(2);
    EXPECT_FALSE(IsShown("ShopPanel")) << "the back key closes the shop first";
    EXPECT_EQ(Scenes::ActiveName(), "GamePipeRing");
    app.Tap("StartGame");
    RingBot bot(app);
    bot.Play(60);
    ASSERT_TRUE(GameManager::Instance()->playerWon);
    app.UntilReachable("Restart", 5);
    app.Tap("Restart");
    app.Step(3);
    EXPECT_TRUE(IsShown("prop_pipe_2")) << "the new skin's props from the next scene start";
    EXPECT_FALSE(IsShown("prop_pipe_1"));
}

// The pipe ring and the rolling-block painter keep one level number: a win here raises the painter's level.
TEST(PipeRing, AWinRaisesTheRollingBlockLevelThatTheTwoGamesShare) {
    Driver app({.ads = false, .scene = "SmallGamesScene"});
    Prefs::SetInt("level", 31);
    OpenFromHub(app);
    EXPECT_EQ(TextOf("MenuLevel"), "LEVEL 31");
    app.Tap("StartGame");
    RingBot bot(app);
    // Given more time than a first-level run, since the wanted score at level 31 is much higher.
    bot.Play(90);
    ASSERT_TRUE(GameManager::Instance()->playerWon);
    EXPECT_EQ(Prefs::GetInt("level"), 32);
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_GT(Prefs::GetInt("coins"), 0) << "the back key from a win pays it before leaving";
    app.Tap("LoadSmallGames:GameTileroll");
    app.UntilScene("GameTileroll", 2);
    app.Step(2);
    EXPECT_EQ(TextOf("LevelText"), "Level 32") << "the stored number and its label are kept past the last floor";
}

} // namespace chirpo::Ringclimb

namespace chirpo::Ringclimb {

TEST(PipeRing, ASecondManagerOrACameraWithoutATargetIsRefusedByName) {
    GameDriver app("GamePipeRing");
    GameManager* first = GameManager::Instance();
    // The refused copy hangs beside the running game, and the steps that follow let its start-up
    // run so the error is logged.
    Node& copy = Scenes::Root().AddChild("SecondManager");
    copy.Add<GameManager>();
    app.Step(2);
    ExpectLoggedError("[Singleton] Trying to instantiate a second instance of a singleton class");
    CameraFollow& lost = Scenes::Root().AddChild("LostCamera").Add<CameraFollow>();
    app.Step(2);
    ExpectLoggedError("[CameraFollow] Target not assigned!");
    EXPECT_EQ(GameManager::Instance(), first) << "the first stays the one";
    EXPECT_FALSE(lost.IsEnabled());
    // Guards the teardown: a copy that cleared the shared instance on its way out would leave the
    // running game without a manager.
    copy.Destroy();
    app.Step(2);
    EXPECT_EQ(GameManager::Instance(), first) << "removing the refused copy leaves the first in place";
}

} // namespace chirpo::Ringclimb
