#pragma once

#include "core/hud/ui_hud.h"
#include "core/pet/player_ani_controller.h"
#include "core/view/fade_in.h"

/// What the pet's rooms are wired from. One function builds each room, for the hub and for a scene of its own alike:
///
///     Room AddKitchen(Node& scene) {
///         Room room = AddRoom(scene, RoomId::Kitchenroom);
///         AddModel(room.root, "kitchen/room", {.still = true});
///         AddRoomCamera(room);
///         AddRoomPet(room, {.start = "idle"});
///         return room;
///     }
///     void WireSceneKitchen(Node& scene) { AddHud(scene, {AddKitchen(scene)}); }
///
/// The HUD takes the bottom 150 pixels and the row at `kHudTopRow`, under the top banner. A scene that does not open in
/// the yard has that row's left end free for a back button. The hub's settings and video buttons are at `kSettingsAt`
/// and `kVideoAt`.
namespace chirpo {

using RoomId = PLayerStateManager::Room;

constexpr float kHudTopRow = 1120;
/// Puts a back button in that row.
constexpr float kHudBackDrop = 84;
constexpr Vec2 kCoinsAt{572, kHudTopRow};
constexpr Vec2 kSettingsAt{656, 1010}, kVideoAt{656, 902};

struct Room {
    RoomId id;
    /// Holds everything of the room, its `Environment` included. Only one room's is active at a time.
    Node& root;
    /// For the room's own buttons. It lies under the HUD.
    Node& canvas;
    Ref<LivingRoomCameraController> camera;
    Ref<Node> pet;
    /// Only the bathroom has one: it is active while that room is shown.
    Ref<Node> stateTrigger;
};

/// An empty room. The first one of a scene also brings the scene's stats, and its `FadeIn`.
Room AddRoom(Node& scene, RoomId id);

struct RoomCameraDef {
    /// The defaults frame a pet that stands at the origin, clear of the HUD.
    Vec3 at{0, 1.45f, -5}, lookAt{0, 0.88f, 0};
    /// As seen on our screen.
    float fov = 40;
    /// How far a drag pans it either way along each axis.
    Vec3 reach{0.8f, 0, 0};
};
LivingRoomCameraController& AddRoomCamera(Room& room, const RoomCameraDef& def = {});

/// The pet with its avatar and, if it `repeats`, its repeat loop. Both are on the rig's root. Add the camera first.
PetRig AddRoomPet(Room& room, const PetDef& def = {}, bool repeats = true);

/// A model of the window's view at night, laid over the room's daytime one in the night hours.
void AddNightWindow(Room& room, const std::string& model);

/// The gauges, level and coins over these rooms. The scene opens in the first of them.
UIHUD& AddHud(Node& scene, const std::vector<Room>& rooms);
/// For a room's own scene: the button that leads back to the hub, by way of an ad if one is ready.
void AddWayBack(UIHUD& hud);

} // namespace chirpo
