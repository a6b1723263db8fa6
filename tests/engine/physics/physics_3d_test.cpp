#include "engine/physics/physics_3d.h"

#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Writes down its contacts: "(" and ")" for a collision, "<", "." and ">" for a trigger.
struct Diary : Component {
    std::string Entries;
    Vec3 Normal;

    void OnCollisionEnter(const Contact& contact) override {
        Entries += '(';
        Normal = contact.normal;
    }
    void OnCollisionExit(const Contact&) override { Entries += ')'; }
    void OnTriggerEnter(Collider&) override { Entries += "<"; }
    void OnTriggerStay(Collider&) override {
        if (!Entries.ends_with('.')) Entries += '.';
    }
    void OnTriggerExit(Collider&) override { Entries += '>'; }
};

Body3D& AddBall(Vec3 at) {
    Node& ball = Scenes::Root().AddChild("Ball", at);
    ball.Add<SphereCollider>(0.5f);
    ball.Add<Diary>();
    Body3D& body = ball.Add<Body3D>();
    body.UseGravity = false;
    return body;
}

Driver EmptyScene() {
    return Driver({.ads = false, .wire = [](Node&) {}});
}

} // namespace

TEST(Physics3D, AForceLastsOneStepAndDragSlowsEachSecond) {
    Driver app = EmptyScene();
    Body3D& ball = AddBall({});
    ball.Mass = 2;
    ball.AddForce({100, 0, 0});
    app.Wait(0.5f);
    // 100 N on 2 kg for one 0.02 s step.
    EXPECT_NEAR(ball.Velocity.x, 1, 1e-4f);
    ball.Drag = 2;
    app.Wait(1);
    EXPECT_LT(ball.Velocity.x, 0.2f);
    EXPECT_GT(ball.Velocity.x, 0.05f);
}

TEST(Physics3D, AForceOffTheCentreOfMassSpinsTheBody) {
    Driver app = EmptyScene();
    Body3D& ball = AddBall({});
    ball.Inertia = Vec3(1);
    ball.CentreOfMass = {0, -1, 0};
    // A push forward at the node, above its centre of mass, tips it forward about its right axis.
    ball.AddForceAt({0, 0, 50}, ball.Self().Position());
    app.Step(2);
    EXPECT_GT(ball.AngularVelocity.x, 1);
    EXPECT_NEAR(ball.AngularVelocity.y, 0, 1e-3f);
}

TEST(Physics3D, ABallMeetsAWallBouncesOutAndBothSidesHear) {
    Driver app = EmptyScene();
    Node& wall = Scenes::Root().AddChild("Wall", {0, 0, 5});
    wall.Add<BoxCollider>(Vec3(10, 10, 1));
    const Diary& heard = wall.Add<Diary>();
    Body3D& ball = AddBall({});
    ball.Velocity = {0, 0, 10};
    ball.Bounce = 0.5f;
    app.Wait(1);
    EXPECT_LT(ball.Velocity.z, 0);
    EXPECT_LT(ball.Self().Position().z, 4);
    EXPECT_EQ(heard.Entries, "()");
    EXPECT_EQ(ball.Self().Need<Diary>().Entries, "()");
    EXPECT_NEAR(ball.Self().Need<Diary>().Normal.z, -1, 1e-3f);
}

TEST(Physics3D, ATriggerHearsABodyEnterStayAndLeave) {
    Driver app = EmptyScene();
    Node& gate = Scenes::Root().AddChild("Gate", {0, 0, 3});
    gate.Add<BoxCollider>(Vec3(4, 4, 1)).IsTrigger = true;
    const Diary& heard = gate.Add<Diary>();
    Body3D& ball = AddBall({});
    ball.Velocity = {0, 0, 5};
    app.Wait(2);
    EXPECT_EQ(heard.Entries, "<.>");
    EXPECT_EQ(ball.Self().Need<Diary>().Entries, "<.>");
    EXPECT_GT(ball.Velocity.z, 4.99f) << "a trigger stops nothing";
}

TEST(Physics3D, LayersKeptApartAndGravityReturnWithTheNextScene) {
    Driver app = EmptyScene();
    const int actors = LayerNamed("Actors");
    Physics3D::SetGravity({0, -29.4f, 0});
    Physics3D::SetLayersMeet(actors, actors, false);
    EXPECT_FALSE(Physics3D::LayersMeet(actors, actors));
    app.Load("Test");
    EXPECT_TRUE(Physics3D::LayersMeet(actors, actors));
    EXPECT_EQ(Physics3D::Gravity(), Vec3(0, -9.81f, 0));
}

TEST(Physics3D, BodiesOnLayersKeptApartPassThroughEachOther) {
    Driver app = EmptyScene();
    const int actors = LayerNamed("Actors");
    Physics3D::SetLayersMeet(actors, actors, false);
    Body3D& a = AddBall({});
    Body3D& b = AddBall({0, 0, 3});
    a.Self().Layer = b.Self().Layer = actors;
    a.Velocity = {0, 0, 5};
    app.Wait(1);
    EXPECT_GT(a.Self().Position().z, 4);
    EXPECT_EQ(b.Self().Need<Diary>().Entries, "");
}

} // namespace chirpo
