#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// The room's pet listens for spoken commands instead of repeating: it sings, dances and tells stories when asked,
/// and answers in a speech bubble.
void AddVoiceCommands(Room& room);

} // namespace chirpo
