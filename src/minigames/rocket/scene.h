#pragma once

#include "engine/scene/node.h"

/// The rocket climb's two scenes: the climb itself, "GameRocket", which opens on its start panel, and the upgrade
/// shop, "RocketShop", which leads back to it.
namespace chirpo::Rocket {

inline constexpr const char* kClimbScene = "GameRocket";
inline constexpr const char* kShopScene = "RocketShop";

void WireScene(Node& scene);
void WireShop(Node& scene);

} // namespace chirpo::Rocket
