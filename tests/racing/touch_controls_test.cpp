/*
 * Presses the race's touch pads, joystick and arrow keys and checks the events, the dimming and
 * what reaches the car. The first test wires a lone pad to a list of what it raises, so the order
 * of its events can be read back. The others use a real race, where finger and key act on the same
 * pad and the pads and the joystick both write the car's steering, so they also check who holds an
 * input and who must leave it alone.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "kit/widgets.h"
#include "racing/race/race_manager.h"
#include "racing/race/touch_controls.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

#include <fmt/core.h>

namespace chirpo::Racing {

TEST(TouchControls, APadDimsWhileHeldAndRaisesItsEventsThroughItsStates) {
    Ref<RFTouchAxis> axis;
    std::vector<std::string> heard;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    Node& canvas = AddCanvas(scene, "Canvas");
                    Node& pad = AddGroup(canvas, "Pad", {300, 300}, {150, 150});
                    AddBox(pad, {.size = {150, 150}});
                    axis = pad.Add<RFTouchAxis>();
                    axis->AxisValue = -1;
                    axis->ButtonPressedFirstTime.Add([&] { heard.push_back("first"); });
                    // The handler gets the pad's axis value, so the list holds -1 once for each
                    // time the pad reports being held.
                    axis->ButtonPressed.Add([&](float value) { heard.push_back(fmt::format("{:g}", value)); });
                    axis->ButtonReleased.Add([&] { heard.push_back("up"); });
                }});
    const Widget& area = *axis->Self().Get<Widget>();
    app.Down(std::string("Pad"));
    EXPECT_FLOAT_EQ(area.Opacity, axis->PressedOpacity);
    EXPECT_EQ(axis->State(), TouchState::ButtonPressed) << "down for one frame, then held";
    app.Step(2);
    app.Up();
    EXPECT_FLOAT_EQ(area.Opacity, 1);
    EXPECT_EQ(axis->State(), TouchState::Off);
    // The fewest possible are first, two reports of -1 and up. The assertion also guards the
    // reading of the second entry below.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "first");
    EXPECT_EQ(heard[1], "-1");
    EXPECT_EQ(heard.back(), "up");
    // The first press is told once, however many frames the pad is held.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "first"), 1);
}

TEST(TouchControls, TheRacePedalsDimUnderAFingerOrItsKeyAndHoldTheCarsInputsUntilTheLastLetsGo) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    ASSERT_TRUE(app.Until([] { return Find<RaceManager>()->isPlaying; }, 6));
    BaseController& car = *InputManager::Instance->Player(0);
    RFTouchButton& gas = FindNode("GasButton")->Need<RFTouchButton>();
    RFTouchAxis& left = FindNode("LeftButton")->Need<RFTouchAxis>();
    const auto opacity = [](const RFTouchControl& pad) { return pad.Self().Need<Widget>().Opacity; };

    app.Down(std::string("GasButton"));
    EXPECT_FLOAT_EQ(car.CurrentGasPedalAmount(), 1);
    EXPECT_FLOAT_EQ(opacity(gas), gas.PressedOpacity);
    app.Up();
    EXPECT_FLOAT_EQ(car.CurrentGasPedalAmount(), 0);
    EXPECT_FLOAT_EQ(opacity(gas), 1);

    // The arrow keys are fingers on the pads: the gas's key and the mouse on it at once, then the key alone.
    Input::QueueKey(Key::Up, true);
    Input::QueueKey(Key::Left, true);
    // Queued keys are taken up as the frames run, and the second frame brings the pad from just
    // pressed to held.
    app.Step(2);
    EXPECT_EQ(gas.State(), TouchState::ButtonPressed);
    EXPECT_FLOAT_EQ(opacity(gas), gas.PressedOpacity);
    EXPECT_FLOAT_EQ(car.CurrentSteeringAmount, left.AxisValue);
    // The mouse presses and leaves a pad that the key already holds. Its release must not lift the
    // gas, which a plain on and off switch would do.
    app.Down(std::string("GasButton"));
    app.Up();
    EXPECT_FLOAT_EQ(car.CurrentGasPedalAmount(), 1) << "the key still holds it";
    Input::QueueKey(Key::Up, false);
    Input::QueueKey(Key::Left, false);
    // One frame is enough to clear the gas and the steering, while the pad's state is checked for
    // Off a frame later.
    app.Step(1);
    EXPECT_FLOAT_EQ(car.CurrentGasPedalAmount(), 0);
    EXPECT_FLOAT_EQ(car.CurrentSteeringAmount, 0);
    EXPECT_FLOAT_EQ(opacity(left), 1);
    app.Step(1);
    EXPECT_EQ(gas.State(), TouchState::Off);
}

TEST(TouchControls, TheRaceJoystickSteersWithinItsRangeAndLetsTheButtonsSteerWhenLetGo) {
    Driver app({.ads = false, .scene = "Map1_Level1"});
    ASSERT_TRUE(app.Until([] { return Find<RaceManager>()->isPlaying; }, 6));
    BaseController* player = InputManager::Instance->Player(0);
    ASSERT_NE(player, nullptr);
    RFTouchJoystick& joystick = *Find<RFTouchJoystick>();
    const Vec3 middle = joystick.Self().Position();
    app.Down(std::string("Joystick"));
    // The finger goes far beyond the knob's range on both axes, so the sideways value must stop at
    // 1 and the upward one must stay 0.
    app.Move(Vec2{middle.x + 400, middle.y + 300});
    app.Step(1);
    EXPECT_FLOAT_EQ(player->CurrentSteeringAmount, 1) << "far right is full right";
    EXPECT_FLOAT_EQ(joystick.Value().y, 0) << "the vertical axis is off";
    EXPECT_FLOAT_EQ(joystick.Self().Get<Widget>()->Opacity, joystick.PressedOpacity);
    app.Up();
    app.Step(1);
    EXPECT_FLOAT_EQ(player->CurrentSteeringAmount, 0);
    // The knob must spring back to its middle, or the picture would show a steer that the car no
    // longer gets.
    EXPECT_EQ(joystick.Knob->LocalPosition(), Vec3(0));

    app.Down(std::string("LeftButton"));
    // Over several frames a resting joystick that kept writing its 0 would wipe out the button's
    // -1.
    app.Step(5);
    EXPECT_FLOAT_EQ(player->CurrentSteeringAmount, -1) << "an idle knob leaves the buttons alone";
    app.Up();
}

} // namespace chirpo::Racing
