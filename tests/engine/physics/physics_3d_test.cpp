/*
 * Runs 3D bodies, colliders and rays through short scenes and compares the outcome with mechanics
 * worked out by hand. The helpers build a ball of radius 0.5 and a floor whose top is at y = 0, so
 * a ball at rest on it has its centre at 0.5. Time passes in steps of 0.02 s, and a force acts in
 * one step alone. Gravity and the layer switches belong to Physics3D as a whole and last until
 * another scene is loaded.
 */
#include "engine/physics/physics_3d.h"

#include "engine/scene/scenes.h"
#include "tests/engine/physics/diary.h"

namespace chirpo {
namespace {

Body& AddBall(Node& scene, Vec3 at, Body::Motion kind = Body::Dynamic) {
    Node& ball = scene.AddChild("Ball", at);
    ball.Add<SphereCollider>(0.5f);
    ball.Add<Diary>();
    return ball.Add<Body>(kind);
}

Diary& AddFloor(Node& scene) {
    Node& floor = scene.AddChild("Floor", {0, -0.5f, 0});
    floor.Add<BoxCollider>(Vec3(20, 1, 20));
    return floor.Add<Diary>();
}

Driver EmptyScene() {
    return Driver({.ads = false, .wire = [](Node&) {}});
}

} // namespace

TEST(Physics3D, ABallFallsBouncesAndComesToRestAndBothSidesHear) {
    Driver app = EmptyScene();
    const Diary& floor = AddFloor(Scenes::Root());
    Body& ball = AddBall(Scenes::Root(), {0, 5, 0});
    ball.Self().Need<SphereCollider>().Bounce = 0.6f;
    app.Wait(0.5f);
    EXPECT_NEAR(ball.Velocity.y, -9.81f * 0.5f, 0.2f);
    // Half of 9.81 times 0.5 squared is 9.81 / 8, a fall of about 1.23.
    EXPECT_NEAR(ball.Self().Position().y, 5 - 9.81f / 8, 0.1f);
    // Stops at the first touch, so the diary holds an opening bracket that nothing has closed yet.
    ASSERT_TRUE(app.Until([&] { return !floor.Entries.empty(); }, 2));
    EXPECT_EQ(floor.Entries, "(");
    EXPECT_NEAR(floor.Impact.y, -Length(floor.Impact), 0.01f) << "the ball comes down on it";
    // The ball falls 4.5 before it touches, which gives a speed of about 9.4.
    EXPECT_GT(Length(floor.Impact), 8);
    EXPECT_NEAR(ball.Self().Need<Diary>().Normal.y, 1, 1e-3f);
    app.Step();
    EXPECT_GT(ball.Velocity.y, 0) << "bounced";
    app.Wait(0.1f);
    EXPECT_EQ(ball.Self().Need<Diary>().Entries, "()");
    ASSERT_TRUE(app.Until([&] { return ball.IsResting(); }, 10));
    EXPECT_NEAR(ball.Self().Position().y, 0.5f, 0.05f);
    EXPECT_GT(floor.Stays, 0);
    EXPECT_EQ(floor.Entries.back(), '(') << "still touching while asleep";

    Node& floorNode = Scenes::Root().Child("Floor");
    // The floor has no Body and is moved as plain scenery. Its top goes from 0 to 0.3, hence 0.8
    // for the ball's centre.
    floorNode.Move({0, 0.3f, 0});
    app.Wait(1);
    EXPECT_NEAR(ball.Self().Position().y, 0.8f, 0.05f) << "moved scenery wakes what lies on it";
}

TEST(Physics3D, AFastContinuousBallStopsAtAThinBoard) {
    Driver app = EmptyScene();
    Physics3D::SetGravity({});
    Node& board = Scenes::Root().AddChild("Board", {0, 0, 1});
    board.Add<BoxCollider>(Vec3(2, 2, 0.06f));
    Node& ball = Scenes::Root().AddChild("Ball", {0, 0, 0});
    ball.Add<SphereCollider>(0.12f);
    Body& body = ball.Add<Body>();
    body.Continuous = true;
    // This is 0.26 a step, which would put the centre at 0.78 and then at 1.04, already beyond the
    // middle of the board at 1. Pushing the two apart from there could send the ball out on the
    // far side, so it has to be stopped within the step.
    body.Velocity = {0, 0, 13};
    app.Wait(0.5f);
    EXPECT_LT(ball.Position().z, 1) << "passed through the board";
}

TEST(Physics3D, AForceLastsOneStepWakesTheBodyAndDragMayExceedOne) {
    Driver app = EmptyScene();
    Physics3D::SetGravity({});
    Body& ball = AddBall(Scenes::Root(), {});
    ball.Mass = 2;
    ASSERT_TRUE(app.Until([&] { return ball.IsResting(); }, 5));
    ball.AddForce({100, 0, 0});
    ball.AddTorque({0, 4, 0});
    EXPECT_FALSE(ball.IsResting()) << "woken at once";
    app.Wait(0.2f);
    EXPECT_FALSE(ball.IsResting());
    EXPECT_NEAR(ball.Velocity.x, 100 * 0.02f / 2, 1e-4f);
    // The inertia of a solid sphere, two fifths of mass times radius squared, is 0.2 here, so the
    // torque leaves 4 * 0.02 / 0.2 = 0.4 radians a second.
    const float inertia = 0.4f * 2 * 0.25f;
    EXPECT_NEAR(Radians(ball.AngularVelocity.y), 4 * 0.02f / inertia, 1e-3f);
    EXPECT_GT(ball.Self().Forward().x, 0) << "a positive turn about y turns right";

    ball.Drag = 5;
    ball.Velocity = {10, 0, 0};
    app.Wait(1);
    // Drag divides the velocity by 1 + 5 * 0.02 = 1.1 in each of 50 steps, leaving about 0.085. A
    // division cannot reverse the velocity, however high the drag, as a factor of 1 - drag * step
    // could.
    EXPECT_NEAR(ball.Velocity.x, 10 / std::pow(1.1f, 50.f), 0.02f);
    EXPECT_GT(ball.Velocity.x, 0);

    app.Load("Test");
    const Body& falling = AddBall(Scenes::Root(), {});
    app.Wait(1);
    EXPECT_NEAR(falling.Velocity.y, -9.81f, 0.3f) << "gravity ends with the scene";
}

TEST(Physics3D, ACentreOfMassTurnsTheBodyAboutItAndForcesAtAPointSpinIt) {
    Driver app = EmptyScene();
    Physics3D::SetGravity({});
    Node& plank = Scenes::Root().AddChild("Plank");
    plank.Add<BoxCollider>(Vec3(2, 0.2f, 0.5f));
    Body& body = plank.Add<Body>();
    body.CentreOfMass = {0.5f, 0, 0};
    app.Step();
    EXPECT_EQ(body.WorldCentreOfMass(), Vec3(0.5f, 0, 0));
    body.AddForceAt({0, 10, 0}, body.WorldCentreOfMass());
    app.Step();
    EXPECT_NEAR(Length(body.AngularVelocity), 0, 1e-4f) << "through the centre of mass: no turn";
    EXPECT_GT(body.Velocity.y, 0);

    body.Velocity = {};
    // The point is 1 to the right of the centre of mass, so the upward force has a lever arm of 1
    // and raises the right end.
    body.AddForceAt({0, 10, 0}, {1.5f, 0, 0});
    app.Wait(0.5f);
    EXPECT_GT(Length(body.AngularVelocity), 1);
    // The centre of mass rises as well, so its own y goes into the expected point and just x and z
    // are compared.
    EXPECT_NEAR(Distance(body.WorldCentreOfMass(), {0.5f, body.WorldCentreOfMass().y, 0}), 0, 1e-3f)
        << "it turns about its centre of mass";
    EXPECT_GT(body.Self().Right().y, 0) << "the far end went up";
}

TEST(Physics3D, TriggersFollowMovedNodesSwitchesAndLayers) {
    Driver app = EmptyScene();
    Node& gate = Scenes::Root().AddChild("Gate");
    auto& area = gate.Add<BoxCollider>(Vec3(2));
    area.IsTrigger = true;
    gate.Add<Diary>();
    Node& ball = AddBall(Scenes::Root(), {5, 0, 0}, Body::Kinematic).Self();
    PlayTriggerStory(app, gate, area, ball, [] { Physics3D::SetLayersMeet(0, 0, false); });

    app.Load("Test");
    AddFloor(Scenes::Root());
    Body& dropped = AddBall(Scenes::Root(), {0, 2, 0});
    app.Wait(2);
    EXPECT_NEAR(dropped.Self().Position().y, 0.5f, 0.05f) << "the layers meet again in a new scene";
    Physics3D::SetLayersMeet(0, 0, false);
    app.Wait(0.5f);
    EXPECT_LT(dropped.Self().Position().y, 0) << "and they part at once";
}

TEST(Physics3D, AMeshCarriesABallAndRaysFindEveryShape) {
    Driver app = EmptyScene();
    // Two triangles make a square that is split along x = z. The ball comes down at x = 1, z = 1,
    // right on the shared edge, yet the road must hear of one touch and not of one per triangle.
    auto ramp = std::make_shared<TriangleMesh>(
        TriangleMesh{.points = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, .triangles = {0, 1, 2, 0, 2, 3}});
    Node& road = Scenes::Root().AddChild("Road");
    road.Add<MeshCollider>(ramp);
    const Diary& heard = road.Add<Diary>();
    Body& ball = AddBall(Scenes::Root(), {1, 1.5f, 1});
    app.Wait(2);
    EXPECT_NEAR(ball.Self().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(heard.Entries, "(");

    Node& post = Scenes::Root().AddChild("Post", {-3, 1, 0});
    post.Add<CapsuleCollider>(0.25f, 2);
    post.Layer = 3;
    Node& gate = Scenes::Root().AddChild("Gate", {3, 1, 0});
    gate.Add<BoxCollider>(Vec3(1)).IsTrigger = true;
    app.Step();
    // An empty name stands for a ray that hits nothing, and its distance is not checked. At y =
    // 1.9 the post's upper cap, centred at 1.75, reaches 0.2 towards the ray, hence 4.8 from z =
    // -5; at 2.1 the ray passes over it. The mask without bit 3 leaves out the post's layer. The
    // last ray starts inside the ball and must not report it.
    const struct {
        Ray ray;
        LayerMask mask;
        bool triggers;
        const char* expected;
        float distance;
    } rays[] = {
        {{{1, 5, 1}, -kUp}, kAllLayers, true, "Ball", 4},
        {{{-4, 5, -4}, -kUp}, kAllLayers, true, "Road", 5},
        {{{-3, 1.9f, -5}, kForward}, kAllLayers, true, "Post", 4.8f},
        {{{-3, 2.1f, -5}, kForward}, kAllLayers, true, "", 0},
        {{{-3, 1, -5}, kForward}, ~(1u << 3), true, "", 0},
        {{{3, 1, -5}, kForward}, kAllLayers, true, "Gate", 4.5f},
        {{{3, 1, -5}, kForward}, kAllLayers, false, "", 0},
        {{{1, 0.5f, 1}, kRight}, kAllLayers, true, "", 0},
    };
    for (const auto& [ray, mask, triggers, expected, distance] : rays) {
        const auto hit = Raycast(ray, 20, mask, triggers);
        EXPECT_EQ(hit ? hit->collider->Self().Name : "", expected);
        if (hit && distance > 0) {
            EXPECT_NEAR(hit->distance, distance, 1e-3f) << expected;
        }
    }
}

} // namespace chirpo
