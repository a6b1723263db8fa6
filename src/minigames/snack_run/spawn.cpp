/*
 * Fills the road, the roadside and the air from pools of copies built once at the start; after
 * that, copies are only switched on here, not created. Traffic runs as a chain: Spawn sends a
 * wave, Passed counts the vehicles that are done, and the second one starts the next wave. Props
 * and gusts need only a random wait and a free copy. The pools come from the registry at the top,
 * which has to be filled before these components start.
 */
#include "minigames/snack_run/spawn.h"

#include "engine/base/per_run.h"
#include "engine/math/random.h"

#include "engine/scene/node.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/player_controller.h"
#include <map>

namespace chirpo::Snackrun {
namespace {

// Both the vehicles sent in a wave and the number Passed waits for. If the two differed, waves
// would pile up or stop coming.
constexpr int kWaveSize = 2;

PerRun<std::map<std::string, std::vector<Template>>> prefabs;

// Makes one copy per template, so the number of templates limits how many objects a lane can show
// at once.
std::vector<Ref<Node>> CopiesUnder(Node& parent, const std::vector<Template>& templates) {
    std::vector<Ref<Node>> copies;
    for (const Template& make : templates) {
        Node& copy = chirpo::Spawn(make, &parent);
        copy.SetActive(false);
        copies.emplace_back(&copy);
    }
    return copies;
}

} // namespace

std::vector<Template> LoadPrefabs(const std::string& folder) {
    const auto found = prefabs->find(folder);
    // An unknown folder gives an empty list, which leaves its pool empty instead of failing.
    return found == prefabs->end() ? std::vector<Template>{} : found->second;
}

void RegisterPrefabs(const std::string& folder, std::vector<Template> templates) {
    (*prefabs)[folder] = std::move(templates);
}

// Empty references are passed over, so a pool without usable copies gives false just like a busy
// one.
bool SpawnTraffic::SpawnObject(const std::vector<Ref<Node>>& pool) {
    std::vector<Node*> free;
    for (const Ref<Node>& copy : pool)
        if (copy && !copy->IsActiveSelf()) free.push_back(copy.Get());
    if (free.empty()) return false;
    Random.Pick(free)->SetActive(true);
    return true;
}

void SpawnTraffic::OnStart() {
    increaseSpeed = 0;
    fullSpawning = false;
    passed = 0;
    const std::vector<Template> vehicles = LoadPrefabs("Game/Prefab/Traffic"), traps = LoadPrefabs("Game/Prefab/Traps"),
                                pickups = LoadPrefabs("Game/Prefab/Pickups");
    pools.clear();
    for (const Ref<Node>& lane : roadLanes)
        pools.push_back({lane, CopiesUnder(*lane, vehicles), CopiesUnder(*lane, traps), CopiesUnder(*lane, pickups)});
    Run(Spawn(false));
}

Routine SpawnTraffic::Spawn(bool full) {
    // Until full waves begin, lane 1 stays free of vehicles. Lanes the scene lacks are dropped
    // next, and with fewer than two left no wave is sent.
    std::vector<int> open = full ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2};
    std::erase_if(open, [this](int lane) { return lane >= static_cast<int>(pools.size()); });
    if (open.size() < kWaveSize) co_return;
    if (full) {
        const int r = Random.Int(0, 10);
        // A draw of 0 means the first pickup, though not during a boost, 1 to 4 the second, and
        // anything else none. The order of registration decides which pickup is which.
        const int kind = r == 0 && !PlayerController::boost ? 0 : r >= 1 && r <= 4 ? 1 : -1;
        const int lane = Random.Pick(open);
        if (kind >= 0 && kind < static_cast<int>(pools[lane].pickups.size())) {
            const Ref<Node>& pickup = pools[lane].pickups[kind];
            if (pickup && !pickup->IsActiveSelf()) pickup->SetActive(true);
        }
        co_await Wait(Random.Range(0.25f, 0.5f));
    }
    for (int i = 0; i < kWaveSize; ++i) {
        co_await Wait(Random.Range(0, 0.25f));
        const int lane = Random.Pick(open);
        // A lane whose every vehicle is still on the road sends none: that one counts as passed.
        if (!SpawnObject(pools[lane].vehicles)) Passed();
        // A used lane is struck off so that the second vehicle takes another. From {0, 1, 2},
        // picks of 1 and then 0 leave {2}, the lane for the trap.
        std::erase(open, lane);
    }
    spawnTrap = full && Random.Chance(0.5f);
    if (spawnTrap) {
        co_await Wait(Random.Range(0, 0.25f));
        SpawnObject(pools[open.front()].traps);
    }
}

void SpawnTraffic::Passed() {
    SpawnTraffic* spawner = spawnTraffic.Get();
    if (!spawner) return;
    // Stopping the routines also cancels a wave that is still waiting to send its vehicles.
    if (PlayerController::stopPlayer) return spawner->StopRoutines();
    passed += 1;
    if (passed < kWaveSize) return;
    passed = 0;
    spawner->Run(spawner->Spawn(fullSpawning));
    if (!fullSpawning) return;
    // Both values rise by the same step. `increaseSpeed` starts at zero, so it holds the sum of
    // the additions: about 0.5 after five counted waves.
    PlayerController::staticSpeed += 0.1f;
    increaseSpeed += 0.1f;
    Score::Increase();
}

// The roadside.

void SpawnEnvironment::OnStart() {
    const std::vector<Template> props = LoadPrefabs("Game/Prefab/Environment");
    grid.clear();
    for (const Ref<Node>& layer : layers) grid.push_back(CopiesUnder(*layer, props));
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) Run(Placement(layer));
}

void SpawnEnvironment::Place(int layer) {
    if (instance && layer >= 0 && layer < static_cast<int>(instance->grid.size()))
        instance->Run(instance->Placement(layer));
}

Routine SpawnEnvironment::Placement(int layer) {
    co_await Wait(Random.Range(0, 0.5f));
    // If every prop of the layer is already showing, nothing is added until Place is called again.
    SpawnTraffic::SpawnObject(grid[layer]);
}

// Gusts.

void SpawnWind::OnStart() {
    for (const Template& make : LoadPrefabs("Game/Prefab/Winds")) {
        Node& gust = chirpo::Spawn(make, &Self());
        gust.SetActive(false);
        gusts.emplace_back(&gust);
    }
    Run(Blow());
}

Routine SpawnWind::Blow() {
    if (gusts.empty()) co_return;
    for (;;) {
        co_await Wait(2);
        for (int k = Random.Int(0, 3); k > 0; --k) {
            const Ref<Node> gust = Random.Pick(gusts);
            // A gust waiting out its delay is still off and can be picked a second time, which is
            // why Gust tests it again after the wait.
            if (gust && !gust->IsActiveSelf()) Run(Gust(gust));
        }
    }
}

Routine SpawnWind::Gust(Ref<Node> gust) {
    co_await Wait(Random.Range(0, 1.5f));
    if (gust && !gust->IsActiveSelf()) gust->SetActive(true);
}

} // namespace chirpo::Snackrun
