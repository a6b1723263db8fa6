#pragma once

#include "engine/scene/node.h"

namespace chirpo::Memory {

/// Memory cards, on a picnic blanket.
void WireScene(Node& scene);

} // namespace chirpo::Memory
