#pragma once

#include "rooms/props/move_prop.h"

/// The giraffe's props; the trough moves the pet and the room camera too. Their sequences follow `MoveProp`.
namespace chirpo {

/// The giraffe's carrot, eaten in two bites.
class MoveGiraffeCarrot : public MoveProp {
public:
    Ref<Node> Carrot2, Carrot3;
    float Carrot2Time = 10, Carrot3Time = 10;

    void StartMove() override { Show(ChildItem, true); }
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// A hand mirror made afresh from a template for each action. `ChildItem` is only the place where it goes.
class MoveGiraffeMirror : public MoveProp {
public:
    /// Builds one copy under the parent that it is given.
    std::function<Node&(Node& parent)> Template;
    Ref<Node> mirror;

    void StartMove() override;
    void HideChildItem() override;

protected:
    void StartTimers() override;
};

/// The giraffe walks to a trough and drinks while the camera comes close.
class MoveGiraffeWater : public MoveProp {
public:
    Ref<Animator> playerAni;
    /// The drinking spot; the pet joins its children.
    Ref<Node> playerWaterTrans;
    /// The room camera's rig, with the room camera's controller at or below it.
    Ref<Node> CameraTrans, CameraTargetTrans;
    SoundPtr ActionClip;
    float BackTime = 8, CameraDelyTime = 8;
    Vec3 CameraOriginalPos, playerOriginalPos;
    /// The way the pet faced when the component started, to which it turns back.
    Quat playerOriginalRotation{1, 0, 0, 0};

    void StartMove() override;
    void HideChildItem() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    bool KeepsGivenPet() const override { return true; }

private:
    void GiraffeDrinkWaterAnim();
    void GiraffeEndDrinkWater();
    void PutPetBack();
    void FreeCamera();
    LivingRoomCameraController* CameraController() const;
};

} // namespace chirpo
