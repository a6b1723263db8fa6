#pragma once

#include "engine/ui/controls.h"

namespace chirpo::Racing {

/// Where a touch control is in its press, frame by frame.
enum class TouchState { Off = 0, ButtonDown = 1, ButtonPressed = 2, ButtonUp = 3 };

/// A pad that dims while a finger is on it. It raises `ButtonPressedFirstTime` as the finger lands, its pressed event
/// on every frame that the finger stays and `ButtonReleased` as it lifts. A second finger, or the key that stands for
/// one (`StandIn`), keeps it held until the last lets go.
class RFTouchControl : public Control {
public:
    float PressedOpacity = 0.5f;
    Signal<> ButtonPressedFirstTime, ButtonReleased;

    TouchState State() const { return state_; }

protected:
    virtual void RaisePressed() = 0;

private:
    void OnPointerDown(const Touch&) override;
    void OnPointerUp(const Touch&) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Lift();

    TouchState state_ = TouchState::Off;
    int fingers_ = 0;
    float opacity_ = 1;
};

class RFTouchButton : public RFTouchControl {
public:
    Signal<> ButtonPressed;

private:
    void RaisePressed() override { ButtonPressed.Raise(); }
};

/// A pad that stands for one value of an axis, such as -1 for the left of a steering pair.
class RFTouchAxis : public RFTouchControl {
public:
    float AxisValue = 1;
    Signal<float> ButtonPressed;

private:
    void RaisePressed() override { ButtonPressed.Raise(AxisValue); }
};

/// A knob that a finger drags from the middle of its pad. Every frame it tells `JoystickValue` how far, each axis
/// -1 … 1, while held and once more as it lets go; let go, the knob springs back. Distances count in the knob's radius.
class RFTouchJoystick : public Control {
public:
    float PressedOpacity = 0.5f;
    bool HorizontalAxisEnabled = true, VerticalAxisEnabled = true;
    float MaxRange = 1.5f;
    Ref<Node> Knob;
    Signal<Vec2> JoystickValue;
    /// As a finger takes the knob.
    Signal<> Grabbed;

    Vec2 Value() const { return offset_ / MaxRange; }

private:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch&) override { Release(); }
    void OnDragEnd(const Touch&) override { Release(); }
    void OnDisable() override { Release(); }
    void OnFrame() override;
    void Release();
    float Radius() const;

    Vec2 offset_;
    bool held_ = false, reported_ = false;
    float opacity_ = 1;
};

} // namespace chirpo::Racing
