#pragma once

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"

/// The chase's endless ground: nine tiles that keep wrapping round the car, a box that follows it and holds the
/// obstacles, and the waves of chasers and obstacles that come at a fixed interval, more as the score grows.
namespace chirpo::PursuitRoad {

class GroundController : public Component {
public:
    static inline Ref<GroundController> Instance;
    static inline int currentEnemiesCount = 0, currentObstacleCount = 0;

    /// One of the grounds' tile models is drawn for each scene load.
    std::vector<std::string> groundMaterials;
    float groundSize = 60;
    std::vector<Ref<Node>> groundList;
    Vec3 centerGroundPoint;
    /// How near the car may come to the edge of this node's box before the box moves.
    float padding = 10;

    int maxEnemyOnRoad = 0, maxEnemyInOneWave = 2, maxEnemySpawn = 4;
    std::vector<Template> enemiesToSpawn;
    int maxObstacleOnRoad = 3;
    std::vector<Template> obstaclesToSpawn;
    float fromScreenToEnemyZone = 10, maxSpawnZoneY = 40, spawnDelayTime = 3;
    Ref<Camera> mainCamera;

    Vec3 topLeft, topRight, bottomLeft, bottomRight;
    std::array<Vec3, 4> spawnZonePoints{};

    /// The chaser limit at a score.
    static int EnemyLimit(int score, float base, int ceiling);
    /// A point on the edge between two points at an x drawn between theirs.
    static Vec3 PointOnEdge(Vec3 from, Vec3 to, float t);

    void OnPlayerChangeCharacter();
    void ClearGroundContainer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void BuildTiles();
    void FollowWithBox(Vec3 car);
    void WrapTiles(Vec3 car);
    Routine Spawning();
    void FindSpawnZone();
    void SpawnWave();
    void SpawnObstacle();

    Ref<Node> container;
    std::optional<Vec3> offsetToCar;
};

} // namespace chirpo::PursuitRoad
