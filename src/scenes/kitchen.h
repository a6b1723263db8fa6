#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// A table of four foods, to drag or tap to the pet's mouth.
Room AddKitchen(Node& scene);

void WireSceneKitchen(Node& scene);

} // namespace chirpo
