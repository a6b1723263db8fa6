#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace chirpo {

/// A game's tile in the hub: the scene that it opens, its picture and its colour.
struct HubTile {
    std::string scene, picture;
    Color color;
};

/// The funfair from which every mini-game is opened, with a tile for each game.
void WireSmallGamesScene(Node& scene, const std::vector<HubTile>& games);

} // namespace chirpo
