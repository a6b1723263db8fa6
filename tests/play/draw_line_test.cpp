/*
 * Has a bot play the line game, using the game's own solver to find the cells and a finger to draw
 * them. Finishing a level loads the scene anew, so the helpers fetch the GameManager again each
 * time, while level, mission and coins live on in GameDrawLineData. Coins gathered in a run are
 * paid out on going back to the small games, and the tests compare both sums.
 */
#include "minigames/draw_line/game_manager.h"
#include "tests/support/mini_games.h"

namespace chirpo::GameDrawLine {
namespace {

using Data = GameDrawLineData;

GameManager& Game() { return *Find<GameManager>(); }

Vec2 CellAt(int index) { return Vec2(Game().gridCells[index]->Self().Position()); }

/// Drags a finger through the cells, one frame on each, as a child draws.
void Draw(Driver& app, const std::vector<int>& cells, bool lift = true) {
    app.Down(CellAt(cells.front()));
    for (size_t i = 1; i < cells.size(); ++i) app.Move(CellAt(cells[i]));
    if (lift) app.Up();
}

/// Joins every pair of the level on the board, by the solver's way.
void Solve(Driver& app) {
    const GameManager& game = Game();
    // The qualified name is needed: inside this helper a plain Solve would find the helper itself
    // first. The solver may come back empty, so its result is tested before use.
    const auto ways = GameDrawLine::Solve(game.numberOfRows, game.numberOfColumns, game.currentLevel);
    ASSERT_TRUE(ways);
    for (const std::vector<int>& way : *ways) Draw(app, way);
}

/// Until the scene has been loaded anew for the next level.
void NextLevel(Driver& app) {
    // The Ref turns false when the old manager is destroyed. Waiting for that as well as for a
    // manager to be found keeps the test from taking the old level for the new one.
    const Ref<GameManager> old = Find<GameManager>();
    ASSERT_TRUE(app.Until([&] { return !old && Find<GameManager>(); }, 2));
    app.Step(2);
}

} // namespace

TEST(DrawLine, ABotSolvesAWholeMissionInOrderAndIsPaidOnLeavingOnce) {
    GameDriver app("GameDrawLine");
    const int levels = *Data::Current_Big_Level_Count;
    ASSERT_GE(levels, 12);
    for (int level = 1; level <= levels; ++level) {
        EXPECT_EQ(TextOf("Level"), "Level " + std::to_string(level));
        EXPECT_EQ(Game().numberOfRows, 4);
        // Read before drawing, because the manager it comes from is replaced with the next level.
        const float before = Game().current_time;
        Solve(app);
        EXPECT_GT(Game().current_time, before - 20) << "a bot draws each level well within its time";
        NextLevel(app);
    }
    EXPECT_EQ(*Data::Current_Big_Level, 1) << "the next mission";
    EXPECT_EQ(Game().numberOfRows, 5);
    EXPECT_EQ(*Data::Current_Coin, levels) << "one coin a level in the first mission";
    Solve(app);
    NextLevel(app);
    // For a mission of 12 levels this is 12 coins and then 14, while the cup counts levels, not
    // coins, and stands at 13.
    EXPECT_EQ(*Data::Current_Coin, levels + 2) << "and two in the second";
    EXPECT_EQ(Prefs::GetInt("GameDrawLineCup"), levels + 1);

    app.PressKey(Key::Back);
    EXPECT_TRUE(IsShown("_obj_isexit"));
    // Read with the question already open, so that the two seconds of waiting are all that could
    // change it.
    const float paused = Game().current_time;
    app.Wait(2);
    EXPECT_EQ(Game().current_time, paused) << "the countdown waits under the question";
    app.Tap("ButtonYes");
    EXPECT_TRUE(IsShown("over_obj"));
    EXPECT_EQ(app.Earned(), 0) << "yes pays nothing yet";
    app.Tap("BackTOSelectGameScene");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), levels + 2);

    // Back in the same run: it goes on where it stood, and only new coins are paid.
    app.Press("LoadSmallGames:GameDrawLine");
    app.UntilScene("GameDrawLine", 2);
    app.Step(2);
    EXPECT_EQ(*Data::Current_Big_Level, 1);
    EXPECT_EQ(TextOf("Level"), "Level 2");
    Solve(app);
    NextLevel(app);
    app.PressKey(Key::Back);
    app.Tap("ButtonYes");
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
    // Earned counts both visits together. With 12 levels the first one paid 14, and the one level
    // since then adds 2 and makes 16; paying the whole run again would give far more.
    EXPECT_EQ(app.Earned(), levels + 4);
}

TEST(DrawLine, AnUnfinishedLineGoesWhenTheFingerLiftsAFinishedOneWhenTappedAndTimeEndsTheRun) {
    GameDriver app("GameDrawLine");
    const GameManager& game = Game();
    const auto ways = GameDrawLine::Solve(game.numberOfRows, game.numberOfColumns, game.currentLevel);
    ASSERT_TRUE(ways);
    const std::vector<int>& first = ways->front();
    // Leaves out the last cell, so the finger lifts one step short of the second dot.
    const std::vector<int> halfway(first.begin(), first.end() - 1);
    Draw(app, halfway);
    EXPECT_TRUE(game.gridLines[0]->path.empty()) << "lifted before the other dot";
    Draw(app, first);
    EXPECT_TRUE(game.gridLines[0]->completedLine);
    // The tap lands in the middle of the line, so it is not just the dots that take it away.
    app.Tap(CellAt(first[first.size() / 2]));
    EXPECT_FALSE(game.gridLines[0]->completedLine) << "a tap on a finished line takes it away";
    EXPECT_TRUE(game.gridLines[0]->path.empty());

    // Half a second beyond the level's twenty, so that the check does not fall on the very moment
    // the time ends.
    app.Wait(20.5f);
    EXPECT_TRUE(IsShown("over_obj")) << "twenty seconds a level";
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
}

} // namespace chirpo::GameDrawLine
