/*
 * Runs the life of each thing on the road from its making to its end. Obstacles and coins act when
 * a trigger touches them, while a grenade runs on a clock and measures the distance to the car
 * itself. A hit goes to the car's TakeDamage, a coin to the CoinManager, and the sparks to
 * whatever EffectManager is there. An obstacle also lowers the count that GroundController raised
 * for it, which makes room for the next one.
 */
#include "minigames/pursuit_road/hazards.h"

#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/ground_controller.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/screens.h"

namespace chirpo::PursuitRoad {
namespace {

/// How long a struck obstacle flies before it goes.
constexpr float kFlightSeconds = 2;

PlayerController* PlayerOf(Collider& other) {
    return other.Self().Tag == "Player" ? other.Self().GetInParents<PlayerController>() : nullptr;
}

} // namespace

// Obstacles.

void Obstacle::OnCreate() {
    collider = Self().Get<Collider>();
    body = Self().Get<Body>();
    // Stays 0 for a collider that is not a box, and the obstacle then comes to rest with its
    // centre on the ground.
    if (auto* box = dynamic_cast<BoxCollider*>(collider.Get())) yModelHaflSize = box->Size.y * Self().Scale().y / 2;
}

// The collider is off while the obstacle falls, so it cannot hurt the car from the air. A box 3
// high stops with its centre at 1.5, and the next step turns the collider on.
void Obstacle::OnPhysicsStep() {
    if (isFlying || !collider) return;
    Vec3 at = Self().Position();
    const float remainingDistance = at.y - groundPositionY - yModelHaflSize;
    if (remainingDistance > epsilon) {
        collider->SetEnabled(false);
        at.y = MoveTowards(at.y, groundPositionY + yModelHaflSize, fallingSpeed * Time::Delta());
        Self().SetPosition(at);
    } else if (!collider->IsEnabled()) {
        collider->SetEnabled(true);
    }
}

void Obstacle::OnFrame() {
    if (isFlying) Self().Rotate(spinAxis * (spinningSpeed * 60 * Time::Delta()));
}

void Obstacle::OnTriggerEnter(Collider& other) {
    PlayerController* player = isFlying ? nullptr : PlayerOf(other);
    if (!player || player->IsDestroyed()) return;
    player->TakeDamage(damageAmount);
    // From here OnPhysicsStep returns early, so it neither pulls the obstacle back down nor turns
    // the collider on again, and a second touch costs nothing.
    isFlying = true;
    collider->SetEnabled(false);
    if (EffectManager* effects = EffectManager::Instance) effects->ShowVFX(effects->impactSpark, Self().Position());
    Play(&SoundManager::flyAway, 0.75f);
    const Vec3 away = other.Self().Forward() + Self().Up();
    spinAxis = Normalized(away);
    if (body) {
        // A kinematic body does not answer to an impulse, so the kind changes first.
        body->Kind = Body::Dynamic;
        body->GravityScale = 1;
        body->AddImpulse(away * flyAwayForce);
    }
    Self().Destroy(kFlightSeconds);
}

void Obstacle::OnTriggerExit(Collider& other) {
    if (other.Self().Tag == "GameTag1") Self().Destroy();
}

void Obstacle::OnDestroy() {
    GroundController::currentObstacleCount = std::max(GroundController::currentObstacleCount - 1, 0);
}

// Grenades.

void GrenadeController::OnCreate() { countdown = explodeDelay; }

void GrenadeController::OnFrame() {
    if (hasExploded) return;
    if (!attempExplode) {
        Self().SetScale(MoveTowards(Self().Scale(), targetScale, scaleSpeed * Time::Delta()));
        // The test is for exact equality, so it leans on MoveTowards ending on the target itself.
        // The countdown starts in the frame after.
        attempExplode = Self().Scale() == targetScale;
        return;
    }
    countdown -= Time::Delta();
    if (countdown > 0) return;
    hasExploded = true;
    const Vec3 at = Self().Position();
    if (GameManager* game = GameManager::Instance; game && game->playerController) {
        PlayerController& car = *game->playerController;
        const Vec3 to = car.Self().Position() - at;
        // Compares squares to spare a root: a radius of 14 reaches as far as a squared distance of
        // 196.
        if (car.Self().Tag == "Player" && Dot(to, to) <= blastRadius * blastRadius) car.TakeDamage(damageAmount);
    }
    if (EffectManager* effects = EffectManager::Instance) effects->ShowVFX(effects->grenadeExplosion, at);
    Play(&SoundManager::explode);
    Self().Destroy();
}

// Coins.

void CoinController::OnStart() {
    // Moves the first child where there is one, so that the node and its collider stay put while
    // the look bounces and spins.
    Node& look = Self().ChildCount() > 0 ? Self().ChildAt(0) : Self();
    Tween::Move(look, look.LocalPosition() + Vec3(0, 1.2f, 0), 0.45f)
        .With(Ease::OutQuad)
        .Loop(Tween::kForever, Tween::BackAndForth);
    Tween::Rotate(look, {0, 360, 0}, 1.2f).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    Self().Destroy(lifeTime);
}

// A touched coin comes here twice, from the trigger and then from OnDestroy, and the flag lets the
// first call through. A coin that times out comes here from OnDestroy alone.
bool CoinController::Credit() {
    if (std::exchange(credited, true)) return false;
    if (CoinManager::Instance) CoinManager::Instance->AddCoins(1);
    return true;
}

void CoinController::OnDestroy() { Credit(); }

void CoinController::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (EffectManager* effects = EffectManager::Instance) effects->StartCoinEffect(Self());
    Play(&SoundManager::coin, 0.75f);
    Credit();
    Self().DestroyNow();
}

// Effects.

void EffectManager::ShowVFX(const Template& effect, Vec3 position, Quat rotation) {
    if (effect) Spawn(effect, nullptr, position, rotation);
}

void EffectManager::SpawnCoin(Vec3 position, Quat rotation) {
    // Makes a coin while the count is exactly 1 and leaves the count as it is. At any other count
    // it makes none and sets the count back to 0.
    if (destroyCount == 1) return ShowVFX(coin, position, rotation);
    destroyCount = 0;
}

void EffectManager::StartCoinEffect(Node& coinNode) { ShowVFX(coinCollectedEffect, coinNode.Position()); }

} // namespace chirpo::PursuitRoad
