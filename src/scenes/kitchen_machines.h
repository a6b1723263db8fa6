#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// The food, juice and milk machines, on the floor before the table. Add the HUD first.
void AddMachines(const Room& room, UIHUD& hud);

} // namespace chirpo
