/*
 * Runs the letter runner's course and the things that follow the runner along it. The controller
 * spawns the runner, then measures the runner's z each frame to lay road, while a repeating timer
 * asks the generator for obstacles until the run ends. Projectiles, flying coins and broken props
 * are spawned on request. The camera and the chaser move in the physics steps, the chaser taking
 * its depth from the camera, and the world's bend swings on a timer of its own.
 */
#include "learning/letter_runner/game_controller.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics_3d.h"
#include "engine/time/time.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/obstacles.h"
#include "learning/letter_runner/saved.h"
#include "learning/letter_runner/sound_controller.h"
#include "learning/letter_runner/zuvo.h"
#include "platform/prefs.h"
#include "platform/product.h"

namespace chirpo::Runner {
namespace {

/// The pets that the runner has models for, as its resources spell them, in the order they are looked for.
constexpr std::array<const char*, 10> kRunnerPets{"Basset",  "Bear",     "Cat",  "Chihuahua", "Dalmation",
                                                  "Giraffe", "Labrador", "Lion", "Poodle",    "Seal"};

} // namespace

std::string GameController::PlayerResource(std::string_view productName) {
    // The first pet found in the name wins, so the list's order decides for a name that holds two;
    // a name with none of them runs as the Labrador.
    for (const char* pet : kRunnerPets)
        if (productName.find(pet) != std::string_view::npos) return std::string("RunnerPlayer/Player") + pet;
    return "RunnerPlayer/PlayerLabrador";
}

void GameController::OnCreate() { Static = this; }

void GameController::OnStart() {
    CoinMultipler = Prefs::GetInt("2XMultiplier");
    if (Camera* camera = Camera::Main()) mainCameraTrans = &camera->Self();
    Physics3D::SetLayersMeet(0, 2, false);
    PlayerController::DestroyUpCoins.Add(this, &GameController::onDestoryUPCoinsCall);
    // The runner must exist before the camera looks for its target below it and before its z is
    // taken as the start for laying road.
    if (!player) LoadPlayer();
    if (player && cameraScript) cameraScript->target = player->Self().FindBelow("CameraTarget");
    // Brings the count to 20 from whatever the scene set, and tells the listeners and the counter:
    // a scene that starts with 5 is given 15 more.
    AddProjectiles(kStartProjectiles - TotalProjectileCount);
    if (player) lastPlayerPosition = player->Self().Position().z;
}

void GameController::LoadPlayer() {
    const std::string resource = PlayerResource(productName.empty() ? Product::Name() : productName);
    const auto found = AllPlayers.find(resource);
    if (found == AllPlayers.end()) {
        Log::Warn("{}: no runner model \"{}\"", Describe(), resource);
        return;
    }
    // Entry 1 is the middle lane; at() throws if the scene leaves fewer than two lanes.
    Node& made = Spawn(found->second, nullptr, Vec3(lanePositions.at(1), 0, 0));
    player = made.Get<PlayerController>();
    playerTransform = &made;
}

void GameController::StartObstacles() {
    // A second call while the schedule runs changes nothing, so the groups never come at double
    // pace.
    if (HasTimer("GenerateObstacles")) return;
    Every("GenerateObstacles", kFirstObstacle, kObstaclePeriod, &GameController::GenerateObstacles);
}

void GameController::GenerateObstacles() {
    if (!stopObsticalIns && obstacleGen) obstacleGen->CreateNewObstacle();
}

void GameController::OnFrame() {
    if (!player) return;
    const float z = player->Self().Position().z;
    // One piece is laid for each stretch of more than NewWayDistance run, which keeps the road's
    // end about the same distance ahead.
    if (z - lastPlayerPosition > NewWayDistance) {
        CreateNewWay();
        lastPlayerPosition = z;
    }
}

void GameController::CreateNewWay() {
    if (World1.empty() || !player) return;
    // Once the finish is down, the road runs on only a little way past it.
    const float pieceAt = NewWayDistance * static_cast<float>(newWay_Index);
    if (obstacleGen && obstacleGen->EndObject) lastObjPosition = obstacleGen->EndObject->Position().z;
    // With the finish at 600 and a limit of 120, the piece at 690 is still laid and the one at 720
    // is not. The index stays put on this return, so later calls stop here too.
    if (obstacleGen && obstacleGen->AllCreated() && pieceAt - lastObjPosition >= distanceToStopWorlds) return;
    const std::vector<Template>& pieces = currentWorld == Worlds::world2   ? World2
                                          : currentWorld == Worlds::world3 ? World3
                                                                           : World1;
    if (pieces.empty()) return;
    int chosen = 0;
    if (currentWorld == Worlds::world1) {
        // The first world lays its pieces in turn and starts over after the last; the other worlds
        // draw theirs at random.
        chosen = selectedGroundIndex % static_cast<int>(pieces.size());
        ++selectedGroundIndex;
    } else {
        chosen = Random.Int(0, std::max(1, static_cast<int>(pieces.size()) - 1));
    }
    Node& piece = Spawn(pieces[chosen], NewBlockParent.Get(), Vec3(0, 0, pieceAt), FromEuler({0, 180, 0}));
    piece.Add<groundDestroyer>();
    CreatedObj = &piece;
    ++newWay_Index;
}

void GameController::ONGameEnd() {
    for (const char* schedule : {"GenerateCoins", "GenerateObstacles", "GeneratePowerUps"}) CancelTimer(schedule);
    PlayRunnerSound("GameOver");
    isStopCreateNewWay = false;
}

void GameController::GenerateCoins_FlyMode() {
    if (coins_FlyMode.empty() || !player) return;
    // The flying power's level adds groups: level 2 gives 13, the first 80 ahead of the runner and
    // the last 1040.
    const int groups = Saved::Power("FlyPower_Ingame") + kFlyCoinGroups;
    const float from = player->Self().Position().z;
    for (int i = 1; i <= groups; ++i) {
        Node& coinsUp = Spawn(Random.Pick(coins_FlyMode), nullptr,
                              Vec3(0, PlayerController::kFlyHeight, from + kFlyCoinsSpacing * i));
        upCoins.push_back(&coinsUp);
    }
}

void GameController::onDestoryUPCoinsCall() {
    // A coin may be gone before this runs, and its Ref is then empty; the list is cleared so the
    // next flight starts afresh.
    for (Ref<Node>& coin : upCoins)
        if (coin) coin->Destroy();
    upCoins.clear();
}

void GameController::AddProjectiles(int count) {
    // The total stops at 0, however large the negative count.
    TotalProjectileCount = std::max(0, TotalProjectileCount + count);
    ProjectilesChanged.Raise(TotalProjectileCount);
    if (Zuvo_IngameUiControl::Static) Zuvo_IngameUiControl::Static->UpdateProjectileCountText(TotalProjectileCount);
}

void GameController::GenerateWeapon() {
    if (!player || !player->IsAlive()) return;
    PlayRunnerSound("Shuriken");
    // The sound above plays for a failed throw as well. Slowed or paused time, an empty stock or
    // an unset template all end in ThrowFailed with the stock untouched.
    if (Time::Scale() < 1 || TotalProjectileCount < 1 || !Projectile) {
        ThrowFailed.Raise();
        return;
    }
    Node& thrown = Spawn(Projectile, nullptr, PlayerController::thisPosition + ProjectileOffset);
    // Named before the count drops, so the first throw from a stock of 20 is "Projectile20".
    thrown.Name = "Projectile" + std::to_string(TotalProjectileCount);
    AddProjectiles(-1);
    ZuvoEvents::ZuvoActionCall.Raise("projectileTween");
    Thrown.Raise();
}

void GameController::GenerateBrokenBarrel(Vec3 at) {
    if (brokenBarrel) Spawn(brokenBarrel, nullptr, at + Vec3(0, 2, 0)).Destroy(1);
}

void GameController::GenerateBrokenPots(Vec3 at) {
    if (brokenPot) Spawn(brokenPot, nullptr, at + Vec3(0, 2, 0)).Destroy(1);
}

void GameController::DestroyTaggedDestroy() {
    // The finish's groups are gathered in a pass of their own, because the second walk may reach a
    // tagged node before it reaches the group that shields it.
    std::vector<Node*> finishGroups;
    ForEachNode([&](Node& node) {
        if (HasTag(node, kFinishGroupTag)) finishGroups.push_back(&node);
    });
    ForEachNode([&](Node& node) {
        if (!HasTag(node, Tags::kDestroy)) return;
        for (Node* group : finishGroups)
            if (node.IsInside(*group)) return;
        node.Destroy();
    });
}

void PlayerCamera::OnPhysicsStep() {
    if (!target) return;
    const Vec3 goal = target->Position() + (flyMode ? flyModeOffset : offset);
    Vec3 at = Self().Position();
    // Each axis closes a share of its gap every step: at 0.2, a lane change of 1.8 moves the
    // camera 0.36 in the first step and leaves 1.44. A share of 1, the default for z, keeps it
    // level with the runner.
    at.x += (goal.x - at.x) * Clamp01(camChangeSpeedX);
    at.y += (goal.y - at.y) * Clamp01(flyMode ? flyCamChangeY : camChangeSpeedY);
    at.z += (goal.z - at.z) * Clamp01(camChangeSpeedZ);
    Self().SetPosition(at);
    look_ = Lerp(look_, lookClose ? crashLook : lookAhead, 0.08f);
    // Aiming from the camera's own x keeps the view straight down the road while the camera slides
    // between lanes.
    Self().LookAt(Vec3(at.x, target->Position().y, target->Position().z) + look_);
}

void PlayerEnemyController::OnStart() {
    depth_ = farDepth;
    if (enemyAnimator) enemyAnimator->SetTrigger("Run");
}

void PlayerEnemyController::Approach() {
    if (!isNear) Came.Raise();
    isNear = true;
    // Another bump while it is near starts the five seconds again.
    CancelTimer("FallBack");
    After("FallBack", kFallBackAfter, &PlayerEnemyController::FallBack);
}

void PlayerEnemyController::Attack() {
    Approach();
    if (enemyAnimator) enemyAnimator->SetTrigger("attack");
    Attacked.Raise();
}

void PlayerEnemyController::FallBack() { isNear = false; }

void PlayerEnemyController::OnPhysicsStep() {
    if (!player || !cameraTrans) return;
    depth_ += ((isNear ? nearDepth : farDepth) - depth_) * Clamp01(followSpeed);
    const Vec3 runner = player->Self().Position();
    // 0.9 is halfway between the default middle and right lanes: the chaser keeps to the runner's
    // right, and changes to the left when the runner takes the right lane.
    const float side = runner.x > 0.9f ? -sideOffset : sideOffset;
    const Vec3 at = Self().Position();
    const float x = at.x + (runner.x + side - at.x) * Clamp01(followSpeed * 2);
    Self().SetPosition({x, 0, cameraTrans->Position().z + depth_});
    // Beside the runner's right it turns left, towards it, and the other way on its left.
    const float inward = isNear ? (side > 0 ? -turnIn : turnIn) : 0;
    yaw_ += (inward - yaw_) * Clamp01(followSpeed);
    Self().SetEuler({0, yaw_, 0});
}

void curverSetter::OnStart() {
    target = leftCurve;
    Every("Curve", period, period, [this] { target = target == leftCurve ? rightCurve : leftCurve; });
}

void curverSetter::OnFrame() {
    if (Time::Scale() == 0) return;
    const Vec2 way = target - _Offset;
    // The last step lands on the target exactly, which also keeps a zero vector away from
    // Normalized. A swing from 18 to -18 takes 900 frames at 0.04 a frame.
    _Offset = Length(way) <= kStep ? target : _Offset + Normalized(way) * kStep;
    if (environment) environment->Bend = _Offset * kBendPerOffset;
}

} // namespace chirpo::Runner
