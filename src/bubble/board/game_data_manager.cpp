// The bubble game's saved progress, booster stocks, task counters and hearts, over the saved game and the wallet.
#include "bubble/board/game_data_manager.h"

#include "bubble/board/constants.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"

#include <charconv>

namespace chirpo::BubbleShooter {
namespace {

// Prefs takes its keys as std::string, and a string_view does not convert to one implicitly, so
// every constant of `G` goes through here.
std::string Key(std::string_view name) { return std::string(name); }

// Reads the stored counter and writes it back one higher, so each call counts one event.
void Raise(std::string_view name) { Prefs::SetInt(Key(name), Prefs::GetInt(Key(name)) + 1); }

// Gives the month, a dash and a count of seconds within that month, the form `Split` takes apart.
// The year is not kept.
std::string StampOfNow() {
    const DateTime now = Calendar::Now();
    return std::to_string(now.month) + "-" +
           std::to_string(GameDataManager::timeChangeToSecond(now.day, now.hour, now.minute, now.second));
}

// Cuts at the first dash, so "3-1000" gives month 3 and seconds 1000. The "0" that `getHeartTime`
// falls back on has no dash and fails here, which is how callers notice that no stamp was saved.
// On failure `month` may already have been written, so use the outputs only after true.
bool Split(const std::string& stamp, int& month, int& seconds) {
    const size_t dash = stamp.find('-');
    if (dash == std::string::npos) return false;
    const auto number = [](std::string_view text, int& out) {
        // Only the error code is checked: empty or non-numeric text fails, but characters after
        // the digits are ignored.
        return std::from_chars(text.data(), text.data() + text.size(), out).ec == std::errc{};
    };
    return number(std::string_view(stamp).substr(0, dash), month) &&
           number(std::string_view(stamp).substr(dash + 1), seconds);
}

} // namespace

GameDataManager& GameDataManager::Instance() {
    static GameDataManager instance;
    return instance;
}

int GameDataManager::getCoinCountNumber() {
    CommonDataBubble::current_coin_number = PlayerPrefsKey::GetGameCoins();
    return CommonDataBubble::current_coin_number;
}

void GameDataManager::AddCoinNumber(int num) { PlayerPrefsKey::AddGameCoins(num); }

void GameDataManager::setCoinCountNumber(int num) {
    CommonDataBubble::current_coin_number = num;
    Prefs::SetInt(Key(G::count_coin_number), num);
}

// The row is the old star count, the column the new one less 1. Going 0 to 1 to 3 pays 20 + 30,
// the same 50 as 0 to 3 at once. Equal or fewer stars pay 0, and the range check must stay ahead
// of the table lookup.
int GameDataManager::getCanAddCoin(int current_star, int laststar) {
    if (laststar >= current_star) return 0;
    constexpr int kTable[3][3] = {{20, 30, 50}, {0, 10, 30}, {0, 0, 20}};
    if (laststar < 0 || laststar > 2 || current_star < 1 || current_star > 3) return 0;
    return kTable[laststar][current_star - 1];
}

int GameDataManager::getLevelStar(int level) { return Prefs::GetInt(Key(G::level_star) + std::to_string(level)); }

void GameDataManager::setLevelStar(int level, int var) {
    Prefs::SetInt(Key(G::level_star) + std::to_string(level), var);
}

int GameDataManager::getLevelNumber() { return Prefs::GetInt(Key(G::level_name)); }

// A level above the maximum is ignored, not clamped: 561 leaves the stored number as it was.
void GameDataManager::setLevelNumber(int level) {
    if (level > getLevelNumber() && level <= G::GameMaxLevel) Prefs::SetInt(Key(G::level_name), level);
}

// Also loads the mirror that `setNumClourBull` counts from.
int GameDataManager::getNumClourBull() {
    CommonDataBubble::current_clourbull_num = Prefs::GetInt(Key(G::bull_clour_num));
    return CommonDataBubble::current_clourbull_num;
}

int GameDataManager::getNumCleanBull() {
    CommonDataBubble::current_cleanbull_num = Prefs::GetInt(Key(G::bull_clean_num));
    return CommonDataBubble::current_cleanbull_num;
}

// Counts from the mirror, not the stored stock, so call `getNumClourBull` first in a run;
// otherwise the mirror's starting 3 is the base. With 2 in stock, a `num` of -3 stores 0.
void GameDataManager::setNumClourBull(int num, int price) {
    AddCoinNumber(price);
    CommonDataBubble::current_clourbull_num = std::max(0, *CommonDataBubble::current_clourbull_num + num);
    Prefs::SetInt(Key(G::bull_clour_num), CommonDataBubble::current_clourbull_num);
}

// The same rule holds here: `getNumCleanBull` must have loaded the mirror first.
void GameDataManager::setNumCleanBull(int num, int price) {
    AddCoinNumber(price);
    CommonDataBubble::current_cleanbull_num = std::max(0, *CommonDataBubble::current_cleanbull_num + num);
    Prefs::SetInt(Key(G::bull_clean_num), CommonDataBubble::current_cleanbull_num);
}

// Replaces the stock outright, with no payment and no floor at 0.
void GameDataManager::setNativeNumClourBull(int num) {
    CommonDataBubble::current_clourbull_num = num;
    Prefs::SetInt(Key(G::bull_clour_num), num);
}

void GameDataManager::setNativeNumCleanBull(int num) {
    CommonDataBubble::current_cleanbull_num = num;
    Prefs::SetInt(Key(G::bull_clean_num), num);
}

int GameDataManager::getRainbowNumber() { return Prefs::GetInt(Key(G::taskRainbowNumber)); }
int GameDataManager::getCleanNumber() { return Prefs::GetInt(Key(G::taskCleanNumber)); }
int GameDataManager::getExchangeNumber() { return Prefs::GetInt(Key(G::taskExchangeNumber)); }
int GameDataManager::getShootNumber() { return Prefs::GetInt(Key(G::taskShootNumber)); }
int GameDataManager::getBatterNumber() { return Prefs::GetInt(Key(G::taskBatterNumber)); }
// These setters take no value: each call adds one to its counter.
void GameDataManager::setRainbowNumber() { Raise(G::taskRainbowNumber); }
void GameDataManager::setCleanNumber() { Raise(G::taskCleanNumber); }
void GameDataManager::setExchangeNumber() { Raise(G::taskExchangeNumber); }
void GameDataManager::setShootNumber() { Raise(G::taskShootNumber); }
void GameDataManager::setBatterNumber() { Raise(G::taskBatterNumber); }
void GameDataManager::SetRateLevel(int level) { Prefs::SetInt("RateLevel", level); }
int GameDataManager::GetRateLevel() { return Prefs::GetInt("RateLevel"); }

// `n` is the count before the addition: 4 stores 5, while 5 would give 6 and leaves the stored
// hearts alone.
void GameDataManager::AddHeartNumber(int n) {
    setHrartTime(1, n);
    if (n + 1 >= 0 && n + 1 <= 5) setHeartNumber(n + 1);
}

// Store and mirror are written together because `getSurplusTime` reads the mirror.
void GameDataManager::setHeartNumber(int num) {
    Prefs::SetInt(Key(G::count_heart_number), num);
    CommonDataBubble::current_heart_num = num;
}

// A `current` of 5 starts a fresh stamp. Otherwise only a `num` of 8 has an effect, moving the
// saved stamp 600 seconds later, so "3-1000" becomes "3-1600"; a stamp that cannot be read stays
// untouched.
void GameDataManager::setHrartTime(int current, int num) {
    if (current == 5) return Prefs::SetString(Key(G::heart_time), StampOfNow());
    if (num != 8) return;
    int month = 0, seconds = 0;
    if (!Split(getHeartTime(), month, seconds)) return;
    Prefs::SetString(Key(G::heart_time),
                     std::to_string(month) + "-" + std::to_string(seconds + G::every_heart_time * 60));
}

std::string GameDataManager::getHeartTime() { return Prefs::GetString(Key(G::heart_time), "0"); }

int GameDataManager::timeChangeToSecond(int day, int hour, int minute, int second) {
    return day * 43200 + hour * 3600 + minute * 60 + second;
}

// Each heart short of five is worth 600 seconds, less the time since the stamp: with 3 hearts and
// 200 seconds gone, 1200 - 200 leaves 1000. The result turns negative once the wait is over.
int GameDataManager::getSurplusTime() {
    int month = 0, seconds = 0;
    if (!Split(getHeartTime(), month, seconds)) return 0;
    const DateTime now = Calendar::Now();
    // The seconds count starts over with each month, so stamps from different months cannot be
    // subtracted; the hearts are filled instead.
    if (month != now.month) {
        setHeartNumber(5);
        return 0;
    }
    const int elapsed = timeChangeToSecond(now.day, now.hour, now.minute, now.second) - seconds;
    return G::every_heart_time * (5 - CommonDataBubble::current_heart_num) * 60 - elapsed;
}

} // namespace chirpo::BubbleShooter
