/*
 * Declares one function taking a scene node by reference, never null.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::PursuitRoad {

void WireScene(Node& scene);

} // namespace chirpo::PursuitRoad
