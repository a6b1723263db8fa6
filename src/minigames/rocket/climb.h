#pragma once

#include "minigames/rocket/obstacles.h"
#include "minigames/rocket/ship.h"

#include <functional>
#include <set>

/// One climb, whole: the rocket, the course built above it and the camera that follows, stepped together. The scene
/// draws what this holds and passes it the child's taps.
namespace chirpo::Rocket {

class Climb {
public:
    ShipController ship;
    ObstacleCreator course = ObstacleCreator::Standard();
    float rocketRadius = 0.55f;
    Vec3 camera{0, 2, -32};
    Vec3 offset{0, 0, 0};
    /// The camera follows a point this many seconds of climbing above the rocket, so that a fast rocket rides no
    /// higher on the screen than a slow one by much, and what comes is seen in time.
    float lookAhead = 0;

    /// A pick-up taken, with where it was.
    std::function<void(PowerUp, Vec3)> PickedUp;

    /// The pad and its walls below the course's first block, and the rocket waiting on it.
    void Start();
    /// The rocket's step, then the physics: the pull of nearby pullers, the move, what it touches, and the camera.
    void Frame(float seconds);

private:
    void BuildPad();
    void Touch();
    void TakePickUp(Piece& piece);

    /// What the rocket touched in the last step, so that a crash is heard once as it begins.
    std::set<int> touching;
};

} // namespace chirpo::Rocket
