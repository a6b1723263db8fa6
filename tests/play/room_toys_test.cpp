/*
 * Tries the things a child can touch in the pet's rooms: the eyes that follow a finger, the
 * bedtime steps, each pet's own toy and the car spawners. Each test opens its scene directly,
 * finds the component in it and then mixes real taps with direct calls and fields set by hand.
 * Many checks depend on time, so the waits between them are part of what is tested and cannot be
 * changed freely.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "kit/pet/pet_face.h"
#include "learning/cognize_props.h"
#include "rooms/bedtime.h"
#include "rooms/random_eyes_functions.h"
#include "rooms/room_toys.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

namespace chirpo {

TEST(EyeTracking, TheEyesFollowAHeldFingerAndLetGoWhenItLifts) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    const RandomEyesFunctions& tracking = *Find<RandomEyesFunctions>();
    const PetEyes& eyes = *tracking.randomEyes3D;
    Node& marker = *tracking.target;
    // Copied before any touch, since the marker itself moves and must come back to this place.
    const Vec3 home = marker.Position();
    app.Step();
    EXPECT_FALSE(eyes.Target) << "the first frame writes no target";

    app.Down(Vec2(120, 1000));
    // The eyes look at the marker, not at the finger; the finger only moves the marker about, at
    // an unchanged depth.
    EXPECT_EQ(eyes.Target.Get(), &marker);
    app.Move(Vec2(100, 1040));
    app.Step(3);
    const Vec3 left = marker.Position();
    EXPECT_LT(left.x, home.x - 0.3f) << "a held button follows, as a finger does";
    EXPECT_FLOAT_EQ(left.z, home.z);
    app.Move(Vec2(640, 1040));
    app.Step(3);
    EXPECT_GT(marker.Position().x, left.x + 0.6f);
    app.Up();
    // No step is made after Up, so the target must already be cleared while the lift itself is
    // handled.
    EXPECT_FALSE(eyes.Target) << "lifting clears the target in the same frame";
    EXPECT_LT(Distance(marker.Position(), home), 1e-4f);
}

} // namespace chirpo

namespace chirpo {

TEST(Bedtime, TheStepsWaitForTheToyThenThePetTakesItsSnackAndTheLampIsLeft) {
    Driver app({.ads = false, .scene = "SceneBedRoom"});
    UIPreDinnerhabit& habit = *Find<UIPreDinnerhabit>();
    ToyBeforeSleepAction& toy = *Find<ToyBeforeSleepAction>();
    EXPECT_TRUE(habit.UIstepA->IsActiveSelf());
    app.UntilReachable("ButtonNext", 2);
    app.Tap("ButtonNext");
    // Steps count from 0, so step A is 0 and step B is 1.
    EXPECT_EQ(habit.current_step, 1);
    EXPECT_TRUE(habit.stepB->IsActiveSelf());
    EXPECT_FALSE(habit.buttonNext->IsActiveSelf()) << "only the toy moves step B on";

    // Status 2 means sent away. The tap also sets both interaction systems to work, and step C
    // shows only when the wait below is over.
    app.Tap("StarToy");
    EXPECT_EQ(toy.status, 2);
    EXPECT_TRUE(habit.interactionSystem[0]->IsBusy() && habit.interactionSystem[1]->IsBusy());
    EXPECT_FALSE(habit.UIstepC->IsActiveSelf());
    app.Wait(2.1f);
    EXPECT_FALSE(habit.stepB->IsActiveSelf());
    EXPECT_TRUE(habit.UIstepC->IsActiveSelf() && habit.stepC->IsActiveSelf());
    EXPECT_FALSE(habit.interactionObjLeft) << "the milk is drunk";
    app.Tap("StarToy");
    EXPECT_EQ(toy.status, 2) << "a toy on its way stays sent";
    EXPECT_TRUE(app.Until([&] { return Distance(toy.Self().Position(), toy.target->Position()) < 1e-3f; }, 4));

    // Step 3 takes away the panel of step C but leaves its objects, as the lamp among them is
    // still to be tapped.
    app.Tap("ButtonNext");
    EXPECT_EQ(habit.current_step, 3);
    EXPECT_FALSE(habit.UIstepC->IsActiveSelf());
    EXPECT_TRUE(habit.stepC->IsActiveSelf());
    EXPECT_FALSE(habit.buttonNext->IsActiveSelf());
    app.Tap("Lamp");
    EXPECT_FALSE(habit.stepC->IsActiveSelf());
}

TEST(Bedtime, AToyThatStartsAwayComesHomeOnTheFirstTapAndPutsItsLightOut) {
    Driver app({.ads = false, .scene = "SceneBedRoom"});
    ToyBeforeSleepAction& toy = *Find<ToyBeforeSleepAction>();
    Node& light = toy.Self().AddChild("Light");
    // The away state is set by hand: status 0, moving and lit. A press then leads to 1, on the way
    // home, and the next one to 2, sent off again.
    toy.status = 0;
    toy.isMoving = toy.isLighting = true;
    toy.LightObject = light;
    // Home is the position of the toy's parent, so the toy is put half a unit off on two axes to
    // give it a way to travel.
    const Vec3 home = toy.Self().Parent()->Position();
    toy.Self().SetPosition(home + Vec3(0.5f, 0.5f, 0));
    toy.OnButtonClicked();
    EXPECT_EQ(toy.status, 1);
    EXPECT_FALSE(light.IsActiveSelf());
    EXPECT_TRUE(app.Until([&] { return Distance(toy.Self().Position(), home) < 1e-3f; }, 2));
    // One more frame after the arrival lets the pulse begin.
    app.Step();
    EXPECT_TRUE(toy.anim->IsPlaying("pulse") || toy.anim->Current().name == "pulse");
    toy.OnButtonClicked();
    EXPECT_EQ(toy.status, 2);
}

} // namespace chirpo

namespace chirpo {

TEST(RoomToys, TheLabradorsStoneRocksOnAPressUnlessItIsRockingAlready) {
    Driver app({.ads = false, .scene = "GameScene"});
    const StoneMove& stone = *Find<StoneMove>();
    app.Tap("Stone");
    app.Step();
    EXPECT_TRUE(stone.Ani->IsPlaying("play"));
    // A clip that was restarted would begin from zero again, so progress beyond this value shows
    // that it ran on.
    const float into = stone.Ani->Progress();
    app.Tap("Stone");
    EXPECT_GT(stone.Ani->Progress(), into) << "a press while it rocks does not restart it";
    EXPECT_FALSE(Find<EatFood>()) << "the stone is the labrador's alone";
}

TEST(RoomToys, TheDalmatianEatsFromItsPotOnlyWhenIdleAndItRefills) {
    Driver app({.pet = "Dalmatian", .ads = false, .scene = "GameScene"});
    EatFood& pot = *Find<EatFood>();
    // The pot answers only an idle pet, so a tap before this would do nothing.
    ASSERT_TRUE(app.Until([&] { return pot.PlayerAni->Current().tag == "Idle"; }, 6));
    const Node* food = pot.TempFood;
    ASSERT_TRUE(food);
    const float hunger = PlayerPrefsKey::GetStateHungerData();
    app.Tap("FoodPot");
    EXPECT_TRUE(pot.IsEatFood);
    EXPECT_TRUE(app.Until([&] { return pot.PlayerAni->Current().name == "eat"; }, 0.5f));
    // A second tap during the meal must not feed twice: the hunger value below rises by 15 once,
    // from 60 to 75, and stops at 100 if it was 90.
    app.Tap("FoodPot");
    app.Wait(1.5f);
    EXPECT_FALSE(pot.TempFood) << "the food is eaten";
    EXPECT_FLOAT_EQ(PlayerPrefsKey::GetStateHungerData(), std::min(100.f, hunger + 15));
    // The pot is full again about 2.6 seconds after the second tap, and the flag is down so that
    // the pet can eat anew.
    app.Wait(1.1f);
    EXPECT_TRUE(pot.TempFood);
    EXPECT_FALSE(pot.IsEatFood);
}

TEST(RoomToys, TheSealsBoxesFlyAndTheRebuildStartsAgainOnEachKnock) {
    Driver app({.pet = "Seal", .ads = false, .scene = "GameScene"});
    const BoxControler& pile = *Find<BoxControler>();
    Node& top = NodeNamed("Box4");
    // The place recorded for the fifth box, to which the rebuild must bring it back.
    const Vec3 place = pile.boxtrrigers_transform_pos.at(4);
    top.Need<BoxTrriger>().GiveBoxForce();
    app.Wait(0.5f);
    EXPECT_GT(top.Position().y, place.y + 0.3f);
    app.Wait(1);
    NodeNamed("Box0").Need<BoxTrriger>().GiveBoxForce();
    // This is 3.3 seconds after the first knock but 1.8 after the second. At 2.2 after the second
    // the box is kinematic, so the count runs from the latest knock.
    app.Wait(1.8f);
    EXPECT_EQ(top.Need<Body>().Kind, Body::Dynamic) << "the second knock restarted the count";
    app.Wait(0.4f);
    EXPECT_EQ(top.Need<Body>().Kind, Body::Kinematic);
    // The boxes are kinematic while they are carried back, and turn dynamic again only once they
    // are in place, ready for another knock.
    app.Wait(2);
    EXPECT_LT(Distance(top.Position(), place), 1e-3f);
    app.Wait(0.5f);
    EXPECT_EQ(top.Need<Body>().Kind, Body::Dynamic);
    EXPECT_EQ(pile.boxtrrigers.size(), 5u);
}

} // namespace chirpo

namespace chirpo {

TEST(RoomToys, ACarSpawnerWithoutItsCarIsSkippedAndOneWithACarLeadsToItsScene) {
    Driver app({.ads = false, .wire = [](Node& scene) {
                    auto& none = scene.AddChild("NoCar").Add<RandomLoadCar>();
                    // A maker that returns null stands for a car that cannot be made; the spawner
                    // must pass over it and leave no child.
                    none.MakeCar = [](Node&, const std::string&) -> Node* { return nullptr; };
                    auto& some = scene.AddChild("SomeCar").Add<RandomLoadCar>();
                    some.SceneNameSet = "SceneLivingRoom";
                    some.MakeCar = [](Node& parent, const std::string& model) -> Node* {
                        // The name is what follows the first slash, so "a/Car_1" gives "Car_1".
                        // Without a slash, find gives npos, adding one wraps to 0, and the whole
                        // name is kept.
                        Node& car = parent.AddChild(model.substr(model.find('/') + 1));
                        car.Add<CognizeProps>();
                        return &car;
                    };
                }});
    EXPECT_EQ(NodeNamed("NoCar").ChildCount(), 0);
    const Node& car = NodeNamed("SomeCar").ChildAt(0);
    EXPECT_TRUE(car.Name.starts_with("Car_")) << car.Name;
    // The maker sets neither the scene nor the scale, so these values come from the spawner, which
    // hands its SceneNameSet on to the car.
    EXPECT_TRUE(car.Need<CognizeProps>().IsChangeScene);
    EXPECT_EQ(car.Need<CognizeProps>().SceneName, "SceneLivingRoom");
    EXPECT_FLOAT_EQ(car.Scale().x, 0.3f);
}

} // namespace chirpo
