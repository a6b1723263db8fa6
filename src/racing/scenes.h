#pragma once

#include "engine/scene/scenes.h"

namespace chirpo::Racing {

/// "RacerMenu" and every race scene, "Map1_Level1" to "Map4_Level3".
std::vector<SceneDef> RacingScenes();

} // namespace chirpo::Racing
