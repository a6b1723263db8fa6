/*
 * Plays a first launch through its buttons, from the start screen by the age choice to the hub,
 * and reads the stored PlayerAge back.
 */
#include "tests/support/play.h"

namespace chirpo {

TEST(StartUp, AChildPicksAnAgeAndReachesTheHub) {
    Driver app({.ads = false});
    app.Tap("StartGame");
    EXPECT_EQ(Scenes::ActiveName(), "AgeGate") << "no age has been chosen yet";

    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen");
    EXPECT_EQ(Prefs::GetInt("PlayerAge"), 3);
    app.Wait(0.4f);
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen") << "the bar takes half a second at least";
    app.UntilScene("GameScene", 5);
}

TEST(StartUp, TheLastAgeIsNotANumber) {
    Driver app;
    // Three drags of 600 to the left bring up the last age.
    for (int i = 0; i < 3; ++i) app.Drag("650,290", "50,290", 0.3f);
    app.Wait(1);
    app.Tap("StartGame");
    EXPECT_EQ(Prefs::GetInt("PlayerAge"), 2000);
}

} // namespace chirpo
