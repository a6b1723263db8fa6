/*
 * Drags nodes with the pointer and decides what a drop does. TouchBegin and TouchEnd are fixed,
 * holding and freeing the room's camera, and call virtual steps for the begin, the taken drop and
 * the refused drop. Foods follow the pointer freely and tell the mouth when to watch and eat.
 * Tools stay in a box instead, and the tooth brush adds hops between its rest and the mouth.
 */
#include "core/care/touch_move_trigger.h"

#include "core/view/living_room_camera_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kHopHeight = 1, kHopSeconds = 0.6f, kHopStagger = 0.3f;

void LetCameraMove(bool free) {
    if (LivingRoomCameraController::main) LivingRoomCameraController::main->CanMove = free;
}

bool IsMouth(const RayHit& hit) { return hit.collider->Self().Get<MouseZoon>() != nullptr; }

} // namespace

void TouchMoveTrigger::OnEnable() { MouthSet = Find<MouseZoon>(); }

void TouchMoveTrigger::OnStart() {
    // Taken once at the start: a refused drop returns here, not to where that drag began.
    startposition = Self().Position();
    Self().DragBegan.Add(this, &TouchMoveTrigger::TouchBegin);
    Self().Dragged.Add(this, &TouchMoveTrigger::TouchMove);
    Self().DragEnded.Add(this, &TouchMoveTrigger::TouchEnd);
}

Vec3 TouchMoveTrigger::PointerPoint() const {
    const Ref<Camera> camera = Camera::Main();
    // The node's own screen depth is reused, so dragging does not change its distance from the
    // camera plane.
    return camera->ToWorld(Input::Pointer(), camera->ToScreen(Self().Position()).z);
}

void TouchMoveTrigger::TouchBegin() {
    LetCameraMove(false);
    TouchBeginMethed();
}

void TouchMoveTrigger::TouchMove() {
    LetCameraMove(false);
    Self().SetPosition(PointerPoint());
    // A negative local z would put the node behind its parent, so it is pushed back to 0 with x
    // and y kept.
    if (const Vec3 local = Self().LocalPosition(); local.z < 0) {
        SetVec = {local.x, local.y, 0};
        Self().SetLocalPosition(SetVec);
    }
    TouchMoveMethed();
}

void TouchMoveTrigger::TouchMoveMethed() {
    if (playmovereactioncollection) playmovereactioncollection->React();
}

void TouchMoveTrigger::TouchEnd() {
    LetCameraMove(true);
    const Camera* camera = Camera::Main();
    // No camera or nothing hit counts as a refused drop.
    const auto hit = camera ? Raycast(camera->RayThrough(Input::Pointer())) : std::nullopt;
    if (hit && TouchIsEndMethed(*hit)) {
        TouchEndMethed();
    } else {
        Self().SetPosition(startposition);
        TouchEndMethed2();
    }
    // Runs for taken and refused drops alike, after either has been handled.
    if (playmoveendreactioncollection) playmoveendreactioncollection->React();
}

bool TouchMoveFoodTrigger::TouchIsEndMethed(const RayHit& hit) { return IsMouth(hit); }

void TouchMoveFoodTrigger::TouchEndMethed() {
    // OnPickUp also ends the watching, so MoveEnd is not called here.
    Self().Destroy();
    if (MouthSet) MouthSet->OnPickUp();
}

void TouchMoveFoodTrigger::TouchEndMethed2() {
    // The node is already back at its start, and the head is told to stop following it.
    if (MouthSet) MouthSet->MoveEnd();
}

void TouchMoveFoodTrigger::TouchBeginMethed() {
    if (MouthSet) MouthSet->MoveBegin(Self());
}

bool TouchMoveZoneTrigger::TouchIsEndMethed(const RayHit& hit) { return IsMouth(hit); }

void TouchMoveZoneTrigger::TouchMove() {
    // The first step adds the pointer's travel since the grab. After it, last_position matches the
    // node in y and z, so later steps bring the node to the pointer itself.
    const Vec3 now = Self().Position(), wanted = now + (PointerPoint() - last_position);
    // Held within the box in y and z: with the default bounds a wanted y of 120 becomes 100. The
    // node's x never changes.
    const Vec2 held = glm::max(glm::min(Vec2(wanted.y, wanted.z), boundaryMax), boundaryMin);
    last_position = {wanted.x, held.x, held.y};
    snapositon = {now.x, held.x, held.y};
    Self().SetPosition(snapositon);
    TouchMoveMethed();
}

void TouchToothBrushMoveZoneTrigger::TouchBeginMethed() {
    TouchMoveZoneTrigger::TouchBeginMethed();
    // Stops a hop home that is still running, which would pull against the new one.
    Tween::KillAll(Self());
    Tween::Jump(Self(), toothbrush_end->Position(), kHopHeight, 1, kHopSeconds);
    Tween::Rotate(Self(), toothbrush_end->Euler(), kHopSeconds).Delay(kHopStagger);
    CancelTimers();
    // The turn starts 0.3 s late and lasts 0.6 s, so the foam shows at 0.9 s, when both hop and
    // turn are done.
    After("ShowFoam", kHopStagger + kHopSeconds, [this] { proam_obj->SetActive(true); });
}

bool TouchToothBrushMoveZoneTrigger::TouchIsEndMethed(const RayHit&) {
    // Kept for TouchEndMethed, which starts the way home from this spot.
    last_snap_position = Self().Position();
    return true;
}

void TouchToothBrushMoveZoneTrigger::TouchEndMethed() {
    // Drops a foam timer still pending after a short drag, or foam would appear on a brush going
    // home.
    CancelTimers();
    proam_obj->SetActive(false);
    Self().SetPosition(last_snap_position);
    Tween::KillAll(Self());
    // Reversed from the way in: the brush turns at once and hops 0.3 s later.
    Tween::Jump(Self(), toothbrush_start->Position(), kHopHeight, 1, kHopSeconds).Delay(kHopStagger);
    Tween::Rotate(Self(), toothbrush_start->Euler(), kHopSeconds);
}

} // namespace chirpo
