/*
 * Checks what a car in a running race lets the player hear and see: engine pitch, crash sounds,
 * sparks and tyre trails. Each test starts a Race, then sets the car's velocity or steering by
 * hand or raises its Collided event directly, and compares the looks and sounds that follow. The
 * robots are stopped first so that they do not drive into the scene being measured.
 */
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "racing/cars/car_sounds.h"
#include "racing/race/race_manager.h"
#include "tests/support/play.h"

namespace chirpo::Racing {
namespace {

SolidController& Player() {
    for (SolidController* car : FindAll<SolidController>())
        if (car->Name == "Player") return *car;
    throw std::runtime_error("no player's car");
}

/// The crash sounds playing in the world now, and all that were ever made for them.
int TempAudios(bool madeToo = false) {
    // A finished sound's node stays under OneShots but goes inactive. The holder itself may not
    // exist yet, which counts as none.
    Node* shots = FindNode("SoundManager")->FindChild("OneShots");
    int count = 0;
    for (Node* sound : shots ? shots->Children() : std::vector<Node*>{}) count += madeToo || sound->IsActive();
    return count;
}

// Gives the first collider on the layer, or with wanted false the first one off it. Nodes that
// carry a SolidController are passed over, so the knock is never with a car's own collider.
Collider& OnLayer(const char* layer, bool wanted) {
    for (Collider* collider : FindAll<Collider>())
        if ((collider->Self().Layer == LayerNamed(layer)) == wanted && !collider->Self().Get<SolidController>())
            return *collider;
    throw std::runtime_error("no collider");
}

struct Race {
    Driver app{{.ads = false, .scene = "Map1_Level1"}};
    SolidController* car = nullptr;

    Race() {
        // An EXPECT, because ASSERT returns from its function and cannot be used in a constructor.
        EXPECT_TRUE(app.Until([] { return Find<RaceManager>()->isPlaying; }, 6));
        for (VehicleAI* robot : FindAll<VehicleAI>()) robot->Active = false;
        car = &Player();
    }
};

} // namespace

TEST(CarLooks, TheEngineIdlesAtItsBasePitchAndClimbsWithSpeedToItsCeiling) {
    Race race;
    SolidSoundBehaviour& sound = *race.car->Self().Get<SolidSoundBehaviour>();
    ASSERT_NE(sound.Engine(), nullptr);
    race.car->RigidBody().Velocity = Vec3(0);
    race.app.Step(1);
    const float base = sound.Engine()->Pitch;
    EXPECT_NEAR(sound.Engine()->Volume, sound.EngineVolume, 1e-4f);
    race.car->RigidBody().Velocity = race.car->Self().Forward() * 20.f;
    race.app.Step(1);
    EXPECT_NEAR(sound.Engine()->Pitch, base * race.car->Speed() * sound.SpeedFactor, 0.05f);
    // Far beyond the speed used above, so the pitch must stop at its ceiling instead of growing in
    // step.
    race.car->RigidBody().Velocity = race.car->Self().Forward() * 500.f;
    race.app.Step(1);
    EXPECT_FLOAT_EQ(sound.Engine()->Pitch, sound.EngineMaxPitch);
}

TEST(CarLooks, AKnockOnTheGroundIsSilentAndAFastOneElsewhereCrashesAndSparks) {
    Race race;
    Node& node = race.car->Self();
    const int before = TempAudios();
    // Raising the event skips the physics, so a blow of 50 from the ground, far above the 8 that
    // crashes elsewhere, can be tried without driving into anything.
    race.car->Collided.Raise(50.f, OnLayer("Ground", true), node.Position());
    EXPECT_EQ(TempAudios(), before) << "the ground never crashes";

    auto* sparks = node.Get<SolidObstacleParticlesEmitter>();
    ASSERT_TRUE(sparks && sparks->Sparkles);
    race.car->RigidBody().Velocity = Vec3(0);
    race.car->Collided.Raise(8.f, OnLayer("Ground", false), node.Position());
    EXPECT_EQ(TempAudios(), before + 1);
    EXPECT_EQ(sparks->Sparkles->Count(), 0) << "a slow car makes no sparks";
    // Once its clip has played, the crash's place in the world rests, and the next crash takes it again.
    const int made = TempAudios(true);
    race.app.Wait(node.Get<SolidSoundBehaviour>()->CrashSound->Seconds() + 0.1f);
    EXPECT_EQ(TempAudios(), before);
    race.car->Collided.Raise(8.f, OnLayer("Ground", false), node.Position());
    EXPECT_EQ(TempAudios(), before + 1);
    EXPECT_EQ(TempAudios(true), made);

    race.car->RigidBody().Velocity = node.Forward() * 12.f;
    // A point away from the car's centre, to show that the sparks move to the place of contact.
    const Vec3 point = node.Position() + node.Forward() * 1.5f;
    race.car->Collided.Raise(8.f, OnLayer("Ground", false), point);
    EXPECT_EQ(sparks->Sparkles->Count(), sparks->Sparkles->Def.burst);
    EXPECT_LT(Length(sparks->Sparkles->Self().Position() - point), 1e-3f);
}

TEST(CarLooks, HardSteeringLeavesTrailsAndDriftingStraightLeavesNone) {
    Race race;
    CarBehaviour& looks = *race.car->Self().Get<CarBehaviour>();
    for (int side = 0; side < 2; ++side) ASSERT_NE(looks.Skidmarks(side), nullptr);
    Trail& trail = *looks.Skidmarks(0)->Get<Trail>();
    race.car->CurrentSteeringAmount = 0;
    race.car->RigidBody().Velocity = race.car->Self().Forward() * 10.f;
    race.app.Step(30);
    EXPECT_FALSE(trail.Emitting);
    EXPECT_LT(looks.Skidmarks(0)->Position().y, race.car->Self().Position().y - 3) << "hidden under the road";
    EXPECT_EQ(trail.PointCount(), 0);

    for (int frame = 0; frame < 30; ++frame) {
        // Set again before each step, so that each frame starts from full steering whatever the
        // car's own controls write.
        race.car->CurrentSteeringAmount = 1;
        race.app.Step(1);
    }
    EXPECT_TRUE(trail.Emitting);
    EXPECT_GT(trail.PointCount(), 3);
}

} // namespace chirpo::Racing
