#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/scenes.h"

/// What else is on the chase's road: obstacles that fall on it, the car's grenades, the coins that wrecks leave, and
/// the effects of all of them.
namespace chirpo::PursuitRoad {

/// Falls from above onto the ground, costs a heart when touched, and goes once it leaves the spawn box.
class Obstacle : public Component {
public:
    int damageAmount = 1;
    float flyAwayForce = 100, spinningSpeed = 8, fallingSpeed = 30;
    float groundPositionY = 0;
    static constexpr float epsilon = 0.01f;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> collider;
    Ref<Body> body;
    Vec3 spinAxis;
    bool isFlying = false, counted = true;
    float yModelHaflSize = 0;
};

/// Grows where it is dropped, then blows up and hurts the child's car if it is still near.
class GrenadeController : public Component {
public:
    float explodeDelay = 1, blastRadius = 100, scaleSpeed = 100;
    Vec3 targetScale{10, 10, 10};
    int damageAmount = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    float countdown = 0;
    bool hasExploded = false, attempExplode = false;
};

/// A coin left by two chasers that wrecked each other: it bounces, and whenever it goes it adds 1 to the wallet.
class CoinController : public Component {
public:
    bool stop = false;
    float lifeTime = 8;

    /// Credits the coin now, so that nothing credits it twice; false if it has been.
    bool Credit();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    bool credited = false;
};

/// Destroys its node some seconds after it was made.
class AutoDestroy : public Component {
public:
    float destroyTime = 4;

private:
    void OnStart() override { Self().Destroy(destroyTime); }
};

/// The scene's effects and its coin maker.
class EffectManager : public Component {
public:
    static inline Ref<EffectManager> Instance;

    int destroyCount = 0;
    Template coin, carExplosion, grenadeExplosion, coinCollectedEffect, fireSpark, impactSpark;

    void ShowVFX(const Template& effect, Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
    /// Two chasers that wreck each other leave one coin.
    void SpawnCoin(Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
    void StartCoinEffect(Node& coinNode);

private:
    void OnCreate() override { Instance = this; }
};

} // namespace chirpo::PursuitRoad
