/*
 * Turns touches into button and joystick events. The button's pointer handlers set the down and up
 * states, which the late frame step moves on to pressed and off, after the frame step has had its
 * chance to see them. The joystick's handlers only store an offset, which its frame step applies
 * to the knob and reports.
 */
#include "racing/race/touch_controls.h"

namespace chirpo::Racing {

void RFTouchControl::OnPointerDown(const Touch&) {
    // Further fingers only add to the count; saving the opacity again would keep the pressed one
    // as the resting one.
    if (fingers_++ > 0) return;
    state_ = TouchState::ButtonDown;
    opacity_ = Area().Opacity;
    Area().Opacity = PressedOpacity;
    ButtonPressedFirstTime.Raise();
}

void RFTouchControl::OnPointerUp(const Touch&) {
    // The check for zero ignores fingers that lift after OnDisable has cleared the count.
    if (fingers_ > 0 && --fingers_ == 0) Lift();
}

void RFTouchControl::OnDisable() {
    fingers_ = 0;
    Lift();
}

void RFTouchControl::Lift() {
    if (state_ != TouchState::ButtonDown && state_ != TouchState::ButtonPressed) return;
    state_ = TouchState::ButtonUp;
    Area().Opacity = opacity_;
    ButtonReleased.Raise();
}

void RFTouchControl::OnFrame() {
    if (state_ == TouchState::ButtonDown || state_ == TouchState::ButtonPressed) RaisePressed();
}

void RFTouchControl::OnLateFrame() {
    if (state_ == TouchState::ButtonDown) state_ = TouchState::ButtonPressed;
    else if (state_ == TouchState::ButtonUp) state_ = TouchState::Off;
}

float RFTouchJoystick::Radius() const {
    const Widget* knob = Knob ? Knob->Get<Widget>() : nullptr;
    // Without a knob widget, an area 300 wide gives 50; the floor of 1 keeps OnDrag from dividing
    // by zero.
    return std::max(1.f, (knob ? knob->Size.x : Area().Size.x / 3) / 2);
}

void RFTouchJoystick::OnPointerDown(const Touch& touch) {
    if (!held_) {
        opacity_ = Area().Opacity;
        Grabbed.Raise();
    }
    held_ = true;
    Area().Opacity = PressedOpacity;
    OnDrag(touch);
}

void RFTouchJoystick::OnDrag(const Touch& touch) {
    if (!held_) return;
    const Vec3 local = Self().ToLocal({touch.position, 0});
    Vec2 offset = Vec2(local.x, local.y) / Radius();
    if (!HorizontalAxisEnabled) offset.x = 0;
    if (!VerticalAxisEnabled) offset.y = 0;
    // Shortens the offset but keeps its direction: with a MaxRange of 1, (3, 4) becomes (0.6,
    // 0.8).
    if (const float length = Length(offset); length > MaxRange) offset *= MaxRange / length;
    offset_ = offset;
}

void RFTouchJoystick::Release() {
    if (!held_) return;
    held_ = false;
    offset_ = {};
    Area().Opacity = opacity_;
}

void RFTouchJoystick::OnFrame() {
    if (Knob) Knob->SetLocalPosition({offset_ * Radius(), 0});
    // Once more as it lets go, so that what it steered comes back to the middle, then quiet, so that the buttons beside
    // it steer undisturbed.
    if (held_ || std::exchange(reported_, false)) JoystickValue.Raise(Value());
    reported_ = held_;
}

} // namespace chirpo::Racing
