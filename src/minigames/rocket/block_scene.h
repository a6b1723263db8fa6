#pragma once

#include "engine/scene/node.h"

namespace chirpo::Rocket {

/// The rocket climb's block mode, "GameRocketBlocks": the column of blocks over a sky, its HUD and its end displays.
inline constexpr const char* kBlocksScene = "GameRocketBlocks";

void WireBlocksScene(Node& scene);

} // namespace chirpo::Rocket
