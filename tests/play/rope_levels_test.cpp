#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/rope/game_controller.h"
#include "minigames/rope/levels.h"
#include "minigames/rope/pieces.h"
#include "platform/prefs.h"
#include "tests/play/rope_play.h"

namespace chirpo::Rope {

// Every level that ships is played from the hub as a child would: it must hang still behind the menu and after play,
// and its own cuts, swiped at their times, must win it.
TEST(RopeLevels, EveryLevelRestsStillAndIsWonByItsCuts) {
    std::string error;
    const std::vector<LevelPlan> plans = ParseLevels(Assets::Read("data/rope/levels.txt"), error);
    ASSERT_EQ(error, "");
    ASSERT_GE(plans.size(), 24u) << "about two dozen levels ship";
    size_t closer = 0;
    for (size_t index = 0; index < plans.size(); ++index) {
        const LevelPlan& plan = plans[index];
        SCOPED_TRACE(plan.name);
        Driver app({.ads = false, .scene = "SmallGamesScene"});
        Prefs::SetInt("LEVEL", static_cast<int>(index));
        OpenRope(app);
        const Rest before = Measure();
        app.Wait(1);
        EXPECT_TRUE(Measure().SameAs(before)) << "it moved behind the menu";
        app.Tap("SetGame");
        const float began = Time::Now();
        app.Wait(0.2f);
        EXPECT_TRUE(Measure().SameAs(before)) << "it moved once play began";
        // The view comes in close, yet everything the level starts with shows between the top row and the banner.
        EXPECT_LE(Camera::Main()->OrthoSize, 9);
        if (Camera::Main()->OrthoSize < 8) ++closer;
        std::vector<Vec2> things{plan.ball};
        for (const RopePlan& rope : plan.ropes) things.push_back(rope.anchor);
        for (Vec2 cube : plan.cubes) things.push_back(cube);
        for (const DynamitePlan& each : plan.dynamite) things.push_back(each.at);
        for (Vec2 at : things) {
            const Vec2 shown = OnScreen(at);
            EXPECT_TRUE(shown.x > 70 && shown.x < 650 && shown.y > 130 && shown.y < 1110)
                << at.x << "," << at.y << " shows at " << shown.x << "," << shown.y;
        }
        for (const CutPlan& cut : plan.cuts) {
            ASSERT_TRUE(app.Until([&] { return Time::Now() - began >= cut.at; }, 30));
            Swipe(app, cut.from, cut.to);
        }
        EXPECT_TRUE(app.Until([] { return GameController::gameState == GameState::LEVELCOMPLETE; }, 10))
            << "its cuts did not win it";
    }
    EXPECT_GE(closer, plans.size() / 2) << "most levels are shown in a wide view, their pieces small";
}

} // namespace chirpo::Rope
