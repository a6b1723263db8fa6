/*
 * Turns touches and keys into presses, clicks, drags and text for buttons, toggles, sliders and
 * text fields. A touched widget leads to its control by a walk up the node tree, and DeliverKeys
 * sends made-up touches through the same handlers, so keys and fingers behave alike. One field at
 * most has the focus and one control at most is selected; both are shared here as references that
 * can outlast their target. Fields and sliders take input first and update what they show in
 * OnLateFrame.
 */
#include "engine/ui/controls.h"

#include "engine/base/text.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

Ref<TextField> focused;
Ref<Control> selected;
/// Every control made, so that the keys find theirs without walking the scene; the gone ones are pruned each frame.
std::vector<Ref<Control>> controls;

Control* Nearest(const Widget* widget, bool takingDrags) {
    for (Node* node = widget ? &widget->Self() : nullptr; node; node = node->Parent()) {
        Control* control = node->Get<Control>();
        // A control that takes no drags is passed over when looking for one that does, so a drag
        // begun on a button can reach a draggable control around it.
        if (control && control->IsLive() && (!takingDrags || control->TakesDrags())) return control;
    }
    return nullptr;
}

} // namespace

Control::Control() { controls.emplace_back(this); }

Control* Control::Of(const Widget* widget) { return Nearest(widget, false); }
Control* Control::DraggerOf(const Widget* widget) { return Nearest(widget, true); }

void Control::Select(Control* control) { selected = control; }
Control* Control::Selected() { return selected; }

void Control::DeliverKeys() {
    std::erase_if(controls, [](const Ref<Control>& control) { return !control; });
    const auto reachable = [](Control& control) {
        const Widget* area = control.IsLive() ? control.Self().Get<Widget>() : nullptr;
        // The control must own the widget found at its centre, so one covered by another control's
        // widget gets no keys.
        return area && Of(Canvas::WidgetAt(area->ScreenRect().Centre())) == &control;
    };
    const auto finger = [](Control& control, Touch::Phase phase) {
        const Vec2 middle = control.Area().ScreenRect().Centre();
        return Touch{.id = -1, .phase = phase, .position = middle, .start = middle};
    };
    // By index, since a press may make controls.
    for (size_t i = 0; i < controls.size(); ++i) {
        // A copy, since the list may move in memory when a press makes controls.
        const Ref<Control> control = controls[i];
        if (!control || !control->StandIn) continue;
        const Key key = *control->StandIn;
        const bool down = Input::KeyHeld(key) && reachable(*control);
        // Acts only when the state changes. The new state is stored before the live check, so a
        // disabled control forgets its key without any call.
        if (std::exchange(control->keyDown_, down) == down || !control->IsLive()) continue;
        Guarded(control, [&] {
            if (down) return control->OnPointerDown(finger(*control, Touch::Began));
            const Touch lifted = finger(*control, Touch::Ended);
            control->OnPointerUp(lifted);
            // A control that gets covered while its key is held is let go without a click, since
            // the key itself has not been released.
            if (Input::KeyReleased(key)) control->OnClick(lifted);
        });
    }
    // The selected control, unless a field is taking the keys as text.
    Control* chosen = selected;
    if (!chosen || TextField::Focused() || !reachable(*chosen)) return;
    if (!Input::KeyPressed(Key::Enter) && !Input::KeyPressed(Key::Space)) return;
    Guarded(chosen, [&] {
        const Touch tap = finger(*chosen, Touch::Ended);
        chosen->OnPointerDown(finger(*chosen, Touch::Began));
        chosen->OnPointerUp(tap);
        chosen->OnClick(tap);
    });
}

void Button::OnPointerDown(const Touch&) {
    // A refused press is not counted, so lifting that finger later raises nothing if no other is
    // down.
    if (!Usable) return Refused.Raise();
    // Two fingers raise Pressed with the first down and Released with the last up.
    if (fingers_++ == 0) Pressed.Raise();
}

void Button::OnPointerUp(const Touch&) {
    if (fingers_ > 0 && --fingers_ == 0) Released.Raise();
}

void Button::OnClick(const Touch&) {
    // Asked again here, since a Released listener may just have disabled the button.
    if (Usable && IsLive()) Clicked.Raise();
}

void Button::OnDisable() {
    // The count is cleared before the signal, and a finger lifted later finds 0 and does nothing.
    if (std::exchange(fingers_, 0) > 0) Released.Raise();
}

Toggle::Toggle(bool on) : on_(on) {
    Clicked.Add([this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
    // The new value is in place before listeners run, and setting the same value again raises
    // nothing.
    if (std::exchange(on_, on) != on) Changed.Raise(on);
}

void Slider::SetValue(float value) {
    value = Clamp(value, min_, max_);
    if (std::exchange(value_, value) != value) Changed.Raise(value);
}

void Slider::OnDrag(const Touch& touch) {
    // With a travel of 100 and a range of 0 to 10, a touch at x = 50 is three quarters along and
    // gives 7.5.
    SetValue(Lerp(min_, max_, InverseLerp(-Travel(), Travel(), Self().ToLocal({touch.position, 0}).x)));
}

void Slider::OnLateFrame() {
    const float x = Lerp(-Travel(), Travel(), InverseLerp(min_, max_, value_));
    if (Knob) Knob->SetLocalPosition({x, Knob->LocalPosition().y, 0});
    // `x` counts from the middle and the fill from the left edge: 50 on a bar 200 wide gives 0.75.
    if (FillBar) FillBar->SetFill(x / FillBar->Size.x + 0.5f);
}

void TextField::Focus() { focused = this; }
TextField* TextField::Focused() { return focused; }

void TextField::Blur() {
    if (focused == this) focused = nullptr;
}

bool TextField::OnKeys(const Widget* widget) const {
    for (const Node* node = widget ? &widget->Self() : nullptr; node && Keys; node = node->Parent())
        if (node == Keys.Get()) return true;
    return false;
}

void TextField::SetText(std::u32string letters) {
    const std::string before = std::exchange(Text, EncodeUtf8(letters));
    // Passes a copy, so a listener that changes the text does not alter what the others receive.
    if (Text != before) Changed.Raise(std::string(Text));
}

void TextField::Type(std::string_view typed) {
    std::u32string letters = DecodeUtf8(Text);
    for (char32_t letter : DecodeUtf8(std::string(typed)))
        if (letter >= ' ' && letter != 0x7F && static_cast<int>(letters.size()) < MaxLetters) letters += letter;
    SetText(std::move(letters));
}

void TextField::EraseLetter() {
    std::u32string letters = DecodeUtf8(Text);
    if (letters.empty()) return;
    // Removes a whole code point, so the text stays valid UTF-8.
    letters.pop_back();
    SetText(std::move(letters));
}

void TextField::OnFrame() {
    for (const Touch& touch : Input::AllTouches()) {
        const Widget* pressed = Canvas::WidgetAt(touch.position);
        // Checked before the keys, so a tap elsewhere ends typing within the same frame. The
        // field's own keyboard, under `Keys`, does not count as elsewhere.
        if (touch.phase == Touch::Began && Of(pressed) != this && !OnKeys(pressed) && !KeepsFocus) Blur();
    }
    if (focused != this) return;
    if (Input::KeyPressed(Key::Backspace)) EraseLetter();
    Type(Input::Typed());
    // Comes last, so that Submit sees the letters typed in this frame.
    if (Input::KeyPressed(Key::Enter)) Submit();
}

void TextField::OnLateFrame() {
    // Set before EndOfText is asked below, so the caret follows the newest letter.
    Shown->Text = Text;
    if (Hint) Hint->SetActive(Text.empty() && focused != this);
    if (!Caret) return;
    // Shown for 0.6 of each second, on unscaled time so that it blinks while the game is paused.
    Caret->SetActive(focused == this && Repeat(Time::Unscaled(), 1) < 0.6f);
    Caret->SetPosition(Shown->Self().ToWorld({Shown->EndOfText() + Vec2(3, 0), 0}));
}

} // namespace chirpo
