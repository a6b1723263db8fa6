#pragma once

#include "engine/math/math.h"

namespace chirpo {

class Node;

/// Turns this frame's touches, and the keys that stand for fingers, into the events of controls and of nodes with
/// colliders.
namespace PointerEvents {

/// How far a finger moves, in logical pixels, before its press becomes a drag.
constexpr float kDragThreshold = 12;

void Deliver();
void Reset();

/// The node whose collider a press at this point would land on.
Node* ColliderNodeAt(Vec2 point);

} // namespace PointerEvents
} // namespace chirpo
