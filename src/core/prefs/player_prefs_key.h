#pragma once

#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/math/math.h"
#include "platform/prefs.h"

#include <array>

namespace chirpo {

/// The saved keys that the whole app shares, and the values that last until it closes. The odd spellings are those of
/// the stored keys.
class PlayerPrefsKey {
public:
    static inline Signal<> CoinsChanged, RacerLevelChanged;

    static int GetGameCoins();
    /// The only way to change the wallet. It never goes below 0, so test the balance before a purchase.
    static void AddGameCoins(int Coins);

    // Any wallet of coins saved under a key of its own, such as a game's: the coin wallet's rules, for every one.
    /// The balance, never below 0 whatever the save holds.
    static int GetWalletCoins(const std::string& key, int otherwise = 0);
    /// Adds `coins`, which may be negative, never going below 0 nor wrapping round past the largest balance, and
    /// returns the new balance.
    static int AddWalletCoins(const std::string& key, int coins, int otherwise = 0);

    // The pet's stats, each 0..100.
    static float GetStateHappyData() { return Stat("State_Happy", 65); }
    static float GetStateCleanData() { return Stat("State_Clean", 30); }
    static float GetStateSleepData() { return Stat("State_Sleep", 55); }
    static float GetStateHungerData() { return Stat("State_Hunger", 30); }
    static float GetStateIntelligenceData() { return Stat("State_Intelligence", 55); }
    static void SetStateHappyData(float value) { Prefs::SetFloat("State_Happy", value); }
    static void SetStateCleanData(float value) { Prefs::SetFloat("State_Clean", value); }
    static void SetStateSleepData(float value) { Prefs::SetFloat("State_Sleep", value); }
    static void SetStateHungerData(float value) { Prefs::SetFloat("State_Hunger", value); }
    static void SetStateIntelligenceData(float value) { Prefs::SetFloat("State_Intelligence", value); }
    static bool GetStatePLayerIsSleepData() { return Prefs::GetInt("PlayerIsSleep") == 1; }
    static void SetStatePLayerIsSleepData(bool asleep) { Prefs::SetInt("PlayerIsSleep", asleep); }

    static int GetPlayerCurrentDress() { return Prefs::GetInt("PlayerCurrentDress"); }
    static void SetPlayerCurrentDress(int dress) { Prefs::SetInt("PlayerCurrentDress", dress); }
    /// The pet's level: 1 at least, whatever the save holds.
    static int GetGameCurrentLevelData() { return std::max(Prefs::GetInt("GameCurrentLevel", 1), 1); }
    static void SetGameCurrentLevelData(int level) { Prefs::SetInt("GameCurrentLevel", level); }
    /// Never below 0.
    static float GetGameCurrentExpData() { return std::max(Prefs::GetFloat("GameCurrentExp"), 0.0f); }
    static void SetGameCurrentExpData(float exp) { Prefs::SetFloat("GameCurrentExp", exp); }
    static std::string GetGamePetNameData() { return Prefs::GetString("GamePetName", "Pet Name"); }
    static void SetGamePetNameData(std::string name) { Prefs::SetString("GamePetName", std::move(name)); }
    static bool GetGameGuideIsUse() { return Prefs::GetInt("GameGuideIsUse") != 0; }
    static void SetGameGuideIsUse() { Prefs::SetInt("GameGuideIsUse", 1); }
    /// The hub scene. A stored name that is no scene reads as "GameScene".
    static std::string LoadSceneName();
    static void SetLoadSceneName(std::string name) { Prefs::SetString("LoadSceneName", std::move(name)); }

    // A stamp is the month and the seconds since its start, joined by "-".
    static std::string GetGameExitTimeData() { return Prefs::GetString("GameExitTime"); }
    static void SetGameExitTimeData(std::string stamp) { Prefs::SetString("GameExitTime", std::move(stamp)); }
    static void SaveExitTime();
    /// Whole minutes since the exit stamp: 0 without one, 10000 if it is from another month.
    static int getSurplusTimeCount();
    static int timeChangeToSecond(int day, int hour, int minute, int second) {
        return day * 86400 + hour * 3600 + minute * 60 + second;
    }

    // The farm.
    static int GetFameFieldUnLockNum() { return Prefs::GetInt("FarmFieldUnLuckNum", 1); }
    static void SetFameFieldUnLockNum();
    static bool GetFameIsUse(const std::string& field) { return Prefs::GetInt(field + "FarmFieldIsUse") != 0; }
    static void SetFameIsUse(const std::string& field, int value) { Prefs::SetInt(field + "FarmFieldIsUse", value); }
    static int GetFameTagNum(const std::string& field) { return Prefs::GetInt(field + "FamrFieldTagNum"); }
    static void SetFameTagNum(const std::string& field, int tag) { Prefs::SetInt(field + "FamrFieldTagNum", tag); }
    static int GetFameTypeNum(const std::string& field) { return Prefs::GetInt(field + "FamrFieldTypeNum"); }
    static void SetFameTypeNum(const std::string& field, int stage) {
        Prefs::SetInt(field + "FamrFieldTypeNum", stage);
    }
    static float GetFameExpNum() { return Prefs::GetFloat("FamrFieldTypeNum", 100); }
    static void SetFameExpNum(float value) { Prefs::SetFloat("FamrFieldTypeNum", value); }
    /// Never below 0, like what `SetFameFieldPlantNum` stores.
    static int GetFameFieldPlantNum(int tag) {
        return std::max(Prefs::GetInt("FarmFieldPlantNum" + std::to_string(tag)), 0);
    }
    /// Adds to the harvest, which never goes below 0.
    static void SetFameFieldPlantNum(int tag, int count);

    // Racing.
    static constexpr int RacerMaxLevel = 20;
    /// What it takes to leave each level.
    static constexpr std::array<int, RacerMaxLevel> LevelExp{0,   20,  30,  40,  50,  60,  70,  80,  90,  100,
                                                             100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    static int RacerLevel() { return std::clamp(Prefs::GetInt("Racer_Level", 1), 1, RacerMaxLevel); }
    static int RacerExp() { return Prefs::GetInt("Racer_Exp"); }
    static void AddExp(int Exp);

    // The spacing of ads at room changes and at race ends. The callers keep the counters.
    static inline PerRun<int> changeRoomNumber, changeRoomShowAdsNumber, raceAdsCallNumber, raceAdsShowNumber;
    static bool CanShowAds();
    static bool CanShowRaceAds();

    /// Only logs: nothing is scheduled.
    static void SetNotification(const std::string& title, const std::string& message, int seconds, int tag);

    static bool IsMouseOverWidgets();
    /// Also for half a second after `MoreCloseTime`.
    static bool IsMouseOverUI();

    static constexpr const char *TTS_Pitch = "TTS_Pitch", *TTS_Rate = "TTS_Rate", *TTS_Volume = "TTS_Volume",
                                *TTS_Locale = "TTS_Locale", *Repeat_Pitch = "Repeat_Pitch",
                                *Repeat_Volume = "Repeat_Volume";

    static inline PerRun<std::string> Locale{"en"}, previousSceneName{"SceneLivingRoom"};
    static inline PerRun<bool> isStartGame, isBotInited, isLetterRunnerWin, IsShowAdsBefore, IsFirstLoad{true};
    static inline PerRun<float> NotifiPlayerState{20}, BannerHeight, MoreCloseTime;
    static inline PerRun<Rect> SafeArea{Rect{0, 0, 720, 1280}};

private:
    static float Stat(const char* key, float otherwise) { return Clamp(Prefs::GetFloat(key, otherwise), 0, 100); }
};

} // namespace chirpo
