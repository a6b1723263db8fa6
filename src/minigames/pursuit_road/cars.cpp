/*
 * Drives the player's car and its chasers, from steering to wreck. CarController's physics step
 * sets the velocity and then the turn, and only while the round is Playing; both cars override
 * parts of it. The player steers by the side of the screen held, scores by distance and by closed
 * loops, and leaves a grenade after enough loops in one turn. Chasers aim at the player or beside
 * it, and a touch costs either health or earns points by the angle between the cars. DestroyCar
 * sets `destroyed` and starts the car's own DestroyBehaviour routine; Revive brings the player
 * back.
 */
#include "minigames/pursuit_road/cars.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "minigames/pursuit_road/ground_controller.h"
#include "minigames/pursuit_road/hazards.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/screens.h"

#include <stdexcept>

namespace chirpo::PursuitRoad {
namespace {

/// No body turns faster than this many radians a second, however hard it steers.
constexpr float kMaxAngularSpeed = 7;
/// The squared change of turning that makes a new turn.
constexpr float kNewTurn = 1e-10f;

// Without a manager the state reads as Prepare, so the cars stand still.
GameState State() { return GameManager::Instance ? GameManager::Instance->State() : GameState::Prepare; }

void AddScore(int points) {
    if (ScoreManager::Instance) ScoreManager::Instance->AddScore(points);
}

/// The turn about the world's up axis, in the body's degrees a second, from radians a second.
Vec3 Turning(Vec3 axisTimesRadians) {
    const float speed = Length(axisTimesRadians);
    // Only the length is cut, so the axis stays: 14 radians a second becomes 7, which is returned
    // as about 401 degrees. A zero vector never reaches the division.
    if (speed > kMaxAngularSpeed) axisTimesRadians *= kMaxAngularSpeed / speed;
    return axisTimesRadians * Degrees(1);
}

} // namespace

// Height is dropped from both directions, so a slope or a hop does not count as a turn.
float FlatAngle(Vec3 a, Vec3 b) { return Angle(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

// What both cars share.

void CarController::OnCreate() {
    body = Self().Get<Body>();
    collider = Self().Get<Collider>();
}

bool CarController::Playing() const { return State() == GameState::Playing; }

void CarController::OnPhysicsStep() {
    if (!Playing() || destroyed) return;
    MoveTowards();
    TurnModel();
}

void CarController::MoveTowards() {
    if (body) body->Velocity = Self().Forward() * moveSpeed;
}

void CarController::SetTrails(bool on) {
    for (const Ref<Trail>& trail : trails)
        if (trail) trail->Emitting = on;
}

void CarController::TakeModel() {
    carModel = Self().FindChild(CAR_MODEL_NAME);
    // A car without this child cannot be set up, so it fails here with its path rather than later
    // on a null model.
    if (!carModel) throw std::runtime_error(Self().Path() + " has no child named " + CAR_MODEL_NAME);
    originalEulerAngles = carModel->LocalEuler();
    if (carModel->ChildCount() == 0) return;
    std::vector<Node*> wheels;
    for (Node* child : carModel->ChildAt(0).Children())
        if (child->Name.find(CAR_WHEEL_NAME) != std::string::npos) wheels.push_back(child);
    // Wheels are looked for among the direct children of the model's first child, and they roll
    // only when exactly four names match. Taking the model twice adds no second controller.
    if (wheels.size() != 4) return;
    for (Node* wheel : wheels)
        if (!wheel->Get<WheelController>()) wheel->Add<WheelController>();
}

void CarController::DestroyCar(bool) {
    if (std::exchange(destroyed, true)) return; // two hits in one step
    // The routine is virtual, so this one entry starts the blow-up of the player or the flight of
    // a chaser.
    Run(DestroyBehaviour());
}

// The child's car.

void PlayerController::OnCreate() {
    CarController::OnCreate();
    // Kinematic until the first step of play, which makes it dynamic, so forces do not move the
    // car beforehand.
    if (body) body->Kind = Body::Kinematic;
    currentHealth = _playerHealth;
    driftSound = Self().Get<SoundSource>();
    if (driftSound) {
        driftSound->Clip = carDrift;
        driftSound->Loop = true;
    }
    prePlayerPos = Self().Position();
}

void PlayerController::OnEnable() {
    GameManager::GameStateChanged.Add(this, &PlayerController::OnStateChanged);
    GameManager::RevivalGameEvent.Add(this, &PlayerController::Revive);
    // A car built while the round is on, after a new character was chosen, starts at once.
    if (State() == GameState::Playing) OnStateChanged(GameState::Playing, GameState::Prepare);
}

void PlayerController::OnDisable() {
    GameManager::GameStateChanged.Remove(this);
    GameManager::RevivalGameEvent.Remove(this);
}

void PlayerController::OnStateChanged(GameState state, GameState) {
    if (state != GameState::Playing) {
        if (!destroyed) StopTurning();
        // A wrecked car keeps its velocity, so a change of state does not halt its blow-up in
        // mid-air.
        if (body && !destroyed) body->Velocity = body->AngularVelocity = {};
        return;
    }
    if (!carModel) TakeModel();
    // Measuring starts from here, so a move made outside play earns no distance.
    prePlayerPos = Self().Position();
}

void PlayerController::OnPhysicsStep() {
    if (!Playing() || destroyed) return;
    // Also undoes the kinematic state that a finished wreck leaves, which Revive itself does not
    // touch.
    if (body) body->Kind = Body::Dynamic;
    const Vec3 at = Self().Position();
    movingDistance += Length(at - prePlayerPos);
    prePlayerPos = at;
    if (GameManager* game = GameManager::Instance; game && movingDistance >= game->movingDistancePerScore) {
        AddScore(1);
        // Counting begins again from zero, so one step gives at most one point, however far it
        // went.
        movingDistance = 0;
    }
    CarController::OnPhysicsStep();
}

void PlayerController::TurnModel() {
    if (!body) return;
    if (!Input::Held()) return StopTurning();
    // On a screen 800 wide, x = 500 gives 0.625 and turns right; the exact middle, 400, turns
    // left.
    turnDirection = Input::Pointer().x / Screen::Size().x > 0.5f ? 1 : -1;
    const Vec3 angular = Self().Up() * turnSpeed * static_cast<float>(turnDirection);
    body->AngularVelocity = Turning(angular);
    if (carModel) {
        // Adding 360 before the remainder keeps the roll from going negative. From 0 with a tilt
        // of 2, a left turn gives 2 and a right turn 358, which is why each side has its own
        // limits.
        float roll = std::fmod(carModel->LocalEuler().z - tilt * turnDirection + 360, 360.f);
        roll = turnDirection < 0 ? Clamp(roll, MIN_LEFT_TILT, maxLeftTilt) : Clamp(roll, minRightTilt, MAX_RIGHT_TILT);
        carModel->SetLocalEuler({originalEulerAngles.x, originalEulerAngles.y, roll});
    }
    // Checked before a turn is begun below, so that when the last loop ends the turn, a new one
    // starts at this same spot.
    if (turning) CheckLoop();
    if (!turning) {
        turning = true;
        awayFromStart = false;
        firstTurnPosition = Self().Position();
    }
    const Vec3 change = angular - preAngularVelocity;
    // A change of side or speed ends the turn and its loop count, and the next step takes a new
    // starting point. The first step after a rest also lands here, since the previous turning was
    // zero.
    if (Dot(change, change) >= kNewTurn) {
        turning = false;
        currentDetonate = 0;
    }
    preAngularVelocity = angular;
    SetTrails(true);
    Drift(true);
}

void PlayerController::CheckLoop() {
    const Vec3 at = Self().Position();
    const bool atStart =
        std::abs(at.x - firstTurnPosition.x) < epsilon && std::abs(at.z - firstTurnPosition.z) < epsilon;
    // A loop is counted once on each return, after the car has been away from where the turn began.
    if (!atStart) {
        awayFromStart = true;
        return;
    }
    // Steps spent near the start before leaving it count nothing, and neither do further steps
    // there after a return.
    if (!std::exchange(awayFromStart, false)) return;
    if (EffectManager* effects = EffectManager::Instance) effects->ShowVFX(effects->fireSpark, at);
    currentDetonate += 1;
    if (GameManager* game = GameManager::Instance) AddScore(game->scorePerLoop);
    Play(&SoundManager::score);
    if (currentDetonate < detonateCount) return;
    // The radius of a circle is speed over turning: 14 / min(10, 7) = 2. The cap must match the
    // one in Turning, or the grenade would miss the centre of the loop.
    const float radius = moveSpeed / std::min(turnSpeed, kMaxAngularSpeed);
    if (grenadeToSpawn)
        Spawn(grenadeToSpawn, nullptr, at + Self().Right() * static_cast<float>(turnDirection) * radius);
    turning = false;
    currentDetonate = 0;
}

void PlayerController::StopTurning() {
    SetTrails(false);
    if (body) body->AngularVelocity = {};
    if (carModel) {
        const Vec3 now = carModel->LocalEuler();
        // The share is taken on each call: 0.25 goes a quarter of the way back, and a turnSpeed of
        // 1 or more straightens the model at once. DeltaAngle goes the short way, so 358 returns
        // to 0 through 359.
        const float share = Clamp01(turnSpeed);
        const Vec3 to = originalEulerAngles;
        carModel->SetLocalEuler({now.x + DeltaAngle(now.x, to.x) * share, now.y + DeltaAngle(now.y, to.y) * share,
                                 now.z + DeltaAngle(now.z, to.z) * share});
    }
    turning = false;
    currentDetonate = 0;
    preAngularVelocity = {};
    Drift(false);
}

void PlayerController::Drift(bool on) {
    if (!driftSound || !driftSound->Clip) return;
    // With no SoundManager the sound counts as on. Called each step of a turn, so a playing loop
    // is not started again.
    const bool soundOn = !SoundManager::Instance || !SoundManager::Instance->IsSoundOff();
    if (on && soundOn && !driftSound->IsPlaying()) driftSound->Play();
    if (!on && driftSound->IsPlaying()) driftSound->Stop();
}

void PlayerController::TakeDamage(int amount) {
    // The wrecked car takes no more until it is revived.
    if (destroyed || amount <= 0) return;
    currentHealth -= amount;
    // Raised before the wreck, so listeners hear of the last hit ahead of PlayerDied.
    PlayerTakeDamage.Raise(amount);
    if (currentHealth <= 0) DestroyCar(false);
}

Routine PlayerController::DestroyBehaviour() {
    if (collider) collider->SetEnabled(false);
    SetTrails(false);
    Drift(false);
    if (EffectManager* effects = EffectManager::Instance) effects->ShowVFX(effects->carExplosion, Self().Position());
    Play(&SoundManager::explode);
    if (body && !std::exchange(blowUp, true)) {
        // The old gravity is kept first, as the wait's end and Revive both put it back. The body
        // must be dynamic before the impulse, which a kinematic one would ignore.
        gravityScaleBefore = body->GravityScale;
        body->Kind = Body::Dynamic;
        body->Velocity = {};
        body->GravityScale = 1;
        body->AddImpulse(kUp * blowUpForce);
        body->AngularVelocity = {};
        // The small offset gives a direction even when the draw is zero, which could not be
        // normalised.
        spinAxis = Normalized(Random.InsideSphere() + Vec3(0, 0, 0.01f));
        spinning = true;
    }
    // Raised before the wait, so listeners react while the car is still in the air.
    PlayerDied.Raise();
    const float seconds = behaviourDuration;
    co_await Wait(seconds);
    if (body) {
        body->Kind = Body::Kinematic;
        body->Velocity = body->AngularVelocity = {};
        body->GravityScale = gravityScaleBefore;
    }
    spinning = false;
}

void PlayerController::OnFrame() {
    // Only the model spins; the body keeps its own rotation.
    if (spinning && carModel) carModel->Rotate(spinAxis * blowRotateSpeed * Time::Delta());
}

void PlayerController::Revive() {
    // The wreck's routine may still be waiting; left running, it would make the revived car
    // kinematic and stop it in mid-drive. Its end is cut off, so `spinning` and the gravity are
    // restored here.
    StopRoutines();
    spinning = false;
    Vec3 at = Self().Position();
    if (GameManager::Instance) at.y = GameManager::Instance->startPlayerPosition.y;
    Self().SetPosition(at);
    Self().SetEuler({});
    if (carModel) carModel->SetLocalEuler(originalEulerAngles);
    if (body) {
        body->Velocity = body->AngularVelocity = {};
        body->GravityScale = gravityScaleBefore;
    }
    currentHealth = _playerHealth;
    destroyed = false;
    // The lift back to the starting height must not count as distance driven.
    prePlayerPos = at;
    if (collider) collider->SetEnabled(true);
    SetTrails(true);
}

// The chasers.

void EnemyController::OnCreate() {
    CarController::OnCreate();
    target = FindTagged(targetTag);
    if (!target) Log::Error("The target has not been taged or not on the heirachy ({})", Self().Path());
    sqrOffsetToFollowTarget = offsetToFollowTarget * offsetToFollowTarget;
    TakeModel();
    // Gives the first comparison of directions in TurnModel something to measure against.
    preVelocity = Self().Forward();
}

void EnemyController::OnPhysicsStep() {
    if (!body) return;
    if (!target || State() == GameState::GameOver || flying) {
        // A flying chaser is left to physics, so neither its velocity nor its turning is cleared.
        if (!flying) body->AngularVelocity = {};
        SetTrails(false);
        if (!flying && State() == GameState::GameOver) body->Velocity = {};
        return;
    }
    const Vec3 side = target->Right() * offsetToCarSide;
    // With the target at x = 10, its right along +x and an offset of 2, a chaser at x = 4 heads
    // for x = 8.
    carSideTarget = Self().Position().x <= target->Position().x ? target->Position() - side : target->Position() + side;
    if (!Playing()) {
        body->Velocity = body->AngularVelocity = {};
        return;
    }
    MoveTowards();
    TurnModel();
}

void EnemyController::MoveTowards() {
    body->Velocity = Self().Forward() * moveSpeed;
    // Grows by physics step, after the present speed was used, up to maxMoveSpeed.
    moveSpeed = Clamp(moveSpeed + speedIncreaseFactor, 0, maxMoveSpeed);
}

void EnemyController::TurnModel() {
    const Vec3 velocity = body->Velocity;
    SetTrails(FlatAngle(preVelocity, velocity) >= deltaAngleEpsilon);
    preVelocity = velocity;
    const Vec3 at = Self().Position(), goal = target->Position();
    const Vec3 to = goal - at;
    // Far off it heads for the player's side, and within the offset straight for the player: an
    // offset of 5 is compared as 25, which saves a root.
    Vec3 aim = Dot(to, to) > sqrOffsetToFollowTarget ? carSideTarget : goal;
    aim.y = at.y;
    // The cross product of two unit directions has the sine of their angle as its length, so
    // turning eases off as the car lines up: with turnSpeed 3, 90 degrees off gives 3 and 30
    // degrees gives 1.5.
    body->AngularVelocity = Turning(Cross(Self().Forward(), Normalized(aim - at)) * turnSpeed);
    turnSpeed = Clamp(turnSpeed + rotateIncreaseFactor, 0, maxTurnSpeed);
}

void EnemyController::OnTriggerEnter(Collider& other) {
    if (destroyed || flying) return;
    Node& hit = other.Self();
    if (hit.Tag == "Player") {
        auto* player = hit.GetInParents<PlayerController>();
        if (!player || player->IsDestroyed()) return;
        const float angle = FlatAngle(Self().Forward(), hit.Forward());
        // With deathAngle (30, 150), headings 10 apart hurt the player and 90 apart score instead.
        // The chaser is wrecked in both cases.
        if (angle < deathAngle.x || angle > deathAngle.y) player->TakeDamage(damageAmount);
        else if (GameManager::Instance) AddScore(GameManager::Instance->scorePerCar);
        DestroyCar(false);
    } else if (hit.Tag == "GameTag3") {
        if (EffectManager* effects = EffectManager::Instance) {
            effects->destroyCount += 1;
            effects->SpawnCoin(Self().Position());
        }
        DestroyCar(false);
    }
}

Routine EnemyController::DestroyBehaviour() {
    body->Velocity = body->AngularVelocity = {};
    if (collider) collider->SetEnabled(false);
    SetTrails(false);
    if (EffectManager* effects = EffectManager::Instance) effects->ShowVFX(effects->impactSpark, Self().Position());
    Play(&SoundManager::flyAway);
    // Up and backwards, so the chaser is thrown off the way it came; the impulse is about 1.41
    // times flyAwayForce, as this is not normalised.
    const Vec3 away = Self().Up() - Self().Forward();
    body->GravityScale = 1;
    body->AddImpulse(away * flyAwayForce);
    spinAxis = Normalized(away);
    flying = true;
    const float seconds = behaviourDuration;
    co_await Wait(seconds);
    // Removal comes only after the flight, and the enemy count drops then, in OnDestroy.
    Self().Destroy();
}

void EnemyController::OnFrame() {
    // turnSpeed no longer grows in flight, so the spin is steady: 3 gives 180 a second.
    if (flying && carModel) carModel->Rotate(spinAxis * (turnSpeed * 60 * Time::Delta()));
}

void EnemyController::OnDestroy() {
    // The count is shared by the ground controller, and the floor keeps it from going below zero
    // if it was reset before this car went.
    GroundController::currentEnemiesCount = std::max(GroundController::currentEnemiesCount - 1, 0);
}

void WheelController::OnFrame() {
    // Wheels roll at their own rate, whatever the car's speed: a rollingSpeed of 10 gives 300 a
    // second.
    if (State() == GameState::Playing) Self().Rotate({rollingSpeed * Time::Delta() * 30, 0, 0});
}

void NearmissManager::OnTriggerExit(Collider& other) {
    // A near miss is only logged; it changes no score.
    if (other.Self().Tag == "GameTag3") Log::Info("Nearmiss!!");
}

} // namespace chirpo::PursuitRoad
