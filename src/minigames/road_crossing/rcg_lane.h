#pragma once

#include "engine/scene/scenes.h"

namespace chirpo::RoadCrossing {

/// The traffic of one lane: vehicles or platforms that run from one end of the lane to the other, jump back and run
/// again, with an optional pause and a warning before a paused lane starts once more (a train and its light).
class RCGLane : public Component {
public:
    /// The ends of the path, from the lane.
    Vec3 laneStart{0, 0, -7}, laneEnd{0, 0, 7};
    std::vector<Template> movingObjects;
    std::vector<Ref<Node>> movingObjectsList;
    /// How many run at once: a draw between the two, rounded down.
    Vec2 movingObjectsNumber{1, 3};
    float minimumObjectGap = 1;
    /// A range; at creation its first component becomes the speed drawn from it.
    Vec2 moveSpeed{0.5f, 1};
    /// 1 toward `laneEnd`, −1 toward `laneStart`.
    int moveDirection = 1;
    bool randomDirection = true, forceReverse = false;
    float moveDelay = 0, moveDelayCount = 0;
    Ref<Node> warningEffect;
    float warningTime = 2;

    float Speed() const { return moveSpeed.x; }

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace chirpo::RoadCrossing
