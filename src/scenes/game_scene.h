#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The hub: the pet's five rooms.
void WireGameScene(Node& scene);

} // namespace chirpo
