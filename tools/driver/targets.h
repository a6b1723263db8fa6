#pragma once

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace chirpo {

/// A point on the screen, or the name or path's end of a node.
struct Target {
    std::string name;
    std::optional<Vec2> point;

    Target(Vec2 at) : point(at) {}
    /// "X,Y" is read as a point.
    Target(std::string text);
    Target(const char* text) : Target(std::string(text)) {}
};

/// A visible label, button, slider or field.
struct UiItem {
    std::string path, kind, text;
    Rect rect;
    bool reachable;
};

/// The one node of that name or path, preferring active ones. Throws if there is none or several.
Node& NodeNamed(const std::string& name);
/// An active node has that name or path.
bool IsShown(const std::string& name);
/// The text of the first label at or below the node.
std::string TextOf(const std::string& name);
/// Where the node lies on the screen, if a canvas or a camera shows it.
std::optional<Vec2> ScreenPointOf(const Node& node);

/// A point where a press would land on the target. Throws if no node of that name can be pressed, or several can.
Vec2 PressPoint(const Target& target);
bool IsReachable(const std::string& name);
/// As `PressPoint`, but a finger may also be moved onto something that takes no presses.
Vec2 Destination(const Target& target);
/// A control or a node that listens to the pointer, which a press can reach now, and a point where it would land.
struct Pressable {
    std::string path;
    Vec2 point;
};
std::vector<Pressable> Pressables();
/// One for each control and each node that listens to the pointer.
std::vector<Vec2> ReachablePoints();

std::vector<UiItem> VisibleUi();

} // namespace chirpo
