#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// Also gives the scene its furniture picker. A pet that does not repeat is free for other ears.
Room AddLivingRoom(Node& scene, bool repeats = true);
/// The living room by itself, with toys to play with.
void WireSceneLivingRoom(Node& scene);

} // namespace chirpo
