/*
 * Plays three kitchen machines by touch: a machine is opened, its ingredients are dragged to the
 * hopper and the product is taken, after which stored stock and coins are read. Further tests
 * leave a machine early, use up the last serving, and give MakingTimeSet stored stamps to see how
 * stock comes back with time. Open, Feed and Take run in that order, since each works on the view
 * that the one before leaves.
 */
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"
#include "rooms/kitchen/production.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

const Vec2 kHopper(360, 830);

void Open(Driver& app, const std::string& machine) {
    app.UntilReachable(machine, 3);
    app.Tap(machine);
    app.Wait(1);
}

void Feed(Driver& app, const std::vector<std::string>& ingredients) {
    for (const std::string& item : ingredients) app.Drag("CloseUp/" + item, kHopper, 0.2f);
}

void Take(Driver& app) {
    app.UntilReachable("FinishProduct", 5);
    app.Tap("FinishProduct");
    app.Wait(2.1f);
}

} // namespace

TEST(KitchenMachines, EachMakesItsProductAndPays) {
    struct Case {
        const char *machine, *stock;
        std::vector<std::string> ingredients;
    };
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoKitChen");
    app.UntilScene("SceneKitchen", 5);
    for (const Case& each :
         {Case{"oven", "MakingFootTimes", {"egg", "flour"}}, Case{"juicer", "MakingjuiceTimes", {"lemon"}},
          Case{"dairy", "MakingMilkTimes", {"grass", "hay", "clover", "corn"}}}) {
        SCOPED_TRACE(each.machine);
        const int coins = PlayerPrefsKey::GetGameCoins();
        Open(app, each.machine);
        Feed(app, each.ingredients);
        Take(app);
        // A full stock is 5, so one product leaves 4.
        EXPECT_EQ(Prefs::GetInt(each.stock), 4);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 10);
        app.Tap("CameraBack");
        app.Wait(1);
    }
    app.PressKey(Key::Back);
    app.UntilReachable("HideExitPanel", 2);
    // The exit panel holds game time at 0, so its own buttons have to answer while the clock
    // stands still.
    EXPECT_EQ(Time::Scale(), 0);
    app.Tap("HideExitPanel");
    app.UntilReachable("BackToOutDoor", 2);
    app.Tap("BackToOutDoor");
    app.UntilScene("GameScene", 3);
}

TEST(KitchenMachines, LeavingEarlyCostsNothingAndTheLastServingPrompts) {
    Driver app({.ads = false, .scene = "SceneKitchen"});
    Prefs::SetInt("MakingjuiceTimes", 1);
    Open(app, "juicer");
    const Vec3 home = NodeNamed("CloseUp/grape").Position();
    // This drop point is well away from the hopper, so the fruit has to be back at its starting
    // place when the drag is over.
    app.Drag("CloseUp/grape", "60,400", 0.2f);
    EXPECT_LT(Distance(NodeNamed("CloseUp/grape").Position(), home), 0.001f);
    Feed(app, {"grape"});
    app.Tap("CameraBack");
    app.Wait(0.2f);
    app.Tap("juicer");
    app.Wait(4);
    EXPECT_FALSE(UIMaskEvent::IsCognizeUIShow) << "a tap during the closing flight is ignored";
    // The grape was fed but no product was taken, so the serving is still there.
    EXPECT_EQ(Prefs::GetInt("MakingjuiceTimes"), 1);

    Open(app, "juicer");
    Feed(app, {"watermelon"});
    Take(app);
    app.UntilReachable("HidePanel", 2);
    EXPECT_EQ(Prefs::GetInt("MakingjuiceTimes"), 0);
    // One serving comes back after 60 seconds, so this shift is worth exactly one; the short wait
    // lets the room notice it.
    Calendar::Shift(60);
    app.Wait(1.1f);
    EXPECT_EQ(Prefs::GetInt("MakingjuiceTimes"), 1);
}

TEST(KitchenMachines, StockRefillsWithTheCalendar) {
    struct Case {
        int stock;
        std::string stamp;
        int left, stockAfter;
        std::string stampAfter;
    };
    Driver app({.wire = [](Node& scene) { scene.AddChild("Keeper").Add<MakingTimeSet>(); }});
    auto& keeper = NodeNamed("Keeper").Need<MakingTimeSet>();
    const DateTime now = Calendar::Now();
    // Builds a stamp as stored: the day, a dash, then that day's seconds, moved back by the number
    // asked for.
    const auto ago = [&](int seconds) {
        return "3-" + std::to_string(keeper.timeChangeToSecond(now.day, now.hour, now.minute, now.second) - seconds);
    };
    // From 150 seconds ago, stock 2 gains two servings of 60 and the stamp keeps the 30 left over.
    // Stock 3 reaches the limit of 5, so its stamp moves to now. A stamp of another day fills the
    // stock, unreadable seconds change nothing, and an unreadable day with no stock gives the full
    // wait of 5 times 60, or 300.
    for (const Case& each :
         {Case{2, ago(150), -90, 4, ago(30)}, Case{3, ago(150), -150, 5, ago(0)}, Case{1, "2-5", 0, 5, "2-5"},
          Case{2, "3-x", 0, 2, "3-x"}, Case{0, "x-y", 300, 0, ago(0)}}) {
        SCOPED_TRACE(each.stamp);
        Prefs::SetInt("MakingFootTimes", each.stock);
        Prefs::SetString("EveryFoodTime", each.stamp);
        EXPECT_EQ(keeper.getSurplusTime(), each.left);
        EXPECT_EQ(Prefs::GetInt("MakingFootTimes"), each.stockAfter);
        EXPECT_EQ(keeper.getHeartTime(), each.stampAfter);
    }
}

} // namespace chirpo
