#pragma once

#include "engine/audio/sound.h"
#include "minigames/road_crossing/types.h"

namespace chirpo::RoadCrossing {

/// A trigger that acts when the character touches it: a tree bounces it back, a car or the river kills it, a log
/// carries it, a coin scores, a power-up starts, the finish wins. What it calls is scene data.
class RCGBlock : public Component {
public:
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions{Types::TouchFunction{}};
    /// Goes after that many touches; 0 stays.
    int removeAfterTouches = 0;
    bool isRemovable = false;
    /// A state of the block's animator.
    std::string hitAnimation;
    SoundPtr soundHit;
    std::string soundSourceTag = "GameController";
    /// Made where the block was, as it goes.
    Template deathEffect;

private:
    void OnCreate() override { isRemovable = removeAfterTouches >= 1; }
    void OnTriggerEnter(Collider& other) override;
};

/// Goes `removeAfter` seconds after it is made: for effects.
class RCGRemoveAfter : public Component {
public:
    float removeAfter = 1;

private:
    void OnFrame() override;
};

/// Goes once the camera is `distance` past it along x: for lanes and drops left behind.
class RCGRemoveAfterDistance : public Component {
public:
    Ref<Node> cameraObject;
    float distance = 20;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Marks a floating platform.
class RCGPlatform : public Component {};

} // namespace chirpo::RoadCrossing
