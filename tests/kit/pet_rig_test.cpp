/*
 * Drives a complete pet through its animator, eyes, voice, hand and head, and checks what shows on
 * its bones, blend shapes and colliders. The Pet fixture builds one pet, which begins with its
 * entrance; tests that do not need that wait for idle or play it directly. Animator parameters are
 * set first and take effect as frames pass, so a check follows a Step, Wait or Until. The last
 * tests also go through all species and compare the feet across several states.
 */
#include "engine/physics/collider.h"
#include "kit/pet/pet_rig.h"
#include "platform/product.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

class Pet : public testing::Test {
protected:
    // Reads Next, which names the state being entered one step after its trigger, while the tags
    // in the tests are read from Current.
    const std::string& State() const { return pet.animator->Next().name; }
    bool Reaches(const std::string& state, float seconds) {
        return app.Until([&] { return State() == state; }, seconds);
    }
    void Choose(const std::string& trigger, const std::string& type, int number) {
        // The number goes in before the trigger and the step, so that the animator finds both when
        // it picks a state.
        pet.animator->SetInt(type, number);
        pet.animator->SetTrigger(trigger);
        app.Step();
    }

    PetRig pet;
    int entrances = 0;
    // Comes last since wiring, which runs as it is built, fills in the pet and hooks up the
    // entrance counter.
    Driver app{{.ads = false, .wire = [this](Node& scene) {
                    pet = AddPet(scene);
                    pet.eyes->Handle("EnterGameEnd", [this] { ++entrances; });
                }}};
};

TEST_F(Pet, EntersReactsActsAndComesBackToIdle) {
    EXPECT_EQ(pet.animator->Current().tag, "EnterGame");
    Choose("EnterTouch", "TouchType", 1);
    ASSERT_TRUE(Reaches("idle", 4));
    app.Step(5);
    EXPECT_EQ(entrances, 1);
    EXPECT_EQ(State(), "idle") << "a touch during the entrance does not go off later";

    Choose("EnterTouch", "TouchType", 2);
    EXPECT_EQ(State(), "touch2");
    // No trigger this time: a new number alone moves the pet from one touch to another, as it does
    // for actions below.
    pet.animator->SetInt("TouchType", 5);
    app.Step();
    EXPECT_EQ(State(), "touch5");
    Choose("EnterAction", "ActionType", 3);
    EXPECT_EQ(State(), "action3");
    pet.animator->SetInt("ActionType", 1);
    app.Step();
    EXPECT_EQ(State(), "action1");
    ASSERT_TRUE(Reaches("idle", 6));
    EXPECT_EQ(pet.animator->Current().tag, "Idle");

    pet.animator->SetBool("Listen", true);
    EXPECT_TRUE(Reaches("listen", 0.1f));
    pet.animator->SetBool("Listen", false);
    pet.animator->SetBool("Speak", true);
    EXPECT_TRUE(Reaches("talk", 0.1f));
}

TEST_F(Pet, DrinksAfterAnActionUntilToldToStopOrGivenAnotherAction) {
    ASSERT_TRUE(Reaches("idle", 4));
    Choose("EnterAction", "ActionType", 4);
    pet.animator->SetBool("Driking", true);
    EXPECT_TRUE(Reaches("action4_1", 0.5f));
    app.Wait(3);
    EXPECT_EQ(State(), "action4_1") << "it drinks for as long as it is told";
    EXPECT_EQ(pet.animator->Current().tag, "BigAction");
    pet.animator->SetBool("Driking", false);
    EXPECT_TRUE(Reaches("idle", 0.5f));

    Choose("EnterAction", "ActionType", 4);
    pet.animator->SetBool("Driking", true);
    ASSERT_TRUE(Reaches("action4_1", 0.5f));
    // The new action is chosen before drinking ends and no step comes between, so the animator
    // sees both together and goes to action2 and not by way of idle.
    pet.animator->SetInt("ActionType", 2);
    pet.animator->SetBool("Driking", false);
    EXPECT_TRUE(Reaches("action2", 0.1f));
}

TEST_F(Pet, SleepsUntilWokenHoweverOftenItWasWokenBefore) {
    pet.animator->Play("idle");
    // Set while the pet is awake, with nothing to wake. It must not be kept and end the sleep that
    // follows.
    pet.animator->SetTrigger("WakeUp");
    app.Step();
    pet.animator->SetTrigger("Sleep");
    app.Wait(1);
    Choose("EnterTouch", "TouchType", 1);
    EXPECT_EQ(pet.animator->Current().tag, "Sleep");
    pet.animator->SetTrigger("WakeUp");
    EXPECT_TRUE(Reaches("wake", 0.1f));
    EXPECT_TRUE(Reaches("idle", 4));
}

TEST_F(Pet, BlinksButLeavesEyesThatOthersShutAlone) {
    pet.animator->Play("idle");
    const auto lids = [&] { return pet.skin->BlendShape(4); };
    ASSERT_TRUE(app.Until([&] { return lids() > 90; }, 3));
    pet.eyes->Blinks = false;
    app.Step();
    EXPECT_EQ(lids(), 0) << "a blink that is cut short does not stay";

    pet.skin->SetBlendShape(4, 100);
    pet.animator->Play("touch1");
    // Until is meant to run out here: the lids have to stay at 100 for the whole 3 s, whatever the
    // touch animation does.
    EXPECT_FALSE(app.Until([&] { return lids() != 100; }, 3));
}

TEST_F(Pet, ItsMouthFollowsItsVoiceUnlessHeldOpen) {
    pet.animator->Play("idle");
    const auto mouth = [&] { return pet.skin->BlendShape(8); };
    pet.voice->Play(pet.sounds.touchActions[5]);
    EXPECT_TRUE(app.Until([&] { return mouth() > 50; }, 0.5f));
    // The mouth has to close once the sound is over, not stay at the last loudness.
    EXPECT_TRUE(app.Until([&] { return !pet.voice->IsPlaying() && mouth() == 0; }, 2));

    pet.skin->SetBlendShape(8, 100);
    app.Wait(0.2f);
    EXPECT_EQ(mouth(), 100);
}

TEST_F(Pet, TakesFoodFromOutOfReachAndBringsItToItsLips) {
    pet.animator->Play("idle");
    Node& food = pet.root->Parent()->AddChild("Food", {-0.8f, 0.7f, -0.9f});
    int pickUps = 0, bites = 0;
    pet.hand->PickedUp.Add([&] { ++pickUps; });
    pet.hand->ReachedMouth.Add([&] { ++bites; });
    pet.hand->Start(food);
    ASSERT_TRUE(app.Until([&] { return bites > 0; }, 1.2f));
    EXPECT_EQ(pickUps, 1);
    EXPECT_EQ(food.Parent()->Name, "HandR");
    // The food itself arrives at the lips, while the hand that carries it may stay up to 0.25
    // away.
    EXPECT_LT(Distance(food.Position(), pet.lips->Position()), 0.01f);
    EXPECT_LT(Distance(food.Parent()->Position(), pet.lips->Position()), 0.25f);

    // Food that vanishes at the mouth has to free the hand and let the arm sink again.
    food.Destroy();
    app.Wait(0.5f);
    EXPECT_FALSE(pet.hand->IsBusy());
    EXPECT_LT(pet.root->Child("HandR").Position().y, 0.55f);
}

TEST_F(Pet, AnArmReachesExactlyAndTheHeadAims) {
    pet.animator->Play("idle");
    auto& arm = pet.root->Add<TwoBoneIk>();
    arm.Bones = pet.hand->Arm;
    const auto miss = [&] { return Distance(arm.Bones.End->Position(), arm.Target); };
    for (Vec3 target : {Vec3(-0.25f, 0.65f, -0.2f), Vec3(-0.45f, 0.8f, 0), Vec3(-0.22f, 0.72f, -0.44f)}) {
        arm.Target = target;
        app.Step();
        EXPECT_LT(miss(), 0.01f);
    }
    // At zero weight the arm goes back to its animation, which leaves the hand well away from the
    // last target.
    arm.Weight = 0;
    app.Step();
    EXPECT_GT(miss(), 0.3f);

    pet.aim->Target = {0.7f, 1.5f, -2};
    pet.aim->SetEnabled(true);
    app.Wait(0.3f);
    // The aim runs from a point given in the head's own space, so that point is taken to the world
    // before the angle is measured.
    EXPECT_LT(Angle(pet.head->Forward(), pet.aim->Target - pet.head->ToWorld(pet.aim->Origin)), 5);
    // Behind the pet, which faces towards negative z. The head may turn towards it by about 30
    // degrees at most, even in the first frame.
    pet.aim->Target = {0, 1, 5};
    app.Step();
    EXPECT_LT(Angle(pet.head->Forward(), pet.root->Forward()), 32) << "it does not wring its neck";
}

TEST_F(Pet, APokedHeadGivesWayAndComesBack) {
    pet.animator->Play("idle");
    app.Step();
    const Ray poke{{0, 1.25f, -3}};
    const std::optional<RayHit> hit = Raycast(poke);
    ASSERT_TRUE(hit);
    pet.hitReaction->Hit(*hit->collider, poke.direction, hit->point);
    app.Wait(0.1f);
    // The poke comes from z = -3, so a head that gives way tips towards positive z; 0.25 is a tilt
    // of about 14 degrees.
    EXPECT_GT(pet.head->Up().z, 0.25f);
    app.Wait(1.4f);
    EXPECT_NEAR(pet.head->Up().z, 0, 0.08f);
}

// A clip or a sound that a species lacks is logged, and fails this too.
TEST(EverySpecies, CanBeTouchedAllOverAndHasAFaceThatMoves) {
    Ref<Node> scene;
    Driver app({.ads = false, .wire = [&](Node& root) { scene = root; }});
    for (const std::string species : Product::kPets) {
        SCOPED_TRACE(species);
        const PetRig pet = AddPet(*scene, {.species = species, .start = "idle"});
        app.Step(2);
        // Places across and up as seen from the front, through which a ray is sent from z = -5.
        // The pet faces the ray, so its left foot is at positive x.
        const std::pair<std::string, Vec2> spots[] = {
            {"Head", pet.lips->Position()}, {"Head", pet.root->Child("EyeL").Position()},
            {"Belly", {0, 0.47f}},          {"LeftFeet", {0.15f, 0.07f}},
            {"RightFeet", {-0.15f, 0.07f}}, {"Body", {0.33f, 0.58f}}};
        for (const auto& [name, spot] : spots) {
            const std::optional<RayHit> hit = Raycast({Vec3(spot, -5)}, 10, MaskOf("AniPlayer"));
            ASSERT_TRUE(hit) << name;
            EXPECT_EQ(hit->collider->Self().Name, name);
            EXPECT_EQ(hit->collider->Self().Tag, "Player");
        }

        const ModelPtr model = LoadModel("pets/" + species);
        // Goes through the clips that the state machine can ask for, including those that are
        // blended within one state.
        for (const StateMachine::State& state : PetMachine().states)
            for (const StateMachine::BlendPoint& point : state.blend)
                EXPECT_TRUE(model->FindClip(point.clip)) << point.clip;
        const auto& surfaces = std::ranges::find(model->parts, "Skin", &Model::Part::name)->surfaces;
        // One surface with the shape is enough, as the skin may be split into several of which
        // some have no part in the face.
        for (int shape : {4, 8, species == "Bear" ? 0 : species == "Poodle" ? 3 : 4})
            EXPECT_TRUE(std::ranges::any_of(
                surfaces, [&](const auto& surface) { return !surface.blendShapes.at(shape).empty(); }))
                << "blend shape " << shape;
        // Sounds count from 0 and clips from 1: the sound at 0 has to end before action1 does.
        for (int i = 0; i < 5; ++i)
            EXPECT_LT(pet.sounds.bigActions[i]->Seconds(), pet.animator->ClipSeconds("action" + std::to_string(i + 1)));
        // Gone at once, so that its colliders are not in the way of the rays at the next species.
        pet.root->DestroyNow();
    }
}

TEST_F(Pet, ItsFeetStayPlantedWhileItStands) {
    const Node& foot = pet.root->Child("FootL");
    pet.animator->Play("idle");
    app.Step();
    // Taken once, in idle, so a foot that jumps on changing state fails as much as one that drifts
    // within it.
    const Vec3 planted = foot.Position();
    for (const char* state : {"idle_look", "talk", "touch2", "bath", "dance1"}) {
        // Talk and bath are tied to a switch, which is on for their own state and off for the
        // others, so that no switch left on pulls the pet away. The name is made a string because
        // two character pointers would compare by address.
        pet.animator->SetBool("Speak", state == std::string("talk"));
        pet.animator->SetBool("Bath", state == std::string("bath"));
        pet.animator->Play(state);
        EXPECT_FALSE(app.Until([&] { return Distance(foot.Position(), planted) > 0.015f; }, 1.5f)) << state;
    }
}

} // namespace
} // namespace chirpo
