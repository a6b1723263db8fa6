/*
 * Grows foam on the pet and washes it off one puff at a time, paying out cleanliness for each.
 * Soaping appends to a shared list and recomputes what one puff is worth; washing takes from that
 * list and hands this worth to the state manager. Without a manager the foam still comes and goes,
 * but cleanliness stays put.
 */
#include "core/care/foam_factory.h"

#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/math/random.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kGrowSeconds = 0.3f, kShrinkSeconds = 0.5f, kWashedScale = 0.1f;
constexpr float kShowerReach = 0.2f;

} // namespace

void FoamFactory::OnStart() { playerstatemanager = Find<PLayerStateManager>(); }

// Puffs may already be gone with their parents, so empty references are dropped without a call.
void FoamFactory::OnDisable() {
    for (; !foam_list.empty(); foam_list.pop_back())
        if (foam_list.back()) foam_list.back()->Destroy();
}

void FoamFactory::ProductFoam(Node& parent, Vec3 point) {
    Node& puff = Spawn(Random.Pick(foam), &parent, point);
    // Starts at nothing before it is shown, so the puff does not flash at full size.
    puff.SetScale(0);
    Tween::Scale(puff, start_scal, kGrowSeconds);
    puff.SetActive(true);
    foam_list.push_back(puff);
    // Shares what is missing from 100 among the listed puffs: at 40 with three puffs, each is
    // worth 20. Washing does not recompute it, so the shares stay equal.
    if (playerstatemanager)
        add_cleanstate_value = (100 - PlayerPrefsKey::GetStateCleanData()) / static_cast<float>(foam_list.size());
}

void FoamFactory::DestoryFoam(Vec3 position) {
    const auto washed = std::ranges::find_if(
        foam_list, [&](const Node* puff) { return puff && std::abs(puff->Position().z - position.z) <= kShowerReach; });
    if (washed == foam_list.end()) return;
    // The node is taken out first, because erasing makes the iterator invalid. Off the list, a
    // shrinking puff cannot be washed twice.
    Node& puff = **washed;
    foam_list.erase(washed);
    Tween::Scale(puff, kWashedScale, kShrinkSeconds);
    puff.Destroy(kShrinkSeconds);
    if (playerstatemanager) playerstatemanager->ChangeValueClean(add_cleanstate_value, true);
}

} // namespace chirpo
