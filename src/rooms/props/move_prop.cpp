#include "rooms/props/move_prop.h"

#include "engine/scene/scenes.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr int kMouthShape = 5;
constexpr Tween::PathOptions kCurved{.curved = true}, kStraight{.curved = false};

Tween& Linear(Tween& tween) { return tween.With(Ease::Linear); }

/// Puts a node under another and there at once, without its tweens.
void Place(Node& node, Vec3 at) {
    Tween::KillAll(node);
    node.SetPosition(at);
}

} // namespace

void MoveProp::OnCreate() {
    if (!playerControl || !KeepsGivenPet()) playerControl = Find<PlayerAniController>();
}

void MoveProp::OnStart() {
    if (playerControl) playerControl->MoveComplete.Add(this, &MoveProp::HandleMoveComplete);
}

void MoveProp::HandleMoveComplete(int e) {
    if (e == CurrentAniType) {
        if (IsMove) return;
        IsMove = true;
        StartMove();
        StartTimers();
        return;
    }
    if (!IsRunning()) return;
    CancelTimers();
    HideChildItem();
}

void MoveSounds::StartMove() {
    float last = 0;
    for (const Cue& cue : Cues) {
        After("PlayCue", cue.at, [this, cue] {
            if (Source) Source->PlayOneShot(cue.sound, cue.volume);
        });
        last = std::max(last, cue.at);
    }
    After("HideChildItem", last, &MoveSounds::HideChildItem);
}

// The basset's ball and bone.

void MoveBassetBall::OnStart() {
    MoveProp::OnStart();
    if (ChildItem) ballbeginpos = ChildItem->Position();
}

void MoveBassetBall::StartMove() {
    Node& ball = *ChildItem;
    Place(ball, ballbeginpos);
    ball.SetActive(true);
    Tween::Jump(ball, ball_posA1->Position(), 1, 1, 0.6f).Delay(0.5f);
}

void MoveBassetBall::StartTimers() {
    After("ActionA2", Action2Time, [this] { Tween::Jump(*ChildItem, ChildItem->Position(), 0.6f, 3, 2.5f); });
    After("ActionA3", Action3Time, [this] {
        Tween::KillAll(*ChildItem);
        Linear(Tween::Move(*ChildItem, ball_posA31->Position(), 1));
    });
    After("ActionA4", Action4Time, [this] {
        Tween::KillAll(*ChildItem);
        Linear(Tween::Move(*ChildItem, ball_posA41->Position(), 0.5f));
    });
    After("HideChildItem", MoveTime, &MoveBassetBall::HideChildItem);
}

void MoveBassetBall::HideChildItem() {
    if (Shown(ChildItem)) {
        Tween::KillAll(*ChildItem);
        ChildItem->SetActive(false);
    }
    IsMove = false;
}

// The labrador's ball.

void MoveBallController::StartMove() {
    Node& ball = *ChildItem;
    ball.SetActive(true);
    Place(ball, StartPosition);
    Tween::Path(ball, Path1, 1.4f, kCurved).Then([this] { Bounce(); });
}

void MoveBallController::Bounce() {
    Node& ball = *ChildItem;
    const Vec3 at = ball.Position();
    Linear(Tween::Move(ball, at + Vec3(0, 1.5f, 0), 0.35f)).Then([this, at] {
        Node& ball = *ChildItem;
        // Falling, it gathers speed, and rising it slows.
        Tween::Move(ball, at, 0.35f).With(Ease::InQuad).Loop(6).Then([this, at] {
            Node& ball = *ChildItem;
            const Vec3 up = at + Vec3(0, 1.5f + 5, 0);
            Linear(Tween::Move(ball, up, 0.5f)).Then([this, up] {
                Linear(Tween::Move(*ChildItem, {up.x, 3.85f, up.z}, 0.5f)).Delay(0.5f).Then([this] { Exit(); });
            });
        });
    });
}

void MoveBallController::Exit() {
    Tween::Path(*ChildItem, PathExit, 0.5f, kCurved).Then([this] { HideChildItem(); });
}

void MoveBallController::HideChildItem() {
    if (ChildItem) {
        Place(*ChildItem, StartPosition);
        ChildItem->SetActive(false);
    }
    IsMove = false;
}

// The labrador's bone and small ball, and the cat's fish: each flies into the pet's mouth or paw.

Tween& MoveProp::Throw(Vec3 start, const std::vector<Vec3>& path, float seconds, float delay, bool curved,
                       Ref<Node> held) {
    Node& item = *ChildItem;
    Place(item, start);
    item.SetActive(true);
    return Tween::Path(item, path, seconds, curved ? kCurved : kStraight).Delay(delay).Then([this, held] {
        ChildItem->SetActive(false);
        Show(held, true);
    });
}

void MoveBone::StartMove() {
    ChildItem->SetLocalRotation(FromEuler({}));
    Throw(StartPosition, Path1, 0.8f, 0.5f, true, HandBone);
    Tween::Spin(*ChildItem, RotationSet, 0.4f);
}

void MoveBone::StartTimers() { After("HideChildItem", MoveTime, &MoveBone::HideChildItem); }

void MoveBone::HideChildItem() {
    if (Shown(ChildItem)) {
        Place(*ChildItem, StartPosition);
        ChildItem->SetActive(false);
    }
    Show(HandBone, false);
    IsMove = false;
}

void MoveSmallBallControl::StartMove() { Linear(Throw(StartPosition, Path1, 3, 0.5f, false, HandBall)); }

void MoveSmallBallControl::StartTimers() { After("HideChildItem", MoveTime, &MoveSmallBallControl::HideChildItem); }

void MoveSmallBallControl::HideChildItem() {
    if (Shown(ChildItem)) {
        ChildItem->SetActive(false);
        Tween::KillAll(*ChildItem);
    }
    Show(HandBall, false);
    IsMove = false;
}

void MoveFish::StartMove() {
    ChildItem->SetLocalRotation(FromEuler({}));
    Throw(StartPosition, Path1, 0.6f, 1.5f, true, HandFish);
    Tween::Spin(*ChildItem, RotationSet, 0.6f).Delay(1.5f);
}

void MoveFish::StartTimers() { After("HideChildItem", MoveTime, &MoveFish::HideChildItem); }

void MoveFish::HideChildItem() {
    if (Shown(ChildItem)) {
        ChildItem->SetActive(false);
        Tween::KillAll(*ChildItem);
    }
    Show(HandFish, false);
    IsMove = false;
}

// The lion's apple.

void MoveAppleLion::StartTimers() {
    After("MouthClose", 1, [this] { Mouth(0); });
    After("MouthOpen", 5.5f, [this] { Mouth(70); });
    After("MouthClose", 6, [this] { Mouth(0); });
    After("HideChildItem", MoveTime, &MoveAppleLion::HideChildItem);
}

void MoveAppleLion::HideChildItem() {
    Show(ChildItem, false);
    CancelTimers();
    Mouth(0);
    IsMove = false;
}

void MoveAppleLion::Mouth(float weight) {
    if (BlendShapes) BlendShapes->SetBlendShape(kMouthShape, weight);
}

// The seal's ball, fish and pool.

void MoveSealBall::StartMove() {
    Node& ball = *ChildItem;
    ball.SetActive(true);
    Tween::KillAll(ball);
    Tween::Jump(ball, ball_posA1->Position(), 1, 1, 0.6f).Delay(0.5f).Then([this] { ActionA2(); });
}

void MoveSealBall::ActionA2() {
    ChildItem->SetParent(ball_body_parent.Get());
    After("ActionA4", JumpTime, &MoveSealBall::ActionA4);
}

void MoveSealBall::ActionA4() {
    Tween::Jump(*ChildItem, ChildItem->Position(), 0.5f, 1, 0.5f);
    After("ActionA5", JumpTime2, &MoveSealBall::ActionA5);
}

void MoveSealBall::ActionA5() {
    Node& ball = *ChildItem;
    ball.SetParent(ball_out_parent.Get());
    Tween::KillAll(ball);
    Tween::Jump(ball, ball_posA51->Position(), 0.6f, 1, 0.5f);
    Linear(Tween::Move(ball, ball_posA52->Position(), 0.5f)).Delay(1.3f).Then([this] { HideChildItem(); });
}

void MoveSealBall::HideChildItem() {
    if (Shown(ChildItem)) {
        Node& ball = *ChildItem;
        // Stopped while it rides on the seal, it would stay on the body: it goes back to the lawn.
        if (ball_out_parent && ball.Parent() != ball_out_parent.Get()) ball.SetParent(ball_out_parent.Get());
        Tween::KillAll(ball);
        ball.SetActive(false);
        if (EndPos) ball.SetPosition(EndPos->Position());
    }
    IsMove = false;
}

void MoveSealFish::StartMove() {
    Node& fish = *ChildItem;
    fish.SetActive(true);
    Tween::KillAll(fish);
    Tween::Jump(fish, actionB_path->Position(), 1, 1, 0.6f).Delay(0.5f);
}

void MoveSealFish::StartTimers() {
    After("HideChildItem", MoveTime, &MoveSealFish::HideChildItem);
    After("ShowMouthFish", ShowTime, [this] {
        ChildItem->SetActive(false);
        Place(*ChildItem, EndPos->Position());
        Show(MouthFish, true);
    });
}

void MoveSealFish::HideChildItem() {
    if (Shown(ChildItem)) {
        Tween::KillAll(*ChildItem);
        ChildItem->SetActive(false);
        if (EndPos) ChildItem->SetPosition(EndPos->Position());
    }
    Show(MouthFish, false);
    IsMove = false;
}

void MoveSealWater::StartMove() {
    Show(ChildItem, true);
    if (playerControl && PlayerPos) playerControl->Self().SetPosition(PlayerPos->Position());
}

void MoveSealWater::StartTimers() {
    After("HideChildItem", MoveTime, &MoveSealWater::HideChildItem);
    After("ShowWaterEffect", ShowTime, [this] { Show(WaterEffect, true); });
    After("HideWaterEffect", HideTime, [this] { Show(WaterEffect, false); });
}

void MoveSealWater::HideChildItem() {
    if (Shown(ChildItem)) ChildItem->SetActive(false);
    if (Shown(WaterEffect)) WaterEffect->SetActive(false);
    if (playerControl && EndPos) playerControl->Self().SetPosition(EndPos->Position());
    IsMove = false;
}

// The cat's fish and the giraffe's carrot and mirror.

void MoveCatFish::StartTimers() {
    After("DelayAction", DelayTime, [this] { Show(ChildItem, true); });
    After("HideChildItem", MoveTime, &MoveCatFish::HideChildItem);
}

void MoveCatFish::HideChildItem() {
    if (Shown(ChildItem)) ChildItem->SetActive(false);
    IsMove = false;
}

void MoveGiraffeCarrot::StartTimers() {
    After("HideChildItem", MoveTime, &MoveGiraffeCarrot::HideChildItem);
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
    After("GiraffeEndDrinkWater", BackTime, &MoveGiraffeWater::GiraffeEndDrinkWater);
    if (playerAni) playerAni->SetBool("Driking", false);
    if (LivingRoomCameraController* camera = CameraController()) camera->SetCameraState(true);
    if (CameraTrans && CameraTargetTrans) {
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
        if (playerAni->Current().tag != "BigAction") playerAni->SetTrigger("EnterAction");
    }
    if (playerControl && ActionClip) playerControl->PlayAudio(ActionClip, true);
    Tween::Move(*CameraTrans, CameraOriginalPos, 0.5f).With(Ease::InOutSine).Delay(CameraDelyTime);
}

void MoveGiraffeWater::PutPetBack() {
    if (playerAni) playerAni->SetBool("Driking", false);
    if (!playerControl || !playerWaterTrans) return;
    Node& pet = playerControl->Self();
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
        Tween::KillAll(*CameraTrans);
        CameraTrans->SetPosition(CameraOriginalPos);
    }
    FreeCamera();
    IsMove = false;
}

} // namespace chirpo
