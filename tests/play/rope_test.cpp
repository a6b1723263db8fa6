/*
 * Drives the rope game as a player would, tapping buttons and swiping ropes through a driver, and
 * checks two plain functions, the cut test and the level parser, on tables of cases. The played
 * tests take their cuts and level names from the shipped levels file, so an edit there can change
 * their outcome. Progress lives in Prefs and is read when the scene loads, so tests that need a
 * certain state store it first and then load the scene again. Winning, losing and the current
 * level are read back from the game's own objects.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/assets.h"
#include "engine/time/time.h"
#include "minigames/rope/game_controller.h"
#include "minigames/rope/levels.h"
#include "minigames/rope/shop.h"
#include "platform/prefs.h"
#include "tests/play/rope_play.h"
#include "tests/support/mini_games.h"

namespace chirpo::Rope {
namespace {

// A parse error is recorded but does not stop the test, because gtest's fatal ASSERT macros cannot
// be used in a function that returns a value.
std::vector<LevelPlan> Plans() {
    std::string error;
    std::vector<LevelPlan> plans = ParseLevels(Assets::Read("data/rope/levels.txt"), error);
    EXPECT_EQ(error, "");
    return plans;
}

/// Swipes the level's own cuts at their times after `began`.
void PlayCuts(Driver& app, const LevelPlan& plan, float began) {
    // Times count from one common start, not from the cut before, so the tenth of a second a swipe
    // takes does not add up. With cuts at 0.3 and 1, the second still waits for 1 second after
    // `began`.
    for (const CutPlan& cut : plan.cuts) {
        ASSERT_TRUE(app.Until([&] { return Time::Now() - began >= cut.at; }, 30));
        Swipe(app, cut.from, cut.to);
    }
}

// Finds the manager afresh on each call, so it can be used again after a scene load or a retry.
std::string LevelShown() { return Find<LevelManager>()->currentLevel->Name; }

} // namespace

// The two lines do not get the same leeway. A stroke 1.5 below the rope's lower end still cuts and
// one 2.5 below does not, yet a stroke that ends 1.575 above the rope (y 6, where the rope passes
// 4.425 at x 0.3) misses. The "a point" case lies exactly on its rope, which is at y 5 where x is
// 1, so a touch without movement must not cut.
TEST(Rope, ACutCrossesARopeOnlyWhereBothLinesReach) {
    struct Case {
        const char* story;
        // `from` and `to` are the ends of the stroke, `anchor` and `held` those of the rope.
        Vec3 from, to, anchor, held;
        bool cuts;
    } cases[] = {
        {"straight across", {-2, 5, 0}, {2, 5, 0}, {0, 7, 0}, {0.5f, 3, 0}, true},
        {"stops short of the rope", {-3, 5, 0}, {-1, 5, 0}, {0, 7, 0}, {0, 3, 0}, false},
        {"within the margin past its end", {-2, 1.5f, 0}, {2, 1.5f, 0}, {0.2f, 7, 0}, {0, 3, 0}, true},
        {"beyond the margin", {-2, 0.5f, 0}, {2, 0.5f, 0}, {0.2f, 7, 0}, {0, 3, 0}, false},
        {"a vertical rope", {-2, 4, 0}, {2, 6, 0}, {1, 7, 0}, {1, 3, 0}, true},
        {"a vertical stroke", {0.3f, 7, 0}, {0.3f, 3, 0}, {-2, 5, 0}, {2, 4, 0}, true},
        {"a vertical stroke that stops short", {0.3f, 7, 0}, {0.3f, 6, 0}, {-2, 5, 0}, {2, 4, 0}, false},
        {"a point", {1, 5, 0}, {1, 5, 0}, {0, 7, 0}, {2, 3, 0}, false},
        {"parallel", {-2, 6, 0}, {2, 2, 0}, {-1, 6, 0}, {3, 2, 0}, false},
    };
    for (const Case& each : cases) {
        Vec3 crossing;
        EXPECT_EQ(CheckIntersection(each.from, each.to, each.anchor, each.held, crossing), each.cuts) << each.story;
    }
}

// A bad line is reported under its own number. A level without cuts has no such line, so the error
// points to the "level" line that opened it.
TEST(Rope, TheLevelFileNamesWhatItCannotRead) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"ball 0 3\n", "line 1: a level begins with \"level NAME\""},
        {"level A\nball 0 x\n", "line 2: ball takes x y"},
        {"level A\nball 0 3\nrope 0 7 0\n", "line 3: a rope holds a dynamite that comes before it"},
        {"level A\nball 0 3\nrope 0 7\ncube 0 -4\n", "line 1: level A: it has no cuts to win it"},
        {"level A\nball 0 3\nmoving 0 0 2 1 0\n", "line 3: moving takes 3 numbers of motion"},
        {"level A\nball 0 3\nladder 1 2\n", "line 3: nothing is called \"ladder\""},
        {"", "no levels"},
    };
    // A new string for each text keeps one case's message from showing up in the next.
    for (const Case& each : cases) {
        std::string error;
        ParseLevels(each.text, error);
        EXPECT_EQ(error, each.error) << each.text;
    }
    std::string error;
    // One level using many kinds of line, with a trailing remark after "#". The third number of
    // "rope 1 4 0" is the index of an earlier dynamite, which is what makes dynamite[0] hang.
    // "catch" is stored among the ropes, third after the two "rope" lines, while the cube goes to
    // a list of its own, so "rotate" is pieces[0] and its last number, 90, is the speed.
    const auto levels = ParseLevels("level A # the first\nball 0 3\ndynamite 1 1 2.5\nrope 0 7\nrope 1 4 0\n"
                                    "catch 2 2 1.5\ncube 0 -4\nrotate 0 -1 4 0.4 10 90\ncut -1 5 1 5 0.3\n",
                                    error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(levels[0].dynamite[0].hanging);
    EXPECT_EQ(levels[0].ropes[2].kind, RopeKind::Catching);
    EXPECT_EQ(levels[0].pieces[0].speed, 90);
}

// One long run whose stages depend on each other: two wins bring LEVEL to 2, the loss leaves it
// there, and the win after the retry makes it 3, which is the level the hub must lead back to.
TEST(Rope, ABotWinsTwoLevelsLosesOneRetriesItAndComesBackWhereItLeft) {
    const std::vector<LevelPlan> plans = Plans();
    GameDriver app("GameRope");
    EXPECT_TRUE(IsReachable("SetGame"));
    EXPECT_EQ(LevelShown(), plans[0].name) << "the first level waits behind the menu";
    Swipe(app, plans[0].cuts[0].from, plans[0].cuts[0].to);
    app.Wait(1);
    EXPECT_EQ(GameController::gameState, GameState::MENU) << "no cutting behind the menu";

    for (int level = 0; level < 2; ++level) {
        app.Tap(level == 0 ? "SetGame" : "SetNextLevel");
        // The label counts from 1 and LEVEL from 0, so winning "Level 1" stores 1, the index of
        // the level to play next.
        EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(level + 1));
        PlayCuts(app, plans[static_cast<size_t>(level)], Time::Now());
        ASSERT_TRUE(app.Until([] { return GameController::gameState == GameState::LEVELCOMPLETE; }, 6));
        EXPECT_EQ(Prefs::GetInt("LEVEL"), level + 1) << "stored at once";
        EXPECT_FALSE(IsShown("SetNextLevel")) << "the panel waits while the level celebrates";
        app.UntilReachable("SetNextLevel", 5);
        EXPECT_FALSE(IsShown("Retry"));
        EXPECT_NEAR(Prefs::GetFloat("LASTFILL"), 0.05f * static_cast<float>(level + 1), 1e-5f);
    }

    // The third: the left rope, then the right at the top of the swing, flings the ball out past the cube.
    app.Tap("SetNextLevel");
    EXPECT_EQ(LevelShown(), plans[2].name);
    const float began = Time::Now();
    Swipe(app, {-3, 4}, {-1, 5.5f});
    // `began` was taken before the first swipe, so that swipe's own tenth of a second is part of
    // the 1.9.
    ASSERT_TRUE(app.Until([&] { return Time::Now() - began >= 1.9f; }, 3));
    Swipe(app, {3, 4}, {5, 4});
    ASSERT_TRUE(app.Until([] { return GameController::gameState == GameState::GAMEOVER; }, 6));
    app.UntilReachable("Retry", 2);
    EXPECT_FALSE(IsShown("SetNextLevel"));
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
    // Losing leaves the counter at 2; it is the tap on Retry that brings it back to 0.
    EXPECT_EQ(static_cast<int&>(VideoAdsManager::adCounter), 2) << "two games so far for the ad pacing";
    app.Tap("Retry");
    EXPECT_EQ(static_cast<int&>(VideoAdsManager::adCounter), 0) << "the third game shows a video when one is ready";
    EXPECT_EQ(LevelShown(), plans[2].name) << "the same level again";
    PlayCuts(app, plans[2], Time::Now());
    ASSERT_TRUE(app.Until([] { return GameController::gameState == GameState::LEVELCOMPLETE; }, 6));

    app.UntilReachable("BackToHub", 4);
    app.Tap("BackToHub");
    app.UntilScene("SmallGamesScene", 3);
    app.Press("LoadSmallGames:GameRope");
    app.UntilScene("GameRope", 2);
    app.Step(2);
    EXPECT_EQ(LevelShown(), plans[3].name) << "on from where the child left";
}

TEST(Rope, RetryIsThereWhileALevelRunsAndTheBackKeyLeaves) {
    const std::vector<LevelPlan> plans = Plans();
    GameDriver app("GameRope");
    app.Tap("SetGame");
    const Rest before = Measure();
    app.Tap("Retry");
    EXPECT_EQ(GameController::gameState, GameState::GAME);
    // Also fails if the retry leaves more or fewer balls and cubes than before, since SameAs
    // compares their number first.
    EXPECT_TRUE(Measure().SameAs(before)) << "a fresh copy of the same level, and the tap cut nothing";
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
}

TEST(Rope, PastTheLastLevelEachIsPickedAtRandomAndARetryRepeatsIt) {
    const std::vector<LevelPlan> plans = Plans();
    GameDriver app("GameRope");
    // One past the last index: with 24 levels they run from 0 to 23, so 24 is stored and the label
    // reads "Level 25". The scene has to be loaded again to pick this up.
    Prefs::SetInt("LEVEL", static_cast<int>(plans.size()));
    app.Load("GameRope");
    app.Step(2);
    const std::string picked = LevelShown();
    EXPECT_TRUE(std::ranges::any_of(plans, [&](const LevelPlan& plan) { return plan.name == picked; }));
    app.Tap("SetGame");
    app.Tap("Retry");
    EXPECT_EQ(LevelShown(), picked);
    EXPECT_EQ(TextOf("LevelText"), "Level " + std::to_string(plans.size() + 1));
}

/// The game opened on the level of that name, waiting behind its menu.
size_t OpenLevel(GameDriver& app, const std::vector<LevelPlan>& plans, const std::string& name) {
    // The name must be one from the levels file, since callers use the returned index to subscript
    // `plans`.
    const auto found = std::ranges::find(plans, name, &LevelPlan::name);
    EXPECT_NE(found, plans.end()) << name;
    const size_t index = static_cast<size_t>(found - plans.begin());
    Prefs::SetInt("LEVEL", static_cast<int>(index));
    app.Load("GameRope");
    app.Step(2);
    return index;
}

TEST(Rope, ALevelIsCompleteOnlyOnceEveryCubeHasBeenHit) {
    const std::vector<LevelPlan> plans = Plans();
    GameDriver app("GameRope");
    OpenLevel(app, plans, "Three");
    app.Tap("SetGame");
    const std::vector<Cube*> cubes = FindAll<Cube>();
    ASSERT_EQ(cubes.size(), 3u);
    // Three hits on one cube equal the number of cubes, so a plain count of hits would end the
    // level here.
    for (int again = 0; again < 3; ++again) cubes[0]->Hit(1, cubes[0]->Self().Position(), 1);
    cubes[1]->Hit(1, cubes[1]->Self().Position(), 1);
    EXPECT_EQ(GameController::gameState, GameState::GAME) << "one cube hit three times is not three cubes";
    cubes[2]->Hit(1, cubes[2]->Self().Position(), 1);
    EXPECT_EQ(GameController::gameState, GameState::LEVELCOMPLETE);
}

TEST(Rope, DynamiteSetsOffDynamiteACatchingRopeTiesOnAndASpringBumps) {
    const std::vector<LevelPlan> plans = Plans();
    GameDriver app("GameRope");
    const auto play = [&](const std::string& name) {
        const LevelPlan& plan = plans[OpenLevel(app, plans, name)];
        app.Tap("SetGame");
        PlayCuts(app, plan, Time::Now());
    };

    play("Chain");
    // Refs rather than raw pointers, because the dynamite is destroyed during the test and a Ref
    // can then be tested for being gone.
    std::vector<Ref<Dynamite>> dynamite;
    for (Dynamite* each : FindAll<Dynamite>()) dynamite.push_back(each);
    ASSERT_EQ(dynamite.size(), 2u);
    ASSERT_TRUE(app.Until([&] { return dynamite[1] && dynamite[1]->HasExploded(); }, 3))
        << "the blast reaches the next";
    EXPECT_TRUE(dynamite[0]->HasExploded());
    app.Wait(3.5f);
    EXPECT_FALSE(dynamite[0]) << "gone after the blast";

    play("Hanging");
    const auto holdsDynamite = [] {
        return std::ranges::any_of(FindAll<AnchorPoint>(), [](const AnchorPoint* a) { return a->linkedToDynamite; });
    };
    EXPECT_TRUE(holdsDynamite());
    // An empty list counts as exploded too, as dynamite is removed some time after its blast;
    // testing that first also keeps [0] within range.
    ASSERT_TRUE(app.Until([] { return FindAll<Dynamite>().empty() || FindAll<Dynamite>()[0]->HasExploded(); }, 3));
    app.Step(2);
    for (const AnchorPoint* anchor : FindAll<AnchorPoint>()) EXPECT_FALSE(anchor->Holding()) << "its rope let go";

    play("Catch");
    // Dynamite can hang from an anchor as well, so what is held must carry a PlayerController to
    // count as the ball.
    const auto caught = [] {
        return std::ranges::any_of(FindAll<AnchorPoint>(), [](const AnchorPoint* a) {
            return a->Holding() && a->Holding()->Self().Get<PlayerController>() && a->linked;
        });
    };
    ASSERT_TRUE(app.Until(caught, 3));

    play("Bounce");
    ASSERT_TRUE(app.Until([] { return FindAll<Spring>().front()->animator == "Bump"; }, 3));
    ASSERT_TRUE(app.Until([] { return FindAll<Spring>().front()->animator == "Idle"; }, 2)) << "and settles";
}

TEST(Rope, TheTwentiethLevelUnlocksALookThatIsWornFromThenOn) {
    GameDriver app("GameRope");
    // Nineteen levels' worth, as floating point adds it up.
    float fill = 0;
    // With one step for each won level, the win below adds the twentieth and fills the bar.
    for (int level = 0; level < 19; ++level) fill += ShopManager::kStep;
    Prefs::SetFloat("LASTFILL", fill);
    app.Load("GameRope");
    app.Step(2);
    const std::vector<LevelPlan> plans = Plans();
    app.Tap("SetGame");
    PlayCuts(app, plans[0], Time::Now());
    app.UntilReachable("SetNextLevel", 8);
    ShopManager& shop = *Find<ShopManager>();
    EXPECT_EQ(shop.currentBallLevel, 1);
    EXPECT_EQ(Prefs::GetInt("CURRENTBALLLEVEL"), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetFloat("LASTFILL", -1), 0) << "the next look starts from nothing";
    EXPECT_EQ(TextOf("Percent"), "0%");
    // Look 1 wears ballTextures[0], so the index is one behind the look's number. The name is
    // copied because `shop` belongs to the scene that the next load replaces.
    const std::string unlocked = shop.ballTextures[0];
    EXPECT_EQ(shop.ballMaterial, unlocked);

    app.Load("GameRope");
    app.Step(2);
    EXPECT_EQ(Find<ShopManager>()->ballMaterial, unlocked) << "still worn after coming back";
    EXPECT_NEAR(Find<ShopManager>()->Fill(), 0, 1e-6f);
}

TEST(Rope, WithEveryLookUnlockedTheNextButtonShowsAtOnce) {
    GameDriver app("GameRope");
    Prefs::SetInt("CURRENTBALLLEVEL", 4);
    app.Load("GameRope");
    app.Step(2);
    EXPECT_EQ(Find<ShopManager>()->ballMaterial, Find<ShopManager>()->ballTextures.back());
    app.Tap("SetGame");
    PlayCuts(app, Plans()[0], Time::Now());
    ASSERT_TRUE(app.Until([] { return IsShown("LevelComplete"); }, 6));
    app.Step(2);
    // Two frames after the panel appears are enough here, whereas with a look still to unlock the
    // button is held back at first.
    EXPECT_TRUE(IsShown("SetNextLevel"));
    EXPECT_FALSE(IsShown("BallBar"));
}

TEST(Rope, AWatchedVideoFliesCoinsInAndTheSoundSwitchMutesTheGame) {
    GameDriver app("GameRope", true);
    ASSERT_TRUE(app.Until([] { return Find<VideoAdsManager>()->watchRewardedVideoButton->Usable; }, 10));
    app.Tap("ShowRewardedVideo");
    app.Press("CloseAd");
    ASSERT_TRUE(app.Until([] { return Prefs::GetInt("COINS") > 0; }, 5));
    // Coins are counted only once none is in flight, as the total could still be rising before
    // that.
    ASSERT_TRUE(app.Until([] { return !Find<ParticleControlScript>()->Flying(); }, 5));
    const int coins = Prefs::GetInt("COINS");
    EXPECT_LE(coins, 10);
    EXPECT_EQ(TextOf("Coins"), std::to_string(coins));
    EXPECT_EQ(app.Earned(), 0) << "the game's coins stay in the game";

    app.Tap("Settings");
    app.Press("SwitchSoundState");
    // Reads the volumes anew on each call, so the same lambda serves before and after the switch
    // is tapped again.
    const auto volumes = [] {
        std::vector<float> all;
        for (const Ref<SoundSource>& source : Find<SoundsButton>()->sounds) all.push_back(source->Volume);
        return all;
    };
    for (float volume : volumes()) EXPECT_EQ(volume, 0);
    app.Tap("SwitchSoundState");
    for (float volume : volumes()) EXPECT_EQ(volume, 1);
    app.Tap("HideSettings");
    EXPECT_TRUE(IsReachable("SetGame"));
}

} // namespace chirpo::Rope
