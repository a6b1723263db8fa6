#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// A bed, and the lamp that puts the pet to sleep and wakes it.
Room AddBedroom(Node& scene);

void WireSceneBedRoom(Node& scene);

} // namespace chirpo
