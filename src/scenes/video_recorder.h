#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The record button of a room, on its canvas, with the panel that shows the film. `pet` has the room's repeat loop.
void AddVideoRecorder(Node& canvas, Node& pet, Vec2 at);

} // namespace chirpo
