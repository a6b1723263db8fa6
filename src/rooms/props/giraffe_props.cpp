/*
 * Runs a carrot that passes through three nodes, a mirror copied for each action, and a trough
 * scene that moves the pet and the camera. For the trough, OnStart records the home poses,
 * StartMove sends the camera in and puts the pet at the drinking spot, and the camera's arrival
 * starts the drinking. The timed end and a stop by another action share PutPetBack and FreeCamera;
 * the stop also snaps the camera home.
 */
#include "rooms/props/giraffe_props.h"

namespace chirpo {

void MoveGiraffeCarrot::StartTimers() {
    After("HideChildItem", MoveTime, &MoveGiraffeCarrot::HideChildItem);
    // Both times count from the start of the action, not from each other: with 3 and 6, Carrot2
    // shows from 3 s to 6 s.
    After("ShowCarrot2", Carrot2Time, [this] {
        Show(ChildItem, false);
        Show(Carrot2, true);
    });
    After("ShowCarrot3", Carrot3Time, [this] {
        Show(Carrot2, false);
        Show(Carrot3, true);
    });
}

void MoveGiraffeCarrot::HideChildItem() {
    IsMove = false;
    for (const Ref<Node>& stage : {ChildItem, Carrot2, Carrot3}) Show(stage, false);
}

void MoveGiraffeMirror::StartMove() {
    // Even when no mirror can be made the end timer is still set, and it clears IsMove.
    if (!Template || !ChildItem || !ChildItem->Parent()) return;
    if (mirror) mirror->DestroyNow();
    Node& copy = Template(*ChildItem->Parent());
    copy.SetPosition(ChildItem->Position());
    copy.SetScale(ChildItem->Scale());
    copy.SetActive(true);
    mirror = copy;
}

void MoveGiraffeMirror::StartTimers() { After("HideChildItem", MoveTime, &MoveGiraffeMirror::HideChildItem); }

void MoveGiraffeMirror::HideChildItem() {
    IsMove = false;
    if (mirror) mirror->DestroyNow();
}

// The giraffe at the trough.

void MoveGiraffeWater::OnCreate() {
    MoveProp::OnCreate();
    // Read after the base call, which may replace playerControl.
    if (playerControl) playerAni = playerControl->Self().Get<Animator>();
}

void MoveGiraffeWater::OnStart() {
    MoveProp::OnStart();
    if (CameraTrans) CameraOriginalPos = CameraTrans->Position();
    if (!playerControl) return;
    playerOriginalPos = playerControl->Self().Position();
    playerOriginalRotation = playerControl->Self().Rotation();
}

LivingRoomCameraController* MoveGiraffeWater::CameraController() const {
    return CameraTrans ? CameraTrans->GetInChildren<LivingRoomCameraController>(true) : nullptr;
}

void MoveGiraffeWater::StartMove() {
    // The end is timed here by BackTime; MoveTime plays no part in this prop.
    After("GiraffeEndDrinkWater", BackTime, &MoveGiraffeWater::GiraffeEndDrinkWater);
    if (playerAni) playerAni->SetBool("Driking", false);
    if (LivingRoomCameraController* camera = CameraController()) camera->SetCameraState(true);
    if (CameraTrans && CameraTargetTrans) {
        // A flight home still due from the last action would pull against this one.
        Tween::KillAll(*CameraTrans);
        Tween::Move(*CameraTrans, CameraTargetTrans->Position(), 2).With(Ease::InOutSine).Then([this] {
            GiraffeDrinkWaterAnim();
        });
    }
    if (playerControl && playerWaterTrans) {
        Node& pet = playerControl->Self();
        pet.SetParent(playerWaterTrans.Get(), false);
        pet.SetLocalPosition({});
        pet.SetLocalRotation(FromEuler({}));
    }
}

void MoveGiraffeWater::GiraffeDrinkWaterAnim() {
    if (playerAni) {
        playerAni->SetBool("Driking", true);
        // A pet already in a big action is not sent into it a second time.
        if (playerAni->Current().tag != "BigAction") playerAni->SetTrigger("EnterAction");
    }
    if (playerControl && ActionClip) playerControl->PlayAudio(ActionClip, true);
    // Reached only from the camera's own tween, so CameraTrans is set.
    Tween::Move(*CameraTrans, CameraOriginalPos, 0.5f).With(Ease::InOutSine).Delay(CameraDelyTime);
}

void MoveGiraffeWater::PutPetBack() {
    if (playerAni) playerAni->SetBool("Driking", false);
    if (!playerControl || !playerWaterTrans) return;
    Node& pet = playerControl->Self();
    // The recorded pose is written after the change of parent, so the new parent's transform
    // cannot shift it.
    pet.SetParent(playerWaterTrans->Parent(), false);
    pet.SetPosition(playerOriginalPos);
    pet.SetRotation(playerOriginalRotation);
}

void MoveGiraffeWater::FreeCamera() {
    LivingRoomCameraController* camera = CameraController();
    if (!camera) return;
    camera->SetCameraState(false);
    // Leaving the close-up, the camera is the child's to drag again.
    camera->isMoving = LivingRoomCameraController::kFree;
}

void MoveGiraffeWater::GiraffeEndDrinkWater() {
    PutPetBack();
    IsMove = false;
    FreeCamera();
}

void MoveGiraffeWater::HideChildItem() {
    PutPetBack();
    if (CameraTrans) {
        // A stop can come in mid-flight, and a tween left running would move the camera off the
        // position set next.
        Tween::KillAll(*CameraTrans);
        CameraTrans->SetPosition(CameraOriginalPos);
    }
    FreeCamera();
    IsMove = false;
}

} // namespace chirpo
