/*
 * Assembles the hub in dependency order: the rooms, then the HUD that switches between them, then
 * the yard's extras.
 */
#include "scenes/game_scene.h"

#include "engine/render/screen.h"
#include "scenes/bathroom.h"
#include "scenes/bedroom.h"
#include "scenes/kitchen.h"
#include "scenes/living_room.h"
#include "scenes/settings_panel.h"
#include "scenes/video_recorder.h"
#include "scenes/yard.h"

namespace chirpo {

void WireGameScene(Node& scene) {
    std::vector<Room> rooms;
    // The yard must stay first: AddHud starts in the front room, and the yard screen, settings and
    // recorder below attach to it.
    rooms.push_back(AddYard(scene));
    rooms.push_back(AddLivingRoom(scene));
    rooms.push_back(AddKitchen(scene));
    rooms.push_back(AddBathroom(scene));
    rooms.push_back(AddBedroom(scene));

    UIHUD& hud = AddHud(scene, rooms);
    AddYardScreen(scene, rooms.front(), hud);
    AddSettingsPanel(scene, rooms.front().canvas, Screen::kPortrait - kSettingsAt);
    AddVideoRecorder(rooms.front().canvas, *rooms.front().pet, kVideoAt);
}

} // namespace chirpo
