#pragma once

#include "core/pet/player_state_manager.h"

namespace chirpo {

/// The level badge, which `UIPanelLevel::Show` opens, and the level-up pop-up. For every scene with a stats manager.
void AddLevelPanels(Node& scene, PLayerStateManager& stats);
/// Asks for the pet's name the second time that a `parent` of one becomes active.
void AddNamePrompt(Node& parent);

} // namespace chirpo
