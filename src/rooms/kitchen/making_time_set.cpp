/*
 * Keeps the stocks of three kinds of serving in the preferences and refills them from the calendar
 * when asked. SetSaveType picks the keys that the other methods then read and write, so
 * getSurplusTime and getHeartTime work on the kind chosen last. The stamp marks the moment from
 * which the next serving is counted, and moves on as servings are credited.
 */
#include "rooms/kitchen/making_time_set.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr std::array kStockKeys{"MakingFootTimes", "MakingMilkTimes", "MakingjuiceTimes"};
constexpr std::array kStampKeys{"EveryFoodTime", "EveryMilkTime", "EveryJuiceTime"};
constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

} // namespace

void MakingTimeSet::SetSaveType(int type) {
    // A type out of range keeps the earlier choice, so the caller goes on with that kind's keys.
    if (type < kFood || type > kJuice) return;
    CurrentType = type;
    KeySet = kStockKeys[type];
    make_time = kStampKeys[type];
}

// A kind never stored counts as full, and a stored 9 reads as 5.
int MakingTimeSet::Stock() const { return std::clamp(Prefs::GetInt(KeySet, kFull), 0, kFull); }

int MakingTimeSet::getFoodNumber(int type) {
    SetSaveType(type);
    return Stock();
}

void MakingTimeSet::setFoodNumber(int type, int num) {
    SetSaveType(type);
    Prefs::SetInt(KeySet, num);
}

void MakingTimeSet::AddFoodNumber(int type, int num) {
    const int stock = getFoodNumber(type);
    // The stamp depends on the stock before the change: taking from a full 5 starts the clock now,
    // while taking from 4 leaves the running clock alone.
    setHrartTime(stock, num);
    if (stock + num >= 0 && stock + num <= kFull) Prefs::SetInt(KeySet, stock + num);
}

int MakingTimeSet::timeChangeToSecond(int day, int hour, int minute, int second) {
    return PlayerPrefsKey::timeChangeToSecond(day, hour, minute, second);
}

MakingTimeSet::Stamp MakingTimeSet::Now() {
    const DateTime now = Calendar::Now();
    return {now.month, timeChangeToSecond(now.day, now.hour, now.minute, now.second)};
}

std::string MakingTimeSet::getHeartTime() const { return Prefs::GetString(make_time, "0"); }

std::optional<MakingTimeSet::Stamp> MakingTimeSet::Stored() const {
    const std::vector<std::string> pieces = Split(getHeartTime(), '-');
    // The default "0" has one piece, so it reads as no stamp.
    if (pieces.size() < 2) return {};
    const std::optional<int> month = ParseInt(pieces[0]), count = ParseInt(pieces[1]);
    if (!month || !count) return {};
    return Stamp{*month, *count};
}

void MakingTimeSet::Store(Stamp stamp) { Prefs::SetString(make_time, fmt::format("{}-{}", stamp.month, stamp.count)); }

void MakingTimeSet::setHrartTime(int current, int num) {
    if (current == kFull) Store(Now());
    else if (const auto stamp = Stored(); stamp && num == kIntervalUsed)
        Store({stamp->month, stamp->count + everyFoodTime * kMinute});
}

int MakingTimeSet::getSurplusTime() {
    if (Stock() == kFull) return 0;
    const Stamp now = Now();
    // Nothing else would ever stamp an empty stock.
    if (Stock() == 0 && !Stored()) Store(now);
    const std::optional<Stamp> stamp = Stored();
    if (!stamp) return 0;
    // The count is built from the day of the month, so counts from two months cannot be compared;
    // a new month fills the stock.
    if (stamp->month != now.month) {
        Prefs::SetInt(KeySet, kFull);
        return 0;
    }

    // This stays fixed while the stamp moves, so serving i needs i whole intervals. With 60 second
    // intervals, a stock of 2 and 130 elapsed, two servings are credited, the stamp moves on by
    // 120, and the result is 60 * 1 - 130 = -70.
    const int64_t elapsed = now.count - stamp->count;
    const int interval = everyFoodTime * kMinute;
    Log::Debug("FoodNUmber  == {}", Stock());
    for (int i = 1, missing = kFull - Stock(); i <= missing; ++i) {
        Log::Debug("Time11 == {}", elapsed);
        if (elapsed < i * interval) continue;
        Log::Debug("Time == {}", elapsed);
        AddFoodNumber(CurrentType, 1);
        setHrartTime(Stock(), kIntervalUsed);
    }
    return static_cast<int>(interval * (kFull - Stock()) - elapsed);
}

void MakingTimeSet::SetTime() {
    const int left = getSurplusTime();
    if (left == 0) return;
    // With 60 second intervals, 90 left shows as 00:30, the wait for the next serving. A negative
    // result keeps the digits of the tick before.
    if (left > 0 && left < kDay)
        heart_time_miao = fmt::format("{:02}", left >= kHour ? left % kHour / kMinute : left % kMinute);
    LabelTime->Text = "00:" + heart_time_miao;
}

void MakingTimeSet::ShowPanel(int type) {
    SetSaveType(type);
    // Ends the ticking of an earlier ShowPanel before a new one starts.
    CancelTimers();
    Every("SetTime", 0, 1, &MakingTimeSet::SetTime);
    PromptPanel->SetActive(true);
}

void MakingTimeSet::HidePanel() {
    CancelTimers();
    PromptPanel->SetActive(false);
}

void MakingTimeSet::ShowCoin(bool IsShow) {
    GameCoinPanel->SetActive(IsShow);
    if (IsShow) CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
}

} // namespace chirpo
