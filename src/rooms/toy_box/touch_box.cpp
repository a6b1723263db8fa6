#include "rooms/toy_box/touch_box.h"

#include "core/view/living_room_camera_controller.h"
#include "engine/audio/sound_source.h"
#include "rooms/ui_out_door.h"

namespace chirpo {
namespace {

void HoldCamera(bool held) {
    if (LivingRoomCameraController::main) LivingRoomCameraController::main->StopCameraMove(held);
}

} // namespace

void TouchBox::OnPress() {
    if (Input::IsOverWidget() || BoxAni->Next().tag != "Idle") return;
    // Without its menu the yard is busy with something else, such as a dance.
    if (!UIOutDoor::instance->MenuPanel->IsActive()) return;
    HoldCamera(true);
    BoxAni->SetTrigger("Open");
    PlaySound("toy_box/open");
    UIOutDoor::instance->ShowPanel("PropsPanel");
}

void TouchBox::CloseBox() {
    HoldCamera(false);
    BoxAni->SetTrigger("Close");
    PlaySound("toy_box/close");
}

} // namespace chirpo
