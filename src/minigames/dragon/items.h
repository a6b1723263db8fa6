#pragma once

#include "engine/scene/scenes.h"

/// What falls from the sky, and where it comes from.
namespace chirpo::Feeding {

class GameManager;

/// Drops one of its items every so often, somewhere along a line through its node, until the round is over.
class Spawner : public Component {
public:
    std::vector<Template> Items;
    bool enable = true;
    /// Seconds to the next item, and the range that each later delay is drawn from.
    float delay = 2;
    Vec2 delayRange{1, 2};
    Ref<GameManager> gameManager;

    void StartGame() { Run(Drop()); }
    void ResetDelay();

private:
    Routine Drop();
};

/// Shows one of its pictures, picked at creation, on its node's sprite, and fits the node's circle collider to it.
class Fruit : public Listed<Fruit> {
public:
    /// Names of pictures under "dragon/".
    std::vector<std::string> sprites;

    const std::string& SpriteName() const { return shown_; }

private:
    void OnCreate() override;

    std::string shown_;
};

/// Sets its body spinning with a torque from this range.
class InstanceRotator : public Component {
public:
    Vec2 torque;

protected:
    void OnCreate() override;
};

/// A bomb or a meteor. It announces itself on its node's sound source.
class Bomb : public InstanceRotator {
public:
    Template Explosion;
    Vec2 speed;

    void Explode();

private:
    void OnCreate() override;
};

/// Holds its body at this velocity.
class InstanceSpeed : public Component {
public:
    Vec2 speed;

private:
    void OnPhysicsStep() override;
};

class DestroyOffScreen_Down : public Component {
public:
    /// How far below the screen's edge.
    float gap = 0;

private:
    void OnFrame() override;
};

} // namespace chirpo::Feeding
