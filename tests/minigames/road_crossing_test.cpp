/*
 * Plays the road crossing game through a Driver that loads scenes, taps widgets and lets time
 * pass, then checks the strip of lanes, the run, the character and the shop. StartedRun brings up
 * the run scene with the storm stopped; other tests wire or load a scene of their own. Coins, best
 * scores and the chosen character are read back through saved keys, which outlive a scene load,
 * while the controller and the character are looked up in whatever scene is up now.
 */
#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "minigames/common/game_ads.h"
#include "minigames/road_crossing/helpers.h"
#include "minigames/road_crossing/lanes.h"
#include "minigames/road_crossing/rcg_block.h"
#include "minigames/road_crossing/rcg_game_controller.h"
#include "minigames/road_crossing/rcg_lane.h"
#include "minigames/road_crossing/rcg_player.h"
#include "minigames/road_crossing/rcg_shop.h"
#include "minigames/road_crossing/scene.h"
#include "tests/support/play.h"

#include <map>
#include <set>

namespace chirpo::RoadCrossing {
namespace {

// Looks the controller up on each call, so it still answers after a reload; a reference kept from
// before one must not be used. It dereferences the result unchecked, so a scene with no controller
// cannot use it.
RCGGameController& Game() { return *Find<RCGGameController>(); }
Node& Hopper() { return *Game().playerObjects[Game().currentPlayer]; }
RCGPlayer& Hop() { return *Hopper().Get<RCGPlayer>(); }

/// A run scene, started: time runs and the character waits on the start meadow, where the storm stays away.
struct StartedRun {
    // Ads are off unless a test asks for them, so a death does not bring up a video in the tests
    // that are about something else.
    Driver app;
    explicit StartedRun(bool ads = false) : app({.ads = ads, .scene = kRunScene}) {
        app.Step(2);
        // The increase goes to zero along with the speed, since a level up adds it to the speed
        // and would set the storm moving again in the middle of a test.
        Game().deathLineSpeed = Game().deathLineSpeedIncrease = 0;
        app.Tap("Unpause");
    }
};

/// A bare controller with its round, over lanes and drops that only leave their names behind.
Template Named(std::string name) {
    // The name is captured by value, because the template is called long after this function has
    // returned.
    return [name](Node& parent) -> Node& { return parent.AddChild(name); };
}

// Counts the nodes of the whole scene by name. Reading a name that is not there through the map's
// brackets gives 0, which the tests use to check for absence.
std::map<std::string, int> CountNamed() {
    std::map<std::string, int> counts;
    ForEachNode([&](Node& node) { ++counts[node.Name]; });
    return counts;
}

} // namespace

// The strip.

TEST(RoadCrossingLanes, WeightsMakeTheBagDropsGoInTurnAndTheFinishEndsTheStrip) {
    Driver app({.ads = false, .wire = [](Node& scene) {
                    RCGGameController& game = scene.AddChild("GameController").Add<RCGGameController>();
                    game.round = AddGameRound(scene, {});
                    // An itemChance of 1 puts a drop on each ordinary lane, which makes the drop
                    // counts below exact and not a matter of luck.
                    game.lanes = {{.laneObject = Named("Three"), .laneChance = 3, .itemChance = 1},
                                  {.laneObject = Named("One"), .laneChance = 1, .itemChance = 1},
                                  {.laneObject = Named("Never"), .laneChance = 0}};
                    game.objectDrops = {{Named("DropA"), 2}, {Named("DropB"), 1}};
                    game.victoryLane = Named("Finish");
                    game.lanesToVictory = 10;
                }});
    RCGGameController& game = Game();
    // Each lane goes into the bag as often as its weight says: 3 + 1 + 0 = 4 entries, so a weight
    // of 0 can never be drawn.
    EXPECT_EQ(game.lanesList.size(), 4u);
    auto counts = CountNamed();
    EXPECT_EQ(counts["Three"] + counts["One"], 10) << "ten ordinary lanes";
    EXPECT_EQ(counts["Finish"], 1) << "then the finish";
    EXPECT_EQ(counts["Never"], 0);
    // Ten lanes take the slots A A B, A A B, A A B, A, which makes seven of A and three of B. The
    // finish takes no drop.
    EXPECT_EQ(counts["DropA"], 7) << "slots A, A, B in turn, from the first";
    EXPECT_EQ(counts["DropB"], 3);
    // Time passes here so that a controller that went on adding lanes after the finish would show
    // it.
    app.Wait(0.5f);
    EXPECT_EQ(CountNamed()["Finish"], 1) << "and nothing after it";

    // Drawn by hand, past the finish's rule: three to one, and drops across the strip but never at +4.
    game.victoryLane = {};
    // With 4000 draws the share of Three has a standard deviation of about 0.007, so the tolerance
    // of 0.03 is more than four of them and leaves chance little room to fail the test.
    for (int i = 0; i < 4000; ++i) game.CreateLane();
    counts = CountNamed();
    EXPECT_NEAR(static_cast<float>(counts["Three"]) / static_cast<float>(counts["Three"] + counts["One"]), 0.75f,
                0.03f);
    std::set<int> across;
    ForEachNode([&](Node& node) {
        if (node.Name == "DropA" || node.Name == "DropB") across.insert(RoundToInt(node.Position().z));
    });
    // The sets must be equal, so a cell that gets no drop fails the test just as a drop at +4
    // does.
    EXPECT_EQ(across, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
}

TEST(RoadCrossingLanes, EveryRowThatTheStripMakesCanBeCrossed) {
    StartedRun run;
    RCGGameController& game = Game();
    // With no finish to place, the strip can go on for as many lanes as the test asks for.
    game.victoryLane = {};
    game.lanesToVictory = 0;
    for (int i = 0; i < 240; ++i) game.CreateLane();
    run.app.Step();

    std::map<std::string, int> kinds;
    std::vector<Ref<RCGLane>> rivers;
    ForEachNode([&](Node& lane) {
        // Keeps the nodes directly under a root, which is where the lanes are, and skips the rows
        // before x = 1, where the run begins.
        if (!lane.Parent() || lane.Parent()->Parent() || lane.Position().x < 1) return;
        ++kinds[lane.Name];
        if (lane.Name == "Grove") {
            // The free cells are one run that takes in the middle, so a friend never stands where it cannot go on.
            std::set<int> free;
            for (int z = -static_cast<int>(kPlayHalf); z <= static_cast<int>(kPlayHalf); ++z) free.insert(z);
            for (Node* child : lane.Children())
                if (child->Name == "Obstacle") free.erase(RoundToInt(child->Position().z));
            // An ASSERT inside this lambda leaves the lambda alone, so the other lanes are still
            // visited. It also guards the reads of the first and last free cell below, which an
            // empty set does not have.
            ASSERT_FALSE(free.empty());
            // Last minus first plus one equals the count only when there is no gap: cells -2 to 3
            // give 6 for 6 cells, while -2, -1 and 1 would give 4 for 3.
            EXPECT_EQ(*free.rbegin() - *free.begin() + 1, static_cast<int>(free.size()))
                << "one run at " << lane.Position().x;
            // The cells nearer the middle than kTreesFrom must all be free, on both sides.
            for (int z = 1 - kTreesFrom; z < kTreesFrom; ++z) EXPECT_TRUE(free.contains(z));
        }
        if (lane.Name == "Road") {
            auto& traffic = *lane.Get<RCGLane>();
            float taken = 0;
            // Each vehicle is counted with one unit of gap behind it, and the sum must stay under
            // half of the lane's length.
            for (const Ref<Node>& vehicle : traffic.movingObjectsList) taken += vehicle->Get<BoxCollider>()->Size.z + 1;
            EXPECT_GE(traffic.movingObjectsList.size(), 1u);
            EXPECT_LT(taken, Length(traffic.laneEnd - traffic.laneStart) / 2) << "room between the cars";
            EXPECT_GT(traffic.Speed(), 0);
        }
        if (lane.Name == "Rail") {
            auto& rail = *lane.Get<RCGLane>();
            EXPECT_GT(rail.moveDelay, 1.5f) << "the train leaves a time to cross";
            EXPECT_TRUE(rail.warningEffect);
        }
        if (lane.Name == "River") rivers.push_back(lane.Get<RCGLane>());
    });
    // Shows that the checks above had something to work on: a kind that was hardly drawn would
    // pass them without proving much.
    for (const char* kind : {"Meadow", "Grove", "Road", "Rail", "River"}) EXPECT_GT(kinds[kind], 5) << kind;

    // Over time, in every cell of every river: deadly water or a raft at every moment, and a raft now and then.
    std::map<std::pair<float, int>, bool> rafted;
    // Collects the stretch along z of each trigger box below a node, at any depth. It is a
    // std::function because it calls itself by name.
    const std::function<void(Node&, std::vector<Vec2>&)> triggers = [&](Node& node, std::vector<Vec2>& spans) {
        if (auto* box = node.Get<BoxCollider>(); box && box->IsTrigger)
            spans.push_back({node.Position().z - box->Size.z / 2, node.Position().z + box->Size.z / 2});
        for (Node* child : node.Children()) triggers(*child, spans);
    };
    // Sixty samples a quarter of a second apart watch the rivers for fifteen seconds.
    for (int sample = 0; sample < 60; ++sample) {
        for (const Ref<RCGLane>& river : rivers) {
            const float x = river->Self().Position().x;
            std::vector<Vec2> spans;
            triggers(river->Self(), spans);
            for (int z = -static_cast<int>(kPlayHalf); z <= static_cast<int>(kPlayHalf); ++z) {
                const auto cell = static_cast<float>(z);
                // Both ends of a span count, so a cell exactly on the seam between two triggers is
                // covered.
                const bool covered =
                    std::ranges::any_of(spans, [cell](Vec2 span) { return span.x <= cell && cell <= span.y; });
                ASSERT_TRUE(covered) << "open water at " << x << ", " << z;
                // A raft serves the cells within 1.3 of its centre: one at z = 2.4 serves cells 2
                // and 3, but not 1, which is 1.4 away.
                for (const Ref<Node>& raft : river->movingObjectsList)
                    if (std::abs(raft->Position().z - cell) <= 1.3f) rafted[{x, z}] = true;
            }
        }
        run.app.Wait(0.25f);
    }
    // A cell that no raft came near has no entry yet; the brackets create it as false, and the
    // check fails for it as it should.
    for (const Ref<RCGLane>& river : rivers)
        for (int z = -static_cast<int>(kPlayHalf); z <= static_cast<int>(kPlayHalf); ++z)
            EXPECT_TRUE((rafted[{river->Self().Position().x, z}])) << "no raft ever at " << z;
}

// The run.

TEST(RoadCrossingRun, ScoreLevelsUpPowerUpsLastAndTheEndPaysOnce) {
    StartedRun run;
    RCGGameController& game = Game();
    EXPECT_FALSE(IsShown("gameOverCanvas"));
    game.SetScoreMultiplier(2);
    game.deathLineSpeedIncrease = 0.1f;
    const float speed = game.deathLineSpeed;
    game.ChangeScore(3);
    game.ChangeScore(2);
    EXPECT_EQ(game.score, 10) << "doubled in the score";
    // The level counts the plain 3 + 2 = 5, which brings one level up and puts the count back to
    // 0. The storm gains a single increase from it.
    EXPECT_EQ(game.increaseCount, 0) << "but counted once toward the level";
    EXPECT_NEAR(game.deathLineSpeed, speed + game.deathLineSpeedIncrease, 1e-5f);
    // Half an increase below the top, a plain addition would land half an increase above it, so
    // this start tells whether LevelUp holds the limit.
    game.deathLineSpeed = game.deathLineSpeedMax - game.deathLineSpeedIncrease / 2;
    game.LevelUp();
    EXPECT_LT(game.deathLineSpeed, game.deathLineSpeedMax) << "it never reaches the top";
    game.SetScoreMultiplier(1);
    // Stops the storm again, because the waits below add up to more than fifteen seconds.
    game.deathLineSpeed = game.deathLineSpeedIncrease = 0;

    game.Run(game.ActivatePowerup(0));
    run.app.Wait(4);
    EXPECT_EQ(game.scoreMultiplier, 2);
    game.Run(game.ActivatePowerup(0));
    // A second pick-up refills the time left and leaves the multiplier at 2, not 4. The power-up
    // must still be on seven seconds after the refill and gone eleven seconds after it.
    EXPECT_NEAR(game.powerups[0].duration, game.powerups[0].durationMax, 1e-4f) << "running: it lasts longer";
    run.app.Wait(7);
    EXPECT_EQ(game.scoreMultiplier, 2) << "not stacked, and still on";
    run.app.Wait(4);
    EXPECT_EQ(game.scoreMultiplier, 1);
    EXPECT_FALSE(game.powerups[0].icon->IsActive());

    // A win during the game over's wait changes nothing: the run ends once and pays once.
    const int coins = PlayerPrefsKey::GetGameCoins();
    // The win has the shorter wait, 0.1 against 0.5, so it would come first if the game over did
    // not claim the run at the moment it starts.
    game.Run(game.GameOver(0.5f));
    game.Run(game.Victory(0.1f));
    run.app.Wait(1);
    EXPECT_FALSE(Hop().isVictorious);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + game.score);
    EXPECT_TRUE(IsShown("gameOverCanvas"));
    EXPECT_EQ(Prefs::GetInt(std::string(kRunScene) + kHighScoreSuffix), game.score);
    EXPECT_EQ(TextOf("TextHighScore/Label"), "HIGH SCORE " + std::to_string(game.score));
    // Copied out before the restart, after which the test asks Game() afresh and leaves the old
    // reference alone.
    const int best = game.score;

    // A lower score keeps the best, which the panel shows.
    run.app.Tap("Restart");
    run.app.Step(2);
    Game().deathLineSpeed = 0;
    run.app.Tap("Unpause");
    Game().ChangeScore(2);
    Game().Run(Game().GameOver(0));
    run.app.Wait(0.2f);
    EXPECT_EQ(Prefs::GetInt(std::string(kRunScene) + kHighScoreSuffix), best);
    EXPECT_EQ(TextOf("TextHighScore/Label"), "HIGH SCORE " + std::to_string(best));
    EXPECT_EQ(TextOf("TextScore/Label"), "SCORE 2");
}

TEST(RoadCrossingRun, ADeathWithLivesLeftBringsTheReviveVideoAndTheStormWaitsMeanwhile) {
    StartedRun run(true);
    Game().deathLineSpeed = 3; // a storm that would cover the strip during the video
    // The instance is checked first because the manager may not exist yet. The video has to be
    // ready before the death, so that there is one to show.
    ASSERT_TRUE(run.app.Until(
        [] { return MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedVideoReady(); }, 10));
    Hop().Die(1);
    EXPECT_EQ(Game().lives, 2);
    run.app.UntilReachable("CloseAd", 5);
    const float shown = Time::Now();
    ASSERT_TRUE(run.app.Until([] { return Hopper().IsActive(); }, 60)) << "back after the video";
    EXPECT_GT(Time::Now() - shown, 2);
    const float front = Game().deathLineObject->Position().x - 2.1f;
    EXPECT_LT(front, Hopper().Position().x) << "not straight into the storm";
    // Two more frames give the storm a chance to touch the character, so a revival that led
    // straight to another death would be caught here.
    run.app.Step(2);
    EXPECT_TRUE(Hopper().IsActive());
    EXPECT_EQ(Game().lives, 2);
    EXPECT_FALSE(Game().isGameOver);
}

TEST(RoadCrossingRun, AChoiceOfAFriendThatIsNotThereHopsWithTheFirstAndKeepsTheKey) {
    Driver app({.ads = false, .scene = kMenuScene});
    // Written before the run scene loads, since the choice is read as that scene starts. There is
    // no character with index 9.
    Prefs::SetInt("CurrentPlayer", 9);
    app.Load(kRunScene);
    app.Step(2);
    EXPECT_EQ(Hopper().Name, "Player_chick");
    EXPECT_TRUE(Hopper().IsActive());
    // The fallback is not written back over the stored choice, and the menu must cope with the
    // same key by itself.
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 9);
    app.Load(kMenuScene);
    EXPECT_TRUE(IsShown("Showcase/chick"));
}

// The character.

TEST(RoadCrossingHopper, HopsScoreNewRowsQueueOneHopLandOnTheGridAndBounceBack) {
    StartedRun run;
    RCGPlayer& hop = Hop();
    // A hop is over when the movement has ended and the delay after it has run out. The ASSERT
    // leaves this lambda alone, so a timeout is recorded but the test goes on.
    const auto settle = [&] { ASSERT_TRUE(run.app.Until([&] { return !hop.isMoving && hop.moveDelay <= 0; }, 2)); };
    hop.Move("forward");
    settle();
    hop.Move("backward");
    settle();
    hop.Move("forward");
    settle();
    EXPECT_EQ(Game().score, 1) << "a row already scored scores nothing";

    hop.Move("forward");
    hop.Move("left");
    hop.Move("right");
    // The first settle may end between the hop under way and the queued one, so a second waits for
    // the latter.
    settle();
    settle();
    EXPECT_EQ(Hopper().Position(), Vec3(2, 0, -1)) << "only the last queued hop";
    hop.Move("right");
    hop.Move("right");
    settle();
    // Leaves a dropped hop time to show itself: had it been kept, the character would be on its
    // way to z = -3.
    run.app.Step(2);
    EXPECT_EQ(Hopper().Position(), Vec3(2, 0, -2)) << "a queued hop the same way is dropped";

    // Off a raft at z = 2.4, on to the grid.
    for (const auto& [way, lands] :
         std::vector<std::pair<std::string, Vec3>>{{"forward", {3, 0, 2}}, {"right", {2, 0, 1}}}) {
        // Attached to the raft, the character hops from z = 2.4: forward rounds to 2 on the next
        // row, and right ends on 1.
        Node& raft = Spawn(Named("Raft"), nullptr, Vec3(2, 0, 2.4f));
        hop.AttachToThis(raft);
        hop.Move(way);
        // The target is static, shared by all characters, and Move sets it at once, so it can be
        // read before the hop has landed.
        EXPECT_EQ(RCGPlayer::targetPosition, lands) << way;
        settle();
        Hopper().SetPosition({2, 0, 0});
    }

    // A bump goes back to where the hop began and waits.
    hop.Move("forward");
    // Three frames in, the hop is still under way, so the cancel has something to turn back.
    run.app.Step(3);
    hop.CancelMove(0.5f);
    EXPECT_EQ(RCGPlayer::targetPosition, Vec3(2, 0, 0));
    // The delay is 0.5 seconds; the hop is asked for at 0.4 and checked at 0.45, both still inside
    // it.
    run.app.Wait(0.4f);
    hop.Move("left");
    run.app.Wait(0.05f);
    EXPECT_FALSE(hop.isMoving) << "no hop while it waits";

    hop.isInvulnerable = true;
    hop.Die(2);
    EXPECT_TRUE(Hopper().IsActive());
    hop.isInvulnerable = false;
    hop.Die(2);
    EXPECT_FALSE(Hopper().IsActive());
}

TEST(RoadCrossingHopper, DiagonalSwipesSteerWhenTheSceneTurnsThemOn) {
    Driver app({.ads = false, .wire = [](Node& scene) {
                    WireRun(scene);
                    // Set while the scene is wired, so the controller already has it when the
                    // first frame runs.
                    scene.GetInChildren<RCGGameController>()->swipeControls = true;
                }});
    app.Step(2);
    app.Tap("Unpause");
    EXPECT_FALSE(IsShown("MoveButtons"));
    const auto swipe = [&](Vec2 by, float seconds) {
        // The positions add up from one swipe to the next, so each expectation starts from the
        // cell where the last one ended. Left is +z and right is -z.
        const Vec2 from{360, 640};
        app.Drag(from, from + by, seconds);
        app.Wait(0.6f);
        return Hopper().Position();
    };
    EXPECT_EQ(swipe({80, 80}, 0.2f), Vec3(1, 0, 0)) << "up and right: forward";
    EXPECT_EQ(swipe({-80, 80}, 0.2f), Vec3(1, 0, 1)) << "up and left: left";
    EXPECT_EQ(swipe({80, -80}, 0.2f), Vec3(1, 0, 0)) << "down and right: right";
    // A swipe needs length on both axes: 200 across does not make up for 4 upward.
    EXPECT_EQ(swipe({200, 4}, 0.2f), Vec3(1, 0, 0)) << "long on one axis only: nothing";
    EXPECT_EQ(swipe({80, 80}, 1.5f), Vec3(1, 0, 0)) << "too slow: nothing";
    EXPECT_EQ(swipe({-80, -80}, 0.2f), Vec3(0, 0, 0)) << "down and left: backward";
}

// The shop and the helpers.

TEST(RoadCrossingShop, BuysWhatTheWalletCoversChoosesWhatIsOwnedAndTheSoundSwitchToggles) {
    // Declared before the Driver, since its wiring captures them by reference and fills them in.
    Ref<RCGShop> shop;
    Ref<RCGToggleSound> toggle;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    shop = scene.AddChild("Shop").Add<RCGShop>();
                    for (int i = 0; i < 3; ++i) {
                        Node& button = scene.AddChild("Item" + std::to_string(i));
                        button.AddChild("Body").AddChild("Icon").Add<Image>(Vec2(10));
                        // Item 0 begins with its lockState set and costs nothing; the other two
                        // cost 100 each.
                        shop->shopItems.push_back({.itemButton = button,
                                                   .lockState = i == 0,
                                                   .costToUnlock = i == 0 ? 0 : 100,
                                                   .playerPrefsName = "Unlock" + std::to_string(i)});
                    }
                    Node& sound = scene.AddChild("Sound");
                    toggle = sound.Add<RCGToggleSound>();
                    toggle->soundObject = sound.Add<SoundSource>();
                    toggle->look = sound.Add<Image>(Vec2(10));
                }});
    // Adds the difference, which brings the wallet to exactly 150 whatever it held: from 20 it
    // adds 130.
    PlayerPrefsKey::AddGameCoins(150 - PlayerPrefsKey::GetGameCoins());
    app.Load("Test");
    shop->BuyItem(1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    EXPECT_EQ(Prefs::GetInt("Unlock1"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 1);
    const auto tint = [&](int item) { return shop->shopItems[item].itemButton->Child("Body/Icon").Get<Image>()->Tint; };
    EXPECT_EQ(tint(1), shop->selectedColor);
    EXPECT_EQ(tint(0), shop->unselectedColor);
    shop->BuyItem(2);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50) << "100 is more than 50";
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 1);
    shop->BuyItem(0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50) << "owned: free";
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 0);

    // The switch turns the stored volume v into 1 - v: 1 becomes 0, 0 becomes 1, and the 0.3
    // further down becomes 0.7.
    EXPECT_EQ(toggle->currentState, 1);
    toggle->ToggleSound();
    EXPECT_EQ(toggle->soundObject->Volume, 0);
    toggle->ToggleSound();
    EXPECT_EQ(Prefs::GetFloat("SoundVolume"), 1);
    Prefs::SetFloat("SoundVolume", 0.3f);
    app.Load("Test");
    EXPECT_EQ(toggle->look->Opacity, 0.5f);
    toggle->ToggleSound();
    EXPECT_NEAR(Prefs::GetFloat("SoundVolume"), 0.7f, 1e-5f);
}

} // namespace chirpo::RoadCrossing
