#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace chirpo {

class Painter;

/// A rectangle of the interface, under a `Canvas`. By itself it draws nothing and serves as a group or a touch area.
///
/// A node has at most one widget. Its position is the widget's centre, in logical pixels from its parent's; under the
/// canvas that means from the screen's bottom left. Parents are drawn before children, and siblings in order.
class Widget : public Component {
public:
    Vec2 Size;
    Color Tint;
    /// Fades this widget and everything below it.
    float Opacity = 1;
    /// Presses land on it rather than on the widgets behind.
    bool BlocksPointer = false;
    /// Cuts off what lies below it at its edges.
    bool Clips = false;

    explicit Widget(Vec2 size = {}) : Size(size) {}

    Rect LocalRect() const { return Rect::Between(Size / -2.f, Size / 2.f); }
    Rect ScreenRect() const;
    /// What its clipping ancestors and the screen's edges leave of it; empty if it is hidden or faded out.
    Rect VisibleRect() const;

    /// The painter's ink is set to the node's pose and to the tint.
    virtual void Draw(Painter&) {}
};

/// The root of a tree of widgets.
class Canvas : public Listed<Canvas> {
public:
    /// Higher orders are drawn later and pressed first.
    int Order = 0;
    /// It covers the whole screen, so the cameras need not draw.
    bool Opaque = false;

    /// The topmost widget at this point that blocks the pointer.
    static Widget* WidgetAt(Vec2 point);
    static bool HidesScene();
    static void DrawAll(Painter& painter);
};

/// While one is enabled, colliders and polling see no presses; enabling it cancels those under way. Put it beside a
/// full-screen widget that blocks the pointer.
class Modal : public Listed<Modal> {
public:
    bool TakesKeys = false;

    static bool Any() { return !All().empty(); }
    static bool AnyTakesKeys();

private:
    void OnEnable() override;
};

} // namespace chirpo
