/*
 * Declares the one call that builds the rope game's scene.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Rope {

void WireScene(Node& scene);

} // namespace chirpo::Rope
