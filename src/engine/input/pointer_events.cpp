/*
 * Keeps between frames what each finger pressed, so that later events go to that control or node
 * rather than to whatever lies under the finger now. Deliver drives it: a touch that began goes to
 * Begin, one that moved to Move, and one no longer down to End, which can follow in the same pass.
 * Keys are delivered after all the touches.
 */
#include "engine/input/pointer_events.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/debug_overlay.h"

#include <map>

namespace chirpo {
namespace {

/// What one finger pressed.
struct Grip {
    Ref<Control> control;
    Ref<Control> dragger;
    Ref<Node> node;
    bool dragging = false;
};

// Keyed by touch id. A released finger leaves an emptied grip behind, not a missing one.
std::map<int, Grip> grips;

template <class Method> void Tell(Control* control, Method method, const Touch& touch) {
    if (control) Guarded(control, [&] { (control->*method)(touch); });
}

void Raise(Node* node, Signal<> Node::*signal) {
    if (node && node->IsActive()) (node->*signal).Raise();
}

void Begin(Grip& grip, const Touch& touch) {
    // A press on the debug overlay is the overlay's alone.
    if (DebugOverlay::Covers(touch.position)) {
        // With an empty grip, the Move and End of this finger find nobody to tell.
        grip = {};
        return;
    }
    const Widget* widget = Canvas::WidgetAt(touch.position);
    grip = {.control = Control::Of(widget), .dragger = Control::DraggerOf(widget)};
    // A widget under the finger does not keep the node behind it from being pressed as well.
    if (touch.id == 0 && !touch.hidden) grip.node = PointerEvents::ColliderNodeAt(touch.position);
    Tell(grip.control, &Control::OnPointerDown, touch);
    Raise(grip.node, &Node::Pressed);
}

void Move(Grip& grip, const Touch& touch) {
    if (!grip.dragging) {
        // Measured from where the touch started, so slow steps add up: 11 pixels away is still a
        // press, 12 is a drag, and it stays one even if the finger comes back.
        if (Distance(touch.position, touch.start) < PointerEvents::kDragThreshold) return;
        grip.dragging = true;
        // When another control takes the drag, the pressed one is let go at once and forgotten, so
        // End gives it neither a second OnPointerUp nor a click.
        if (grip.dragger && grip.dragger != grip.control)
            Tell(std::exchange(grip.control, nullptr), &Control::OnPointerUp, touch);
        Raise(grip.node, &Node::DragBegan);
    }
    Tell(grip.dragger, &Control::OnDrag, touch);
    Raise(grip.node, &Node::Dragged);
}

void End(const Grip& grip, const Touch& touch) {
    const bool released = touch.phase == Touch::Ended;
    // A finger that has not moved taps what it pressed, even when that has moved from under it, as a button on a
    // panel that is still popping up does.
    const bool onControl = released && grip.control &&
                           (Control::Of(Canvas::WidgetAt(touch.position)) == grip.control ||
                            (!grip.dragging && grip.control->Self().IsActive()));
    // Both targets are settled before anyone is told, since a handler may move or hide what lies
    // under the finger.
    const bool onNode = released && grip.node && PointerEvents::ColliderNodeAt(touch.position) == grip.node;
    Tell(grip.control, &Control::OnPointerUp, touch);
    if (grip.dragging) Tell(grip.dragger, &Control::OnDragEnd, touch);
    if (onControl && !(grip.dragging && grip.dragger)) Tell(grip.control, &Control::OnClick, touch);
    Raise(grip.node, &Node::Released);
    if (grip.dragging) Raise(grip.node, &Node::DragEnded);
    else if (onNode) Raise(grip.node, &Node::Clicked);
}

} // namespace

bool Input::IsOverWidget() { return Canvas::WidgetAt(Pointer()) != nullptr; }

Node* PointerEvents::ColliderNodeAt(Vec2 point) {
    const std::vector<Camera*> cameras = Camera::OnScreen();
    // The last camera in the list is asked first, and its hit wins even where another camera has a
    // nearer one.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const LayerMask mask = (*camera)->PointerMask & (*camera)->Mask;
        if (const auto hit = Raycast((*camera)->RayThrough(point), (*camera)->Far, mask)) return &hit->collider->Self();
    }
    return nullptr;
}

void PointerEvents::Deliver() {
    // Walks a copy, so a handler that changes the list of touches cannot upset the loop.
    for (const Touch& touch : std::vector(Input::AllTouches())) {
        Grip& grip = grips[touch.id];
        if (touch.phase == Touch::Began) Begin(grip, touch);
        else if (touch.delta != Vec2(0)) Move(grip, touch);
        if (!touch.IsDown()) End(std::exchange(grip, {}), touch);
    }
    Control::DeliverKeys();
}

void PointerEvents::Reset() { grips.clear(); }

} // namespace chirpo
