/*
 * Keeps the player's coins and the ways to earn and spend them. Gifts and social links do not pay
 * directly: they hand an amount to Rewards::ShowReward, and the coins reach the wallet when
 * GetReward closes the panel. The garage spends them in MainMenu::Buy and shows the new car
 * through DisplayCar. Timers, the daily step, purchases and paid links are saved in Prefs, so they
 * outlast the scene. The daily gift also holds back the start animation, which plays either from
 * CheckDailyGift or, after a gift, from GetReward.
 */
#include "minigames/snack_run/wallet.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "minigames/snack_run/player_controller.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/spawn.h"
#include "platform/desktop.h"
#include "platform/prefs.h"

#include <fmt/core.h>

#include <chrono>
#include <climits>

namespace chirpo::Snackrun {
namespace {

constexpr const char* kWalletKey = "Wallet";
// Gains above the first number are counted up in steps of the second, as single steps would take
// too many updates.
constexpr int kFastCountUp = 200, kFastStep = 5;
constexpr const char* kGiftAchievements[] = {"Gift Time!", "Because You Are Special!", "Every Day Like My Birthday!"};
/// The parts of a car that turn black while it is for sale.
constexpr const char* kTintedParts[] = {"Vehicle/Body", "Vehicle/Wheel Left Back", "Vehicle/Wheel Right Back",
                                        "Vehicle/Wheel Right Front"};

const Data& Config() { return Initialization::data; }

// Each call counts one gift towards all three achievements, which differ only in their own
// settings.
void CountGift() {
    for (const char* name : kGiftAchievements) Tools::AchievementIncrease(name);
}

void ShowBalance() {
    if (Wallet::coinsUI) Wallet::coinsUI->SetNumber(Wallet::coins);
}

} // namespace

// The wallet.

void Wallet::OnStart() {
    // A negative stored balance is read as zero.
    coins = std::max(Prefs::GetInt(kWalletKey), 0);
    ShowBalance();
}

void Wallet::AddCoins(int amount, bool animated) {
    if (amount == 0) return;
    // The old balance is kept for the animation. `coins` takes its final value on the next line,
    // so only the label lags behind while it counts.
    const int start = coins;
    coins = PlayerPrefsKey::AddWalletCoins(kWalletKey, amount);
    if (animated && wallet && coins > start) {
        // An earlier count is stopped, or two routines would write different numbers to the same
        // label.
        wallet->StopRoutine(wallet->counting);
        wallet->counting = wallet->Run(wallet->DisplayCoins(start, coins));
    } else {
        ShowBalance();
    }
    for (const char* name : {"My First Earnings!", "Getting Richer!", "I'm Rich!"})
        Tools::AchievementIncrease(name, amount);
    Tools::DisplayLog("Wallet", fmt::format("Coins added: {} Total: {}", amount, *coins));
}

void Wallet::RemoveCoins(int amount) {
    if (amount >= coins) return Tools::DisplayLog("Wallet", "Not enough money in player wallet.");
    coins -= amount;
    Prefs::SetInt(kWalletKey, coins);
    ShowBalance();
    Tools::DisplayLog("Wallet", fmt::format("Coins removed: {} Total: {}", amount, *coins));
}

Routine Wallet::DisplayCoins(int start, int end) {
    if (anim) anim->Play("StartAddCoins");
    // The pauses add up to about half a second when every coin is shown: 50 coins wait 0.01
    // seconds each. The floor of 1 prevents a division by zero.
    const float pause = 0.5f / static_cast<float>(std::max(end - start, 1));
    // The counter is 64 bits wide because it has to go one past `end` to leave the loop, which an
    // int could not do at its largest value.
    for (int64_t c = start;;) {
        if (c > end) break;
        // From 0 to 1000 the label jumps by five up to 995 and then goes through 996, 997 and so
        // on, so it lands on the exact total.
        if (c < end - kFastStep && end - start > kFastCountUp) {
            c += kFastStep;
            if (coinsUI) coinsUI->SetNumber(c);
        } else {
            if (coinsUI) coinsUI->SetNumber(c);
            c += 1;
        }
        co_await Wait(pause);
    }
    if (anim) anim->Play("StopAddCoins");
    // Coins may have been spent during the count, so the label finishes on the current balance
    // rather than on `end`.
    ShowBalance();
}

// The reward panel.

void Rewards::OnCreate() {
    // References the scene did not wire fall back to this node and to the label at its usual path.
    if (!rewardMenu) rewardMenu = &Self();
    if (!rewardUI)
        if (Node* label = Self().FindChild("Window/Background/Reward")) rewardUI = label->Get<Label>();
}

// Only announces the reward. The amount waits in `reward` until GetReward pays it, and
// `coinReward` marks it as unpaid.
void Rewards::ShowReward(int amount) {
    coinReward = true;
    reward = amount;
    if (rewardUI) rewardUI->Text = fmt::format("You got: {}", amount);
    GameSounds::Play(Config().sounds.reward);
    MenuState::Open(rewardMenu.Get());
}

void Rewards::GetReward() {
    if (coinReward) {
        // Lowered before paying, so a second press while the panel shrinks adds nothing.
        coinReward = false;
        Wallet::AddCoins(reward, true);
    }
    MenuState::Close(rewardMenu.Get());
    // Set when the daily gift opened instead of the start animation, which is made up for here
    // once the coins are collected.
    if (StartMenu::startGame) {
        StartMenu::startGame = false;
        ScreenChanger::ToStartAnim();
    }
}

// The timed gift.

void GiftMenu::OnStart() {
    // No gift waits longer than its own duration: a longer stored time is spoilt.
    const float longest = static_cast<float>(std::max(Config().gifts.durationInMinutes, 0)) * 60;
    // With a duration of 30 minutes, a stored 5000 becomes 1800 and a negative value becomes 0,
    // which makes the gift available.
    giftTimer = std::clamp(Prefs::GetFloat("GiftTimer"), 0.f, longest);
    if (adReward) adReward->SetActive(Config().gifts.showAdReward && Config().active.videoAds);
    StartTimer();
}

void GiftMenu::StartTimer() {
    // Without this a repeated call would leave two timers running and the countdown would go twice
    // as fast.
    CancelTimer("Timer");
    Timer();
}

// Ticks once a second and saves the seconds left, not a time of day, so the wait moves on only
// while this timer runs. The tick from 1 to 0 still shows zeros; the gift opens on the tick after
// it.
void GiftMenu::Timer() {
    if (giftTimer <= 0) {
        MainMenu::ActivateMark("Gifts");
        GameobjectState(true);
        return;
    }
    GameobjectState(false);
    giftTimer -= 1;
    Prefs::SetFloat("GiftTimer", giftTimer);
    if (giftTimerUI) giftTimerUI->Text = TimerText(giftTimer);
    After("Timer", 1, &GiftMenu::Timer);
}

std::string GiftMenu::TimerText(float seconds) {
    const int whole = static_cast<int>(std::clamp(seconds, 0.f, 359999.f));
    // For example, 3725 seconds give 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 60, (whole / 60) % 60, whole % 60);
}

void GiftMenu::Open() {
    // The countdown label is visible exactly while the gift is locked, as GameobjectState
    // arranges, so its state picks the clip.
    if (frameAnim) frameAnim->Play(giftTimerUI && giftTimerUI->Self().IsActiveSelf() ? "GiftLocked" : "GiftAvailable");
}

void GiftMenu::Reward() {
    if (giftTimer > 0) return; // a second tap on a gift already taken
    Rewards::ShowReward(Config().gifts.rewardAmount);
    // Makes `giftTimer` positive again for any duration above zero, which is what turns away the
    // second tap.
    ResetTimer();
    CountGift();
}

void GiftMenu::ResetTimer() {
    GameobjectState(false);
    giftTimer = static_cast<float>(Config().gifts.durationInMinutes) * 60;
    Prefs::SetFloat("GiftTimer", giftTimer);
    // Written here because the first tick comes only a second later, and the label would show the
    // old text until then.
    if (giftTimerUI) giftTimerUI->Text = TimerText(giftTimer);
    CancelTimer("Timer");
    After("Timer", 1, &GiftMenu::Timer);
}

void GiftMenu::AdReward() { CountGift(); }

void GiftMenu::SetDoubleAdReward() { CountGift(); }

// Switches the panel between its two states: the countdown and the ad button while the player
// waits, the gift and its doubling button once it is ready. The settings can hide either extra
// button.
void GiftMenu::GameobjectState(bool available) {
    const Gifts& gifts = Config().gifts;
    if (getReward) getReward->SetActive(available);
    if (adReward) adReward->SetActive(gifts.showAdReward && Config().active.videoAds && !available);
    if (doubleReward) doubleReward->SetActive(gifts.showDoubleReward && available);
    if (giftTimerUI) giftTimerUI->Self().SetActive(!available);
}

// The daily gift.

namespace {

/// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each era of 400 years has 146097 days, and the last number moves the origin to 1970. For
    // 1970-01-01 the year becomes 1969, era 4, `yoe` 369 and `doy` 306; the sum is 719468, and the
    // result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// No time zone enters the sum, so a difference is meaningful only between two times from the same
// clock. A double holds these whole seconds exactly.
double SecondsOf(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(DaysFromCivil(year, month, day)) * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace

std::string DailyGift::DateText(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

// Accepts only the form DateText writes. Anything else, including the empty text before the first
// gift, gives no value, and CheckDailyGift then treats the gift as due.
std::optional<double> DailyGift::ReadDate(const std::string& text) {
    int year, month, day, hour, minute, second;
    char tail;
    // The extra `%c` catches trailing characters: a full match converts six fields, while leftover
    // text would make it seven.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                                         &second, &tail) != 6)
        return std::nullopt;
    // Day 31 is accepted for every month; in a shorter one the day count runs on into the next
    // month.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    return SecondsOf(year, month, day, hour, minute, second);
}

int DailyGift::Amount() const {
    const std::vector<int>& ladder = Config().dailyGifts.dailyRewardAmount;
    // A position outside the ladder is worth nothing rather than being an error.
    return giftNumber >= 0 && giftNumber < static_cast<int>(ladder.size()) ? ladder[giftNumber] : 0;
}

// Ends in one of two ways: the start animation plays at once, or the gift opens and `startGame`
// leaves the animation to GetReward. Every early return therefore has to play it itself, or the
// menu would never come in.
void DailyGift::CheckDailyGift() {
    const DailyGifts& gifts = Config().dailyGifts;
    if (!Config().active.dailyGift || gifts.dailyRewardAmount.empty()) return ScreenChanger::ToStartAnim();
    giftNumber = std::max(Prefs::GetInt("DailyGiftNumber"), 0);
    if (giftNumber >= static_cast<int>(gifts.dailyRewardAmount.size())) {
        if (!gifts.loopReward) return ScreenChanger::ToStartAnim();
        // After the last step of the ladder a looping one starts over: with seven rewards, a saved
        // 7 becomes 0. ResetTimer stores the next number once the gift is taken.
        giftNumber = 0;
    }
    previousDate = Prefs::GetString("DailyGiftPreviousTime");
    if (const std::optional<double> last = ReadDate(previousDate)) {
        const DateTime now = Calendar::Now();
        duration = SecondsOf(now.year, now.month, now.day, now.hour, now.minute, now.second) - *last;
        Tools::DisplayLog("Daily Gifts", fmt::format("Last gift was opened {} seconds before.", *duration));
        // The timeout is in hours, so 24 means 86400 seconds. A clock set back gives a negative
        // duration, which also counts as too early.
        if (duration < gifts.rewardTimeout * 3600.0) return ScreenChanger::ToStartAnim();
    }
    OpenDailyGift();
    StartMenu::startGame = true;
}

void DailyGift::OpenDailyGift() {
    taken = false;
    if (getDoubleReward)
        getDoubleReward->SetActive(Config().dailyGifts.doubleAdReward && Initialization::isConnected &&
                                   VideoAds::CanShow());
    if (reward) reward->SetNumber(Amount());
    MenuState::Open(dailyGiftMenu.Get());
}

void DailyGift::Reward() {
    // The first tap sets the flag and goes on; later taps find it set and leave.
    if (std::exchange(taken, true)) return;
    MenuState::Close(dailyGiftMenu.Get());
    // The amount has to be read before ResetTimer, which moves `giftNumber` to the next reward.
    Rewards::ShowReward(Amount());
    ResetTimer();
    CountGift();
}

void DailyGift::DoubleAdReward() {
    if (taken || !VideoAds::CanShow()) return;
    // Set before the video starts, so that the plain reward cannot be taken as well.
    taken = true;
    MenuState::Close(dailyGiftMenu.Get());
    const int doubled = Amount() * 2;
    VideoAds::ShowRewardedAd();
    // The doubled amount is copied into the callback. The ladder moves on and the new date is
    // stored only after the video was watched to its end.
    Run(VideoAds::WhenFinished([this, doubled] {
        Rewards::ShowReward(doubled);
        ResetTimer();
    }));
}

void DailyGift::ResetTimer() {
    // The step and the time are saved together, so the next check sees the following reward and a
    // fresh wait.
    giftNumber += 1;
    Prefs::SetInt("DailyGiftNumber", giftNumber);
    Prefs::SetString("DailyGiftPreviousTime", DateText(Calendar::Now()));
    if (Config().active.dailyGiftNotifications)
        Tools::DisplayLog("Notifications", "Mobile notifications plugin is not installed.");
}

// Social links.

namespace {

struct SocialLink {
    const char* key;
    std::string SocialLinks::*link;
};
// The order is shared with the `marks` arrays and with the numbers passed to GetReward. Each key
// holds 1 once its reward has been given.
constexpr SocialLink kLinks[] = {{"FacebookReward", &SocialLinks::facebookLink},
                                 {"TwitterReward", &SocialLinks::twitterLink},
                                 {"InstagramReward", &SocialLinks::instagramLink}};

} // namespace

void Social::OnStart() {
    const Ref<Node> marks[] = {facebookMark, twitterMark, instagramMark};
    for (int i = 0; i < 3; ++i) {
        if (!marks[i]) continue;
        // A badge shows only while its reward can still be earned.
        const bool show = Config().socialLinks.getSocialReward && Prefs::GetInt(kLinks[i].key) == 0;
        marks[i]->SetActive(show);
        if (Label* amount = marks[i]->GetInChildren<Label>())
            amount->SetNumber(Config().socialLinks.socialRewardAmount);
    }
}

// The link opens on every tap; GetReward decides by itself whether a reward is still due.
void Social::OpenFacebook() { Desktop::OpenLink(Config().socialLinks.facebookLink), GetReward(0); }
void Social::OpenTwitter() { Desktop::OpenLink(Config().socialLinks.twitterLink), GetReward(1); }
void Social::OpenInstagram() { Desktop::OpenLink(Config().socialLinks.instagramLink), GetReward(2); }

void Social::GetReward(int link) {
    const SocialLinks& social = Config().socialLinks;
    if (link < 0 || link > 2 || !social.getSocialReward || Prefs::GetInt(kLinks[link].key) != 0) return;
    Rewards::ShowReward(social.socialRewardAmount);
    const Ref<Node> marks[] = {facebookMark, twitterMark, instagramMark};
    if (marks[link]) marks[link]->SetActive(false);
    // Saved as the reward panel opens, not when the coins are collected, so another tap on the
    // link cannot open a second reward.
    Prefs::SetInt(kLinks[link].key, 1);
}

// The garage.

std::string MainMenu::PurchasedKey(int vehicle) { return fmt::format("PlayerVehicle{}Purchased", vehicle); }

void MainMenu::OnStart() {
    // A scene reloaded for a replay keeps the balance noted by Play.
    if (!StartMenu::restarted) startCoins = 0;
    openMenu = false;
    playerVehicles = LoadPrefabs("Game/Prefab/Player");
    if (playerVehicles.empty() || !traffic) return;
    // The clamp keeps a stored choice usable when the list of vehicles has become shorter.
    selectedVehicle = std::clamp(Prefs::GetInt("SelectedVehicle"), 0, static_cast<int>(playerVehicles.size()) - 1);
    Node& car = chirpo::Spawn(playerVehicles[selectedVehicle], traffic.Get());
    player = car.Get<PlayerController>();
    CheckPurchase();
}

void MainMenu::Play() { startCoins = Wallet::coins; }

void MainMenu::BeforeCar() {
    // NewVehicle lowers `finishedDriveIn`, so fast taps are ignored until the new car has arrived.
    if (!PlayerController::finishedDriveIn || selectedVehicle <= 0) return;
    --selectedVehicle;
    NewVehicle();
}

void MainMenu::NextCar() {
    if (!PlayerController::finishedDriveIn || selectedVehicle + 1 >= static_cast<int>(playerVehicles.size())) return;
    ++selectedVehicle;
    NewVehicle();
}

void MainMenu::NewVehicle() {
    // The old car is sent off before its replacement exists and `player` is pointed at the new
    // one.
    PlayerController::DriveOut();
    PlayerController::finishedDriveIn = false;
    Node& car = chirpo::Spawn(playerVehicles.at(selectedVehicle), traffic.Get());
    player = car.Get<PlayerController>();
    CheckPurchase();
}

void MainMenu::CheckPurchase() {
    if (!player) return;
    // A car without a price counts as owned and needs no saved purchase.
    const bool owned = player->cost <= 0 || Prefs::GetInt(PurchasedKey(selectedVehicle)) == 1;
    if (buy) buy->SetActive(!owned);
    if (play) play->SetActive(owned);
    if (owned) {
        // Only an owned car is remembered, so browsing to a locked one does not change which car
        // the next start brings in.
        Prefs::SetInt("SelectedVehicle", selectedVehicle);
        return;
    }
    if (price) price->SetNumber(player->cost);
    Tint(0x000000FF);
}

void MainMenu::Tint(Color colour) {
    if (!player) return;
    for (const char* part : kTintedParts)
        if (Node* node = player->Self().FindChild(part))
            if (Image* image = node->Get<Image>()) image->Tint = colour;
}

void MainMenu::Buy() {
    // The price test mirrors the one in RemoveCoins. They have to agree, because the purchase is
    // saved before the coins are taken, and a refusal there would give the car away.
    if (!player || player->cost >= Wallet::coins || Prefs::GetInt(PurchasedKey(selectedVehicle)) == 1) return;
    const int cost = player->cost;
    // Has to precede CheckPurchase, which reads this key to swap the buy button for the play
    // button and save the selection.
    Prefs::SetInt(PurchasedKey(selectedVehicle), 1);
    CheckPurchase();
    Wallet::RemoveCoins(cost);
    DisplayCar::NewCar(playerVehicles.at(selectedVehicle));
    Tint(kWhite);
    GameSounds::Play(Config().sounds.unlocked);
    // The index has not changed, so the same model drives in again as a fresh copy, now found to
    // be owned.
    NewVehicle();
}

void MainMenu::ActivateMark(const std::string& name) {
    // Saved even when no menu is present to show the badge. For "Gifts" the key is "GiftsMark" and
    // the node is "Gifts/Mark".
    Prefs::SetInt(name + "Mark", 1);
    if (!mainMenu) return;
    if (Node* badge = mainMenu->Self().FindChild(name + "/Mark"))
        if (Motions* grow = badge->Get<Motions>()) {
            badge->SetActive(true);
            grow->Play("MarkGrow");
        }
}

// The display.

void DisplayCar::OnCreate() {
    // The first display stays; a later one removes itself before it can take over `instance`.
    if (instance && instance.Get() != this) return Self().Destroy();
    instance = this;
}

void DisplayCar::NewCar(const Template& make) {
    if (!instance) return;
    DisplayCar& display = *instance;
    // The previous copy goes before the new one is made, so the display holds one car at a time.
    if (display.vehicle) display.vehicle->DestroyNow();
    Node& copy = chirpo::Spawn(make, &display.Self());
    copy.SetSiblingIndex(2);
    // Brings the car to the origin of its copy, whatever offset its template gave it for the road.
    if (Node* car = copy.FindChild("Vehicle")) car->SetLocalPosition({});
    if (Node* shadow = copy.FindChild("Square-Shadow")) shadow->SetActive(false);
    for (const char* part : kTintedParts)
        if (Node* node = copy.FindChild(part))
            if (Image* image = node->Get<Image>()) image->Tint = kWhite;
    display.vehicle = &copy;
    Flash::Show();
    if (display.anim) display.anim->Play("DisplayCarIn");
}

void DisplayCar::DisplayCarOut() {
    if (anim) anim->Play("DisplayCarOut");
}

void DisplayCar::DestroyVehicle() {
    if (vehicle) vehicle->Destroy();
}

} // namespace chirpo::Snackrun
