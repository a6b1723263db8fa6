/*
 * Plays the zigzag road game with a small bot that looks for corners among the scene's nodes and
 * taps to turn, then follows score and coins through crash, result and leaving. The game starts
 * with time stopped until the first tap, and a round's coins are paid out on leaving or
 * restarting, not before. The shop is tested apart from the road, in a scene of its own where
 * saved numbers stand for purse and ownership.
 */
#include "engine/time/time.h"
#include "minigames/zigzag/yox_game_controller.h"
#include "minigames/zigzag/yox_player.h"
#include "minigames/zigzag/yox_shop.h"
#include "tests/support/mini_games.h"

namespace chirpo::Zigzag {
namespace {

YOXGameController& Game() { return *Find<YOXGameController>(); }
/// Found also once it has crashed and gone.
Node* Car() { return Game().playerObjects[0]; }

/// The corner that the car is about to reach on its heading, if it is within `ahead`.
bool CornerAhead(float ahead) {
    const Node* car = Car();
    if (!car) return false;
    const Vec3 at = car->Position(), heading = car->Forward();
    bool found = false;
    ForEachNode([&](Node& corner) {
        if (corner.Name != "RoadTurn") return;
        const Vec3 to = corner.Position() - at;
        // The offset is split on the ground plane: along is its length on the heading, across its
        // length on the heading turned by a quarter. For heading (0, 1) and a corner at (0.3, 0.4)
        // they are 0.4 and 0.3. A corner already passed has a negative along and is not taken.
        const float along = glm::dot(Vec2(to.x, to.z), Vec2(heading.x, heading.z));
        const float across = std::abs(glm::dot(Vec2(to.x, to.z), Vec2(heading.z, -heading.x)));
        found = found || (along > 0 && along < ahead && across < 0.5f);
    });
    return found;
}

/// Drives for a while, turning on each corner as a careful child would: a tap takes four frames to land.
void Drive(Driver& app, float seconds) {
    for (float t = 0; t < seconds && Car() && Car()->IsActive(); t += 1.f / 60) {
        // The faster time runs, the earlier it must tap: 0.45 ahead at scale 1, 0.65 at scale 2. A
        // tap counts as one frame of the loop though it takes four, so the drive lasts somewhat
        // longer than asked.
        if (CornerAhead(0.25f + Time::Scale() * 0.2f)) app.Tap("TurnPlayer");
        else app.Step();
    }
}

} // namespace

TEST(Zigzag, ABotTurnsAtEveryCornerCollectsAndCrashesAndIsPaidOnceOnLeaving) {
    GameDriver app("GameZigzag");
    EXPECT_EQ(Time::Scale(), 0) << "it waits for the first tap";
    const Vec3 start = Car()->Position();
    app.Press("Unpause");
    Drive(app, 12);
    ASSERT_TRUE(Car()->IsActive()) << "the careful bot is still on the road";
    EXPECT_GT(Length(Car()->Position() - start), 20);
    EXPECT_GE(Game().score, 300) << "it picked up what lay on its way";
    // A score of 300 stands for three pickups, so four coins.
    EXPECT_EQ(Game().coin, Game().score / 100 + 1) << "a coin for each pickup, and one to start with";
    EXPECT_EQ(Prefs::GetInt("GameZigzag_HighScore"), Game().score);

    // Now it stops turning, and runs off the road at the next corner.
    ASSERT_TRUE(app.Until([] { return !Car()->IsActive(); }, 8));
    EXPECT_FALSE(IsShown("gameresultCanvas")) << "the result waits while the crash plays";
    app.UntilReachable("BackTOSelectGameScene", 3);
    EXPECT_EQ(TextOf("gameresultCanvas/Card/Value0"), std::to_string(Game().score));
    // Read before leaving, because the controller goes with its scene.
    const int coins = Game().coin;
    EXPECT_EQ(app.Earned(), 0) << "nothing is paid before the child leaves";
    app.Tap("BackTOSelectGameScene");
    app.Tap("BackTOSelectGameScene");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), coins) << "paid once, however often it is pressed";
}

TEST(Zigzag, TapsBeforeTheStartOrUnderTheQuestionDoNotTurnAndYesShowsTheResultAtOnce) {
    GameDriver app("GameZigzag");
    app.Tap("Unpause");
    app.Wait(0.2f);
    app.PressKey(Key::Back);
    EXPECT_TRUE(IsShown("gameisexitCanvas"));
    EXPECT_EQ(Time::Scale(), 0);
    // Taps on the question's buttons must not reach the car as turns, so this heading is compared
    // again after both have been pressed.
    const float heading = Car()->Euler().y;
    app.Tap("ButtonNo");
    EXPECT_GT(Time::Scale(), 0);
    app.PressKey(Key::Back);
    app.Tap("ButtonYes");
    EXPECT_TRUE(IsShown("gameresultCanvas")) << "no wait after yes";
    EXPECT_FALSE(IsShown("pauseCanvas")) << "and no tap-to-start behind it";
    EXPECT_NEAR(Car()->Euler().y, heading, 0.01f);
    app.Tap("GameMainRestart");
    app.Step(2);
    EXPECT_EQ(app.Earned(), 1) << "a restart pays the round's coin";
    EXPECT_EQ(Game().coin, 1);
}

TEST(Zigzag, TheShopSellsACarOnlyForEnoughMoneyAndSelectsWhatIsOwned) {
    Ref<YOXShop> shop;
    Driver app({.ads = false, .wire = [&shop](Node& scene) {
                    shop = scene.AddChild("Shop").Add<YOXShop>();
                    shop->items = {{.lockState = 1, .lockStateKey = "Van0Unlock", .costToUnlock = 0},
                                   {.lockStateKey = "Van1Unlock", .costToUnlock = 300}};
                }});
    // The purse is set before the load so that the shop starts with it.
    Prefs::SetInt("Money", 200);
    app.Load("Test");
    shop->BuyItem(1);
    EXPECT_EQ(Prefs::GetInt("Van1Unlock"), 0) << "200 does not cover 300";
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 0);
    Prefs::SetInt("Money", 500);
    app.Load("Test");
    shop->BuyItem(1);
    shop->BuyItem(1);
    EXPECT_EQ(Prefs::GetInt("Money"), 200) << "bought once; the second press only selects it";
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 1);
    // There are two items, so 7 is past the end and must change nothing.
    shop->BuyItem(7);
    EXPECT_EQ(Prefs::GetInt("CurrentPlayer"), 1);
}

} // namespace chirpo::Zigzag
