#include "minigames/road_crossing/lanes.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "minigames/road_crossing/helpers.h"
#include "minigames/road_crossing/rcg_block.h"
#include "minigames/road_crossing/rcg_lane.h"

namespace chirpo::RoadCrossing {
namespace {

/// Triggers are thin along x, so that a hop touches what is in its lane only as it lands.
constexpr float kTriggerDepth = 0.3f, kTriggerHeight = 0.3f;
/// A river's path is long enough that its three rafts, each with the water either side of it, always cover the
/// strip that can be played; past that, at either end, the current takes the character away.
constexpr float kRiverHalf = 10.5f, kRaftPeriod = 7, kRaftLength = 2.6f, kRaftOverlap = 0.35f;

Types::TouchFunction Calls(std::string name, float parameter = 0, std::string tag = "Player") {
    return {.functionName = std::move(name), .targetTag = std::move(tag), .functionParameter = parameter};
}

RCGBlock& AddTrigger(Node& parent, const std::string& name, Vec3 at, Vec3 size,
                     std::vector<Types::TouchFunction> calls) {
    Node& trigger = parent.AddChild(name, at);
    trigger.Add<BoxCollider>(size).IsTrigger = true;
    RCGBlock& block = trigger.Add<RCGBlock>();
    block.touchFunctions = std::move(calls);
    return block;
}

Node& AddLaneGround(Node& parent, const std::string& name, const std::string& model) {
    Node& lane = parent.AddChild(name);
    AddModel(lane, model, {.still = true});
    lane.Add<RCGRemoveAfterDistance>();
    return lane;
}

/// Scenery beyond the walls, which nothing touches.
void AddEdgeTrees(Node& lane, int count) {
    for (int i = 0; i < count; ++i) {
        const float side = Random.Value() < 0.5f ? -1.f : 1.f;
        const float z = side * Random.Range(kPlayHalf + 1.5f, 11);
        AddModel(lane, Random.Value() < 0.5f ? "road_crossing/tree_a" : "road_crossing/tree_b",
                 {.at = {0, 0, z}, .turn = {0, Random.Range(0.f, 360.f), 0}, .still = true});
    }
}

Node& Meadow(Node& parent) {
    Node& lane =
        AddLaneGround(parent, "Meadow", Random.Value() < 0.5f ? "road_crossing/meadow_a" : "road_crossing/meadow_b");
    AddEdgeTrees(lane, 3);
    return lane;
}

/// Trees on each side: none, one at the edge, or two from `kTreesFrom` outward, so the free cells of the row are one
/// run through the middle.
Node& Grove(Node& parent) {
    Node& lane = AddLaneGround(parent, "Grove", "road_crossing/meadow_b");
    AddEdgeTrees(lane, 2);
    for (const int side : {-1, 1}) {
        const int trees = Random.Int(0, 3);
        for (int i = 0; i < trees; ++i) {
            const int z = side * (static_cast<int>(kPlayHalf) - i);
            const char* model =
                Random.Value() < 0.3f ? "road_crossing/rock" : (i ? "road_crossing/tree_b" : "road_crossing/tree_a");
            Node& tree =
                AddModel(lane, model, {.at = {0, 0, static_cast<float>(z)}, .turn = {0, Random.Range(0.f, 360.f), 0}});
            tree.Name = "Obstacle";
            tree.Add<BoxCollider>(Vec3(0.5f, 1, 0.5f), Vec3(0, 0.5f, 0)).IsTrigger = true;
            tree.Add<RCGBlock>().touchFunctions = {Calls("CancelMove", 0.15f)};
        }
    }
    return lane;
}

Template Vehicle(std::string model, float length) {
    return [model, length](Node& parent) -> Node& {
        Node& vehicle = AddModel(parent, "road_crossing/" + model, {.name = "Vehicle"});
        vehicle.Add<BoxCollider>(Vec3(0.7f, 0.8f, length), Vec3(0, 0.4f, 0)).IsTrigger = true;
        vehicle.Add<RCGBlock>().touchFunctions = {Calls("Die", 1)};
        return vehicle;
    };
}

Node& Road(Node& parent) {
    Node& lane = AddLaneGround(parent, "Road", "road_crossing/road");
    RCGLane& traffic = lane.Add<RCGLane>();
    traffic.movingObjects = {Vehicle("car_coral", 1.25f), Vehicle("car_grape", 1.25f), Vehicle("van", 1.5f),
                             Vehicle("bus", 2.3f), Vehicle("truck", 2.2f)};
    traffic.movingObjectsNumber = {1, 3};
    traffic.minimumObjectGap = 1.5f;
    traffic.moveSpeed = {1.1f, 2.3f};
    return lane;
}

/// Rings while the warning shows near the character, so the strip ahead does not clang all at once.
class Bell : public Component {
private:
    void OnEnable() override {
        const Node* camera = FindTagged("MainCamera");
        if (camera && std::abs(camera->Position().x - Self().Position().x) < 6) PlaySound("road_crossing/bell");
    }
};

Node& Rail(Node& parent) {
    Node& lane = AddLaneGround(parent, "Rail", "road_crossing/rail");
    Node& lamp = StartHidden(AddModel(lane, "road_crossing/signal_lamp", {.name = "Warning"}));
    lamp.Add<RCGAnimateColors>().colorList = {0xFF3B2F, 0x7A1A14};
    lamp.Get<RCGAnimateColors>()->changeTime = 0.25f;
    lamp.Add<Bell>();
    RCGLane& rail = lane.Add<RCGLane>();
    rail.laneStart = {0, 0, -13};
    rail.laneEnd = {0, 0, 13};
    rail.movingObjects = {Vehicle("train", 8.6f)};
    rail.movingObjectsNumber = {1, 1};
    rail.moveSpeed = {13, 16};
    rail.moveDelay = Random.Range(3, 5);
    rail.warningTime = 1.6f;
    rail.warningEffect = lamp;
    return lane;
}

Template Raft(std::string model) {
    return [model](Node& parent) -> Node& {
        Node& raft = AddModel(parent, "road_crossing/" + model, {.name = "Raft"});
        raft.Add<RCGPlatform>();
        raft.Add<BoxCollider>(Vec3(kTriggerDepth, 1, kRaftLength), Vec3(0, kTriggerHeight, 0)).IsTrigger = true;
        raft.Add<RCGBlock>().touchFunctions = {Calls("AttachToThis", 0, "TouchTarget")};
        // The water either side of it, a little past halfway to the next raft, goes along with it: rafts that have
        // come round the lane's ends drift apart a little from the others, and no water between them is safe.
        const float water = (kRaftPeriod - kRaftLength) / 2 + kRaftOverlap, centre = kRaftLength / 2 + water / 2;
        for (const float side : {-1.f, 1.f})
            AddTrigger(raft, "Water", {0, kTriggerHeight, side * centre}, {kTriggerDepth, 1, water}, {Calls("Die", 2)});
        return raft;
    };
}

Node& River(Node& parent) {
    Node& lane = AddLaneGround(parent, "River", "road_crossing/river");
    for (const float side : {-1.f, 1.f}) {
        const float from = kPlayHalf + 0.1f, to = kRiverHalf + 2;
        AddTrigger(lane, "Current", {0, kTriggerHeight, side * (from + to) / 2}, {kTriggerDepth, 1, to - from},
                   {Calls("Die", 2)});
    }
    RCGLane& current = lane.Add<RCGLane>();
    current.laneStart = {0, 0, -kRiverHalf};
    current.laneEnd = {0, 0, kRiverHalf};
    current.movingObjects = {Random.Value() < 0.6f ? Raft("log") : Raft("lily_pads")};
    current.movingObjectsNumber = {3, 3};
    // Evenly spaced: each raft sits in the middle of its third of the path.
    current.minimumObjectGap = kRaftPeriod / 2;
    current.moveSpeed = {0.7f, 1.4f};
    return lane;
}

Template Drop(std::string model, Types::TouchFunction call, std::string sound, Color sparkle) {
    return [=](Node& parent) -> Node& {
        Node& drop = parent.AddChild("Drop");
        Node& look = AddModel(drop, "road_crossing/" + model);
        Tween::Rotate(look, {0, 360, 0}, 2.2f).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
        drop.Add<BoxCollider>(Vec3(0.4f, 1, 0.5f), Vec3(0, 0.5f, 0)).IsTrigger = true;
        RCGBlock& block = drop.Add<RCGBlock>();
        block.touchFunctions = {call};
        block.removeAfterTouches = 1;
        if (!sound.empty()) block.soundHit = LoadSound(sound);
        block.deathEffect = BurstOf(sparkle, 0.7f);
        drop.Add<RCGRemoveAfterDistance>();
        return drop;
    };
}

} // namespace

void Burst::OnStart() {
    Sparkle(Self().Position() + Vec3(0, 0.4f, 0), size, color);
    if (!sound.empty()) PlaySound(sound);
}

Node& AddBurst(Node& parent, Color color, float size, const std::string& sound, float lasts) {
    Node& effect = parent.AddChild("Effect");
    Burst& burst = effect.Add<Burst>();
    burst.color = color;
    burst.size = size;
    burst.sound = sound;
    effect.Add<RCGRemoveAfter>().removeAfter = lasts;
    return effect;
}

Template BurstOf(Color color, float size, std::string sound) {
    return [=](Node& parent) -> Node& { return AddBurst(parent, color, size, sound); };
}

std::vector<Types::Lane> Lanes() {
    return {{.laneObject = Meadow, .laneChance = 2, .itemChance = 0.6f},
            {.laneObject = Grove, .laneChance = 3, .itemChance = 0.3f},
            {.laneObject = Road, .laneChance = 5, .itemChance = 0.35f},
            {.laneObject = Rail, .laneChance = 1, .itemChance = 0.2f},
            {.laneObject = River, .laneChance = 3, .itemChance = 0}};
}

std::vector<Types::ObjectDrop> Drops() {
    return {{Drop("coin", Calls("AddCoin", 1), "", kSun), 6},
            {Drop("double", Calls("ActivatePowerup", 0, "GameController"), "road_crossing/powerup", kGrape), 1},
            {Drop("coin", Calls("AddCoin", 1), "", kSun), 3},
            {Drop("snail", Calls("ActivatePowerup", 1, "GameController"), "road_crossing/powerup", kCoral), 1},
            {Drop("coin", Calls("AddCoin", 1), "", kSun), 3},
            {Drop("bolt", Calls("ActivatePowerup", 2, "GameController"), "road_crossing/powerup", kSun), 1}};
}

Node& FinishLane(Node& parent) {
    Node& lane = parent.AddChild("Finish");
    AddModel(lane, "road_crossing/finish", {.still = true});
    // The meadow goes on past the finish, where the run ends.
    AddModel(lane, "road_crossing/start", {.at = {8, 0, 0}, .still = true});
    AddModel(lane, "road_crossing/start", {.at = {16, 0, 0}, .still = true});
    AddTrigger(lane, "Line", {0, kTriggerHeight, 0}, {kTriggerDepth, 1, 2 * kPlayHalf + 2},
               {Calls("Victory", 2, "GameController")});
    return lane;
}

} // namespace chirpo::RoadCrossing
