/*
 * Plays 2048 by swipes and arrow keys and checks the board, the score and the coins. Coins gather
 * on screen during play, while Earned stays 0 until the game is left, so the tests compare the two
 * around the exit.
 */
#include "minigames/tiles_2048/game.h"
#include "tests/support/mini_games.h"

namespace chirpo::Tiles2048 {
namespace {

void Swipe(Driver& app, Vec2 way) {
    const Vec2 middle(360, 640);
    app.Drag(middle, middle + way * 150.f, 0.05f);
    app.Step(6);
}

void Push(Driver& app, Key arrow) {
    app.PressKey(arrow);
    app.Step(6);
}

/// Of the tiles that the child sees.
int SumOfTiles() {
    int sum = 0;
    for (const Tile* tile : FindAll<Tile>()) sum += tile->Value();
    return sum;
}

void RenumberTiles(int value) {
    // Writes to the grid directly and leaves empty cells empty, so the number of tiles stays the
    // same.
    Game& game = *Find<Game>();
    for (Cell cell : Board::Cells())
        if (game.grid[cell] != 0) game.grid[cell] = value;
}

} // namespace

TEST(Game2048, ABotSwipesUntilTheBoardIsStuckAndIsPaidOnLeaving) {
    GameDriver app("Game2048");
    const Vec2 ways[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // The cap ends the loop if the board never gets stuck.
    for (int move = 0; move < 1000 && !IsShown("Game_Over"); ++move) {
        const int before = SumOfTiles();
        Swipe(app, ways[move % 4]);
        const int added = SumOfTiles() - before;
        // A merge keeps the sum, as 2 + 2 makes 4, so a move adds just the new tile's 2 or 4, or
        // nothing if no tile moved.
        ASSERT_TRUE(added == 0 || added == 2 || added == 4) << "move " << move << " added " << added;
    }
    ASSERT_TRUE(IsShown("Game_Over"));
    EXPECT_EQ(FindAll<Tile>().size(), 16u);
    EXPECT_EQ(std::to_string(Prefs::GetInt("hiscore")), TextOf("Score"));
    const int coins = std::stoi(TextOf("Coins"));
    EXPECT_GT(coins, 0);
    EXPECT_EQ(app.Earned(), 0);

    app.Press("ExitGame");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), coins);
}

TEST(Game2048, TheConfirmPanelHoldsTheBoardAndLeavingTwicePaysOnce) {
    GameDriver app("Game2048");
    RenumberTiles(2048);
    app.Press("ButtonIsExitGame");
    Swipe(app, {-1, 0});
    for (Key key : {Key::Left, Key::Down}) Push(app, key);
    EXPECT_EQ(FindAll<Tile>().size(), 2u);

    app.Press("ButtonNo");
    // Stops at the first coins, so one merge of the renumbered tiles is what gets paid.
    for (int i = 0; i < 6 && TextOf("Coins") == "0"; ++i) Push(app, i % 2 ? Key::Down : Key::Left);
    ASSERT_EQ(TextOf("Coins"), "80");
    EXPECT_EQ(TextOf("Best"), "0") << "only a stored score is shown as the best";

    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    app.UntilReachable("ExitGame", 1);
    // Called directly, twice before any frame runs; a second payment would make 160.
    Find<Game>()->ExitGame();
    Find<Game>()->ExitGame();
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), 80);
}

TEST(Game2048, PlayingAgainDealsTwoFreshTiles) {
    GameDriver app("Game2048");
    for (Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)}) Swipe(app, way);
    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    app.Press("RestartGame");
    app.Wait(0.5f);
    EXPECT_EQ(FindAll<Tile>().size(), 2u);
    const int dealt = SumOfTiles();
    // Two tiles cannot fill a row, so if the swipe right moves nothing, the one left does, and a
    // new tile raises the sum.
    for (Vec2 way : {Vec2(1, 0), Vec2(-1, 0)}) Swipe(app, way);
    EXPECT_GT(SumOfTiles(), dealt);
}

} // namespace chirpo::Tiles2048
