#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// Also gives the scene its furniture picker.
Room AddLivingRoom(Node& scene);
/// The living room by itself, with toys to play with.
void WireSceneLivingRoom(Node& scene);

} // namespace chirpo
