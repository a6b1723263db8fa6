#include "engine/scene/scenes.h"
#include "kit/pet/pet_face.h"
#include "rooms/bedtime.h"
#include "rooms/random_eyes_functions.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

namespace chirpo {

TEST(EyeTracking, TheEyesFollowAHeldFingerAndLetGoWhenItLifts) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    const RandomEyesFunctions& tracking = *Find<RandomEyesFunctions>();
    const PetEyes& eyes = *tracking.randomEyes3D;
    Node& marker = *tracking.target;
    const Vec3 home = marker.Position();
    app.Step();
    EXPECT_FALSE(eyes.Target) << "the first frame writes no target";

    app.Down(Vec2(120, 1000));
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
    EXPECT_EQ(habit.current_step, 1);
    EXPECT_TRUE(habit.stepB->IsActiveSelf());
    EXPECT_FALSE(habit.buttonNext->IsActiveSelf()) << "only the toy moves step B on";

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
    toy.status = 0;
    toy.isMoving = toy.isLighting = true;
    toy.LightObject = light;
    const Vec3 home = toy.Self().Parent()->Position();
    toy.Self().SetPosition(home + Vec3(0.5f, 0.5f, 0));
    toy.OnButtonClicked();
    EXPECT_EQ(toy.status, 1);
    EXPECT_FALSE(light.IsActiveSelf());
    EXPECT_TRUE(app.Until([&] { return Distance(toy.Self().Position(), home) < 1e-3f; }, 2));
    app.Step();
    EXPECT_TRUE(toy.anim->IsPlaying("pulse") || toy.anim->Current().name == "pulse");
    toy.OnButtonClicked();
    EXPECT_EQ(toy.status, 2);
}

} // namespace chirpo
