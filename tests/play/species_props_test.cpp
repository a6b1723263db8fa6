/*
 * Plays the yard scene through a Driver and checks that a species' props appear during their
 * action and are put away when it ends or is cut short. The parameterised test snapshots what the
 * yard shows before an action and compares later snapshots with it, using IsMove on the matching
 * props to tell whether they run. The single tests then follow one prop each to a chosen moment
 * and look at its parents, camera, mouth or feet. A Driver comes first in a test, because the node
 * and component lookups search the scene that it loads.
 */
#include "engine/anim/full_body_ik.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "rooms/props/bear_props.h"
#include "rooms/props/giraffe_props.h"
#include "rooms/props/labrador_props.h"
#include "rooms/props/seal_props.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {
namespace {

/// The big actions that bring each species' own props out, and a moment in each when a prop is out and under way.
struct SpeciesActions {
    // Doubles as the name of the test case, so it must be unique in kSpecies and made of letters,
    // digits or underscores.
    std::string pet;
    // Action number, then the seconds between the tap on its button and the look at the yard: {3,
    // 1.8f} looks 1.8 s into action 3.
    std::vector<std::pair<int, float>> actions;
    /// An action with no props of this species, to interrupt with.
    int other;
};

// GoogleTest finds this by argument-dependent lookup and prints the pet's name for a parameter,
// where it would otherwise dump raw bytes.
void PrintTo(const SpeciesActions& species, std::ostream* out) { *out << species.pet; }

const std::vector<SpeciesActions> kSpecies{
    {"Labrador", {{1, 2.5f}, {3, 1.8f}, {4, 3.8f}}, 2},
    {"Basset", {{1, 2}, {3, 4}}, 2},
    {"Cat", {{3, 1.5f}, {4, 2.5f}}, 2},
    {"Lion", {{4, 3}}, 2},
    {"Seal", {{1, 2}, {3, 2}, {5, 2}}, 2},
    {"Giraffe", {{3, 3}, {4, 3}, {5, 2}}, 2},
    {"Bear", {{1, 2}, {3, 6}, {5, 2}}, 2},
};

/// Every active node of the yard but the common effects, which come and go with actions of their own; every mesh of
/// it that is hidden; and the camera that shows it.
std::set<std::string> ShownInYard() {
    // The camera is an entry of the set like any node, so a change of view alone makes two
    // snapshots differ.
    std::set<std::string> shown{"view " + Camera::Main()->Self().Path()};
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        // Returning here skips the children too, so a whole inactive or ActionProps branch stays
        // out of the set.
        if (!node.IsActive() || node.Name == "ActionProps") return;
        shown.insert(node.Path());
        // A node whose mesh is switched off remains active, so it needs this second entry for the
        // hiding to show as a difference.
        if (const Renderer* mesh = node.Get<Renderer>(); mesh && !mesh->IsEnabled())
            shown.insert("hidden " + node.Path());
        for (const Node* child : node.Children()) visit(*child);
    };
    visit(*FindNode("Yard"));
    return shown;
}

std::vector<MoveProp*> PropsOf(int action) {
    std::vector<MoveProp*> props;
    // A MoveSounds is a MoveProp as well; leaving it out keeps it from counting as a visible prop
    // or holding AnyRunning true.
    for (MoveProp* prop : FindAll<MoveProp>())
        if (prop->CurrentAniType == action && !dynamic_cast<MoveSounds*>(prop)) props.push_back(prop);
    return props;
}

bool AnyRunning(int action) {
    // With no props for the action this is false, the same answer as for props that have stopped.
    return std::ranges::any_of(PropsOf(action), [](const MoveProp* prop) { return prop->IsMove; });
}

void StartAction(Driver& app, int action) {
    const std::string button = "ClickPlayerAni:" + std::to_string(action);
    app.UntilReachable(button, 5);
    app.Tap(button);
}

/// What a stop or an end must have put back: the pet where it stood, every mesh of it drawn, the room camera on.
void ExpectPetAndViewBack(const Node& pet, const Node& yard, Vec3 home) {
    EXPECT_EQ(pet.Parent(), &yard);
    EXPECT_LT(Distance(pet.Position(), home), 0.01f);
    for (const Renderer* mesh : pet.AllInChildren<Renderer>(true)) EXPECT_TRUE(mesh->IsEnabled()) << mesh->Describe();
    const auto* camera = LivingRoomCameraController::main.Get();
    // A failed assertion returns from this helper only and the calling test goes on; it is here to
    // guard the dereferences below.
    ASSERT_TRUE(camera);
    EXPECT_EQ(Camera::Main(), camera->cam.Get());
    EXPECT_EQ(camera->isMoving, LivingRoomCameraController::kFree);
}

// The plain tests below can share this name, because the instantiated suite is registered with the
// prefix "Play/".
class SpeciesProps : public testing::TestWithParam<SpeciesActions> {};

TEST_P(SpeciesProps, ComeOutForTheirActionAndArePutAwayAtTheEndOrWhenInterrupted) {
    const SpeciesActions& species = GetParam();
    Driver app({.pet = species.pet, .ads = false, .scene = "GameScene"});
    const Node& yard = *FindNode("Yard");
    const Node& pet = FindNode("Yard")->Child("Pet");
    const Vec3 home = pet.Position();
    app.Wait(3);
    // Baseline for every later comparison, taken after the wait so that the yard has had time to
    // settle.
    const std::set<std::string> before = ShownInYard();
    for (const MoveProp* prop : FindAll<MoveProp>())
        EXPECT_EQ(prop->playerControl.Get(), pet.Get<PlayerAniController>()) << "it follows the yard's own pet";

    for (const auto& [action, during] : species.actions) {
        SCOPED_TRACE("action " + std::to_string(action));
        // Without this, an action with no props would pass the next check, since all_of is true
        // for an empty range.
        ASSERT_FALSE(PropsOf(action).empty());

        StartAction(app, action);
        // Nothing is stepped between the tap and this check, so the props must be started by the
        // tap itself.
        EXPECT_TRUE(std::ranges::all_of(PropsOf(action), [](const MoveProp* prop) { return prop->IsMove; }));
        app.Wait(during);
        EXPECT_NE(ShownInYard(), before) << "nothing came out";
        EXPECT_TRUE(AnyRunning(action));
        // Pressed again while its props still run, it changes nothing.
        StartAction(app, action);
        EXPECT_TRUE(AnyRunning(action));
        // The limit of 12 counts from here, on top of the time already waited: for the Bear's
        // action 3 that follows 6 s of play.
        EXPECT_TRUE(app.Until([&] { return !AnyRunning(action); }, 12)) << "played to its end";
        app.Step(2);
        EXPECT_EQ(ShownInYard(), before);
        ExpectPetAndViewBack(pet, yard, home);

        // Once more, and another action stops it at once.
        app.Wait(1);
        StartAction(app, action);
        app.Wait(during);
        StartAction(app, species.other);
        // Checked straight after the tap, so the stop may not be left to a later frame.
        EXPECT_FALSE(AnyRunning(action));
        EXPECT_EQ(ShownInYard(), before);
        ExpectPetAndViewBack(pet, yard, home);
        app.Wait(5);
        EXPECT_EQ(ShownInYard(), before) << "a step that was still due ran after the stop";
    }
}

INSTANTIATE_TEST_SUITE_P(Play, SpeciesProps, testing::ValuesIn(kSpecies),
                         [](const testing::TestParamInfo<SpeciesActions>& info) { return info.param.pet; });

TEST(SpeciesProps, TheSealsBallStoppedOnItsNoseGoesBackToTheLawn) {
    Driver app({.pet = "Seal", .ads = false, .scene = "GameScene"});
    app.Wait(3);
    auto& ball = *Find<MoveSealBall>();
    StartAction(app, 1);
    // The ball changes parents on its way; waiting for this one makes the stop below fall while
    // the pet holds it.
    ASSERT_TRUE(app.Until([&] { return ball.ChildItem->Parent() == ball.ball_body_parent.Get(); }, 3));
    Node& pet = FindNode("Yard")->Child("Pet");
    // Switching the pet off and on is the interruption here instead of a second action. No frame
    // runs in between or before the checks, so the ball must be put back within these two calls.
    pet.SetActive(false);
    pet.SetActive(true);
    EXPECT_EQ(ball.ChildItem->Parent(), ball.ball_out_parent.Get());
    EXPECT_FALSE(ball.ChildItem->IsActiveSelf());
    EXPECT_FALSE(ball.IsMove);
}

TEST(SpeciesProps, TheGiraffeDrinksWithTheCameraCloseAndGivesItBack) {
    Driver app({.pet = "Giraffe", .ads = false, .scene = "GameScene"});
    app.Wait(3);
    const auto& water = *Find<MoveGiraffeWater>();
    const Node& pet = FindNode("Yard")->Child("Pet");
    // A copy taken before the tap, since the action moves this same node to CameraTargetTrans and
    // has to return it here.
    const Vec3 view = water.CameraTrans->Position();
    StartAction(app, 4);
    EXPECT_EQ(pet.Parent(), water.playerWaterTrans.Get());
    EXPECT_TRUE(app.Until([&] { return water.playerAni->Current().name == "action4_1"; }, 3));
    EXPECT_LT(Distance(water.CameraTrans->Position(), water.CameraTargetTrans->Position()), 0.01f);
    EXPECT_EQ(LivingRoomCameraController::main->isMoving, LivingRoomCameraController::kFrozen);
    EXPECT_TRUE(app.Until([&] { return !water.IsMove; }, 7));
    // Looks at the next state, not the current one: when IsMove falls, the change to idle must
    // already be under way.
    EXPECT_EQ(water.playerAni->Next().tag, "Idle");
    EXPECT_LT(Distance(water.CameraTrans->Position(), view), 0.01f);
    ExpectPetAndViewBack(pet, *FindNode("Yard"), water.playerOriginalPos);
}

TEST(SpeciesProps, TheBearStoppedWithTheAppleInItsPawLetsGoAndShutsItsMouth) {
    Driver app({.pet = "Bear", .ads = false, .scene = "GameScene"});
    app.Wait(3);
    auto& apple = *Find<MoveApple>();
    StartAction(app, 1);
    ASSERT_TRUE(app.Until([&] { return apple.interactionSystem->IsBusy(); }, 2));
    // Second of two waits: the paw has to be busy first, then the mouth more than half open, so
    // that the stop has both to undo.
    ASSERT_TRUE(app.Until([&] { return apple.BlendShapes->BlendShape(5) > 50; }, 2.5f)) << "about to bite";
    EXPECT_TRUE(apple.IsMove);
    StartAction(app, 2);
    EXPECT_FALSE(apple.interactionSystem->IsBusy());
    // Exactly zero with no frame stepped, so the mouth is reset at once and not faded.
    EXPECT_EQ(apple.BlendShapes->BlendShape(5), 0);
    EXPECT_EQ(apple.ChildItem->Parent(), apple.ParentSet.Get());
    EXPECT_FALSE(apple.ChildItem->IsActiveSelf());
    EXPECT_FALSE(apple.AimIKSet->IsEnabled());
}

TEST(SpeciesProps, TheBearsDoubleRunsItsSecondPathOverTheKnollOnItsOwnFeet) {
    Driver app({.pet = "Bear", .ads = false, .scene = "GameScene"});
    app.Wait(3);
    const auto& run = *Find<MovePlayer>();
    // Casting to a reference throws if IKSet is of another type, which fails the test instead of
    // leaving a null pointer.
    const auto& body = dynamic_cast<const FullBodyIk&>(*run.IKSet);
    StartAction(app, 3);
    app.Wait(3);
    EXPECT_FALSE(body.IsEnabled()) << "not while it watches, nor on the first path";
    ASSERT_TRUE(app.Until([&] { return body.IsEnabled(); }, 3));

    // The lower foot's height over the ground under it, on the lawn and on the knoll.
    std::vector<float> lawn, knoll;
    // The condition doubles as a sampler: each call records one clearance, and the run ends when
    // the IK is switched off.
    EXPECT_TRUE(app.Until(
        [&] {
            float clearance = 1, ground = 0;
            for (const FullBodyIk::Leg& leg : body.Legs) {
                const Vec3 sole = leg.Bones.End->ToWorld(leg.Sole);
                // The ray starts above the sole, so ground that a foot has sunk into is still hit
                // and gives a negative clearance. No hit counts as height 0.
                const std::optional<RayHit> hit = Raycast({sole + kUp, -kUp}, 2, MaskOf("Ground"));
                clearance = std::min(clearance, sole.y - (hit ? hit->point.y : 0));
                // The higher ground of the legs decides the list: with feet over 0 and 0.15 the
                // sample goes to the knoll, even though one foot is on the lawn.
                ground = std::max(ground, hit ? hit->point.y : 0);
            }
            (ground > 0.1f ? knoll : lawn).push_back(clearance);
            return !body.IsEnabled();
        },
        4.5f));
    // Also guards the minimum and maximum below, which are undefined for an empty range.
    ASSERT_GT(knoll.size(), 20u) << "it runs over the knoll";
    EXPECT_GT(std::ranges::min(knoll), -0.03f) << "its feet do not sink into it";
    // Running feet leave the ground anyway, so the lawn sets the measure: a largest lawn clearance
    // of 0.10 allows up to 0.13 here.
    EXPECT_LT(std::ranges::max(knoll), std::ranges::max(lawn) + 0.03f) << "nor float over it";
    EXPECT_FALSE(run.IsMove);
    EXPECT_FALSE(run.Player->IsActive());
}

TEST(SpeciesProps, APropWithNoPetStaysIdle) {
    // Builds a bare bone and its item by hand, with no pet for playerControl to find.
    Driver app({.wire = [](Node& scene) {
        auto& bone = scene.AddChild("Bone").Add<MoveBone>();
        bone.ChildItem = scene.AddChild("Item");
        bone.ChildItem->SetActive(false);
    }});
    app.Wait(1);
    EXPECT_FALSE(Find<MoveBone>()->playerControl);
    EXPECT_FALSE(Find<MoveBone>()->IsMove);
}

} // namespace
} // namespace chirpo
