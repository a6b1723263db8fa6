/*
 * Turns names into nodes and nodes into screen points that a press would really hit. `Matches`
 * finds nodes by the end of their path, `Reach` picks the test for a widget or a collider, and
 * `Probe` tries points until one lands. `PressPoint`, `Destination`, `Pressables` and `VisibleUi`
 * build on these. Nothing is cached, so an answer holds only for the scene as it stands at the
 * call.
 */
#include "tools/driver/targets.h"

#include "engine/base/text.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

#include <fmt/core.h>

namespace chirpo {
namespace {

/// Shares of a rectangle's sides, the middle first.
constexpr float kProbes[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f};

std::vector<Node*> Matches(const std::string& name, bool inactiveToo) {
    std::vector<Node*> matches;
    const auto consider = [&](Node& node) {
        // The first test is cheap and spares building most paths. The added slashes make whole
        // names match: "Room/Door" finds "House/Room/Door" but not "House/BedRoom/Door".
        if (name.ends_with(node.Name) && ("/" + node.Path()).ends_with("/" + name)) matches.push_back(&node);
    };
    ForEachNode(consider, inactiveToo);
    return matches;
}

// Clips the area to the screen and returns the first point at which `lands` holds. Each ring pairs
// one more share with those before it: first the middle, then (0.5, 0.35), (0.35, 0.5) and (0.35,
// 0.35), and so on out to the edges, 49 different points in all. No value means that none of these
// landed.
template <class Test> std::optional<Vec2> Probe(Rect area, Test lands) {
    area = area.Overlap(Rect::Between({}, Screen::Size()));
    if (area.IsEmpty()) return std::nullopt;
    for (size_t ring = 0; ring < std::size(kProbes); ++ring)
        for (size_t i = 0; i <= ring; ++i)
            for (Vec2 share : {Vec2(kProbes[i], kProbes[ring]), Vec2(kProbes[ring], kProbes[i])})
                if (lands(area.At(share))) return area.At(share);
    return std::nullopt;
}

const Camera* CameraShowing(const Node& node) {
    const std::vector<Camera*> cameras = Camera::OnScreen();
    // Goes from the back, so the last camera in the list that shows the node's layer wins.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (InMask((*camera)->Mask, node.Layer)) return *camera;
    return nullptr;
}

std::optional<Vec2> ReachWidget(const Widget& widget) {
    const Control* control = Control::Of(&widget);
    return Probe(widget.VisibleRect(), [&](Vec2 point) {
        const Widget* hit = Canvas::WidgetAt(point);
        // Any part of the same control will do, such as the label on a button. A widget without a
        // control needs a hit inside its own node.
        return hit && (control ? Control::Of(hit) == control : hit->Self().IsInside(widget.Self()));
    });
}

std::optional<Vec2> ReachCollider(const Collider& collider) {
    const Camera* camera = CameraShowing(collider.Self());
    // While a modal is up no collider counts as reachable, wherever it lies.
    if (!camera || Modal::Any() || !collider.IsLive()) return std::nullopt;
    Bounds shown;
    for (int i = 0; i < 8; ++i) shown.Add(camera->ToScreen(collider.Self().ToWorld(collider.LocalBounds().Corner(i))));
    // The rectangle round the eight projected corners holds only if all lie in front of the
    // camera. With one at or behind it, the whole screen is probed instead.
    const Rect area = shown.min.z > 0 ? Rect::Between(shown.min, shown.max) : Rect::Between({}, Screen::Size());
    return Probe(area, [&](Vec2 point) {
        return !Canvas::WidgetAt(point) && PointerEvents::ColliderNodeAt(point) == &collider.Self();
    });
}

std::optional<Vec2> Reach(const Node& node) {
    // A node with a widget is judged by that alone; its colliders are not tried even if the widget
    // is covered.
    if (const Widget* widget = node.Get<Widget>()) return ReachWidget(*widget);
    for (const Collider* collider : node.AllInChildren<Collider>())
        if (const auto point = ReachCollider(*collider)) return point;
    return std::nullopt;
}

std::vector<Vec2> ReachAll(const std::string& name) {
    std::vector<Vec2> points;
    // Matches that cannot be pressed drop out here, so a name shared by two nodes is still usable
    // while one of them is covered.
    for (const Node* node : Matches(name, false))
        if (const auto point = Reach(*node)) points.push_back(*point);
    return points;
}

std::string LabelBelow(const Node& node) {
    const Label* label = node.GetInChildren<Label>();
    return label ? label->Text : "";
}

} // namespace

Target::Target(std::string text) : name(std::move(text)) {
    // Splits `name`, as `text` has been moved from. "120,45" becomes a point; "Door,Left" has two
    // parts but no numbers and stays a name.
    const std::vector<std::string> parts = Split(name, ',');
    if (parts.size() == 2 && ParseFloat(parts[0]) && ParseFloat(parts[1]))
        point = Vec2(*ParseFloat(parts[0]), *ParseFloat(parts[1]));
}

Node& NodeNamed(const std::string& name) {
    std::vector<Node*> matches = Matches(name, false);
    // Inactive nodes are searched only when no active one matches, so one active and two inactive
    // namesakes are no conflict.
    if (matches.empty()) matches = Matches(name, true);
    if (matches.size() == 1) return *matches[0];
    if (matches.empty()) throw std::runtime_error("there is no node " + name);
    throw std::runtime_error(fmt::format("{} nodes match {}, such as {} and {}", matches.size(), name,
                                         matches[0]->Path(), matches[1]->Path()));
}

bool IsShown(const std::string& name) { return !Matches(name, false).empty(); }
std::string TextOf(const std::string& name) { return LabelBelow(NodeNamed(name)); }

std::optional<Vec2> ScreenPointOf(const Node& node) {
    // Positions under a canvas are already in screen units and need no camera.
    if (node.GetInParents<Canvas>()) return Vec2(node.Position());
    const Camera* camera = CameraShowing(node);
    const Vec3 point = camera ? camera->ToScreen(node.Position()) : Vec3();
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

Vec2 PressPoint(const Target& target) {
    // A given point is returned as it is, without a hit test.
    if (target.point) return *target.point;
    const std::vector<Vec2> points = ReachAll(target.name);
    if (points.size() == 1) return points[0];
    if (points.size() > 1)
        throw std::runtime_error(fmt::format("{} reachable nodes match {}", points.size(), target.name));
    throw std::runtime_error(fmt::format("{} is {} in {}", target.name,
                                         IsShown(target.name) ? "covered, off screen or not touchable" : "not shown",
                                         Scenes::ActiveName()));
}

// False for several reachable nodes as well as for none, the two cases in which `PressPoint`
// throws.
bool IsReachable(const std::string& name) { return ReachAll(name).size() == 1; }

Vec2 Destination(const Target& target) {
    if (target.point || IsReachable(target.name) || !IsShown(target.name)) return PressPoint(target);
    const std::optional<Vec2> point = ScreenPointOf(NodeNamed(target.name));
    // A node off the screen goes back to `PressPoint` for its exception.
    return point && Rect::Between({}, Screen::Size()).Contains(*point) ? *point : PressPoint(target);
}

std::vector<Pressable> Pressables() {
    std::vector<Pressable> pressables;
    ForEachNode([&](Node& node) {
        const bool listens = node.Clicked.HasHandlers() || node.Pressed.HasHandlers() || node.Dragged.HasHandlers();
        // `Reach` runs many hit tests, so it is asked only about nodes that listen or carry a
        // control.
        if (const auto point = listens || node.Get<Control>() ? Reach(node) : std::nullopt)
            pressables.push_back({node.Path(), *point});
    });
    return pressables;
}

std::vector<Vec2> ReachablePoints() {
    std::vector<Vec2> points;
    for (const Pressable& pressable : Pressables()) points.push_back(pressable.point);
    return points;
}

std::vector<UiItem> VisibleUi() {
    std::vector<UiItem> items;
    ForEachNode([&](Node& node) {
        const Widget* widget = node.Get<Widget>();
        // A game's own pads are pressed as buttons are; what takes drags, such as a list, is not one.
        const Control* control = node.Get<Control>();
        // The order decides for a node that fits several kinds: a control with a label on the same
        // node is a "button", and "label" is left for plain text.
        const char* kind = node.Get<Slider>()                  ? "slider"
                           : node.Get<TextField>()             ? "field"
                           : control && !control->TakesDrags() ? "button"
                           : node.Get<Label>()                 ? "label"
                                                               : nullptr;
        if (!kind || !widget || widget->VisibleRect().IsEmpty()) return;
        items.push_back({node.Path(), kind, LabelBelow(node), widget->ScreenRect(), ReachWidget(*widget).has_value()});
    });
    return items;
}

} // namespace chirpo
