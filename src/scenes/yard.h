#pragma once

#include "scenes/rooms.h"

namespace chirpo {

Room AddYard(Node& scene);
/// The yard's buttons, which follow the HUD's room changes, and the hub's exit, rate and more-apps panels.
void AddYardScreen(Node& scene, const Room& yard, UIHUD& hud);

} // namespace chirpo
