/*
 * Turns a driver's pedal and steering into the motion of a car and keeps count of its way around
 * the track. Trigger zones advance the checkpoint and lap, from which the score, the finish and
 * the respawn place follow. In each physics step the car works out one engine force along the
 * ground and applies grip and steering itself, while every wheel on the ground adds its spring and
 * that engine force at its own place. The ground ray is cast once a frame, and the physics steps
 * use its latest result. The stats replace the engine force, the steering speed and the braking
 * curve.
 */
#include "racing/cars/car_controller.h"

#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "racing/race/race_manager.h"

namespace chirpo::Racing {

// The shared part.

void BaseController::OnCreate() {
    body_ = Self().Get<Body>();
    raceManager_ = Find<RaceManager>();
    IsOnSpeedBoost = false;
    // Remembered so that leaving a LoopZone can restore it.
    if (body_) defaultDrag = body_->Drag;
}

void BaseController::OnStart() {
    // A copy: later changes to the manager's list do not reach this car.
    if (raceManager_) checkpoints = raceManager_->Checkpoints;
}

float BaseController::Speed() const { return body_ ? Length(body_->Velocity) : 0; }

// All checkpoints passed so far: with 8 on the track, 2 laps and 3 more give 19.
int BaseController::Score() const {
    if (checkpoints.empty()) return 0;
    return CurrentLap * static_cast<int>(checkpoints.size()) + currentWaypoint;
}

float BaseController::DistanceToNextWaypoint() const {
    if (checkpoints.empty()) return 0;
    const Ref<Node>& next = checkpoints[static_cast<size_t>(currentWaypoint) % checkpoints.size()];
    return next ? Length(next->Position() - Self().Position()) : 0;
}

// With AutoForward the pedal is fully down while playing and gas_ is ignored, braking included. An
// active robot driver still uses gas_.
float BaseController::CurrentGasPedalAmount() const {
    const VehicleAI* robot = Self().Get<VehicleAI>();
    if (AutoForward && !(robot && robot->Active)) return IsPlaying() ? 1 : 0;
    return gas_;
}

// A finisherPosition of 0 means still racing, so `rank` must not be 0 or the car could finish
// again. On a closed track with 8 checkpoints and 3 laps the target is 24; on an open one it is 8.
bool BaseController::HasJustFinished(int rank) {
    if (finisherPosition != 0) return false;
    const int count = static_cast<int>(checkpoints.size());
    const bool closed = !raceManager_ || raceManager_->ClosedLoopTrack;
    const int target = closed ? (raceManager_ ? raceManager_->Laps : 1) * count : count;
    if (Score() < target) return false;
    finisherPosition = rank;
    return true;
}

// An id of -1 leaves the InputManager out. The id is kept, so that DisableControls releases the
// same player.
void BaseController::EnableControls(int id) {
    SetIsPlaying(true);
    CurrentSteeringAmount = gas_ = 0;
    controllerId = id;
    if (id != -1 && InputManager::Instance) InputManager::Instance->SetPlayer(id, *this);
}

void BaseController::DisableControls() {
    SetIsPlaying(false);
    CurrentSteeringAmount = gas_ = 0;
    if (controllerId != -1 && InputManager::Instance) InputManager::Instance->DisablePlayer(controllerId);
}

void BaseController::OnTriggerEnter(Collider& zone) {
    const std::string& tag = zone.Self().Tag;
    if (tag == "Checkpoint") {
        int w = currentWaypoint, lap = CurrentLap;
        const int count = static_cast<int>(checkpoints.size());
        // Checkpoints count in their order only: the zone must be the one expected, and the one
        // before it must be the last crossed. Driving back through an old one or skipping ahead
        // changes nothing.
        if (w < count && checkpoints[static_cast<size_t>(w)].Get() == &zone.Self() && lastWaypointCrossed + 1 == w) {
            lastWaypointCrossed = w;
            ++w;
            // Runs before the new waypoint and lap are stored, so an override still sees the old
            // values.
            OnCheckpoint(zone);
        }
        // The last checkpoint completes the lap. With 8 of them, crossing index 7 makes w 8, which
        // wraps to 0; the last crossed goes back to -1, so that index 0 is accepted next.
        if (w == count && count > 0) {
            w = 0;
            ++lap;
            lastWaypointCrossed = -1;
        }
        currentWaypoint = w;
        CurrentLap = lap;
    }
}

void BaseController::OnTriggerStay(Collider& zone) {
    const std::string& tag = zone.Self().Tag;
    if (!body_) return;
    // The impulse is added at every call while the car is inside, so a longer stay gives a
    // stronger boost.
    if (tag == "SpeedBoost") {
        body_->AddImpulse(Self().Forward() * BoostForce);
        IsOnSpeedBoost = true;
    } else if (tag == "JumpBoost") {
        body_->AddImpulse(Self().Up() * BoostForce);
        IsOnSpeedBoost = true;
    } else if (tag == "LoopZone") {
        body_->Drag = RigidBodyDragInLoop;
    }
}

void BaseController::OnTriggerExit(Collider& zone) {
    const std::string& tag = zone.Self().Tag;
    if (tag == "SpeedBoost" || tag == "JumpBoost") IsOnSpeedBoost = false;
    else if (tag == "LoopZone" && body_) body_->Drag = defaultDrag;
}

// The solid car.

void SolidController::OnCreate() {
    BaseController::OnCreate();
    // An offset added to the body's own centre. The default puts it 1 lower, which makes the car
    // harder to tip over.
    if (body_) body_->CentreOfMass += CenterOfMass;
    CurrentGear = forward;
}

void SolidController::OnStart() {
    BaseController::OnStart();
    startPosition_ = Self().Position();
    startRotation_ = Self().Rotation();
}

bool SolidController::IsOffRoad() const {
    return GroundHit && GroundHit->collider && GroundHit->collider->Self().Tag == "OffRoad";
}

// From 0 to 1: a speed of 15 with full throttle at 30 gives 0.5. A full throttle velocity of 0
// gives 0 instead of a division by zero.
float SolidController::NormalizedSpeed() const {
    return FullThrottleVelocity == 0 ? 0 : std::min(1.f, std::abs(Speed()) / FullThrottleVelocity);
}

bool SolidController::Forward() const { return body_ && Dot(body_->Velocity, Self().Forward()) > 0; }
bool SolidController::Braking() const { return Forward() && CurrentGasPedalAmount() < 0; }
// A cosine, not an angle: 1 upright, 0 on its side and -1 on its roof.
float SolidController::HorizontalAngle() const { return Dot(kUp, Self().Up()); }

// Counts only the motion along the car's length, forwards or backwards, so sliding sideways adds
// nothing.
float SolidController::ForwardNormalizedSpeed() const {
    if (FullThrottleVelocity == 0 || !body_) return 0;
    return std::min(1.f, std::abs(Dot(Self().Forward(), body_->Velocity)) / FullThrottleVelocity);
}

void SolidController::OnFrame() { UpdateGroundSituation(); }

void SolidController::UpdateGroundSituation() {
    // Cast along the car's own down, not the world's, so that the road is also found on a slope or
    // in a loop.
    GroundHit = Raycast({Self().Position(), -Self().Up()}, GroundDistance, RayMask, false);
    IsGrounded = GroundHit.has_value();
}

void SolidController::OnPhysicsStep() {
    if (!body_) return;
    // Worked out in the air too, but a wheel applies it only while it touches the ground itself.
    UpdateEngineForceValue();
    if (IsGrounded) {
        UpdateSlideForce();
        UpdateTorqueRotation();
    } else if (Speed() > MinimalTurningSpeed) {
        UpdateAirRotation();
    }
    KeepUpright();
}

void SolidController::KeepUpright() {
    if (UprightStrength <= 0) return;
    const Vec3 forward = Self().Forward();
    // About the car's length only, so it still pitches over hills and jumps.
    const float roll = Dot(Cross(Self().Up(), kUp), forward);
    const float rolling = Dot(Radians(1) * body_->AngularVelocity, forward);
    body_->AddTorque(forward * ((UprightStrength * roll - UprightDamping * rolling) * body_->Mass));
}

void SolidController::UpdateEngineForceValue() {
    float g = CurrentGasPedalAmount();
    // With a factor of 2, full gas off the road counts as 0.5; braking and reversing weaken too.
    if (IsOffRoad()) g /= OffroadPenaltyFactor;
    if (g > 0) CurrentGear = forward;
    if (g < 0) {
        // Negative gas while the car rolls forward in the forward gear is braking, and the gear
        // stays. Once it is slow enough or no longer moves ahead, the gear becomes reverse and the
        // curve shapes the push; it is read with a positive pedal and its result negated.
        if (!(Speed() > MinimalTurningSpeed && CurrentGear == forward && Forward())) {
            CurrentGear = reverse;
            g = -BackwardForceCurve.Evaluate(-g);
        }
    }
    const Vec3 normal = GroundHit ? GroundHit->normal : Self().Up();
    // The ground's normal turned a quarter about the car's right axis lies along the ground, ahead.
    const Vec3 along = Normalized(Cross(Self().Right(), normal));
    CurrentEngineForceValue = along * (g * EngineForce);
}

void SolidController::UpdateSlideForce() {
    const float dt = Time::kPhysicsStep;
    const Vec3 right = Self().Right();
    const Vec3 velocity = body_->Velocity;
    // The vertical speed is left out, so falling or bouncing does not count as sliding.
    SlideSpeed = Dot(Vec3(velocity.x, 0, velocity.z), right);
    // Grip fades with speed. With the defaults it is 100 at standstill, 55 at a speed of 25 and 10
    // from 50 on, so a fast car drifts more.
    const float grip = static_cast<float>(MaxGripValue) +
                       (CarGrip - static_cast<float>(MaxGripValue)) * Clamp01(Speed() * GripSpeedFactor);
    body_->AddForce(right * (-SlideSpeed * grip) * dt * body_->Mass);
}

void SolidController::UpdateTorqueRotation() {
    const float dt = Time::kPhysicsStep;
    const float m = body_->Mass;
    float turn = dt * m * TorqueCurve.Evaluate(NormalizedSpeed()) * SteeringSpeed * CurrentSteeringAmount;
    // In reverse the same steering turns the car the other way, as with a real car backing up.
    if (CurrentGear == reverse) turn = -turn;
    body_->AddTorque(Self().Up() * turn);
    // A second torque about the car's length makes the body lean in a turn, more so the faster it
    // drives.
    body_->AddTorque(Self().Forward() *
                     (SpringTorqueForce * dt * m * CurrentSteeringAmount * ForwardNormalizedSpeed()));
}

// In the air neither the torque curve nor the gear plays a part.
void SolidController::UpdateAirRotation() {
    body_->AddTorque(Self().Up() * (CurrentSteeringAmount * SteeringSpeed * Time::kPhysicsStep * body_->Mass));
}

void SolidController::OnCollisionEnter(const Contact& contact) {
    Collided.Raise(Length(contact.relativeVelocity), contact.other, contact.point);
}

void SolidController::Respawn() {
    Vec3 position = startPosition_;
    Quat rotation = startRotation_;
    if (Score() != 0 && !checkpoints.empty()) {
        // currentWaypoint is the next checkpoint, so the car returns to the one before it: 3 leads
        // to index 2, and 0 after a full lap to the last. With a score of 0 it returns to its
        // starting place.
        const int before = currentWaypoint == 0 ? static_cast<int>(checkpoints.size()) - 1 : currentWaypoint - 1;
        if (const Ref<Node>& checkpoint = checkpoints[static_cast<size_t>(before)]) {
            position = checkpoint->Position();
            rotation = checkpoint->Rotation();
        }
    }
    // Without this the car would carry its old speed and spin into the new place.
    if (body_) body_->Velocity = body_->AngularVelocity = Vec3(0);
    Self().SetPosition(position);
    Self().SetRotation(rotation);
    OnRespawn.Raise();
}

// The wheels.

void SolidWheelBehaviour::OnPhysicsStep() {
    SolidController* car = VehicleController;
    if (!car || !WheelPosition) return;
    Body& body = car->RigidBody();
    const float length = car->RestLength + car->RadiusWheel;
    const Node& wheel = *WheelPosition;
    GroundHit = Raycast({wheel.Position(), -wheel.Up()}, length, car->RayMask, false);
    IsGrounded = GroundHit.has_value();
    if (!IsGrounded) {
        // Cleared in the air, so that the next landing is measured from an unloaded spring.
        previousCompression_ = compression_ = 0;
        return;
    }
    const float dt = Time::kPhysicsStep;
    previousCompression_ = compression_;
    // How far the spring is pressed in. With the defaults the ray is 1 long, so a hit at 0.8 gives
    // 0.2 and a spring force of 4000. The damper adds to it while the spring is pressed further
    // and takes from it while it extends.
    compression_ = length - GroundHit->distance;
    velocity_ = (compression_ - previousCompression_) / dt;
    body.AddForceAt(wheel.Up() * (car->SpringConstant * compression_ + car->DamperConstant * velocity_),
                    wheel.Position());
    // As an acceleration: the same for a light car and a heavy one.
    body.AddForceAt(car->CurrentEngineForceValue * (dt * body.Mass),
                    GroundHit->point + wheel.Up() * car->ForwardForceHeight);
}

void SolidWheelBehaviour::OnFrame() {
    SolidController* car = VehicleController;
    if (!car || !WheelPosition || !WheelModel) return;
    Node& model = *WheelModel;
    // Taken once, before the model is first moved; a later reading would include the spring's own
    // offset.
    if (!restTaken_) rest_ = model.LocalPosition().y, restTaken_ = true;
    const float dt = Time::Delta();
    // The model's height follows its spring.
    // At rest the spring holds the car about this far above where the wheel stands.
    constexpr float kRestDrop = 0.13f;
    // With a radius of 0.5, ground at 0.63 gives a drop of 0.13 and the model stays at rest
    // height. In the air the default drop of 0.5 would lower it by 0.37, which the clamp limits to
    // 0.25.
    const float drop = IsGrounded && GroundHit ? GroundHit->distance - car->RadiusWheel : car->RestLength;
    const float target = rest_ + Clamp(kRestDrop - drop, -0.25f, 0.25f);
    Vec3 at = model.LocalPosition();
    // On the ground the model rises at once, so that it does not sink into a bump, but it comes
    // down gradually.
    at.y = at.y < target && IsGrounded ? target : Lerp(at.y, target, IsGrounded ? dt * 4 : dt * 2);
    model.SetLocalPosition(at);
    // Rolling, and the front wheels' steering.
    const float gas = car->CurrentGasPedalAmount();
    // The pedal decides the direction first. Without gas the wheel follows the car's motion on the
    // ground and stops turning in the air.
    float sense = gas > 0 ? 1.f : gas < 0 ? -1.f : (IsGrounded ? (car->Forward() ? 1.f : -1.f) : 0.f);
    if (RollingOrientation == Inverse) sense = -sense;
    spin_ += static_cast<float>(WheelRotationSpeed) * car->NormalizedSpeed() * dt * sense;
    const float steer = SteeringWheel ? car->CurrentSteeringAmount * MaximumWheelSteeringAngle : 0;
    model.SetLocalEuler({spin_, steer, 0});
}

// Stats.

void InitCar::Apply(const std::array<int, 3>& steps) {
    if (!carControl) carControl = Self().Get<SolidController>();
    if (!carControl || !carInfo) return;
    const auto at = [&](Stat stat) -> const CarValue& {
        const std::vector<CarValue>& list = StepsOf(*carInfo, stat);
        // A step beyond the list takes its nearest end: 7 in a list of 5 gives index 4. Each list
        // needs at least one entry, or the clamp would have no valid range.
        return list[static_cast<size_t>(
            std::clamp(steps[static_cast<size_t>(stat)], 0, static_cast<int>(list.size()) - 1))];
    };
    carControl->EngineForce = at(Stat::Speed).Value;
    carControl->SteeringSpeed = at(Stat::Handling).Value;
    // The brake takes its step's curve, where the other two stats take a number.
    carControl->BackwardForceCurve = at(Stat::Brake).CurveValue;
}

void InitCar::InitCarState() {
    if (!carInfo) return;
    Apply({StepOf(*carInfo, Stat::Speed), StepOf(*carInfo, Stat::Handling), StepOf(*carInfo, Stat::Brake)});
}

void InitCar::InitRobotState() {
    if (!carInfo) return;
    std::array<int, 3> steps{};
    for (Stat stat : kStats) {
        const int count = static_cast<int>(StepsOf(*carInfo, stat).size());
        // With more than two steps the draw leaves out the two lowest; a shorter list gives its
        // last. Apply clamps the result again.
        steps[static_cast<size_t>(stat)] = count > 2 ? Random.Int(2, count) : count - 1;
    }
    Apply(steps);
}

} // namespace chirpo::Racing
