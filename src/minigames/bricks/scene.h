/*
 * Declares the one call that wires the bricks game's scene.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Bricks {

void WireScene(Node& scene);

} // namespace chirpo::Bricks
