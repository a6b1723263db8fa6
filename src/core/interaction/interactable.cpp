/*
 * Turns a tap into a run of the object's reactions, with the room held meanwhile. The hold ends at
 * once unless a reaction has opened the furniture picker, whose own closing then releases the
 * room.
 */
#include "core/interaction/interactable.h"

#include "core/interaction/ui_furniture_info.h"
#include "core/pet/player_state_manager.h"
#include "core/util/ui_mask_event.h"
#include "core/view/living_room_camera_controller.h"

namespace chirpo {
namespace {

void HoldCamera(bool held) {
    LivingRoomCameraController* camera = LivingRoomCameraController::main;
    if (camera && camera->Self().IsActive()) camera->StopCameraMove(held);
}

} // namespace

void Interactable::Interact() {
    if (!IsClickByButton && (UIMaskEvent::IsMouseOverUI() || UIMaskEvent::PanelJustClosed())) return;
    // These tests apply to buttons too, unlike the ones above.
    if (LivingRoomCameraController::isDrag || UIMaskEvent::IsCognizeUIShow || UIMaskEvent::IsDanceShow) return;
    HoldRoom();
    defaultReactionCollection->React();
    // An open piece marks the picker as open. Delayed reactions have only been started by now and
    // act after this release.
    const UIFurnitureInfo* picker = Find<UIFurnitureInfo>();
    if (!picker || !picker->replacefurniture) ReleaseRoom();
}

void HoldRoom() {
    RoomHold::Held.Raise();
    UIMaskEvent::SetFurnitureState(false);
    HoldCamera(true);
}

void ReleaseRoom() {
    UIMaskEvent::SetFurnitureState(true);
    HoldCamera(false);
    if (const PLayerStateManager* stats = PLayerStateManager::instance) RoomHold::Released.Raise(stats->CurrentRoom);
}

} // namespace chirpo
