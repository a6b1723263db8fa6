#pragma once

#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"

/// The wiring of the pet's chat: the persistent chat object with its panels, and the yard's talk button with its way
/// into the chat screen.
namespace chirpo {

/// Once, in the first scene: it outlives every scene after it.
void AddChatObject(Node& scene);
/// The giraffe's chat in its bath: the panel opens docked as the bathroom shows, and closes as the bath's objects hide.
void AddBathChat(const Room& bathroom);
/// The yard's talk button at `talkAt` with its indicators, and a button that opens the chat screen at `chatAt`.
void AddYardChat(UIOutDoor& screen, const Room& yard, Vec2 chatAt, Vec2 talkAt);

} // namespace chirpo
