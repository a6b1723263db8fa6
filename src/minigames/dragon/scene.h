/*
 * Declares the call that builds the dragon scene under a node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Feeding {

void WireScene(Node& scene);

} // namespace chirpo::Feeding
