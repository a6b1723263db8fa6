#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/lines.h"
#include "minigames/pursuit_road/game_manager.h"

/// The cars of the chase: they all drive forward at their own speed on the ground and differ in how they turn. The
/// child's car turns while a finger is held; chasers steer at it and speed up for as long as they live.
namespace chirpo::PursuitRoad {

/// What both cars share: the forward drive, the trails and the model under the child "Car".
class CarController : public Component {
public:
    static constexpr const char* CAR_MODEL_NAME = "Car";
    static constexpr const char* CAR_WHEEL_NAME = "wheel";

    float moveSpeed = 25;
    /// Radians a second at full lock.
    float turnSpeed = 10;
    int turnDirection = 1;
    std::vector<Ref<Trail>> trails;
    /// How long the destroy behaviour plays.
    float behaviourDuration = 2;

    Ref<Node> carModel;

    /// Its destroy behaviour, once.
    virtual void DestroyCar(bool showFullVFX);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    virtual void MoveTowards();
    virtual void TurnModel() {}
    virtual Routine DestroyBehaviour() = 0;

    bool Playing() const;
    void SetTrails(bool on);
    /// Finds the model and gives its four wheels their roll.
    void TakeModel();

    Ref<Body> body;
    Ref<Collider> collider;
    Vec3 originalEulerAngles;
    bool destroyed = false;
};

/// The child's car: it turns while a finger is held on either half of the screen, scores for distance and full loops,
/// drops a grenade after enough loops, and has hearts.
class PlayerController : public CarController {
public:
    static inline Signal<> PlayerDied;
    static inline Signal<int> PlayerTakeDamage;
    static constexpr float MIN_LEFT_TILT = 0, MAX_RIGHT_TILT = 360;
    /// How near the start of a turn counts as back there.
    static constexpr float epsilon = 0.6f;

    SoundPtr carDrift;
    float tilt = 3, maxLeftTilt = 7, minRightTilt = 352;
    Template grenadeToSpawn;
    int detonateCount = 2, currentDetonate = 0;
    int _playerHealth = 2, currentHealth = 2;
    float blowUpForce = 100, blowRotateSpeed = 200;

    int playerHealth() const { return _playerHealth; }
    void TakeDamage(int amount);
    bool IsDestroyed() const { return destroyed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void TurnModel() override;
    Routine DestroyBehaviour() override;
    void OnStateChanged(GameState state, GameState old);
    void Revive();
    void CheckLoop();
    void StopTurning();
    void Drift(bool on);

    bool turning = false, blowUp = false, awayFromStart = false, spinning = false;
    Vec3 firstTurnPosition, preAngularVelocity, prePlayerPos, spinAxis;
    float movingDistance = 0;
    bool gravityBeforeBlowUp = false;
    float gravityScaleBefore = 0;
    Ref<SoundSource> driftSound;
};

/// A chaser: it steers at a point beside the child's car, then at the car itself, and hits it.
class EnemyController : public CarController {
public:
    std::string targetTag = "Player";
    float speedIncreaseFactor = 0.05f, rotateIncreaseFactor = 0.01f, maxMoveSpeed = 70, maxTurnSpeed = 70;
    float offsetToCarSide = 10, offsetToFollowTarget = 30;
    int damageAmount = 1;
    /// Below the first or above the second, a ram costs a heart; between them the chaser is wrecked for points.
    Vec2 deathAngle{3, 40};
    float deltaAngleEpsilon = 0.2f, flyAwayForce = 200;

    bool IsFlying() const { return flying; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void MoveTowards() override;
    void TurnModel() override;
    Routine DestroyBehaviour() override;

    Ref<Node> target;
    Vec3 carSideTarget, preVelocity, spinAxis;
    float sqrOffsetToFollowTarget = 0;
    bool flying = false;
};

/// Turns a wheel about its own axle while the round is played.
class WheelController : public Component {
public:
    float rollingSpeed = 20;

private:
    void OnFrame() override;
};

/// Logs a chaser that passes close by.
class NearmissManager : public Component {
private:
    void OnTriggerExit(Collider& other) override;
};

/// Angle in degrees between two directions on the ground.
float FlatAngle(Vec3 a, Vec3 b);

} // namespace chirpo::PursuitRoad
