#pragma once

#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"

namespace chirpo::Bricks {

/// Keeps its speed within bounds, and never settles into bouncing from side to side.
class Ball : public Listed<Ball> {
public:
    float MinimumSpeed = 25, MaximumSpeed = 30;
    /// The least share of its direction that goes up or down the table.
    float MinimumVerticalMovement = 0.1f;
    bool hasBeenLaunched = false;

    /// Aims at the pointer, but always leaves towards the blocks.
    void Launch();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Follows the finger along x, from the second press on: the first one serves.
class Paddle : public Component {
public:
    /// The largest distance from the middle.
    float freedom = 19.25f;
    bool isFirstTap = true;

private:
    void OnFrame() override;
};

/// Scores once, as a ball leaves it; then it wobbles, and falls off the screen or vanishes.
class Block : public Component {
public:
    bool FallDown = false;
    /// No camera shows it any more.
    bool BlockIsDestroyed = false;
    Vec3 velocity;
    /// With its points.
    Signal<int> Scored;
    Signal<> Vanished;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionExit(const Contact& contact) override;

    Routine Break(Vec3 knock);
};

/// Earns a coin for each hit, and leaves a power-up or an effect in its place.
class DropPowerUpOnHit : public Component {
public:
    Template effect_obj;

private:
    void OnCollisionEnter(const Contact&) override;
};

/// A hit puffs the node's particles and ends the run of blocks.
class EmitParticlesOnHit : public Component {
public:
    int NumberOfParticles = 30;

private:
    void OnCollisionEnter(const Contact&) override;
};

/// Switches off a node's collider, or all that it shows.
void MakeIntangible(Node& node);
void MakeInvisible(Node& node);

} // namespace chirpo::Bricks
