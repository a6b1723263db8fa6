/*
 * Plays small scenes through a Driver and checks 2D bodies, triggers, joints and sprite visibility
 * by their outcome. The tests start from an empty scene, set up physics and nodes, then let time
 * pass with Wait or Step before reading velocities and positions. Touches are read from a Diary on
 * the node, where "(" is one that begins and ")" one that ends. A physics step lasts 0.02 s, and
 * the expected numbers build on that.
 */
#include "engine/physics/physics_2d.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/visibility.h"
#include "engine/scene/scenes.h"
#include "tests/engine/physics/diary.h"

namespace chirpo {
namespace {

Body2D& AddBall(Node& scene, Vec3 at, Body2D::Motion kind = Body2D::Dynamic) {
    Node& ball = scene.AddChild("Ball", at);
    ball.Add<CircleCollider2D>(0.5f).Bounce = 1;
    ball.Add<Diary>();
    return ball.Add<Body2D>(kind);
}

Driver EmptyScene() {
    return Driver({.ads = false, .wire = [](Node&) {}});
}

} // namespace

TEST(Physics2D, AFastBallBouncesOffAThinWallWithoutLossAndBothSidesHear) {
    Driver app = EmptyScene();
    // On the Table plane the second axis of a 2D vector runs along the world's z, so {0, 300}
    // heads for the wall at z = 20 and the height takes no part.
    Physics2D::Configure({.plane = Physics2D::Plane::Table, .gravity = {}, .unitsPerMetre = 4});
    Node& wall = Scenes::Root().AddChild("Wall", {0, 0, 20});
    wall.Add<BoxCollider2D>(Vec2(10, 0.2f));
    const Diary& heard = wall.Add<Diary>();
    Body2D& ball = AddBall(Scenes::Root(), {0, 3, 0});
    // At this speed the ball covers 6 units a step, thirty times the wall's thickness, so looking
    // for overlaps at the end of steps could miss the wall.
    ball.Velocity = {0, 300};
    app.Wait(0.3f);
    EXPECT_NEAR(ball.Velocity.y, -300, 0.1f);
    EXPECT_EQ(ball.Self().Position().y, 3) << "its height is its own";
    EXPECT_EQ(heard.Entries, "()");
    EXPECT_NEAR(heard.Impact.z, 300, 0.1f);
    EXPECT_EQ(ball.Self().Need<Diary>().Entries, "()");
    EXPECT_NEAR(ball.Self().Need<Diary>().Normal.z, -1, 1e-4f);
}

TEST(Physics2D, AForceLastsOneStepWakesTheBodyAndGravityEndsWithTheScene) {
    Driver app = EmptyScene();
    Physics2D::Configure({.gravity = {}, .unitsPerMetre = 10});
    Body2D& ball = AddBall(Scenes::Root(), {});
    ball.Mass = 2;
    app.Wait(2);
    ball.AddForce({100, 0});
    ball.AddTorque(5);
    app.Wait(0.2f);
    // One step gives 100 * 0.02 / 2 = 1, although ten have passed; a force that stayed on would
    // give 10.
    EXPECT_NEAR(ball.Velocity.x, 100 * 0.02f / 2, 1e-4f);
    // The 0.25 is the inertia of a disc, half of mass 2 times 0.5 squared, which makes 0.4 radians
    // a second.
    EXPECT_NEAR(Radians(ball.Spin), 5 * 0.02f / 0.25f, 1e-3f);
    EXPECT_GT(ball.Self().Right().y, 0) << "anticlockwise";

    app.Load("Test");
    const Body2D& falling = AddBall(Scenes::Root(), {});
    app.Wait(1);
    EXPECT_NEAR(falling.Velocity.y, -9.81f, 0.3f);
}

TEST(Physics2D, TriggersFollowMovedNodesSwitchesAndLayers) {
    Driver app = EmptyScene();
    Node& gate = Scenes::Root().AddChild("Gate");
    auto& area = gate.Add<BoxCollider2D>(Vec2(2));
    area.IsTrigger = true;
    gate.Add<Diary>();
    Node& ball = AddBall(Scenes::Root(), {5, 0, 0}, Body2D::Kinematic).Self();
    PlayTriggerStory(app, gate, area, ball, [] { Physics2D::SetLayersMeet(0, 0, false); });
    EXPECT_TRUE(Raycast({{-2.9f, 0, -5}, kForward}));
    EXPECT_FALSE(Raycast({{-3.1f, 0, -5}, kForward}));
}

TEST(Physics2D, RopesHangRodsHoldHingesTurnAndALetGoBodyFalls) {
    Driver app = EmptyScene();
    Physics2D::Configure({.unitsPerMetre = 2});
    Node& hook = Scenes::Root().AddChild("Hook", {0, 10, 0});
    // The ball is 3 across and 4 down from the hook, so the rope of 5 is taut from the start.
    Body2D& ball = AddBall(Scenes::Root(), {3, 6, 0});
    Joint2D& rope = hook.Add<Joint2D>();
    rope.Connected = ball;
    rope.Length = 5;
    app.Wait(4);
    EXPECT_NEAR(Distance(hook.Position(), ball.Self().Position()), 5, 0.05f) << "taut";
    EXPECT_GT(ball.Self().Position().y, 5) << "it swung on the rope rather than fell";
    ball.Self().SetPosition({0, 8, 0});
    ball.Velocity = {};
    app.Wait(0.2f);
    EXPECT_LT(Distance(hook.Position(), ball.Self().Position()), 4.9f) << "a rope is slack when nearer";

    rope.Type = Joint2D::Rod;
    ball.Self().SetPosition({0, 7, 0});
    ball.Velocity = {};
    rope.Length = 3;
    app.Wait(1);
    EXPECT_NEAR(ball.Self().Position().y, 7, 0.05f) << "a rod holds it up at its length";
    ball.Velocity = {};
    // The jump leaves hook and ball about 3.6 apart, 2 across and 3 down, and the rod has to bring
    // that back to 3.
    hook.SetPosition({2, 10, 0});
    app.Wait(1);
    EXPECT_NEAR(Distance(hook.Position(), ball.Self().Position()), 3, 0.05f) << "the rod follows its moved hook";

    rope.Connected = {};
    app.Wait(0.5f);
    EXPECT_LT(ball.Velocity.y, -3) << "let go, it falls";

    Node& plank = Scenes::Root().AddChild("Plank", {10, 0, 0});
    plank.Add<BoxCollider2D>(Vec2(4, 0.2f));
    Body2D& board = plank.Add<Body2D>();
    Joint2D& pin = Scenes::Root().AddChild("Pin", {10, 0, 0}).Add<Joint2D>(Joint2D::Hinge);
    pin.Connected = board;
    board.AddTorque(20);
    app.Wait(1);
    EXPECT_NEAR(Distance(plank.Position(), Vec3(10, 0, 0)), 0, 0.01f) << "pinned";
    EXPECT_GT(std::abs(plank.Right().y), 0.1f) << "yet free to turn";
    // The pin outlives the board it holds, and the last steps run with its connected body gone.
    plank.Destroy();
    app.Wait(0.1f);
}

TEST(Visibility, EndsOffScreenOrWithTheRenderer) {
    Driver app = EmptyScene();
    AddCamera(Scenes::Root(), {.at = {0, 0, -10}, .orthoSize = 5});
    Node& star = Scenes::Root().AddChild("Star");
    Sprite& sprite = star.Add<Sprite>(LoadTexture("fx/star"), Vec2(1));
    int vanished = 0;
    star.Add<Visibility>().BecameInvisible.Add([&] { ++vanished; });
    // The view reaches up to y = 5 and the sprite is 1 high, so at 5 its lower half still shows
    // and at 7 it is out. Going on to 8 or back to 0 adds no count.
    for (const auto& [y, expected] : {std::pair(0, 0), {5, 0}, {7, 1}, {8, 1}, {0, 1}}) {
        star.SetPosition({0, y, 0});
        app.Step();
        EXPECT_EQ(vanished, expected);
    }
    sprite.SetEnabled(false);
    app.Step();
    EXPECT_EQ(vanished, 2);
}

} // namespace chirpo
