#include "core/interaction/interactable.h"

#include "core/interaction/ui_furniture_info.h"
#include "core/pet/player_state_manager.h"
#include "core/ui/ui_living_room.h"
#include "core/util/ui_mask_event.h"
#include "core/view/living_room_camera_controller.h"
#include "rooms/dance/sound_control.h"
#include "rooms/kitchen/kitchen_ui_controller.h"

namespace chirpo {
namespace {

void HoldCamera(bool held) {
    LivingRoomCameraController* camera = LivingRoomCameraController::main;
    if (camera && camera->Self().IsActive()) camera->StopCameraMove(held);
}

} // namespace

void Interactable::Interact() {
    if (!IsClickByButton && (UIMaskEvent::IsMouseOverUI() || UIMaskEvent::PanelJustClosed())) return;
    if (LivingRoomCameraController::isDrag || UIMaskEvent::IsCognizeUIShow || SoundControl::IsDancing()) return;
    HoldRoom();
    defaultReactionCollection->React();
    const UIFurnitureInfo* picker = Find<UIFurnitureInfo>();
    if (!picker || !picker->replacefurniture) ReleaseRoom();
}

void HoldRoom() {
    if (KitchenUIController::Instance) KitchenUIController::Instance->HideButtons();
    if (UILivingRoom::Instance) UILivingRoom::Instance->HideButtons();
    UIMaskEvent::SetFurnitureState(false);
    HoldCamera(true);
}

void ReleaseRoom() {
    UIMaskEvent::SetFurnitureState(true);
    HoldCamera(false);
    const PLayerStateManager* stats = PLayerStateManager::instance;
    if (UILivingRoom::Instance && stats && stats->CurrentRoom == PLayerStateManager::Room::LivingRoom)
        UILivingRoom::Instance->ShowButtons();
    if (KitchenUIController::Instance && stats && stats->CurrentRoom == PLayerStateManager::Room::Kitchenroom)
        KitchenUIController::Instance->ShowButtons();
}

} // namespace chirpo
