/*
 * Declares the one function that wires the scene under a node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Ringclimb {

void WireScene(Node& scene);

} // namespace chirpo::Ringclimb
