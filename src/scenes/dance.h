#pragma once

#include "rooms/dance/ui_dance.h"
#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"

namespace chirpo {

/// Dance mode for a room's pet: the stage, its cameras and the music player. The button that opens it goes in the
/// menu of `screen`, which is put away during the dance.
void AddDanceMode(const Room& room, UIOutDoor& screen, Vec2 buttonAt);
/// The same in a room of its own: `menu` and `coins` are put away during the dance.
UIDance& AddDanceMode(const Room& room, Node& menu, Ref<Node> coins, Vec2 buttonAt);

} // namespace chirpo
