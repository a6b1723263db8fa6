#pragma once

#include "rooms/ui_out_door.h"
#include "scenes/rooms.h"

namespace chirpo {

/// The camera button, in the yard's menu, and the photo's preview.
void AddPhotoButton(UIOutDoor& screen, const Room& yard, Vec2 at);
/// The chest on the lawn, its panel and the toys in it.
void AddToyBox(UIOutDoor& screen, const Room& yard, UIHUD& hud);

} // namespace chirpo
