/*
 * Flies the rocket with a bot that taps the screen, and checks what a climb pays, what the shop
 * sells and how a run can end. Start leads from the hub to the pad, ClimbBot flies, and
 * FlyToTheOffer goes on to the revive offer, which a test then accepts or declines. Two sums are
 * followed throughout: the currency that coins add to and parts are bought with, and the wallet
 * coins the driver counts as earned when a run is over. Both carry over from one climb to the next
 * within a test, so later checks build on earlier climbs.
 */
#include "engine/render/camera.h"
#include "engine/ui/lists.h"
#include "minigames/rocket/flight.h"
#include "minigames/rocket/gui_manager.h"
#include "minigames/rocket/records.h"
#include "minigames/rocket/shop.h"
#include "tests/support/mini_games.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

// The view is looked up at every call because loading a scene again replaces it; a reference kept
// across a load would dangle. GameRocket must be the open scene, as a missing node is not checked
// for.
ClimbView& View() { return *FindNode("ObstacleCreator")->Get<ClimbView>(); }
ShipController& Ship() { return View().climb.ship; }

/// A child's finger on the climb: it picks the clearest column a little above the rocket, with a coin in it if it
/// can, and taps on the far side of the rocket from where it wants to go, whenever the rocket slows or drifts.
class ClimbBot {
public:
    /// Frames between taps at the least, as a child's finger needs.
    static constexpr int kTapEvery = 10;

    // The bot keeps no hold on the ship, only on the driver, so one bot can fly several climbs
    // across scene loads.
    explicit ClimbBot(Driver& app) : app_(app) {}

    /// Flies from the pad until the run is no longer under way or the seconds are up.
    void Fly(float seconds) {
        // Each pass either taps or steps one frame. A tap takes several frames itself, so a flight
        // may last longer than the seconds asked for. Fly(0.2f) makes 12 passes, and the first of
        // them already taps to lift off.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const std::string& state = Ship().State();
            if (state != "PLAYING" && state != "WAITING") return;
            // The count goes up on every pass, but Wants is asked only once a tap is due. If it
            // declines, the count is not reset and it is asked again on the next pass.
            if (++sinceTap_ >= kTapEvery && Wants()) {
                sinceTap_ = 0;
                // The rocket is pushed away from the finger, so the tap lands two units behind it:
                // a push of (0, 1, 0) taps two units below.
                const Vec3 point = Ship().body.position - push_ * 2.f;
                app_.Tap(Vec2(Camera::Main()->ToScreen(point)));
                ++taps;
            } else {
                app_.Step();
            }
        }
    }

    int taps = 0;

private:
    /// Whether to tap now, and which way the push should go.
    bool Wants() {
        const ShipController& ship = Ship();
        const Vec3 at = ship.body.position, velocity = ship.body.velocity;
        if (ship.State() == "WAITING") {
            push_ = {0, 1, 0};
            return true;
        }
        const float goal = Column(at);
        // The sideways speed wanted is twice the distance to the goal, at most 4: one unit away
        // asks for 2, three units away for 4 and not 6.
        const Vec2 wanted{std::clamp((goal - at.x) * 2.f, -4.f, 4.f), 3.5f};
        const Vec2 change = wanted - Vec2(velocity);
        // No tap while the rocket climbs well and is nearly on course. Rising at 2 with no
        // sideways speed, a goal one unit off (change 2) is left alone and one two units off
        // (change 4) gets a tap.
        if (velocity.y > 1.5f && std::abs(change.x) < 2.5f) return false;
        // The upward part is at least 0.5, so the vector is never zero when normalized and the
        // finger always lands below the rocket. A change of (4, -0.5) becomes (4, 0.5), or about
        // (0.99, 0.12).
        const Vec2 way = glm::normalize(Vec2{change.x, std::max(change.y, 0.5f)});
        push_ = {way.x, way.y, 0};
        return true;
    }

    /// The clearest column near the rocket, counting what lies a few rows above it.
    float Column(Vec3 at) const {
        // Should every candidate lie out of bounds, the rocket's own x is the goal.
        float best = 1e9f, column = at.x;
        for (int c = static_cast<int>(std::round(at.x)) - 6; c <= static_cast<int>(std::round(at.x)) + 6; ++c) {
            if (std::abs(c) > 13) continue;
            // Distance costs a little, so with nothing in the way the nearest whole column wins.
            float cost = std::abs(static_cast<float>(c) - at.x) * 0.4f;
            for (const Piece& piece : View().climb.course.previous) {
                const float up = piece.position.y - at.y;
                if (!piece.alive || up < -0.5f || up > 6) continue;
                // The gap from the column to the piece's side, negative when the column runs
                // through the piece.
                const float aside = std::abs(piece.position.x - static_cast<float>(c)) - piece.what.halfSize.x;
                // The nearer the row, the dearer the obstacle: 20 when level, 5 three units up,
                // about 2.9 at six. Even that last one outweighs the longest sidestep, 6.5 units
                // at 0.4 each, or 2.6.
                if (!piece.what.isPowerUp && aside < 1.2f) cost += 20 / (1 + std::max(up, 0.f));
                // A coin draws the bot far less than an obstacle at the same height repels it, 3
                // against 20, so it does not fly into one for a coin.
                if (piece.what.isPowerUp && piece.what.kind != 1 && aside < 0.6f) cost -= 3 / (1 + std::max(up, 0.f));
            }
            if (cost < best) {
                best = cost;
                column = static_cast<float>(c);
            }
        }
        return column;
    }

    Driver& app_;
    Vec3 push_{0, 1, 0};
    // Starts full, so that the first pass may tap at once.
    int sinceTap_ = kTapEvery;
};

/// From the hub: the tutorial closed for good, then the start.
void Start(GameDriver& app) {
    // The tutorial may come up a moment late, so it is given some time; once closed for good it
    // does not come, and the start goes on without it.
    if (IsReachable("DontShow") || app.Until([] { return IsReachable("DontShow"); }, 1)) app.Tap("DontShow");
    app.Press("CanPlay");
    app.Step(2);
}

/// Flies until the revive offer comes up, and waits for its buttons to grow into place.
void FlyToTheOffer(GameDriver& app, ClimbBot& bot) {
    // ASSERT_TRUE leaves only this helper, not the test that called it. The wait after it matters
    // because a tap on a button still growing goes unanswered.
    bot.Fly(120);
    ASSERT_TRUE(app.Until([] { return IsReachable("OnCancelAds"); }, 8)) << Ship().State();
    app.Wait(0.7f);
}

TEST(RocketClimb, AClimbFromTheHubTakesCoinsCrashesAndADeclinedOfferPaysAllOfTheCurrency) {
    GameDriver app("GameRocket");
    EXPECT_TRUE(IsReachable("DontShow")) << "the tutorial shows the first time";
    Start(app);
    EXPECT_EQ(Ship().State(), "WAITING");
    ASSERT_NE(FindNode("LiftOffHint"), nullptr) << "a hand shows where to tap";
    ClimbBot bot(app);
    // Flown without FlyToTheOffer, whose wait would skip the early tap tried below.
    bot.Fly(120);
    ASSERT_TRUE(app.Until([] { return IsReachable("OnCancelAds"); }, 8)) << Ship().State();
    app.Tap("OnCancelAds");
    EXPECT_EQ(Ship().State(), "ADS_SHOW") << "a finger still tapping at the climb does not answer the offer";
    app.Wait(0.7f);
    const float coins = Ship().currentCoins;
    std::cout << "The climb reached " << Ship().currentHeight << " m with " << coins << " coins in " << bot.taps
              << " taps\n";
    EXPECT_GT(coins, 0) << "the climb took coins on the way";
    EXPECT_GT(Ship().currentHeight, 3);
    // Coins enter the currency twice, once when taken and once when the run is saved, and the
    // wallet is paid from the total: 7 coins make 7 here, then 14, and 14 are earned.
    EXPECT_FLOAT_EQ(Economy::GetFM(), coins) << "each coin counts as it is taken";
    EXPECT_EQ(app.Earned(), 0) << "nothing is paid before the end";

    app.Tap("OnCancelAds");
    EXPECT_TRUE(Ship().destroyed);
    EXPECT_FALSE(IsReachable("GameOver/Card")) << "the game over waits for the explosion";
    app.UntilReachable("LoadScene:GameRocket", 4);
    EXPECT_FLOAT_EQ(Economy::GetFM(), coins * 2) << "and again as the run is saved";
    EXPECT_EQ(app.Earned(), RoundToInt(coins * 2));
    EXPECT_FLOAT_EQ(BestHeight(), Ship().currentHeight);
    const Label& shown = FindNode("GameOver")->FindBelow("CurrentScore")->Child("Label").Need<Label>();
    EXPECT_EQ(shown.Text, ShipController::Metres(Ship().currentHeight));

    app.Tap("LoadScene:SmallGamesScene");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), RoundToInt(coins * 2));
}

TEST(RocketClimb, TheRevivePlaysOnOnceThenTheOfferHasNoWatchButtonAndASecondGameOverPaysAllAgain) {
    GameDriver app("GameRocket");
    Start(app);
    ClimbBot bot(app);
    FlyToTheOffer(app, bot);
    const float height = Ship().currentHeight;
    app.Tap("OnShowAds");
    app.Step(2);
    EXPECT_EQ(Ship().State(), "PLAYING") << "with no film to show, the video still grants its continue";
    EXPECT_FLOAT_EQ(Ship().currentGas, Ship().totalGas);
    // The revive clears the space around the rocket, or it would crash again at once; pieces
    // farther off stay.
    for (const Piece& piece : View().climb.course.previous)
        EXPECT_TRUE(!piece.alive || glm::distance(piece.position, Ship().body.position) >= 9.9f);
    FlyToTheOffer(app, bot);
    EXPECT_GE(Ship().currentHeight, height);
    EXPECT_FALSE(IsReachable("OnShowAds")) << "the one continue is spent";
    app.Tap("OnCancelAds");
    app.UntilReachable("LoadScene:GameRocket", 4);
    const float fm = Economy::GetFM();
    EXPECT_EQ(app.Earned(), RoundToInt(fm));

    // A second climb in the same launch pays all of the currency again, the first climb's coins included.
    app.Tap("LoadScene:GameRocket");
    app.UntilScene("GameRocket", 3);
    app.Step(2);
    EXPECT_FALSE(IsReachable("DontShow")) << "the tutorial was closed for good";
    Start(app);
    FlyToTheOffer(app, bot);
    app.Tap("OnCancelAds");
    app.UntilReachable("LoadScene:GameRocket", 4);
    // If the first climb left a currency of 10 and the second took 4 coins, the currency is now 18
    // and the wallet has earned 10 + 18 = 28.
    EXPECT_EQ(app.Earned(), RoundToInt(fm) + RoundToInt(Economy::GetFM()));
}

TEST(RocketClimb, ClimbsEarnTheFirstPartWhichIsBoughtWornAndShownOnTheRocket) {
    GameDriver app("GameRocket");
    const ProductItem& first = *GetItem(1);
    ClimbBot bot(app);
    int climbs = 0;
    // Each pass ends on the game over panel, whose buttons lead either to the next climb or, after
    // the loop, to the shop. The loop also ends after six climbs, hence the price check that
    // follows it.
    for (; climbs < 6 && Economy::GetFM() < static_cast<float>(first.price); ++climbs) {
        if (climbs > 0) {
            app.Tap("LoadScene:GameRocket");
            app.UntilScene("GameRocket", 3);
            app.Step(2);
        }
        Start(app);
        FlyToTheOffer(app, bot);
        app.Tap("OnCancelAds");
        app.UntilReachable("LoadScene:RocketShop", 4);
    }
    ASSERT_GE(Economy::GetFM(), static_cast<float>(first.price)) << "after " << climbs << " climbs";
    std::cout << "The first part was earned in " << climbs << " climbs\n";

    app.Tap("LoadScene:RocketShop");
    app.UntilScene("RocketShop", 3);
    app.UntilReachable("OnPurchase:1", 2);
    const float fm = Economy::GetFM();
    app.Tap("OnPurchase:1");
    EXPECT_FLOAT_EQ(Economy::GetFM(), fm - static_cast<float>(first.price));
    EXPECT_EQ(Inventory::GetItemCount(first.nameID), 1);
    EXPECT_TRUE(PlayerEquip::IsEquipped(first.nameID));
    app.Wait(2.5f);
    // Looked up only after the wait, as the purchase replaces the node on show.
    const Node* shown = FindNode("RocketShop");
    ASSERT_NE(shown, nullptr) << "the rocket on show is made anew";
    EXPECT_TRUE(shown->Child(first.nameID).IsActive()) << "wearing its new part";
    app.Tap("OnPurchase:1");
    EXPECT_FLOAT_EQ(Economy::GetFM(), fm - static_cast<float>(first.price)) << "a part in use is not paid again";

    app.Tap("LoadScene:GameRocket");
    app.UntilScene("GameRocket", 3);
    app.Step(2);
    EXPECT_TRUE(FindNode("Rocket")->Child("Graphics").Child("Ship").Child(first.nameID).IsActive());
    Start(app);
    bot.Fly(0.2f);
    EXPECT_EQ(Ship().thrust, 1) << "the part changes each tap from lift-off";
}

TEST(RocketShop, TooFewCoinsShowsTheirPanelAndALockedPartCannotBeBought) {
    GameDriver app("GameRocket");
    // The record is written after the scene has opened, so the test goes out to the hub and back
    // to open it again with the record in place. A height of 20 is just what item 3 needs.
    GameSerializer::SaveElement(Score{20}, kBestHeightKey);
    Start(app);
    app.Tap("ButtonIsExitGame");
    app.Press("ButtonYes");
    app.UntilScene("SmallGamesScene", 3);
    app.Press("LoadSmallGames:GameRocket");
    app.UntilScene("GameRocket", 3);
    app.Press(std::string("LoadScene:RocketShop"));
    app.UntilScene("RocketShop", 3);
    app.UntilReachable("OnPurchase:1", 2);
    app.Tap("OnPurchase:1");
    app.UntilReachable("HideNoCoins", 1);
    EXPECT_EQ(Inventory::GetItemCount("THRUST_1"), 0);
    app.PressKey(Key::Back);
    app.Step(2);
    EXPECT_FALSE(IsReachable("HideNoCoins")) << "the back key closes the panel first";
    EXPECT_EQ(Scenes::ActiveName(), "RocketShop");

    // With plenty of currency, only the missing height can be what refuses a part from here on.
    Economy::AddFM(10000);
    const auto priceOf = [](int item) {
        return FindNode(fmt::format("Tab:{}", item))->FindBelow("Label")->Need<Label>().Text;
    };
    ASSERT_EQ(GetItem(3)->heightNeeded, 20);
    EXPECT_EQ(priceOf(3), std::to_string(GetItem(3)->price)) << "a part opens at its very height";
    EXPECT_EQ(priceOf(4), "Blocked");
    // The last tabs lie outside the visible part of the list and must be scrolled in before a tap
    // can reach them.
    ScrollList& tabs = FindNode("Tabs")->Need<ScrollList>();
    tabs.ScrollTo(tabs.Range());
    app.Step(2);
    app.Tap("OnPurchase:9");
    EXPECT_EQ(Inventory::GetItemCount("MAGNET_3"), 0) << "a locked part cannot be bought";
    EXPECT_FLOAT_EQ(Economy::GetFM(), 10000);
    app.PressKey(Key::Back);
    app.UntilScene("GameRocket", 3);
}

TEST(RocketClimb, TheWinningHeightPaysOnceAndShowsTheWinPanelWithItsWaysOn) {
    GameDriver app("GameRocket");
    Start(app);
    ClimbBot bot(app);
    bot.Fly(0.2f);
    // Three coins count twice, which makes 6; the check allows more because the bot may pick up
    // others.
    Ship().AddCoins(3);
    // Five units of position make one metre, so this is 999.95 m. The last 0.05 m, a quarter of a
    // unit, is left to the rocket's own rise, so that the win comes from flying.
    Ship().body.position.y = 999.95f * 5;
    // The full path is needed because the game over panel after a crash has buttons of the same
    // names.
    app.UntilReachable("WinPanel/Card/LoadScene:SmallGamesScene", 3);
    EXPECT_EQ(Ship().State(), "WINNING");
    const int paid = RoundToInt(Economy::GetFM());
    EXPECT_GE(paid, 6) << "three coins, counted twice";
    EXPECT_EQ(app.Earned(), paid);
    app.Wait(2);
    EXPECT_EQ(app.Earned(), paid) << "a win pays once";
    EXPECT_FLOAT_EQ(BestHeight(), 1000);
    EXPECT_EQ(FindNode("WinPanel")->FindBelow("CurrentScore")->Child("Label").Need<Label>().Text, "1000.00m");
    app.Tap("WinPanel/Card/LoadScene:GameRocket");
    app.UntilScene("GameRocket", 3);
}

TEST(RocketClimb, TheBackKeyClosesTheTutorialThenAsksBeforeAClimbIsGivenUp) {
    GameDriver app("GameRocket");
    ASSERT_TRUE(IsReachable("DontShow"));
    app.PressKey(Key::Back);
    app.Wait(1);
    EXPECT_FALSE(IsReachable("DontShow"));
    EXPECT_EQ(Scenes::ActiveName(), "GameRocket");
    EXPECT_EQ(Prefs::GetString("tutorialState"), "hide");
    app.Press("CanPlay");
    ClimbBot bot(app);
    bot.Fly(0.5f);
    ASSERT_EQ(Ship().State(), "PLAYING");
    app.PressKey(Key::Back);
    app.UntilReachable("ButtonNo", 1);
    // Compared twice: it must stay the same while the question is up and change once the answer is
    // no.
    const float y = Ship().body.position.y;
    app.Wait(1);
    EXPECT_FLOAT_EQ(Ship().body.position.y, y) << "the climb waits while the question is up";
    app.Tap("ButtonNo");
    app.Wait(0.3f);
    EXPECT_NE(Ship().body.position.y, y);
    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), 0) << "a climb given up pays nothing";
}

} // namespace
} // namespace chirpo::Rocket
