/*
 * Parks the robots on a coast race, then drags twice: once across the open road, which must shift
 * the high view, and once from a pedal, which must leave that shift as it was.
 */
#include "racing/race/cameras.h"
#include "racing/race/race_manager.h"
#include "tests/support/play.h"

namespace chirpo::Racing {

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
    app.Step(2);
    // Scaling the right axis by its dot product with the shift keeps the sideways part alone, so a
    // slide along the road would not pass.
    EXPECT_GT(Length(high.Self().Right() * Dot(moved, high.Self().Right())), 5) << "sideways for a sideways drag";

    app.Drag(std::string("GasButton"), Vec2{600, 400}, 0.3f);
    EXPECT_EQ(high.DragOffset(), moved) << "a drag that starts on a pedal is the pedal's";
}

} // namespace chirpo::Racing
