#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "learning/letter_runner/player_controller.h"

namespace chirpo::Runner {

class ObstacleGenerator;
class PlayerCamera;

enum class Worlds { world1, world2, world3 };

/// The letter runner's scene controller: it loads the runner, lays the road ahead of it, asks the obstacle generator
/// for the next group every second, throws projectiles and stops everything at the end of a run.
///
/// The templates (`coins`, `powerUps`, `Projectile`, the ground pieces...) are functions that build one copy, filled
/// in by the scene.
class GameController : public Component {
public:
    static constexpr float kFirstObstacle = 2, kObstaclePeriod = 1;
    static constexpr int kStartProjectiles = 20, kPackProjectiles = 10;
    static constexpr float kProjectileSpeed = 60, kProjectileLife = 2, kProjectileReach = 5;
    static constexpr float kFlyCoinsSpacing = 80;
    static constexpr int kFlyCoinGroups = 11;

    static inline Ref<GameController> Static;

    Worlds currentWorld = Worlds::world1;
    std::vector<Template> powerUps, coins, coins_FlyMode;
    Template Projectile, brokenBarrel, brokenPot;
    Ref<Node> StartingWorldGroup;
    std::vector<float> lanePositions{-1.8f, 0, 1.8f};
    float NewWayDistance = 30;
    bool isStopCreateNewWay = true;
    bool isGamePaused = false;
    int CoinMultipler = 0;
    Ref<Node> playerTransform;
    float lastPlayerPosition = 0;
    Ref<Node> mainCameraTrans;
    std::vector<Template> World1, World2, World3;
    std::vector<Ref<Node>> upCoins;
    Ref<PlayerCamera> cameraScript;
    /// The runner's templates by resource path, such as "RunnerPlayer/PlayerCat".
    std::map<std::string, Template> AllPlayers;
    Ref<PlayerController> player;
    /// Once the course is all down, no ground piece is laid farther than this past its end.
    float distanceToStopWorlds = 120;
    Ref<ObstacleGenerator> obstacleGen;
    Ref<Node> NewBlockParent;
    bool stopObsticalIns = false;
    Vec3 ProjectileOffset{0, 1, 1};
    int TotalProjectileCount = 0;
    int newPowerUp = 0, coin_Index = 0, newCoins = 0;
    float coinHeight = 1;
    int newWay_Index = 1;
    int selectedGroundIndex = 0;
    Ref<Node> CreatedObj;
    float lastObjPosition = 0;
    /// The runner's template for this build's pet.
    std::string productName;

    /// For the scene's effects: a projectile thrown, or one that found nothing to throw.
    Signal<> Thrown, ThrowFailed;
    Signal<int> ProjectilesChanged;

    /// The resource that a product name's pet runs as.
    static std::string PlayerResource(std::string_view productName);

    void LoadPlayer();
    /// Starts the scheduled obstacle groups: the count-down calls it as it ends.
    void StartObstacles();
    void ONGameEnd();
    void GenerateCoins_FlyMode();
    void GenerateWeapon();
    void GenerateBrokenBarrel(Vec3 at);
    void GenerateBrokenPots(Vec3 at);
    void onDestoryUPCoinsCall();
    void AddProjectiles(int count);
    /// The tag of the finish's group, which a revive or a jetpack never clears.
    static constexpr const char* kFinishGroupTag = "FinishGroup";
    /// Destroys everything tagged "Destroy" ahead of the runner, except the finish's group.
    static void DestroyTaggedDestroy();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void GenerateObstacles();
    void CreateNewWay();
};

/// Follows the runner's camera target with smoothing per axis, and higher behind it while it flies.
class PlayerCamera : public Component {
public:
    Ref<Node> target;
    float camChangeSpeedX = 0.2f, camChangeSpeedY = 0.1f, camChangeSpeedZ = 1;
    Vec3 offset{0, 3.2f, -6.5f};
    float flyCamChangeY = 0.05f;
    Vec3 flyModeOffset{0, 4.5f, -8};
    bool flyMode = false;
    /// Where it looks, past the target; closer in while the runner lies crashed.
    Vec3 lookAhead{0, 0.6f, 6}, crashLook{0, -0.6f, 2};
    bool lookClose = false;

private:
    void OnPhysicsStep() override;
    Vec3 look_{0, 0.6f, 6};
};

/// The goose that chases the runner. It keeps a set depth ahead of the camera: far behind it, out of sight, until it is
/// told to come on, after a side bump or a crash; then it runs close behind the runner, and 5 s later falls back.
///
///     chaser.Approach();       // the runner bumped into something
///     chaser.Attack();         // the runner crashed: it comes on and lunges ("attack")
class PlayerEnemyController : public Component {
public:
    static constexpr float kFallBackAfter = 5;

    Ref<PlayerController> player;
    Ref<Node> cameraTrans;
    Ref<Animator> enemyAnimator;
    /// Ahead of the camera along the road: close behind the runner, and out of view behind the camera.
    float nearDepth = 5.8f, farDepth = -4;
    /// Beside the runner's line, so as never to hide it.
    float sideOffset = 1.1f;
    /// Close by, it turns in towards the runner by this many degrees, so that it is seen from the side with its beak
    /// rather than from behind.
    float turnIn = 40;
    /// The share of the way to its place covered each physics step.
    float followSpeed = 0.06f;
    bool isNear = false;
    /// For the scene's sounds.
    Signal<> Came, Attacked;

    void Approach();
    void Attack();
    void FallBack();

private:
    void OnStart() override;
    /// In the steps, as the camera moves, so that both are drawn between steps alike.
    void OnPhysicsStep() override;
    float depth_ = -4, yaw_ = 0;
};

/// Bends the world to one side and then the other, every `period` seconds, so the straight road seems to wind.
class curverSetter : public Component {
public:
    static constexpr float kStep = 0.04f;
    /// Of the bend in `Environment`, per unit of offset.
    static constexpr float kBendPerOffset = 0.00012f;
    Vec2 leftCurve{18, -12}, rightCurve{-18, -12};
    float period = 30;
    Vec2 _Offset;
    Vec2 target;
    Ref<Environment> environment;

private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace chirpo::Runner
