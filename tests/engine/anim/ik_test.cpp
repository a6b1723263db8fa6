/*
 * Checks a single Limb first, then FullBodyIk on a small body with legs, hips, an arm and a head.
 * The Limb tests call Reach directly and measure the joints. In the body tests Pose writes the
 * animated bones back each frame, FullBodyIk corrects them, and the tests step the Driver and
 * compare world positions with values worked out from the body's offsets. The Driver is made first
 * in each test, before nodes go under Scenes::Root().
 */
#include "engine/anim/full_body_ik.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {
namespace {

// The wire callback adds nothing, so a test fills the scene itself.
Driver EmptyScene() {
    return Driver({.ads = false, .wire = [](Node&) {}});
}

/// A leg of two bones of length 1, hanging straight down from the origin.
Limb HangingLeg(Vec3 knee) {
    Node& hip = Scenes::Root().AddChild("Hip");
    Node& shin = hip.AddChild("Shin", -kUp);
    Node& foot = shin.AddChild("Foot", -kUp);
    return {hip, shin, foot, knee};
}

TEST(Limb, ReachesWhatItCanStraightensTowardsWhatItCannotAndKeepsItsKneeOnThePolesSide) {
    Driver app = EmptyScene();
    const struct {
        Vec3 target, knee;
    } cases[] = {{{0.5f, -1.2f, 0.6f}, kForward}, {{0, -1.5f, 0}, kRight},     {{0, -1.5f, 0}, -kRight},
                 {{0.3f, -0.4f, 0}, kForward},    {{-1, -0.8f, 0.2f}, kUp},    {{0, -3, 1}, kForward},
                 {{2, 2, 0}, kForward},           {{0.1f, -1.99f, 0}, -kRight}};
    for (const auto& [target, knee] : cases) {
        SCOPED_TRACE(testing::Message() << "target " << target.x << ", " << target.y << ", " << target.z);
        const Limb leg = HangingLeg(knee);
        leg.Reach(target);
        const Vec3 hip = leg.Upper->Position(), end = leg.End->Position(), bend = leg.Lower->Position();
        EXPECT_NEAR(Distance(hip, bend), 1, 1e-4f) << "the bones keep their lengths";
        EXPECT_NEAR(Distance(bend, end), 1, 1e-4f);
        if (Length(target) <= 2) {
            EXPECT_LT(Distance(end, target), 1e-3f);
            // Taking away the part along the line to the target leaves how far the knee stands out
            // from it. For a target 1.5 below, half the line is 0.75, so the knee stands out by
            // sqrt(1 - 0.5625) = 0.66. For the last case, 1.9925 away, it is still 0.086, just
            // above the limit of 0.05.
            const Vec3 line = Normalized(target);
            EXPECT_GT(Dot(bend - line * Dot(bend, line), knee), 0.05f) << "the knee bends to the pole's side";
        } else {
            // {0, -3, 1} is 3.16 away, so the end should stop at about {0, -1.90, 0.63}.
            EXPECT_LT(Distance(end, Normalized(target) * 2.f), 1e-3f) << "straight, and pointing at it";
        }
        leg.Upper->DestroyNow();
    }
}

TEST(Limb, WithoutAKneeTurnsAndSlidesItsEndOnlyAsFarAsItMay) {
    Driver app = EmptyScene();
    Node& hip = Scenes::Root().AddChild("Hip", {0, 1, 0});
    Node& foot = hip.AddChild("Foot", {0, -0.2f, 0});
    // The last two numbers are factors of the resting length: with the foot 0.2 from the hip, the
    // limb may stretch to 0.24 and shorten to 0.1. The hip is at height 1, so the target at 0.98
    // is 0.02 away and gives 0.1, while the one at 0.5 is 0.51 away and gives 0.24.
    const Limb leg{hip, {}, foot, kForward, 1.2f, 0.5f};
    const struct {
        Vec3 target;
        float length;
    } cases[] = {{{0, 0.85f, 0}, 0.15f},
                 {{0.1f, 0.85f, 0.05f}, Length(Vec3(0.1f, 0.15f, 0.05f))},
                 {{0, 0.98f, 0}, 0.1f},
                 {{0, 0.5f, 0.1f}, 0.24f},
                 {{0, 1, 0}, 0.2f}};
    for (const auto& [target, length] : cases) {
        SCOPED_TRACE(testing::Message() << "target " << target.x << ", " << target.y << ", " << target.z);
        // Reach moves the nodes themselves, so both go back to rest; otherwise a case would start
        // from the length that the one before it left.
        hip.SetLocalRotation(FromEuler({}));
        foot.SetLocalPosition({0, -0.2f, 0});
        leg.Reach(target);
        const Vec3 reached = foot.Position() - hip.Position();
        EXPECT_NEAR(Length(reached), length, 1e-4f);
        // The last target is the hip itself, which gives no direction to compare.
        if (Distance(target, hip.Position()) > 1e-3f) {
            EXPECT_LT(Angle(reached, target - hip.Position()), 0.1f) << "it points at the target";
        }
    }
    // At full weight this target, 0.5 away, would stretch the limb to 0.24.
    leg.Reach({0, 0.5f, 0}, 0);
    EXPECT_NEAR(Length(foot.LocalPosition()), 0.2f, 1e-4f) << "a weight of 0 leaves it alone";
}

/// Plays a pose that never changes, as a clip would set it afresh each frame before the IK.
class Pose : public Component {
public:
    // Local positions, in the order in which Body adds them: the hips are 0, the left leg 1 and
    // the left foot 2, which a test changes by its index.
    std::vector<std::pair<Ref<Node>, Vec3>> Positions;

private:
    void OnAnimate() override {
        for (auto& [node, at] : Positions) {
            node->SetLocalPosition(at);
            node->SetLocalRotation(FromEuler({}));
        }
    }
};

/// A short-legged body, its hips 0.32 above its feet's soles, with an arm and a head.
struct Body {
    // Members are initialised from top to bottom, and hips, pose and ik are all made from root, so
    // it has to come first.
    Node& root = Scenes::Root().AddChild("Body");
    Node& hips = root.AddChild("Hips", {0, 0.32f, 0});
    Pose& pose = root.Add<Pose>();
    FullBodyIk& ik = root.Add<FullBodyIk>();

    Body() {
        pose.Positions.push_back({hips, hips.LocalPosition()});
        for (const float side : {-1.f, 1.f}) {
            Node& leg = Posed(hips, "Leg", {0.13f * side, -0.02f, 0});
            Node& foot = Posed(leg, "Foot", {0.01f * side, -0.2f, 0});
            // Down from the hips, 0.32 - 0.02 - 0.2 - 0.1 = 0 puts the soles at height 0 in the
            // pose.
            ik.Legs.push_back({{leg, {}, foot, kForward, 1.15f, 0.45f}, {0, -0.1f, 0}});
        }
        Node& arm = Posed(hips, "Arm", {0.2f, 0.3f, 0});
        Node& elbow = Posed(arm, "Forearm", {0.12f, -0.1f, 0});
        ik.Hand = {arm, elbow, Posed(elbow, "Hand", {0.12f, -0.05f, 0}), {1, -1, -0.3f}};
        ik.Head = Posed(hips, "Head", {0, 0.6f, 0});
        ik.Hips = hips;
        ik.Ground = MaskOf("Ground");
    }

    Node& Posed(Node& parent, const std::string& name, Vec3 at) {
        Node& bone = parent.AddChild(name, at);
        pose.Positions.push_back({bone, at});
        return bone;
    }
    Vec3 Sole(int leg) const { return ik.Legs[leg].Bones.End->ToWorld(ik.Legs[leg].Sole); }
    /// The world pose of every bone.
    std::vector<Mat4> Bones() const {
        std::vector<Mat4> bones;
        for (const auto& [node, at] : pose.Positions) bones.push_back(node->Matrix());
        return bones;
    }
};

/// A slope rising to the right at `degrees`, 0.1 high under the body's middle.
float AddSlope(float degrees) {
    const float rise = std::tan(Radians(degrees));
    // The height at x is 0.1 + rise * x: at 15 degrees rise is 0.268, so the surface climbs from
    // -0.70 to 0.90.
    auto slope = std::make_shared<TriangleMesh>(TriangleMesh{.points = {{-3, 0.1f - 3 * rise, -3},
                                                                        {3, 0.1f + 3 * rise, -3},
                                                                        {3, 0.1f + 3 * rise, 3},
                                                                        {-3, 0.1f - 3 * rise, 3}},
                                                             .triangles = {0, 1, 2, 0, 2, 3}});
    Node& ground = Scenes::Root().AddChild("Slope");
    ground.Layer = LayerNamed("Ground");
    ground.Add<MeshCollider>(slope);
    return rise;
}

TEST(FullBodyIk, StandsEachFootOnASlopeWithTheHipsAsLowAsTheLowerFootNeeds) {
    Driver app = EmptyScene();
    const Body body;
    app.Step(2);
    const std::vector<Mat4> animated = body.Bones();
    const float rise = AddSlope(15);
    app.Wait(1);
    const auto ground = [&](Vec3 at) { return 0.1f + rise * at.x; };
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg ? "right" : "left");
        EXPECT_NEAR(body.Sole(leg).y, ground(body.Sole(leg)), 0.005f);
        EXPECT_NEAR(Angle(body.ik.Legs[leg].Bones.End->Up(), {-rise, 1, 0}), 0, 1) << "the foot lies on the slope";
    }
    // The left sole is near x = -0.14, where the ground is about 0.06 high, so the hips should
    // stand at about 0.38.
    EXPECT_NEAR(body.hips.Position().y, 0.32f + ground(body.Sole(0)), 0.005f) << "the left foot is the lower";

    // The const of body does not reach through its reference members, so the pose can still be
    // changed.
    body.pose.Positions[2].second.y += 0.1f;
    app.Wait(0.5f);
    EXPECT_NEAR(body.Sole(0).y - ground(body.Sole(0)), 0.1f, 0.005f) << "a foot that the clip lifts stays lifted";
    EXPECT_NEAR(body.Sole(1).y, ground(body.Sole(1)), 0.005f) << "and now the right foot holds the hips";
    body.pose.Positions[2].second.y -= 0.1f;

    body.ik.SetEnabled(false);
    app.Step();
    EXPECT_EQ(body.Bones(), animated) << "switched off, it leaves no trace";
    body.ik.SetEnabled(true);
    // A mask of 0 matches no layer, so the slope stays in the scene but is no longer found.
    body.ik.Ground = 0;
    app.Wait(1);
    const std::vector<Mat4> flat = body.Bones();
    for (size_t i = 0; i < flat.size(); ++i)
        EXPECT_LT(Distance(Vec3(flat[i][3]), Vec3(animated[i][3])), 1e-5f)
            << "with no ground in sight it stands as posed";
}

TEST(FullBodyIk, AFootTiltsNoFurtherThanItMayAndALegShortensNoFurther) {
    Driver app = EmptyScene();
    const Body body;
    const float rise = AddSlope(40);
    app.Wait(1);
    EXPECT_NEAR(Angle(body.ik.Legs[1].Bones.End->Up(), kUp), body.ik.MaxTilt, 0.5f);
    // The soles are about 0.28 apart, so at 40 degrees the ground under them differs by 0.28 *
    // 0.84 = 0.23, while a leg 0.2 long can give up no more than 0.11. The right leg therefore
    // ends near its shortest, 0.09.
    const Vec3 hip = body.ik.Legs[1].Bones.Upper->Position(), ankle = body.ik.Legs[1].Bones.End->Position();
    const float rest = Length(Vec3(0.01f, -0.2f, 0));
    EXPECT_GT(Distance(hip, ankle), 0.45f * rest - 1e-4f);
    EXPECT_LT(Distance(hip, ankle), 0.6f * rest);
    EXPECT_LT(Angle(hip - ankle, kUp), 30) << "the leg still stands under the hip";
    EXPECT_LT(body.Sole(1).y, 0.1f + rise * body.Sole(1).x) << "so the upper foot stays a little in the hill";
}

TEST(FullBodyIk, ReachesAHandAndTurnsTheHeadByTheirWeights) {
    Driver app = EmptyScene();
    Body body;
    body.ik.HandTarget = {0.3f, 0.5f, 0.15f};
    body.ik.LookTarget = {1, 1.5f, 2};
    body.ik.HandWeight = body.ik.LookWeight = 1;
    app.Wait(0.5f);
    EXPECT_LT(Distance(body.ik.Hand.End->Position(), body.ik.HandTarget), 1e-3f);
    EXPECT_LT(Angle(body.ik.Head->Forward(), body.ik.LookTarget - body.ik.Head->Position()), 0.5f);

    body.ik.HandWeight = body.ik.LookWeight = 0;
    app.Step();
    // The posed hand is the sum of the offsets: x is 0.2 + 0.12 + 0.12 = 0.44, and y is 0.32 + 0.3
    // - 0.1 - 0.05 = 0.47.
    EXPECT_LT(Distance(body.ik.Hand.End->Position(), Vec3(0.44f, 0.47f, 0)), 1e-4f);
    EXPECT_LT(Angle(body.ik.Head->Forward(), kForward), 0.01f);
}

} // namespace
} // namespace chirpo
