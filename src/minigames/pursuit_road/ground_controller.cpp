/*
 * Keeps the road going without end and fills it, in two separate loops. In each frame of play the
 * car's position goes to the box, which jumps by half its width when the car nears an edge, and to
 * the tiles, which are carried from behind the car to in front of it. Beside that, one routine
 * wakes at an interval, works out from the camera where the screen ends on the ground, and places
 * chasers and obstacles by that outline. Both loops idle unless the game is in its Playing state
 * and has a car.
 */
#include "minigames/pursuit_road/ground_controller.h"

#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/keepers.h"

#include <cmath>

namespace chirpo::PursuitRoad {
namespace {

/// Ground points seen at the viewport's corners: top left, top right, bottom left, bottom right.
constexpr std::array<Vec2, 4> kCorners{Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 0}};
/// Below this, two edge points share an x.
constexpr float kSameX = 1e-4f;

GameManager* Game() { return GameManager::Instance; }

Node* Car() {
    GameManager* game = Game();
    return game && game->playerController ? &game->playerController->Self() : nullptr;
}

} // namespace

int GroundController::EnemyLimit(int score, float base, int ceiling) {
    // No chaser before the first points, and none from a base that has no logarithm.
    if (score <= 0 || base <= 1) return 0;
    // The limit is the logarithm of the score to `base`, rounded: with base 2 a score of 10 gives
    // 3.32, so 3 chasers, and a score of 1 gives none.
    const double exact = std::log(static_cast<double>(score)) / std::log(static_cast<double>(base));
    return std::min(ceiling, static_cast<int>(std::nearbyint(exact)));
}

// Draws x by `t` and reads z off the straight line through both points: from x 0, z 0 to x 10, z
// 20, a `t` of 0.25 gives x 2.5 and z 5.
Vec3 GroundController::PointOnEdge(Vec3 from, Vec3 to, float t) {
    const float x = Lerp(from.x, to.x, t);
    // An edge that runs straight up the screen has no z for an x: go along it instead.
    if (std::abs(to.x - from.x) < kSameX) return {x, 0, Lerp(from.z, to.z, t)};
    return {x, 0, from.z + (x - from.x) * (to.z - from.z) / (to.x - from.x)};
}

void GroundController::OnCreate() {
    // A second controller goes at once, before it touches the shared counts, and OnDestroy then
    // leaves `Instance` with the first.
    if (Instance && Instance.Get() != this) {
        Self().DestroyNow();
        return;
    }
    Instance = this;
    // The counts are static and outlive the node, so without this they would carry over into the
    // next load.
    currentEnemiesCount = currentObstacleCount = 0;
    maxEnemyOnRoad = 0;
}

void GroundController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GroundController::OnStart() {
    BuildTiles();
    if (GameManager* game = Game()) game->CarBuilt.Add(this, &GroundController::OnPlayerChangeCharacter);
    OnPlayerChangeCharacter();
    Run(Spawning());
}

void GroundController::BuildTiles() {
    container = &Scenes::Root().AddChild("GroundContainer");
    centerGroundPoint = Game() ? Game()->startPlayerPosition : Vec3();
    const std::string ground = groundMaterials.empty() ? std::string() : Random.Pick(groundMaterials);
    if (ground.empty()) return;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const Vec3 at = centerGroundPoint + Vec3(i * groundSize, -2, j * groundSize);
            groundList.push_back(AddModel(*container, ground, {.at = at, .name = "Ground", .still = false}));
        }
}

void GroundController::ClearGroundContainer() {
    if (container) container->DestroyNow();
    groundList.clear();
}

void GroundController::OnPlayerChangeCharacter() {
    After("FollowCar", 0.05f, [this] {
        Node* car = Car();
        if (!car) return;
        // The first call has no offset yet and just records where the box stands from the car.
        // Later calls put the box at that same offset from the new car.
        if (offsetToCar) Self().SetPosition(car->Position() + *offsetToCar);
        offsetToCar = Self().Position() - car->Position();
    });
}

void GroundController::OnFrame() {
    GameManager* game = Game();
    Node* car = Car();
    if (!game || !car || game->State() != GameState::Playing) return;
    FollowWithBox(car->Position());
    WrapTiles(car->Position());
}

void GroundController::FollowWithBox(Vec3 car) {
    const auto limits = [this](Vec3& low, Vec3& high) {
        const Vec3 half = Self().Scale() / 2.f;
        low = Self().Position() - half;
        high = Self().Position() + half;
    };
    Vec3 low, high;
    limits(low, high);
    // Centres the box on `to` along one axis and reads the limits again, since the second pair of
    // tests works on the box as the first pair left it. A box 320 wide centred on 0 ends at 160;
    // centred there it spans 0 to 320.
    const auto moveTo = [this, &limits, &low, &high](int axis, float to) {
        Vec3 at = Self().Position();
        at[axis] = to;
        Self().SetPosition(at);
        limits(low, high);
    };
    if (car.x >= high.x - padding) moveTo(0, high.x);
    else if (car.z >= high.z - padding) moveTo(2, high.z);
    if (car.x <= low.x + padding) moveTo(0, low.x);
    else if (car.z <= low.z + padding) moveTo(2, low.z);
}

void GroundController::WrapTiles(Vec3 car) {
    const float half = groundSize / 2;
    for (int axis : {0, 2}) {
        const float apart = car[axis] - centerGroundPoint[axis];
        if (std::abs(apart) < half) continue;
        // At most half a tile a frame, so after a long jump the centre catches up over several
        // frames.
        centerGroundPoint[axis] += Clamp(apart, -half, half);
        for (const Ref<Node>& tile : groundList) {
            if (!tile) continue;
            Vec3 at = tile->Position();
            const float behind = at[axis] - centerGroundPoint[axis];
            // With tiles of 60 at -60, 0 and 60 and the car at 30, the centre moves to 30. The
            // tile at -60 is then 90 behind and goes 180 forward, to 120, which closes the row
            // again.
            if (behind <= -1.5f * groundSize) at[axis] += 3 * groundSize;
            else if (behind >= 1.5f * groundSize) at[axis] -= 3 * groundSize;
            tile->SetPosition(at);
        }
    }
}

Routine GroundController::Spawning() {
    for (;;) {
        if (Game() && Game()->State() == GameState::Playing && Car()) {
            // The zone comes first: both spawns below place things by the points it leaves.
            FindSpawnZone();
            SpawnWave();
            SpawnObstacle();
        }
        const float seconds = spawnDelayTime;
        co_await Wait(seconds);
    }
}

void GroundController::FindSpawnZone() {
    if (!mainCamera) return;
    std::array<Vec3, 4> seen{};
    const Vec3 plane = Self().Position();
    for (size_t i = 0; i < kCorners.size(); ++i) {
        const Ray ray = mainCamera->RayThrough(kCorners[i] * Screen::Size());
        seen[i] = ray.OnPlane(plane, kUp).value_or(ray.At(200));
    }
    topLeft = seen[0];
    topRight = seen[1];
    bottomLeft = seen[2];
    bottomRight = seen[3];
    const float d = fromScreenToEnemyZone;
    // These run round the outline, so bottom right comes before bottom left, unlike in `kCorners`.
    // SpawnWave relies on neighbours in this array sharing an edge.
    spawnZonePoints = {Vec3{topLeft.x - d, 0, topLeft.z + d}, Vec3{topRight.x + d, 0, topRight.z + d},
                       Vec3{bottomRight.x + d, 0, bottomRight.z - d}, Vec3{bottomLeft.x - d, 0, bottomLeft.z - d}};
}

void GroundController::SpawnWave() {
    if (enemiesToSpawn.empty()) return;
    // Edges 0-1 and 2-3 are the likelier; 3-0 is never taken.
    const int i = Random.Int(0, 4);
    int j = Random.Chance(0.5f) ? i + 1 : i - 1;
    // The ends have one neighbour each: from 0, -1 becomes 1, and from 3, 4 becomes 2. Edges 0-1
    // and 2-3 so come up three times in eight each, and 1-2 twice.
    if (j < 0) j = i + 1;
    if (j > 3) j = i - 1;
    const int score = ScoreManager::Instance ? ScoreManager::Instance->Score : 0;
    // Reads the game without a test, as Spawning has just made sure there is one.
    maxEnemyOnRoad = EnemyLimit(score, Game()->IncreasingDiffValue(), maxEnemySpawn);
    const int wave = Random.Int(1, maxEnemyInOneWave + 1);
    for (int n = 0; n < wave; ++n) {
        if (currentEnemiesCount >= maxEnemyOnRoad) return;
        ++currentEnemiesCount;
        Vec3 at = PointOnEdge(spawnZonePoints[i], spawnZonePoints[j], Random.Value());
        at.y = Self().Position().y;
        Node& chaser = Spawn(Random.Pick(enemiesToSpawn), nullptr, at, Quat(1, 0, 0, 0));
        chaser.SetPosition({at.x, chaser.Position().y, at.z});
    }
}

void GroundController::SpawnObstacle() {
    if (obstaclesToSpawn.empty() || currentObstacleCount > maxObstacleOnRoad) return;
    // Bottom left and top right are opposite corners, so x and z drawn apart from each other cover
    // the whole rectangle between them.
    const Vec3 from = spawnZonePoints[3], to = spawnZonePoints[1];
    const Vec3 at{Random.Range(from.x, to.x), maxSpawnZoneY, Random.Range(from.z, to.z)};
    Spawn(Random.Pick(obstaclesToSpawn), nullptr, at, Quat(1, 0, 0, 0));
    ++currentObstacleCount;
}

} // namespace chirpo::PursuitRoad
