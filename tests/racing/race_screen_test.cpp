/*
 * Checks the small helpers behind the race screen, then the screen itself in running races. The
 * helper tests work on plain values or on a canvas built in the test, so they need no race. The
 * race tests load a level, wait for the start and park the robots before they move the car or drag
 * the view, so the bar and the camera answer to the test alone.
 */
#include "engine/ui/controls.h"
#include "kit/widgets.h"
#include "racing/race/cameras.h"
#include "racing/race/display_helpers.h"
#include "racing/race/race_manager.h"
#include "racing/race/race_screen.h"
#include "tests/support/play.h"

#include <algorithm>
#include <map>

namespace chirpo::Racing {

TEST(RaceHelpers, RemapStretchesWithoutClamping) {
    const struct {
        // The last case runs through the whole sum: 2 lies halfway from 1 to 3, so it lands
        // halfway from 10 to 20, at 15. An input of 15 on a range of 0 to 10 gives 1.5, as nothing
        // is cut off at the ends.
        float x, a, b, c, d, want;
    } cases[] = {{5, 0, 10, 0, 1, 0.5f}, {15, 0, 10, 0, 1, 1.5f}, {-5, 0, 10, 0, 1, -0.5f}, {2, 1, 3, 10, 20, 15}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(RFMaths::Remap(c.x, c.a, c.b, c.c, c.d), c.want);
        EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.x, c.a, c.b, c.c, c.d), c.want);
    }
}

TEST(RaceHelpers, AShuffleKeepsEveryItemAndDealsEveryOrderAlike) {
    // The fixed seed makes the counts the same on each run, so the test cannot fail by chance.
    Rng random(7);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> list{1, 2, 3};
        RFLists::Shuffle(list, random);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Three items have 6 orders, so 60000 deals give about 10000 of each. Chance alone strays by
    // about 91, which leaves 400 well over four times that.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 10000, 400) << "a biased swap favours some orders";
    // An empty list and a single item have nothing to swap, and both must come through unharmed.
    std::vector<int> none, one{4};
    RFLists::Shuffle(none, random);
    RFLists::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST(RaceHelpers, TheBarStretchesItsForegroundAndAShownButtonIsSelectedForTheEnterKey) {
    Ref<ProgressBar> bar;
    Ref<TextField> field;
    Ref<Node> panel, cover;
    // The counters and references outlive the app, whose buttons write to them through captured
    // references.
    int again = 0, home = 0;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    Node& canvas = AddCanvas(scene, "Canvas");
                    bar = canvas.Add<ProgressBar>();
                    bar->ForegroundBar = AddGroup(canvas, "ForegroundBar");
                    field = AddTextField(canvas, "Name", {0, -120}, 400, "Name");
                    field->Self().Add<FocusOnShow>();
                    // Hidden before the test begins, so that showing it later is what gives it the
                    // focus.
                    field->Self().SetActive(false);
                    panel = AddGroup(canvas, "Panel", {360, 640});
                    AddButton(*panel, "Home", {.at = {120, 0}}, [&] { ++home; }).Self().Add<FocusOnShow>();
                    AddButton(*panel, "Again", {.at = {-120, 0}}, [&] { ++again; }).Self().Add<FocusOnShow>();
                    panel->SetActive(false);
                    // The cover lies right over the Again button: the panel's 360 less 120 is 240,
                    // at the same height of 640.
                    cover = &AddButton(canvas, "Cover", {.at = {240, 640}, .size = 200}).Self();
                    cover->SetActive(false);
                }});
    // 30 is halfway from 20 to 40, so the width is 0.5. A value of 50 gives 30 / 20 = 1.5, wider
    // than the full bar.
    bar->UpdateBar(30, 20, 40);
    EXPECT_EQ(bar->ForegroundBar->Scale(), Vec3(0.5f, 1, 1));
    bar->UpdateBar(50, 20, 40);
    EXPECT_FLOAT_EQ(bar->ForegroundBar->Scale().x, 1.5f);

    EXPECT_FALSE(field->HasFocus());
    field->Self().SetActive(true);
    EXPECT_TRUE(field->HasFocus());
    app.Tap(Vec2{600, 1200});
    EXPECT_FALSE(field->HasFocus());

    // The last shown is the selected one, and the enter key (or space) taps it while nothing covers it.
    panel->SetActive(true);
    // Showing the panel shows both buttons, and Again was added after Home, so it takes the
    // selection last.
    EXPECT_EQ(Control::Selected(), FindNode("Again")->Get<Control>());
    app.PressKey(Key::Enter);
    app.PressKey(Key::Space);
    EXPECT_EQ(again, 2);
    cover->SetActive(true);
    app.PressKey(Key::Enter);
    EXPECT_EQ(again, 2) << "covered";
    EXPECT_EQ(home, 0);
}

TEST(RaceScreen, TheProgressBarFillsAsThePlayerPassesCheckpoints) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    ASSERT_TRUE(app.Until([] { return Find<RaceManager>()->isPlaying; }, 6));
    for (VehicleAI* robot : FindAll<VehicleAI>()) robot->Active = false;
    RaceManager& race = *Find<RaceManager>();
    Node& foreground = *Find<RaceProgress>()->Bar->ForegroundBar;
    EXPECT_FLOAT_EQ(foreground.Scale().x, 0);
    BaseController* player = nullptr;
    for (const auto& [position, car] : race.Players)
        if (car->Name == "Player") player = car;
    ASSERT_NE(player, nullptr);
    Node& first = *race.Checkpoints.front();
    player->Self().SetPosition(first.Position());
    // Without this the car could roll on out of the checkpoint on the speed it had.
    player->RigidBody().Velocity = Vec3(0);
    app.Step(3);
    ASSERT_EQ(player->Score(), 1);
    // The bar measures the whole race and not one lap: with 10 checkpoints and 2 laps, one
    // crossing fills 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(foreground.Scale().x, 1.f / static_cast<float>(race.Checkpoints.size() * race.Laps));
}

TEST(RaceCameras, AFingerOnTheRoadSlidesTheHighViewAndOneOnAButtonDoesNot) {
    // This coast road opens on the high view.
    Driver app({.ads = false, .scene = "Map2_Level1"});
    ASSERT_TRUE(app.Until([] { return Find<RaceManager>()->isPlaying; }, 6));
    for (VehicleAI* robot : FindAll<VehicleAI>()) robot->Active = false;
    ParallelCamera& high = *Find<ParallelCamera>();
    ASSERT_TRUE(high.Self().IsActive());

    app.Drag(Vec2{800, 400}, Vec2{500, 400}, 0.3f);
    const Vec3 moved = high.DragOffset();
    EXPECT_GT(Length(moved), 5) << "a third of the screen slides the view well across the road";
    EXPECT_FLOAT_EQ(moved.y, 0) << "along the ground only";
    // The camera takes up the offset as it runs, so its right axis is read after two more frames.
    app.Step(2);
    EXPECT_GT(Length(high.Self().Right() * Dot(moved, high.Self().Right())), 5) << "sideways for a sideways drag";

    app.Drag(std::string("GasButton"), Vec2{600, 400}, 0.3f);
    // The equality is exact: even a slight slide from the pedal's drag would fail.
    EXPECT_EQ(high.DragOffset(), moved) << "a drag that starts on a pedal is the pedal's";
}

} // namespace chirpo::Racing
