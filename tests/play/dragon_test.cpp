/*
 * Plays the dragon's feeding game in two ways. A bot steers with a finger, asking an aim function
 * for a new target every few frames; the other rounds switch the spawner off and put chosen items
 * into the dragon's mouth, so that score, combo and clock can be worked out exactly. Helpers look
 * up the GameManager on each call, since starting again loads or resets the game.
 */
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/dragon/dragon_control.h"
#include "minigames/dragon/game_manager.h"
#include "minigames/dragon/items.h"
#include "tests/support/mini_games.h"

namespace chirpo::Feeding {
namespace {

GameManager& Game() { return *Find<GameManager>(); }

/// The lowest thing of that kind that has not yet gone by.
template <class Kind> std::optional<Vec3> Lowest() {
    // Stays empty when nothing of the kind is still above -3.7, so a caller has to cope with
    // having no target.
    std::optional<Vec3> lowest;
    for (const Kind* item : FindAll<Kind>())
        if (const Vec3 at = item->Self().Position(); at.y > -3.7f && (!lowest || at.y < lowest->y)) lowest = at;
    return lowest;
}

/// Under the next fruit, unless a bomb is near.
std::optional<Vec3> Prudently() {
    const auto bomb = Lowest<Bomb>();
    if (!bomb || bomb->y > 0) return Lowest<Fruit>();
    // Picks the side of the bomb to wait on, 1.2 units away from it. Near an edge that is the
    // inner side: a bomb at 1.5 gives a target of 0.3. Otherwise the dragon stays on the side
    // where it is: with the bomb at 0.5 and the dragon at 1, the target is 1.7.
    const float side = std::abs(bomb->x) > 1.3f ? -bomb->x : Game().dragon->Self().Position().x - bomb->x;
    return *bomb + kRight * Sign(side) * 1.2f;
}

/// Keeps a finger under whatever `aim` points at.
void Steer(Driver& app, std::optional<Vec3> (*aim)(), int enough) {
    app.Wait(0.6f);
    app.Down("360,300");
    // Ends when the dragon can no longer play or the score is reached. A very high `enough`, such
    // as 1000, therefore means playing until the round is over.
    while (Game().dragon->canPlay && Game().score < enough) {
        // Just the x follows the target; the finger keeps its height. Without a target it rests
        // where it is.
        if (const auto target = aim()) app.Move(Vec2(Camera::Main()->ToScreen(*target).x, 300));
        app.Step(5);
    }
    app.Up();
}

/// A round in which only the test drops things.
void StartQuietRound(Driver& app) {
    // Switched off before the start, so that not even a first item can fall.
    Find<Spawner>()->enable = false;
    app.Tap("StartGame");
    app.Wait(1);
}

/// Puts the first of the spawner's items that has this name into the dragon's mouth.
void Feed(Driver& app, const std::string& name, const std::string& sprite = {}) {
    for (const Template& make : Find<Spawner>()->Items) {
        // Narrows a fruit to the one sprite asked for while it is being made, so that the fruit
        // has nothing else to choose from.
        const auto dressed = [&](Node& parent) -> Node& {
            Node& item = make(parent);
            if (auto* fruit = item.Get<Fruit>(); fruit && !sprite.empty()) fruit->sprites = {sprite};
            return item;
        };
        Node& item = Spawn(dressed, nullptr, Game().dragon->Self().Position());
        if (item.Name == name) break;
        // An item's name is known once it has been made, so the wrong ones are made as well. They
        // go at once, before a frame runs in which the dragon could eat them.
        item.DestroyNow();
    }
    app.Step(3);
}

} // namespace

TEST(Dragon, ABotEatsFruitMeetsABombAndLeavesWithItsWalletUnchanged) {
    GameDriver app("GameDragon");
    app.Press("StartGame");
    Steer(app, Prudently, 5);
    ASSERT_GE(Game().score, 5);
    Steer(app, Lowest<Bomb>, 1000);
    EXPECT_GT(Game().time, 0) << "a bomb ended it, not the clock";

    app.UntilReachable("LoseBack", 5);
    EXPECT_FALSE(Game().dragon);
    EXPECT_EQ(TextOf("Value0"), std::to_string(Game().score));
    EXPECT_EQ(Prefs::GetInt("highScore"), Game().score);
    app.Tap("LoseBack");
    app.Press("Again");
    app.Step();
    EXPECT_EQ(Game().score, 0);
    EXPECT_EQ(TextOf("Best"), std::to_string(Prefs::GetInt("highScore")));
    app.Press("Exit");
    app.UntilScene("SmallGamesScene", 5);
    EXPECT_EQ(app.Earned(), 0);
}

TEST(Dragon, TheSameFruitAgainIsACombo) {
    for (const int storedBest : {0, 2}) {
        GameDriver app("GameDragon");
        Prefs::SetInt("highScore", storedBest);
        // Loaded again after the stored best is written, so that the game starts out knowing it.
        app.Load("GameDragon");
        StartQuietRound(app);
        Feed(app, "Fruit", "F09");
        Feed(app, "TimeAddItem");
        // The clock starts at 45: less the second spent in StartQuietRound and plus the three won,
        // that is 47.
        EXPECT_EQ(TextOf("Time"), "47") << "one second gone and three won";
        Feed(app, "Fruit", "F09");
        EXPECT_EQ(TextOf("Combo"), "X2");
        EXPECT_EQ(Game().comboText->Tint, Color(0x8A0092));
        Feed(app, "Fruit", "F13");
        EXPECT_EQ(TextOf("Combo"), "X1");
        // The first fruit gives 1, the same again 2 as X2, and a different one 1 as X1: 4 in all.
        // The time item in between did not break the combo.
        EXPECT_EQ(TextOf("Score"), "4");
        EXPECT_EQ(Prefs::GetInt("highScore"), 4);
        // The notice needs an earlier best to beat: with 0 stored it stays hidden, with 2 stored
        // the score of 4 brings it up.
        EXPECT_EQ(IsShown("NewBest"), storedBest > 0);
    }
}

TEST(Dragon, TheClockRunsOutAndAFallingDragonStillEats) {
    GameDriver app("GameDragon");
    StartQuietRound(app);
    // The finger goes all the way to the screen's edge, but the dragon stops at -2.2.
    app.Drag("360,300", "0,300", 1);
    app.Wait(1);
    EXPECT_NEAR(Game().dragon->Self().Position().x, -2.2f, 0.01f);
    Game().time = 2;
    ASSERT_TRUE(app.Until([] { return IsShown("TimesUp"); }, 2.1f));
    // After the time is up, the fruit still scores its point, while the time item must not set the
    // clock going again and the bomb must not bring the losing panel early.
    for (const char* item : {"TimeAddItem", "Bomb", "Fruit"}) Feed(app, item);
    EXPECT_EQ(Game().score, 1);
    app.Wait(3.5f);
    EXPECT_FALSE(IsShown("Panel_Lose"));
    app.Wait(0.5f);
    EXPECT_TRUE(IsShown("Panel_Lose"));
    EXPECT_EQ(TextOf("Time"), "0");
}

TEST(Dragon, TheBackKeyClosesPanelsPausesAfterAnAdAndRestarts) {
    GameDriver app("GameDragon", true);
    for (const char* button : {"ShowHelpPanel", "ShowHighScorePanel"}) {
        app.Tap(button);
        EXPECT_FALSE(IsShown("Panel_Menu"));
        app.PressKey(Key::Back);
    }
    StartQuietRound(app);
    app.Wait(5);
    app.PressKey(Key::Back);
    app.Press("CloseAd");
    app.UntilReachable("HidePause", 2);
    EXPECT_EQ(Time::Scale(), 0);

    // Written straight to the preferences while paused, so the muted volume below shows that the
    // restart reads them again.
    Prefs::SetInt("Sound", 0);
    app.PressKey(Key::Back);
    app.Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsReachable("StartGame"));
    EXPECT_EQ(Mixer::MasterVolume(), 0);
}

} // namespace chirpo::Feeding
