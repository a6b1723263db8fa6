#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

#include <string>
#include <string_view>

/// The hopper's pieces call operations of each other by name, with at most one argument: a number, or a placement
/// (a node) for the operations that take one.
namespace chirpo::RoadCrossing {

struct Argument {
    float number = 0;
    Node* placement = nullptr;
    /// A direction for "Move".
    std::string text = {};
};

/// Calls the named operation of the controller or the character on `target`. A missing receiver is harmless, and
/// logged.
void Call(Node& target, std::string_view name, Argument argument = {});
/// The same, on the node with that tag, if one is active.
void CallTagged(std::string_view tag, std::string_view name, Argument argument = {});

/// One-shots on the sound source of the node with that tag; nothing without the tag, the clip or the source.
void PlayOnTagged(const std::string& tag, const SoundPtr& clip);

} // namespace chirpo::RoadCrossing
