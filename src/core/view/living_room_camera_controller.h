#pragma once

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"

namespace chirpo {

/// Lets the child drag a room's camera sideways, or turn it. It stays within bounds, coasts when let go, and glides
/// home three seconds later. Other features freeze it while they need it.
class LivingRoomCameraController : public Component {
public:
    enum class MoveType { Parallel, Rotate };
    /// The values of `isMoving`.
    enum Motion { kFree, kWaitingToReturn, kFrozen };

    /// The controller of the room that is shown.
    static inline Ref<LivingRoomCameraController> main;
    /// The present drag has moved the camera, so its release is no tap.
    static inline PerRun<bool> isDrag;

    bool CanMove = true;
    MoveType CameraMoveType = MoveType::Parallel;
    /// Its `OrthoSize` scales drag steps, also when it has perspective.
    Ref<Camera> cam;
    /// An axis at 0 is locked.
    Vec3 FreezeDirection{1, 0, 0};
    /// Of the local position. When turning, their y bounds the yaw.
    Vec3 Min, Max;
    /// A coasting camera is pushed back out of this margin inside the bounds.
    Vec3 SpringDistance;
    /// Pixels per frame per second.
    float friction = 10;
    bool IsCanAutoMoveInitPosition = true;

    /// Home: the local position at start.
    Vec3 InitPostion;
    /// Whoever froze the camera sets this back to `kFree`.
    int isMoving = kFree;
    /// A close-up is held, so the camera does not return home.
    bool lookAt = false;

    /// At once.
    void MoveInitPostionIm();
    /// In a second.
    void MoveInitPostion();
    /// Freezes the camera, with the close-up's bounds or the normal ones.
    void SetCameraState(bool State);
    /// Freezes or frees it.
    void StopCameraMove(bool State);
    void CamForword() {}
    static bool IsMouseOverUI() { return Input::IsOverWidget(); }

private:
    void OnCreate() override { main = this; }
    void OnEnable() override { main = this; }
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    void Navigate();
    void BeginDrag();
    void EndDrag();
    void CancelReturn();
    Routine ReturnLater();
    void Step();
    void Pan();
    void Turn();
    Vec3 SpringOffset(Vec3 position) const;

    Vec3 NormalFreezeDirection, NormalMin, NormalMax, NormalSpringDistance;
    /// The last drag step, in pixels per frame.
    Vec2 insertion, lastPosition;
    float speed = 0;
    bool drag = false;
    RoutineId returning_ = 0;
    Ref<Tween> glide_;
};

} // namespace chirpo
