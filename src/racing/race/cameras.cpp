/*
 * Moves the race cameras after the cars. The base class picks, by UpdateMode, which of its three
 * hooks calls Follow, so a camera moves once per step with that step's own time. Each Follow works
 * out a place and a view from the car lists, which have to be filled beforehand. The smoothing
 * speeds stay in members between calls, so the motion carries on from step to step.
 */
#include "racing/race/cameras.h"

#include "engine/input/input.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "racing/cars/car_controller.h"

namespace chirpo::Racing {

Node* CameraController::FirstHuman() const {
    for (const Ref<Node>& car : HumanPlayers)
        if (car) return car.Get();
    return nullptr;
}

void CameraController::OnPhysicsStep() {
    if (UpdateMode == 0) Follow(Time::kPhysicsStep);
}
void CameraController::OnLateFrame() {
    if (UpdateMode == 1) Follow(Time::Delta());
}
void CameraController::OnFrame() {
    if (UpdateMode == 2) Follow(Time::Delta());
}

void ThirdPersonCameraController::Follow(float dt) {
    // The first car found is kept until RefreshTargets clears it, so a changed list alone does not
    // switch the view.
    if (!target_) target_ = FirstHuman();
    if (!target_) return;
    const Node& car = *target_;
    const BaseController* controller = car.Get<BaseController>();
    // Level, so the view does not tip with the car's body.
    const Vec3 forward = Normalized(Vec3(car.Forward().x, 0, car.Forward().z));
    // With the defaults, a car at the origin facing +z puts the camera at (0, 2.5, -5.5).
    const Vec3 wanted = car.Position() - forward * Distance + kUp * Height;
    Self().SetPosition(SmoothDamp(Self().Position(), wanted, velocity_, DampingPosition, dt));
    const Vec3 right = Normalized(Cross(kUp, forward));
    const Vec3 lean = right * ((controller ? controller->CurrentSteeringAmount : 0) * SteeringOffset);
    // The clamp keeps a long frame from overshooting the lean.
    offset_ = Lerp(offset_, lean, Clamp01(dt * DampingSteering));
    Self().LookAt(car.Position() + offset_ + kUp * TargetLookUpOffset);
}

void IsometricCameraController::Follow(float dt) {
    std::vector<Node*> cars;
    for (const Ref<Node>& car : HumanPlayers)
        if (car) cars.push_back(car.Get());
    if (FollowBotPlayers)
        for (const Ref<Node>& car : BotPlayers)
            if (car) cars.push_back(car.Get());
    if (cars.empty() || !camera_) return;
    Vec3 centre(0);
    for (Node* car : cars) centre += car->Position();
    centre /= static_cast<float>(cars.size());
    float size = CameraMinimalSize;
    if (cars.size() == 1) {
        const Body* body = cars.front()->Get<Body>();
        const float speed = body ? Length(body->Velocity) : 0;
        // A single car is framed ahead of itself by its speed: at speed 3 and an offset of 1, the
        // centre lies 3 units in front.
        centre += cars.front()->Forward() * (speed * OffsetSingleCar);
        size = Clamp(speed * ZoomSingleCar, CameraMinimalSize, CameraMaximalSingleSize);
    } else {
        // The farthest car decides: two cars 10 apart lie 5 from the centre, which with the edge
        // of 4 gives 9.
        for (Node* car : cars) size = std::max(size, Length(car->Position() - centre) + ScreenEdgeSize);
    }
    // The view keeps the way it was set in the scene, and moves with the cars.
    if (!offset_) offset_ = Self().Position() - centre;
    const float damp = cars.size() == 1 ? SingleDampTime : DampTime;
    Self().SetPosition(SmoothDamp(Self().Position(), centre + *offset_, velocity_, damp, dt));
    camera_->OrthoSize = SmoothDamp(camera_->OrthoSize, size, sizeVelocity_, damp, dt);
}

void ParallelCamera::Follow(float) {
    Node* car = FirstHuman();
    if (!car) return;
    const Vec3 at = car->Position() + drag_;
    Self().SetPosition({at.x + XOffset, Height, at.z + ZOffset});
    Self().LookAt(at);
}

void ParallelCamera::OnFrame() {
    // A finger on the road, not on a button, drags the view along the ground: the world follows the finger.
    if (MouseController && Self().IsActive()) {
        // Decided only at the press, so a finger that starts on a button and slides off never
        // drags.
        if (Input::Pressed()) dragging_ = !Input::IsOverWidget();
        if (!Input::Held()) dragging_ = false;
        const std::vector<Touch> touches = Input::Touches();
        if (dragging_ && !touches.empty()) {
            const Vec2 delta = touches.front().delta / std::max(1.f, Screen::Size().x) * DragSpeed;
            Vec3 right = Self().Right(), ahead = Cross(right, kUp);
            right.y = ahead.y = 0;
            // The cross product can point either way along the ground, so it is turned to the side
            // the camera looks to.
            if (Dot(ahead, Self().Forward()) < 0) ahead = -ahead;
            drag_ -= Normalized(right) * delta.x + Normalized(ahead) * delta.y;
        }
    }
    // The base hook still has to run, or UpdateMode 2 would never follow the car.
    CameraController::OnFrame();
}

} // namespace chirpo::Racing
