/*
 * Turns pointer movement into camera steps. Each frame `OnFrame` ends a released drag, lets
 * `Navigate` start or continue one, and otherwise coasts on the last step while friction wears it
 * down. `isMoving` decides who is in charge: a release sets it to waiting, the glide home freezes
 * it until it arrives, and other features freeze it from outside. `Step` sends the movement to
 * `Pan` or `Turn`, and both keep within `Min` and `Max`.
 */
#include "core/view/living_room_camera_controller.h"

#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kReturnAfter = 3, kGlideSeconds = 1;
constexpr float kCloseUpNear = 6, kCloseUpFar = 9;
/// A step of less than the screen's width over this is a trembling finger.
constexpr float kDeadZoneShare = 480;
constexpr float kFollowRate = 10, kTurnRate = 10;

} // namespace

void LivingRoomCameraController::OnStart() {
    InitPostion = Self().LocalPosition();
    // `SetCameraState(false)` puts these copies back, so bounds changed after the start last only
    // until then.
    NormalFreezeDirection = FreezeDirection;
    NormalMin = Min;
    NormalMax = Max;
    NormalSpringDistance = SpringDistance;
}

void LivingRoomCameraController::OnDisable() {
    // `isDrag` is shared by every controller, and a disabled one gets no more frames in which to
    // notice the release.
    if (std::exchange(drag, false)) isDrag = false;
}

void LivingRoomCameraController::OnFrame() {
    // Any release ends a drag: also one over a widget, or while the camera is held.
    if (drag && !Input::Held()) EndDrag();
    if (!CanMove || isMoving == kFrozen) return;
    Navigate();
    if (drag) return;
    Step();
    // Friction takes from the step's length: at 10 and 50 frames a second it loses 0.2 a frame, so
    // a step of 4 pixels is used up in 0.4 seconds.
    speed = MoveTowards(Length(insertion), 0, Time::UnscaledDelta() * friction);
    insertion = Normalized(insertion) * speed;
}

void LivingRoomCameraController::Navigate() {
    if (IsMouseOverUI()) return;
    if (Input::Pressed()) BeginDrag();
    if (!drag) return;
    insertion = Input::Pointer() - std::exchange(lastPosition, Input::Pointer());
    Step();
}

void LivingRoomCameraController::BeginDrag() {
    CancelReturn();
    isMoving = kFree;
    drag = true;
    // Coasting sets it too, which would swallow a tap made after a flick.
    isDrag = false;
    insertion = {};
    lastPosition = Input::Pointer();
}

void LivingRoomCameraController::EndDrag() {
    drag = false;
    isDrag = false;
    if (lookAt || !IsCanAutoMoveInitPosition || isMoving == kFrozen) return;
    isMoving = kWaitingToReturn;
    returning_ = Run(ReturnLater());
}

Routine LivingRoomCameraController::ReturnLater() {
    co_await Wait(kReturnAfter);
    // A drag, a freeze or a release by another feature during the wait has changed the state, and
    // the return is then dropped.
    if (isMoving == kWaitingToReturn) MoveInitPostion();
}

// Leaves `isMoving` alone; each caller sets it, as a glide cut short may have left it frozen.
void LivingRoomCameraController::CancelReturn() {
    StopRoutine(returning_);
    if (glide_) glide_->Kill();
}

void LivingRoomCameraController::Step() {
    // On a screen 960 wide, steps of up to 2 pixels count as trembling.
    const bool trembling = Length(insertion) * kDeadZoneShare <= Screen::Size().x;
    if (!trembling) isDrag = true;
    else if (!drag) isDrag = false;

    if (CameraMoveType == MoveType::Parallel && !trembling) Pan();
    // A drag turns the camera even by tiny steps, whereas `Pan` ignores them.
    if (CameraMoveType == MoveType::Rotate && (drag || !trembling)) Turn();
}

void LivingRoomCameraController::Pan() {
    const Vec3 present = Self().LocalPosition();
    // Scales pixels to world units: with `OrthoSize` 5 and a width of 1000, 30 pixels make 0.3.
    // The z axis takes the sideways drag with its sign turned.
    const Vec3 movement = Vec3(insertion, -insertion.x) * (2 * cam->OrthoSize / Screen::Size().x);
    Vec3 target = present;
    for (int axis = 0; axis < 3; ++axis)
        if (FreezeDirection[axis] != 0) target[axis] = Clamp(present[axis] - movement[axis], Min[axis], Max[axis]);
    // While coasting, the push replaces the step, so the camera heads back and not further out.
    if (const Vec3 push = SpringOffset(present); !drag && push != Vec3(0)) target = present + push;
    // Covers part of the way each frame: a fifth at 50 frames a second.
    Self().SetLocalPosition(Lerp(present, target, Time::Delta() * kFollowRate));
}

void LivingRoomCameraController::Turn() {
    Vec3 angles = Self().LocalEuler();
    angles.y -= kTurnRate * insertion.x * cam->OrthoSize / Screen::Size().x;
    // An angle of 350 becomes -10 before clamping; with bounds of -20 and 20 it would otherwise
    // jump to 20.
    angles.y = Clamp(angles.y > 180 ? angles.y - 360 : angles.y, Min.y, Max.y);
    Self().SetLocalEuler(angles);
}

Vec3 LivingRoomCameraController::SpringOffset(Vec3 position) const {
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) {
        if (FreezeDirection[axis] == 0) continue;
        const float low = Min[axis] + SpringDistance[axis], high = Max[axis] - SpringDistance[axis];
        // With bounds 0 and 10 and a margin of 2, position 9 gives -1 and position 5 gives 0.
        offset[axis] = Clamp(position[axis], low, high) - position[axis];
    }
    return offset;
}

void LivingRoomCameraController::MoveInitPostionIm() {
    CancelReturn();
    insertion = {};
    Self().SetLocalPosition(InitPostion);
    isMoving = kFree;
}

void LivingRoomCameraController::MoveInitPostion() {
    CancelReturn();
    insertion = {};
    isMoving = kFrozen;
    glide_ = Tween::MoveLocal(Self(), InitPostion, kGlideSeconds).Then([this] { isMoving = kFree; });
}

void LivingRoomCameraController::SetCameraState(bool State) {
    isMoving = kFrozen;
    lookAt = State;
    if (State) {
        // `Pan` uses the z bounds only while `FreezeDirection.z` is not 0, which is left to the
        // caller.
        Min.z = kCloseUpNear;
        Max.z = kCloseUpFar;
        SpringDistance = {};
        CancelReturn();
    } else {
        FreezeDirection = NormalFreezeDirection;
        Min = NormalMin;
        Max = NormalMax;
        SpringDistance = NormalSpringDistance;
    }
}

void LivingRoomCameraController::StopCameraMove(bool State) {
    lookAt = State;
    isMoving = State ? kFrozen : kFree;
    if (State) CancelReturn();
}

} // namespace chirpo
