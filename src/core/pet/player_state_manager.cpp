/*
 * Loads the saved stats, charges them for the time away, and goes on charging them about once a
 * minute while the scene runs. Every change passes through Change, which clamps the stat and hands
 * a real rise to ChangeCurrentExp. The ChangeValue methods then save the result and, if asked,
 * signal the HUD.
 */
#include "core/pet/player_state_manager.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

#include <climits>

namespace chirpo {
namespace {

constexpr float kSecondsPerStep = 60;

} // namespace

void PLayerStateManager::OnCreate() {
    instance = this;
    _playervalue_happy = PlayerPrefsKey::GetStateHappyData();
    _playervalue_intelligence = PlayerPrefsKey::GetStateIntelligenceData();
    _playervalue_hunger = PlayerPrefsKey::GetStateHungerData();
    _playervalue_clean = PlayerPrefsKey::GetStateCleanData();
    _playervalue_sleep = PlayerPrefsKey::GetStateSleepData();
    current_level = PlayerPrefsKey::GetGameCurrentLevelData();
    current_exp = PlayerPrefsKey::GetGameCurrentExpData();
    // Has to run before the saved flag is cleared below, because the count at the end reads
    // is_sleep to choose between gaining and losing sleep.
    ChangePlayerIsSleep();
    // The pet wakes up anywhere but in its bedroom's own scene, and is still credited with the time it slept.
    if (Scenes::ActiveName() != "SceneBedRoom") PlayerPrefsKey::SetStatePLayerIsSleepData(false);
    CountPlayerStateValue(false);
}

void PLayerStateManager::OnFrame() {
    _time_add += Time::Delta();
    if (_time_add < kSecondsPerStep) return;
    // The timer only decides when to look. The amount comes from the minutes on the clock, so
    // dropping the remainder loses no time.
    _time_add = 0;
    CheckPlayerStateValue();
}

void PLayerStateManager::CountPlayerStateValue(bool ischange_ui) {
    // After 90 minutes cleanliness falls by 0.3 * 90 = 27 and fullness by 18, while sleep rises by
    // 90 if the pet slept or falls by 45 if not.
    const auto minutes = static_cast<float>(PlayerPrefsKey::getSurplusTimeCount());
    ChangeValueClean(-clean_reduce * minutes, ischange_ui);
    ChangeValueHappy(-happy_reduce * minutes, ischange_ui);
    ChangeValueHunger(-hunger_reduce * minutes, ischange_ui);
    ChangeValueIntelligence(-intelligence_reduce * minutes, ischange_ui);
    ChangeValueSleep((is_sleep ? sleep_add : -sleep_reduce) * minutes, ischange_ui);
    // Comes last and starts the next span; without it the same minutes would be charged again.
    PlayerPrefsKey::SaveExitTime();
}

void PLayerStateManager::ChangePlayerIsSleep() { is_sleep = PlayerPrefsKey::GetStatePLayerIsSleepData(); }

float PLayerStateManager::Change(float& stat, float addvalue) {
    const float before = std::exchange(stat, ValueBoundary(stat, addvalue));
    // Only what the clamp lets through is paid: 97 plus 5 stops at 100 and earns 3, and a full
    // stat earns nothing.
    if (stat > before) ChangeCurrentExp(stat - before);
    return stat;
}

void PLayerStateManager::ChangeValueHappy(float addvalue, bool ischange_ui) {
    PlayerPrefsKey::SetStateHappyData(Change(_playervalue_happy, addvalue));
    if (ischange_ui) StatShown.Raise(Room::OutDoor, _playervalue_happy);
}

void PLayerStateManager::ChangeValueIntelligence(float addvalue, bool ischange_ui) {
    PlayerPrefsKey::SetStateIntelligenceData(Change(_playervalue_intelligence, addvalue));
    if (ischange_ui) StatShown.Raise(Room::LivingRoom, _playervalue_intelligence);
}

void PLayerStateManager::ChangeValueHunger(float addvalue, bool ischange_ui) {
    PlayerPrefsKey::SetStateHungerData(Change(_playervalue_hunger, addvalue));
    if (ischange_ui) StatShown.Raise(Room::Kitchenroom, _playervalue_hunger);
}

void PLayerStateManager::ChangeValueClean(float addvalue, bool ischange_ui) {
    PlayerPrefsKey::SetStateCleanData(Change(_playervalue_clean, addvalue));
    if (ischange_ui) StatShown.Raise(Room::BathRoom, _playervalue_clean);
}

void PLayerStateManager::ChangeValueSleep(float addvalue, bool ischange_ui) {
    PlayerPrefsKey::SetStateSleepData(Change(_playervalue_sleep, addvalue));
    if (ischange_ui) StatShown.Raise(Room::BedRoom, _playervalue_sleep);
}

void PLayerStateManager::ChangeCurrentExp(float addvalue) {
    current_exp += addvalue;
    if (current_exp > GetLevelExp()) {
        // The cost must come off before the level goes up, since GetLevelExp reads current_level.
        // At level 1, 44 plus 3 makes 47, which leaves 2 at level 2; exactly 45 is not yet enough.
        current_exp -= GetLevelExp();
        if (current_level < INT_MAX) ++current_level; // a save may hold any level, and a level never wraps round
        LevelledUp.Raise();
    }
    PlayerPrefsKey::SetGameCurrentLevelData(current_level);
    PlayerPrefsKey::SetGameCurrentExpData(current_exp);
    ExperienceChanged.Raise();
}

} // namespace chirpo
