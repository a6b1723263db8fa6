#pragma once

#include "engine/scene/scenes.h"
#include "minigames/hub/scene.h"

namespace chirpo {

/// One game of the mini-game hub: its scene, the function that wires it, its tile there, and the models that a
/// background load reads ahead.
struct ShelfGame {
    HubTile tile;
    std::function<void(Node& scene)> wire;
    std::vector<std::string> models;
    /// The game's other scenes, such as a first-run lesson, which only the game itself opens.
    std::vector<SceneDef> scenes = {};
    /// Test scenes kept with the game: no button leads to them, and a developer opens them by name.
    std::vector<SceneDef> benches = {};
};

/// The games of the hub, easiest first: the catalogue, the hub's tiles and the tests all read this list. A game is
/// added by one line here (`tools/new_game` writes it).
const std::vector<ShelfGame>& Shelf();

} // namespace chirpo
