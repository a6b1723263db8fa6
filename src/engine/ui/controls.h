#pragma once

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace chirpo {

/// Behaviour for the widget on its node, which it makes block the pointer. Presses on widgets below reach it too.
///
/// One control at a time is the selected one, which the enter and space keys press and click while nothing covers it:
/// a panel selects its first button as it shows, so a keyboard or a game pad can answer it.
class Control : public Component {
public:
    /// A key that stands for a finger on this control while nothing covers its middle, for games that need two
    /// fingers and have one mouse. Letting go of the key clicks, as lifting the finger would.
    std::optional<Key> StandIn;

    Control();

    /// The nearest enabled control at or above a widget, and the nearest that takes drags.
    static Control* Of(const Widget* widget);
    static Control* DraggerOf(const Widget* widget);

    /// Null to select none. A control that goes away is no longer selected.
    static void Select(Control* control);
    static Control* Selected();
    bool IsSelected() const { return Selected() == this; }

    /// For the engine, after the fingers: the keys' presses, on the controls that they stand for or have selected.
    static void DeliverKeys();

    virtual bool TakesDrags() const { return false; }
    virtual void OnPointerDown(const Touch&) {}
    /// Follows every `OnPointerDown`, also when the press is cancelled or a list takes it over.
    virtual void OnPointerUp(const Touch&) {}
    virtual void OnClick(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnDragEnd(const Touch&) {}

protected:
    void OnCreate() override { Area().BlocksPointer = true; }
    Widget& Area() const { return Self().Need<Widget>(); }

private:
    bool keyDown_ = false;
};

class Button : public Control {
public:
    Signal<> Clicked, Pressed, Released;
    /// A press while it is unusable, so that it can say no.
    Signal<> Refused;
    /// An unusable button still swallows presses.
    bool Usable = true;

    bool IsDown() const { return fingers_ > 0; }

private:
    void OnPointerDown(const Touch&) override;
    void OnPointerUp(const Touch&) override;
    void OnClick(const Touch&) override;
    void OnDisable() override;

    int fingers_ = 0;
};

class Toggle : public Button {
public:
    Signal<bool> Changed;

    explicit Toggle(bool on = false);
    bool IsOn() const { return on_; }
    /// Raises `Changed` if that changes it.
    void SetOn(bool on);

private:
    bool on_;
};

/// A value chosen along the widget's width.
class Slider : public Control {
public:
    Ref<Image> FillBar;
    Ref<Node> Knob;
    Signal<float> Changed;
    /// A finger has taken it, whether or not the value moves.
    Signal<> Grabbed;

    Slider(float min, float max, float value) : min_(min), max_(max), value_(Clamp(value, min, max)) {}
    float Value() const { return value_; }
    /// Clamps, and raises `Changed` if that changes it.
    void SetValue(float value);

private:
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Touch& touch) override {
        Grabbed.Raise();
        OnDrag(touch);
    }
    void OnDrag(const Touch& touch) override;
    void OnLateFrame() override;
    /// How far the knob's centre goes either way.
    float Travel() const { return std::max(Area().Size.x - Area().Size.y, 1.f) / 2; }

    float min_, max_, value_;
};

/// A line of typed text. A press on it gives it the keyboard; a press elsewhere takes that away, unless it lands on
/// `Keys`, the field's on-screen keyboard, which types through `Type`, `EraseLetter` and `Submit`.
class TextField : public Control {
public:
    std::string Text;
    int MaxLetters = 100;
    Ref<Label> Shown;
    /// Shown while the field is empty, and blinking where the next letter goes.
    Ref<Node> Hint, Caret;
    Ref<Node> Keys;
    /// A press elsewhere leaves it the keyboard, which then goes only through `Blur`, or when the field goes.
    bool KeepsFocus = false;
    Signal<const std::string&> Changed, Submitted;
    /// As a finger lands on it, before it takes the keyboard.
    Signal<> Pressed;

    void Focus();
    /// Takes the keyboard away, if this field has it.
    void Blur();
    static TextField* Focused();
    bool HasFocus() const { return Focused() == this; }

    /// Adds what fits of these letters, leaving out control characters.
    void Type(std::string_view letters);
    void EraseLetter();
    void Submit() { Submitted.Raise(std::string(Text)); }

private:
    void OnPointerDown(const Touch&) override {
        Pressed.Raise();
        Focus();
    }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { Blur(); }
    bool OnKeys(const Widget* widget) const;
    void SetText(std::u32string letters);
};

} // namespace chirpo
