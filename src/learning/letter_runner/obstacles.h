#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"

namespace chirpo::Runner {

/// Places the course's obstacle groups one after another ahead of the runner, in order, until the last one (the
/// finish) is down. The scene controller calls `CreateNewObstacle` every second.
class ObstacleGenerator : public Component {
public:
    static constexpr float kStartHeight = 0.67f, kLaneStep = 1.8f, kMaxLead = 200;

    static inline Ref<ObstacleGenerator> Static;

    std::vector<Template> obstaclesGroup;
    std::string floderName = "EndTest";
    /// Reads a resource folder's groups, in name order. The scene supplies it.
    std::function<std::vector<Template>(const std::string& folder)> LoadFolder;
    int ObjCount = 0;
    int index = 0;
    Ref<Node> Obstacle;
    float DistanceBetweenObstacles = 12, FirstDistance = 40, SecondStartDistance = 40;
    std::vector<Ref<Node>> AllObjects;
    /// The node after which the next group is placed: the last group's end marker.
    Ref<Node> EndObject;
    int line = 1;
    /// Where the groups are made; by default the scene's root.
    Ref<Node> groupParent;

    bool AllCreated() const { return ObjCount >= static_cast<int>(obstaclesGroup.size()); }
    void CreateNewObstacle();
    /// Ahead of the runner by `SecondStartDistance`, or past the end of the last group made if that lies further.
    void resetObstacles();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// A group that builds its stages lane by lane from the part container as it starts.
class ObjectGroupCreator : public Component {
public:
    static constexpr int kMaxOffset = 15;
    bool isRandomized = true;
    /// Per stage: the part for lanes 1, 2, 3 (0 is an empty lane) and the stage's height.
    std::vector<Vec4> Objects;
    /// Per stage: the z offset of each lane's part.
    std::vector<Vec3> offSetZ;
    Ref<Node> Lane1, Lane2, Lane3;
    int Stage = 0;
    int blockerCount = 0, destroyedBlockerCount = 0;
    Ref<Node> End;

private:
    void OnStart() override;
    void BuildStage(int stage);
};

/// The parts that groups build themselves from, and where the lanes are.
class ObjectContainer : public Component {
public:
    static inline Ref<ObjectContainer> Static;
    /// Index 0 stands for an empty lane and is never built.
    std::vector<Template> AllObjects;
    std::vector<std::string> partNames;
    Vec3 lanePositions{-1.8f, 0, 1.8f};

private:
    void OnCreate() override { Static = this; }
};

/// Puts the contents of a group on the road whatever the height and lane the group was placed at: across all three
/// lanes, or in the group's own lane for a trail of coins and a letter.
class SnapToRoad : public Component {
public:
    bool keepsLane = false;

private:
    void OnCreate() override;
};

/// On an obstacle: crashes the runner that runs into it.
class ObstacleHit : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A jump spring: touched by the runner, it sends it up high.
class DoubleJumpMover : public Component {
public:
    Signal<> Sprung;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Rolls toward the runner at `speed`; a cart waits until it is seen.
class ObstacleMoving : public Component {
public:
    float speed = 10;
    bool waitsToBeSeen = false;

private:
    void OnFrame() override;
    bool seen_ = false;
};

class WheelsRotating : public Component {
public:
    float degreesPerSecond = 500;

private:
    void OnFrame() override;
};

/// Removes what lies well behind the runner.
class groundDestroyer : public Component {
public:
    static constexpr float kBehind = 128;

private:
    void OnStart() override;
    void Check();
};

/// Every 6th spot in the course gets a random power-up, gone after 20 s.
class RandomPowerUpSelect : public Component {
public:
    static constexpr int kEvery = 6;
    static constexpr float kLife = 20;
    static inline PerRun<int> count;

private:
    void OnStart() override;
};

/// Shows one of two coin rows, one time in two.
class RandomCoinActivation : public Component {
public:
    std::vector<Ref<Node>> coinsGroup;

private:
    void OnStart() override;
};

/// Hides all of `objects` and shows `NumOfEnableObjs` of them at random.
class RandomObjectEnabler : public Component {
public:
    std::vector<Ref<Node>> objects;
    int NumOfEnableObjs = 1;

private:
    void OnEnable() override;
    void OnStart() override;
};

} // namespace chirpo::Runner
