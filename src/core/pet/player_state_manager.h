#pragma once

#include "engine/scene/node.h"

#include <array>

namespace chirpo {

/// The pet's five stats (each 0..100), its experience and its level, for one room scene. Stats fall with the minutes on
/// the device's clock, also while the app is closed, and every rise is experience. All of it is saved as it changes.
class PLayerStateManager : public Component {
public:
    enum class Room { OutDoor, LivingRoom, Kitchenroom, BedRoom, BathRoom };

    static inline Ref<PLayerStateManager> instance;

    /// Per minute.
    float happy_reduce = 0.15f, intelligence_reduce = 0.15f, hunger_reduce = 0.2f, clean_reduce = 0.3f,
          sleep_reduce = 0.5f, sleep_add = 1;
    /// What it takes, and what it pays, to leave each level. The last entry holds for all later levels.
    std::array<float, 20> level_exp{45,  150,  150,  300,  300,  500,  500,  750,  750,  900,
                                    900, 1200, 1200, 1500, 1500, 1700, 1700, 2000, 2000, 2400};
    std::array<int, 20> level_reward{50,  55,  60,  65,  70,  75,  80,  85,  90,  95,
                                     100, 105, 110, 115, 120, 125, 130, 135, 140, 145};
    Room CurrentRoom = Room::OutDoor;

    /// For the level-up pop-up, which pays the reward. A night's sleep can raise it while this is being created.
    Signal<> LevelledUp;
    /// A stat that the HUD is to show anew, by the room whose gauge shows it (happiness out of doors, intelligence in
    /// the living room, fullness in the kitchen, cleanliness in the bathroom, sleep in the bedroom), with its value.
    Signal<Room, float> StatShown;
    /// The experience or the level changed.
    Signal<> ExperienceChanged;

    float PlayerValueHappy() const { return _playervalue_happy; }
    float PlayerValueIntelligence() const { return _playervalue_intelligence; }
    /// Fullness: it rises with food.
    float PlayerValueHunger() const { return _playervalue_hunger; }
    float PlayerValueClean() const { return _playervalue_clean; }
    float PlayerValueSleep() const { return _playervalue_sleep; }
    int CurrentLevel() const { return current_level; }
    float CurrentExp() const { return current_exp; }

    float redueHappyValue() const { return happy_reduce; }
    float redueCleanValue() const { return clean_reduce; }
    float redueHungerValue() const { return hunger_reduce; }
    float redueSleepValue() const { return sleep_reduce; }
    float redueIntelligence() const { return intelligence_reduce; }

    void SetCurrentRoom(Room room) { CurrentRoom = room; }
    Room GetCurrentRoom() const { return CurrentRoom; }

    /// With `ischange_ui`, `StatShown` tells the HUD to animate that stat's gauge.
    void ChangeValueHappy(float addvalue, bool ischange_ui);
    void ChangeValueIntelligence(float addvalue, bool ischange_ui);
    void ChangeValueHunger(float addvalue, bool ischange_ui);
    void ChangeValueClean(float addvalue, bool ischange_ui);
    void ChangeValueSleep(float addvalue, bool ischange_ui);
    /// Gains at most one level; the surplus waits for the next rise.
    void ChangeCurrentExp(float addvalue);

    float GetLevelExp() const { return level_exp[IndexOf(current_level)]; }
    int GetLevelReward() const { return GetLevelReward(current_level); }
    int GetLevelReward(int level) const { return level_reward[IndexOf(level)]; }

    /// Applies the whole minutes since the last time.
    void CountPlayerStateValue(bool ischange_ui);
    void CheckPlayerStateValue() { CountPlayerStateValue(true); }
    /// Reads the saved asleep flag again.
    void ChangePlayerIsSleep();

    static float ValueBoundary(float value, float addvalue) { return Clamp(value + addvalue, 0, 100); }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Returns the stat's new value.
    float Change(float& stat, float addvalue);
    static size_t IndexOf(int level) { return static_cast<size_t>(std::clamp(level, 1, 20) - 1); }

    float _playervalue_happy = 0, _playervalue_intelligence = 0, _playervalue_hunger = 0, _playervalue_clean = 0,
          _playervalue_sleep = 0;
    int current_level = 1;
    float current_exp = 0;
    bool is_sleep = false;
    float _time_add = 0;
};

} // namespace chirpo
