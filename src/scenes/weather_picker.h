#pragma once

#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"

namespace chirpo {

/// The dalmatian's weather button at `at` on the yard screen, with its picker of five weathers and the weathers
/// themselves in the yard. Leaving the yard closes it.
void AddWeatherPicker(UIOutDoor& screen, const Room& yard, UIHUD& hud, Vec2 at);

} // namespace chirpo
