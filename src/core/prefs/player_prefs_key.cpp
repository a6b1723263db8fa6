/*
 * Keeps the app's shared values in the preference store: coins, farm and racing counts, and the
 * exit stamp, with checks for ads and touches beside them. A count is changed by reading it
 * through its getter, adding through one saturating helper and writing the sum back. Coins and
 * racing experience are stored before their signal is raised, so a listener that reads them gets
 * the new value.
 */
#include "core/prefs/player_prefs_key.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

#include <climits>

namespace chirpo {
namespace {

constexpr int kFirstCoins = 200;
constexpr int kMinutesForAnotherMonth = 10000;
constexpr float kQuietAfterClose = 0.5f;

/// Never below 0, and never wrapping round.
int Added(int count, int amount) { return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, INT_MAX)); }

// The first ad is due at once, and each later gap is one call longer: with 1, 2 and 3 shown, the
// totals needed are 3, 6 and 10.
int CallsBeforeAd(int shown) { return shown == 0 ? 0 : (shown + 1) * (shown + 2) / 2; }

// Day 2 at 01:00:00 gives 2 * 86400 + 3600 = 176400. The day number is used as it stands, which
// cancels out when two such values are subtracted.
int SecondsIntoMonth(const DateTime& now) {
    return PlayerPrefsKey::timeChangeToSecond(now.day, now.hour, now.minute, now.second);
}

} // namespace

int PlayerPrefsKey::GetGameCoins() { return GetWalletCoins("GameCoins", kFirstCoins); }

int PlayerPrefsKey::GetWalletCoins(const std::string& key, int otherwise) {
    return std::max(Prefs::GetInt(key, otherwise), 0);
}

// A key not yet saved starts from `otherwise`, so readers and writers of one wallet must pass the
// same value. Adding 50 to an unsaved "GameCoins" stores 250.
int PlayerPrefsKey::AddWalletCoins(const std::string& key, int coins, int otherwise) {
    const int balance = Added(GetWalletCoins(key, otherwise), coins);
    Prefs::SetInt(key, balance);
    return balance;
}

void PlayerPrefsKey::AddGameCoins(int Coins) {
    AddWalletCoins("GameCoins", Coins, kFirstCoins);
    CoinsChanged.Raise();
}

std::string PlayerPrefsKey::LoadSceneName() {
    const std::string stored = Prefs::GetString("LoadSceneName");
    return Scenes::Exists(stored) ? stored : "GameScene";
}

void PlayerPrefsKey::SaveExitTime() {
    const DateTime now = Calendar::Now();
    SetGameExitTimeData(fmt::format("{}-{}", now.month, SecondsIntoMonth(now)));
}

// A stamp of "5-176400" read in month 5 at second 180000 gives 3600 / 60 = 60 minutes. A stamp
// that does not parse counts as none.
int PlayerPrefsKey::getSurplusTimeCount() {
    const std::vector<std::string> parts = Split(GetGameExitTimeData(), '-');
    if (parts.size() < 2) return 0;
    const std::optional<int> month = ParseInt(parts[0]), seconds = ParseInt(parts[1]);
    if (!month || !seconds) return 0;
    const DateTime now = Calendar::Now();
    return *month == now.month ? (SecondsIntoMonth(now) - *seconds) / 60 : kMinutesForAnotherMonth;
}

void PlayerPrefsKey::SetFameFieldUnLockNum() { Prefs::SetInt("FarmFieldUnLuckNum", Added(GetFameFieldUnLockNum(), 1)); }

void PlayerPrefsKey::SetFameFieldPlantNum(int tag, int count) {
    Prefs::SetInt("FarmFieldPlantNum" + std::to_string(tag), Added(GetFameFieldPlantNum(tag), count));
}

void PlayerPrefsKey::AddExp(int Exp) {
    Prefs::SetInt("Racer_Exp", Added(RacerExp(), Exp));
    // One gain can pass several levels: at level 1 with 15, adding 40 makes 55, which pays 20 for
    // level 2 and 30 for level 3 and leaves 5. The level is tested first because `LevelExp` has no
    // entry for level 20.
    while (RacerLevel() < RacerMaxLevel && RacerExp() >= LevelExp[RacerLevel()]) {
        Prefs::SetInt("Racer_Exp", RacerExp() - LevelExp[RacerLevel()]);
        Prefs::SetInt("Racer_Level", RacerLevel() + 1);
    }
    RacerLevelChanged.Raise();
}

bool PlayerPrefsKey::CanShowAds() { return changeRoomNumber >= CallsBeforeAd(changeRoomShowAdsNumber); }
bool PlayerPrefsKey::CanShowRaceAds() { return raceAdsCallNumber >= CallsBeforeAd(raceAdsShowNumber); }

void PlayerPrefsKey::SetNotification(const std::string&, const std::string&, int, int tag) {
    Log::Debug("notifi = {} tag == {}", int64_t{Calendar::Now().dayOfYear} - Prefs::GetInt("notificationDay"), tag);
}

bool PlayerPrefsKey::IsMouseOverWidgets() { return Input::IsOverWidget(); }

bool PlayerPrefsKey::IsMouseOverUI() {
    // Unlike `IsMouseOverWidgets`, this counts a widget only while there is a touch.
    return Time::Now() - MoreCloseTime <= kQuietAfterClose || (!Input::Touches().empty() && Input::IsOverWidget());
}

} // namespace chirpo
