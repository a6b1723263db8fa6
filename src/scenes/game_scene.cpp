#include "scenes/game_scene.h"

#include "scenes/yard.h"

namespace chirpo {

void WireGameScene(Node& scene) {
    std::vector<Room> rooms;
    rooms.push_back(AddYard(scene));

    AddHud(scene, rooms);
}

} // namespace chirpo
