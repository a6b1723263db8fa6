#pragma once

#include "engine/scene/node.h"

namespace chirpo::BubbleShooter {

/// The bubble shooter's scene, "GameBubble": the meadow, the board, the launcher and its owl, the HUD and the panels.
void WireScene(Node& scene);

} // namespace chirpo::BubbleShooter
