#pragma once

#include "engine/base/signal.h"
#include "engine/physics/physics_3d.h"
#include "racing/cars/car_info.h"

/// What every race car carries: the checkpoints and laps it has done, the driver's two inputs, and the physics that
/// turns them into motion on one rigid body with a ray for each wheel.
///
///     car.EnableControls(0);     // at "GO !"
///     car.LeftPressed();         // steering -1, until released
///     car.MainActionPressed();   // full gas
namespace chirpo::Racing {

class RaceManager;
class VehicleAI;

/// The part that every car shares: checkpoints, laps, inputs, zones and control.
class BaseController : public Component {
public:
    float BoostForce = 1;
    float RigidBodyDragInLoop = 1;
    float SteeringSpeed = 100;
    bool AutoForward = false;

    std::string Name;
    float CurrentSteeringAmount = 0;
    int CurrentLap = 0;

    virtual bool IsPlaying() const { return playing_; }
    virtual void SetIsPlaying(bool playing) { playing_ = playing; }
    bool IsGrounded = false;
    bool IsOnSpeedBoost = false;

    float Speed() const;
    int Score() const;
    float DistanceToNextWaypoint() const;
    float CurrentGasPedalAmount() const;
    int FinalRank() const { return finisherPosition; }
    int CurrentWaypoint() const { return currentWaypoint; }
    Body& RigidBody() const { return *body_; }

    /// True once, when the car has done the whole race; it then keeps `rank`.
    virtual bool HasJustFinished(int rank);

    // The car's inputs, from the on-screen controls or the robot driver.
    void MainActionPressed() { gas_ = 1; }
    void MainActionDown() { gas_ = 1; }
    void MainActionReleased() { gas_ = 0; }
    void AltActionPressed() { gas_ = -1; }
    void AltActionDown() { gas_ = -1; }
    void AltActionReleased() { gas_ = 0; }
    void RespawnActionPressed() { Respawn(); }
    void RespawnActionDown() {}
    void RespawnActionReleased() {}
    void LeftPressed() { CurrentSteeringAmount = -1; }
    void LeftReleased() { CurrentSteeringAmount = 0; }
    void RightPressed() { CurrentSteeringAmount = 1; }
    void RightReleased() { CurrentSteeringAmount = 0; }
    void UpPressed() { gas_ = 1; }
    void UpReleased() { gas_ = 0; }
    void DownPressed() { gas_ = -1; }
    void DownReleased() { gas_ = 0; }
    void MobileJoystickPosition(Vec2 value) { CurrentSteeringAmount = value.x; }
    void HorizontalPosition(float value) { CurrentSteeringAmount = value; }
    void VerticalPosition(float value) { gas_ = value; }

    virtual void Respawn() {}
    virtual void EnableControls(int controllerId);
    virtual void DisableControls();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerStay(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;
    virtual void OnCheckpoint(Collider&) {}

    Ref<Body> body_;
    Ref<RaceManager> raceManager_;
    std::vector<Ref<Node>> checkpoints;
    int currentWaypoint = 0;
    int lastWaypointCrossed = -1;
    float defaultDrag = 0;
    int controllerId = -1;
    int finisherPosition = 0;
    float gas_ = 0;

private:
    bool playing_ = false;
};

/// The physics of a car: one rigid body pushed by its engine along the ground, held by sideways grip, turned by
/// steering torques and carried by a ray and a spring at each wheel.
class SolidController : public BaseController {
public:
    float EngineForce = 1000;
    Vec3 CenterOfMass{0, -1, 0};
    float GroundDistance = 1;
    float OffroadPenaltyFactor = 2;
    float CarGrip = 10;
    float FullThrottleVelocity = 30;
    float MinimalTurningSpeed = 1;
    float ForwardForceHeight = 1;
    Curve TorqueCurve{{0, 1}};
    Curve BackwardForceCurve{{0, 1}};
    float GripSpeedFactor = 0.02f;
    int MaxGripValue = 100;
    float RadiusWheel = 0.5f;
    float SpringConstant = 20000;
    float DamperConstant = 2000;
    float RestLength = 0.5f;
    float SpringTorqueForce = 1000;
    /// What the wheel rays and the ground ray see.
    LayerMask RayMask = kAllLayers;
    /// How hard the car rights itself when it rolls, and how much that is damped (per unit of mass), so that a knock
    /// against a wall never leaves it on its side. Zero leaves the roll to the physics alone.
    float UprightStrength = 0, UprightDamping = 0;

    /// With the other's relative speed and the first point of contact.
    Signal<float, Collider&, Vec3> Collided;
    Signal<> OnRespawn;

    enum Gear { forward, reverse };
    Gear CurrentGear = forward;
    Vec3 CurrentEngineForceValue;
    float SlideSpeed = 0;
    /// Under the car, if anything.
    std::optional<RayHit> GroundHit;

    bool IsOffRoad() const;
    float NormalizedSpeed() const;
    bool Forward() const;
    bool Braking() const;
    float HorizontalAngle() const;
    float ForwardNormalizedSpeed() const;

    void Respawn() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Contact& contact) override;

    void UpdateGroundSituation();
    void UpdateEngineForceValue();
    void UpdateSlideForce();
    void UpdateTorqueRotation();
    void UpdateAirRotation();
    void KeepUpright();

    Vec3 startPosition_;
    Quat startRotation_;
};

/// One wheel: its spring, the engine's push where it touches the ground, and how its model turns.
class SolidWheelBehaviour : public Component {
public:
    enum Orientation { Normal, Inverse };

    Ref<SolidController> VehicleController;
    /// Where the wheel's ray starts, and the model that turns.
    Ref<Node> WheelPosition, WheelModel;
    bool SteeringWheel = false;
    Orientation RollingOrientation = Normal;
    int WheelRotationSpeed = 600;
    float MaximumWheelSteeringAngle = 30;

    bool IsGrounded = false;
    std::optional<RayHit> GroundHit;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    float previousCompression_ = 0, compression_ = 0, velocity_ = 0;
    float rest_ = 0, spin_ = 0;
    bool restTaken_ = false;
};

/// Applies a car's stats when the race manager places it: the stored steps for the player's car, random ones for a
/// robot's.
class InitCar : public Component {
public:
    Ref<SolidController> carControl;
    const CarInfo* carInfo = nullptr;

    void InitCarState();
    void InitRobotState();

private:
    void Apply(const std::array<int, 3>& steps);
};

} // namespace chirpo::Racing
