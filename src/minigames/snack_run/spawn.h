#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"

namespace chirpo::Snackrun {

/// The templates of a folder of the game's things, such as "Game/Prefab/Traffic", as the scene registered them.
std::vector<Template> LoadPrefabs(const std::string& folder);
/// The scene's wiring says what each folder holds; a folder registered again is replaced.
void RegisterPrefabs(const std::string& folder, std::vector<Template> templates);

/// What one lane keeps ready: an inactive copy of every vehicle, trap and pickup.
struct RoadObjects {
    Ref<Node> roadlane;
    std::vector<Ref<Node>> vehicles, traps, pickups;
};

/// Sends the traffic in waves of two vehicles in two lanes, with a pickup and, half of the time, a trap in the third.
/// Each wave that has passed while the game screen runs is a point and makes the road faster.
class SpawnTraffic : public Component {
public:
    /// Top to bottom.
    std::vector<Ref<Node>> roadLanes;
    std::vector<RoadObjects> pools;

    static inline PerRun<int> passed = 0;
    static inline PerRun<bool> fullSpawning = false, spawnTrap = false;
    static inline PerRun<float> increaseSpeed = 0;
    static inline Ref<SpawnTraffic> spawnTraffic;

    static void Passed();
    /// Switches on a random copy of the list that is off. False when every copy is on.
    static bool SpawnObject(const std::vector<Ref<Node>>& pool);

private:
    void OnCreate() override { spawnTraffic = this; }
    void OnStart() override;
    Routine Spawn(bool full);
};

/// The props along the roadside: every layer shows a new one when one of its own leaves the screen.
class SpawnEnvironment : public Component {
public:
    /// Named with their digit at index 7: "Layer #0".
    std::vector<Ref<Node>> layers;
    std::vector<std::vector<Ref<Node>>> grid;

    static inline Ref<SpawnEnvironment> instance;
    static void Place(int layer);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    Routine Placement(int layer);
};

/// Now and then a few gusts blow across the road.
class SpawnWind : public Component {
public:
    std::vector<Ref<Node>> gusts;

private:
    void OnStart() override;
    Routine Blow();
    Routine Gust(Ref<Node> gust);
};

} // namespace chirpo::Snackrun
