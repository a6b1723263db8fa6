/*
 * Lays the course ahead of the runner and drives the small behaviours of what stands on it.
 * ObstacleGenerator uses its own node as a marker for the next free spot: CreateNewObstacle spawns
 * a group there, then moves the marker past that group's end. ObjectGroupCreator fills a group
 * with parts taken from ObjectContainer. Touching the runner ends in PlayerController, as a Crash
 * or as its static doubleJump flag. The runner is found through GameController::Static, and
 * without it no group is laid.
 */
#include "learning/letter_runner/obstacles.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/sound_controller.h"
#include "learning/letter_runner/zuvo.h"

namespace chirpo::Runner {
namespace {

PlayerController* Runner() { return GameController::Static ? GameController::Static->player.Get() : nullptr; }

// Looks up through the parents, since the touching collider may sit on a child node of the runner.
bool IsRunner(const Collider& other) { return other.Self().GetInParents<PlayerController>() != nullptr; }

} // namespace

void ObstacleGenerator::OnCreate() { Static = this; }

void ObstacleGenerator::OnStart() {
    if (LoadFolder) obstaclesGroup = LoadFolder(floderName);
    if (obstaclesGroup.empty()) Log::Warn("{}: the course \"{}\" has no groups", Describe(), floderName);
    RandomPowerUpSelect::count = 0;
    EndObject = &Self();
}

void ObstacleGenerator::CreateNewObstacle() {
    const PlayerController* runner = Runner();
    if (AllCreated() || !runner || PlayerController::isPlayerDead) return;
    if (GameController::Static && GameController::Static->isGamePaused) return;
    // The marker is set from the runner's present position, so the first group starts
    // FirstDistance ahead of it however late it is made.
    if (ObjCount == 0) Self().SetPosition({0, kStartHeight, runner->Self().Position().z + FirstDistance});
    // With the runner at z 100 and the marker at 310 the lead is 210, over 200, so nothing is made
    // until a later call finds the runner closer.
    if (Self().Position().z - runner->Self().Position().z > kMaxLead) return;

    Node& group = Spawn(obstaclesGroup[ObjCount], groupParent.Get(), Self().Position());
    AllObjects.push_back(&group);
    Obstacle = &group;
    // ObjCount still names the group just spawned, so the lane drawn here is for the next one.
    // With 5 groups, spawning index 3 fixes lane 1 for index 4.
    const int count = static_cast<int>(obstaclesGroup.size());
    // The last group, the finish, always lies in the middle lane.
    line = ObjCount == count - 2 ? 1 : Random.Int(0, 3);
    Node* end = group.FindBelow("End");
    EndObject = end ? end : &group;
    Self().SetPosition({(line - 1) * kLaneStep, kStartHeight, EndObject->Position().z + DistanceBetweenObstacles});
    ++ObjCount;
}

void ObstacleGenerator::resetObstacles() {
    const PlayerController* runner = Runner();
    if (!runner) return;
    // With the runner at z 500 and the last end at 620, the marker goes to max(540, 632) = 632.
    // With that end at 510 it goes to 540.
    float z = runner->Self().Position().z + SecondStartDistance;
    // What a revive or a flight left of the groups already made (their letters and coins) still lies ahead: the next
    // group goes after it, never on top of it.
    if (ObjCount > 0 && EndObject && EndObject.Get() != &Self())
        z = std::max(z, EndObject->Position().z + DistanceBetweenObstacles);
    Self().SetPosition({0, 0, z});
}

void SnapToRoad::OnCreate() {
    const Vec3 at = Self().Position();
    Self().SetPosition({keepsLane ? at.x : 0, 0, at.z});
}

void ObjectGroupCreator::OnStart() {
    if (Objects.size() != offSetZ.size())
        Log::Warn("{}: {} stages of parts but {} of offsets", Describe(), Objects.size(), offSetZ.size());
    // Lists of unequal length are cut to the shorter one, so BuildStage can index both by the same
    // stage.
    const int stages = static_cast<int>(std::min(Objects.size(), offSetZ.size()));
    for (Stage = 0; Stage < stages; ++Stage) BuildStage(Stage);
}

void ObjectGroupCreator::BuildStage(int stage) {
    ObjectContainer* container = ObjectContainer::Static.Get();
    if (!container || container->AllObjects.empty()) return;
    const int parts = static_cast<int>(container->AllObjects.size());
    Vec4& chosen = Objects[stage];
    Vec3& offsets = offSetZ[stage];
    if (isRandomized) {
        // The draw overwrites the lane entries of Objects and offSetZ, while w, the stage's
        // height, keeps its value.
        for (int lane = 0; lane < 3; ++lane) {
            chosen[lane] = static_cast<float>(Random.Int(0, parts));
            offsets[lane] = static_cast<float>(Random.Int(0, kMaxOffset));
        }
    }
    std::array<Ref<Node>*, 3> slots{&Lane1, &Lane2, &Lane3};
    for (int lane = 0; lane < 3; ++lane) {
        const int part = static_cast<int>(chosen[lane]);
        if (part <= 0 || part >= parts) continue;
        Node& made = Spawn(container->AllObjects[part], &Self());
        made.SetParent(&Self(), false);
        made.SetLocalPosition({container->lanePositions[lane], chosen.w, offsets[lane]});
        *slots[lane] = &made;
    }
    // Three blockers side by side would leave no way through: one of them goes.
    blockerCount = 0;
    for (Ref<Node>* slot : slots) {
        // An empty lane is already a way through, so counting can stop: three can no longer be
        // reached.
        if (!*slot) break;
        const std::string& name = (*slot)->Name;
        if (name.find("Blocker") != std::string::npos || name.find("BLOCKER") != std::string::npos) ++blockerCount;
    }
    if (blockerCount == 3) {
        Ref<Node>& removed = *slots[Random.Int(0, 3)];
        removed->DestroyNow();
        ++destroyedBlockerCount;
    }
    // Keeps the end marker beyond the parts. With End at z 10 and offsets 4, 12 and 14, the 12
    // moves it to 22 and the 14 then changes nothing.
    if (End)
        for (int lane = 0; lane < 3; ++lane)
            if (offsets[lane] > End->LocalPosition().z) End->SetLocalPosition({0, 0, offsets[lane] + 10});
    // Cleared for the next stage, whose empty lanes would otherwise still show this stage's parts
    // to the blocker count.
    Lane1 = Lane2 = Lane3 = nullptr;
    blockerCount = 0;
}

// Crash itself ignores the hit while collisions are off or the runner is not alive.
void ObstacleHit::OnTriggerEnter(Collider& other) {
    if (!IsRunner(other)) return;
    if (auto* runner = other.Self().GetInParents<PlayerController>()) runner->Crash();
}

void DoubleJumpMover::OnTriggerEnter(Collider& other) {
    if (!IsRunner(other) && other.Self().Name.find("coinTrigger") == std::string::npos) return;
    Sprung.Raise();
    PlayerController::doubleJump = true;
    PlayRunnerSound("jumpTrigger");
    // One touch uses up the spring. The flag set above waits for the runner's next grounded step,
    // where Jumping consumes it.
    for (Collider* own : Self().AllInChildren<Collider>()) own->SetEnabled(false);
}

void ObstacleMoving::OnFrame() {
    // seen_ is never set back, so a cart that has started keeps rolling after it leaves the view.
    if (waitsToBeSeen && !seen_) {
        const Camera* camera = Camera::Main();
        seen_ = camera && camera->Sees(BoundsOf(Self()).Transformed(Self().Matrix()));
        if (!seen_) return;
    }
    Self().Move({0, 0, -speed * Time::Delta()});
}

void WheelsRotating::OnFrame() { Self().Rotate({0, 0, degreesPerSecond * Time::Delta()}); }

void groundDestroyer::OnStart() { Every("Check", 2, 1.5f, &groundDestroyer::Check); }

void groundDestroyer::Check() {
    const PlayerController* runner = Runner();
    if (runner && runner->Self().Position().z - Self().Position().z > kBehind) Self().Destroy();
}

void RandomPowerUpSelect::OnStart() {
    ++count;
    const GameController* game = GameController::Static.Get();
    // The count is shared by all spots and returns to 0 only when a power-up is made. If none can
    // be made at the sixth spot, the next spot that can make one does.
    if (count < kEvery || !game || game->powerUps.empty()) return;
    count = 0;
    const int chosen = ZuvoHelper::RandomIndex(static_cast<int>(game->powerUps.size()));
    Spawn(game->powerUps[static_cast<size_t>(chosen)], nullptr, Self().Position()).Destroy(kLife);
}

void RandomCoinActivation::OnStart() {
    if (coinsGroup.size() < 2) return;
    const bool first = Random.Int(1, 5) > 2;
    if (coinsGroup[0]) coinsGroup[0]->SetActive(first);
    if (coinsGroup[1]) coinsGroup[1]->SetActive(!first);
}

void RandomObjectEnabler::OnEnable() {
    for (Ref<Node>& object : objects)
        if (object) object->SetActive(false);
}

void RandomObjectEnabler::OnStart() {
    if (objects.empty()) return;
    // Draws are independent and may hit the same object twice, so NumOfEnableObjs is an upper
    // limit on what is shown.
    for (int i = 0; i < NumOfEnableObjs; ++i)
        if (Ref<Node>& object = objects[ZuvoHelper::RandomIndex(static_cast<int>(objects.size()))]; object)
            object->SetActive(true);
}

} // namespace chirpo::Runner
