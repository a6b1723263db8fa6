#pragma once

#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"

namespace chirpo {

/// Dance mode for a room's pet: the stage, its cameras and the music player. The button that opens it goes in the
/// menu of `screen`, which is put away during the dance.
void AddDanceMode(const Room& room, UIOutDoor& screen, Vec2 buttonAt);

} // namespace chirpo
