/*
 * Plays the game through its own buttons and back key, and checks what has been earned at each
 * stage.
 */
#include "minigames/template_game/rules.h"
#include "tests/support/mini_games.h"

namespace chirpo::TemplateGame {

TEST(TemplateGame, FivePopsWinAndPayOnlyOnceTheRoundIsOver) {
    GameDriver app("GameTemplateGame");
    for (int pop = 0; pop < Game::kPopsToWin; ++pop) {
        // Checked before each press, so the winning pop is not held to 0.
        EXPECT_EQ(app.Earned(), 0) << "a round pays when it ends";
        app.Press("Pop");
    }
    app.UntilReachable("BackToHub", 2);
    EXPECT_EQ(app.Earned(), Game::kPopsToWin);
    app.Tap("BackToHub");
    app.UntilScene("SmallGamesScene", 3);
    // Looked at again after leaving, so that a second payment on the way out would show.
    EXPECT_EQ(app.Earned(), Game::kPopsToWin);
}

TEST(TemplateGame, TheBackKeyAsksFirstAndAGivenUpRoundPaysItsPops) {
    GameDriver app("GameTemplateGame");
    app.Press("Pop");
    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    app.UntilReachable("BackToHub", 2);
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), 1);
}

} // namespace chirpo::TemplateGame
