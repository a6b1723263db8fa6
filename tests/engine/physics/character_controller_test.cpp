/*
 * Drops an animal onto a floor and walks it over a low step and into a wall, checking its height
 * at each stage.
 */
#include "engine/physics/character_controller.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Falls as the zoo's animals do, and stops falling on the ground.
struct Faller : Component {
    Vec3 Fall;
    Vec3 Walk;
    int Landings = 0;

    void OnFrame() override {
        auto& walker = Self().Need<CharacterController>();
        // Gravity is added on the ground too, so a standing frame still moves down a little. That
        // speed stays under 1 at ordinary frame rates, which is why Landings counts only faster
        // falls; the drop from height 3 arrives at about 11.
        Fall.y -= 20 * Time::Delta();
        walker.Move((Fall + Walk) * Time::Delta());
        if (!walker.IsGrounded()) return;
        Landings += Fall.y < -1;
        Fall.y = 0;
    }
};

} // namespace

TEST(CharacterController, FallsOntoTheGroundStandsThereAndClimbsOnlyLowSteps) {
    Driver app({.ads = false, .wire = [](Node&) {}});
    Node& floor = Scenes::Root().AddChild("Floor", {0, -0.5f, 0});
    // The top of the floor is at -0.5 + 0.5 = 0, the height at which the animal should stand.
    floor.Add<BoxCollider>(Vec3(20, 1, 20));
    Node& step = Scenes::Root().AddChild("Step", {2, 0.1f, 0});
    step.Add<BoxCollider>(Vec3(1, 0.2f, 4));
    Node& wall = Scenes::Root().AddChild("Wall", {5, 1, 0});
    wall.Add<BoxCollider>(Vec3(1, 2, 4));

    Node& animal = Scenes::Root().AddChild("Animal", {0, 3, 0});
    // Around its feet, under the point that it looks down from.
    animal.Add<BoxCollider>(Vec3(0.6f, 0.2f, 0.6f), kUp * -0.05f);
    animal.Add<CharacterController>();
    Faller& faller = animal.Add<Faller>();
    app.Wait(1.5f);
    EXPECT_EQ(animal.Position().y, 0) << "its own box is no ground";
    EXPECT_EQ(faller.Landings, 1);
    app.Wait(2);
    EXPECT_EQ(animal.Position().y, 0) << "standing still does not sink or hop";
    EXPECT_EQ(faller.Landings, 1) << "the fall was reset on landing";

    faller.Walk = {1, 0, 0};
    // At one unit a second it reaches x = 2.2, on the step that spans 1.5 to 2.5.
    app.Wait(2.2f);
    EXPECT_NEAR(animal.Position().y, 0.2f, 1e-4f) << "up on the step";
    app.Wait(2.5f);
    EXPECT_EQ(animal.Position().y, 0) << "off the step, and not up the wall but through its foot";
}

} // namespace chirpo
