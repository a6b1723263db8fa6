#pragma once

#include "engine/scene/node.h"

namespace chirpo::Tiles2048 {

/// The 2048 puzzle, on a beach.
void WireScene(Node& scene);

} // namespace chirpo::Tiles2048
