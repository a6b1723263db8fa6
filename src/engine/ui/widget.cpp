/*
 * Walks the widget trees under the canvases in two directions: forwards to draw, backwards to find
 * what a point hits, so what is drawn last is pressed first. Both walks skip inactive children and
 * nested canvases, which take their own turn by `Order`. A disabled widget neither draws, clips
 * nor fades, yet its children are still visited.
 */
#include "engine/ui/widget.h"

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace chirpo {
namespace {

Rect WholeScreen() { return Rect::Between({}, Screen::Size()); }

Widget* LiveWidget(const Node& node) {
    Widget* widget = node.Get<Widget>();
    return widget && widget->IsEnabled() ? widget : nullptr;
}

/// A canvas inside another is drawn in its own turn.
bool BelongsToParent(const Node& child) { return child.IsActive() && !child.Get<Canvas>(); }

std::vector<Canvas*> InDrawingOrder() {
    std::vector<Canvas*> canvases = Canvas::All();
    // The stable sort keeps canvases of equal `Order` in their listed order, so ties do not
    // flicker.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->Order < b->Order; });
    return canvases;
}

Widget* HitTest(const Node& node, Vec2 point) {
    Widget* widget = LiveWidget(node);
    const bool inside = widget && (widget->Clips || widget->BlocksPointer) && widget->ScreenRect().Contains(point);
    // A clipping widget that misses the point rules out its whole subtree. Without clipping the
    // children must still be asked, as they may reach outside it.
    if (widget && widget->Clips && !inside) return nullptr;
    for (int i = node.ChildCount() - 1; i >= 0; --i)
        if (Widget* hit = BelongsToParent(node.ChildAt(i)) ? HitTest(node.ChildAt(i), point) : nullptr) return hit;
    return inside && widget->BlocksPointer ? widget : nullptr;
}

void DrawTree(const Node& node, Painter& painter, float opacity, Rect clip) {
    Widget* widget = LiveWidget(node);
    // Opacities multiply on the way down: 0.5 under 0.5 draws at 0.25, and at 0 the whole subtree
    // is skipped.
    if (widget) opacity *= Clamp01(widget->Opacity);
    if (opacity <= 0) return;
    // This test skips only the widget's own drawing, since its children may lie elsewhere.
    if (widget && !widget->ScreenRect().Grown(40).Overlap(clip).IsEmpty()) {
        const Color ink = widget->Tint * kWhite.WithAlpha(opacity);
        painter.Ink = {.matrix = node.Matrix(), .top = ink, .bottom = ink, .opacity = opacity};
        widget->Draw(painter);
    }
    const Rect inner = widget && widget->Clips ? clip.Overlap(widget->ScreenRect()) : clip;
    if (inner != clip) painter.Clip(inner);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (BelongsToParent(node.ChildAt(i))) DrawTree(node.ChildAt(i), painter, opacity, inner);
    // Puts the outer clip back for the siblings that follow.
    if (inner != clip) painter.Clip(clip);
}

} // namespace

Rect Widget::ScreenRect() const {
    // The box is upright, so a turned widget gets a larger rectangle than its own shape.
    const Bounds bounds = Bounds{{LocalRect().Min(), 0}, {LocalRect().Max(), 0}}.Transformed(Self().Matrix());
    return Rect::Between(bounds.min, bounds.max);
}

Rect Widget::VisibleRect() const {
    if (!IsEnabled() || !Self().IsActive()) return {};
    Rect visible = ScreenRect().Overlap(WholeScreen());
    // Climbs to the nearest canvas; a tree without one shows nothing.
    for (const Node* node = &Self(); node; node = node->Parent()) {
        const Widget* widget = LiveWidget(*node);
        if (widget && widget->Opacity <= 0) break;
        if (widget && widget->Clips) visible = visible.Overlap(widget->ScreenRect());
        if (const Canvas* canvas = node->Get<Canvas>()) return canvas->IsEnabled() ? visible : Rect{};
    }
    return {};
}

Widget* Canvas::WidgetAt(Vec2 point) {
    if (!WholeScreen().Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Widget* hit = HitTest((*canvas)->Self(), point)) return hit;
    return nullptr;
}

bool Canvas::HidesScene() { return std::ranges::any_of(All(), &Canvas::Opaque); }

void Canvas::DrawAll(Painter& painter) {
    for (Canvas* canvas : InDrawingOrder()) DrawTree(canvas->Self(), painter, 1, WholeScreen());
}

bool Modal::AnyTakesKeys() { return std::ranges::any_of(All(), &Modal::TakesKeys); }

void Modal::OnEnable() {
    Listed::OnEnable();
    Input::CancelTouches();
}

} // namespace chirpo
