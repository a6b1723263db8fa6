#include "scenes/yard.h"

namespace chirpo {

Room AddYard(Node& scene) {
    Room room = AddRoom(scene, RoomId::OutDoor);
    AddModel(room.root, "welcome/meadow", {.still = true});
    AddRoomCamera(room);
    AddRoomPet(room);
    return room;
}

} // namespace chirpo
