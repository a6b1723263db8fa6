#pragma once

#include "engine/base/per_run.h"
#include "engine/math/math.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "minigames/snack_run/motions.h"

/// Snack Run's own wallet "Wallet", and what fills and spends it: the road's coins, the reward panel, the timed and
/// daily gifts, and the garage. Nothing here touches the app's coin wallet.
namespace chirpo::Snackrun {

class PlayerController;

class Wallet : public Component {
public:
    static inline Ref<Label> coinsUI;
    static inline PerRun<int> coins = 0;
    static inline Ref<Motions> anim;
    static inline Ref<Wallet> wallet;

    /// Never past the largest balance. Adding nothing shows nothing.
    static void AddCoins(int amount, bool animated);
    /// Only when the balance is more than `amount`.
    static void RemoveCoins(int amount);
    static int GetCoins() { return coins; }

private:
    void OnCreate() override { wallet = this; }
    void OnStart() override;
    Routine DisplayCoins(int start, int end);
    RoutineId counting = 0;
};

/// The panel that hands out a reward's coins.
class Rewards : public Component {
public:
    static inline PerRun<int> reward = 0;
    /// The open panel still has coins to pay.
    static inline PerRun<bool> coinReward = false;
    static inline Ref<Label> rewardUI;
    static inline Ref<Node> rewardMenu;

    static void ShowReward(int amount);
    /// The panel's button: pays once, however often it is pressed.
    void GetReward();

private:
    void OnCreate() override;
};

/// A gift that comes back every so many minutes of play.
class GiftMenu : public Component {
public:
    Ref<Node> getReward, adReward, doubleReward;
    Ref<Label> giftTimerUI;
    float giftTimer = 0;
    Ref<Motions> anim, frameAnim;
    static inline Ref<GiftMenu> instance;

    void Open();
    void Reward();
    void ResetTimer();
    void AdReward();
    void SetDoubleAdReward();
    void GameobjectState(bool available);

    /// "01:02:03".
    static std::string TimerText(float seconds);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Timer();
    void StartTimer();
};

/// A present on each new day of play: the ladder's next rung, `rewardTimeout` hours after the last.
class DailyGift : public Component {
public:
    Ref<Node> dailyGiftMenu, getDoubleReward, getRewardButton;
    Ref<Label> reward;
    std::string previousDate;
    int giftNumber = 0;
    /// Seconds since the last daily gift.
    static inline PerRun<double> duration = 0;

    void CheckDailyGift();
    void OpenDailyGift();
    void Reward();
    void DoubleAdReward();
    void ResetTimer();

    /// The stored form of a local time, and back; nothing for text in any other form.
    static std::string DateText(const DateTime& time);
    static std::optional<double> ReadDate(const std::string& text);

private:
    /// The panel's buttons act once for each time it opens.
    bool taken = false;
    int Amount() const;
};

/// One-time rewards for following the game's pages.
class Social : public Component {
public:
    Ref<Node> facebookMark, twitterMark, instagramMark;

    void OpenFacebook();
    void OpenTwitter();
    void OpenInstagram();
    void GetReward(int link);

private:
    void OnStart() override;
};

/// The main menu: the garage of cars, the badges on its buttons, and the back key.
class MainMenu : public Component {
public:
    /// Where the driving car is made: the road's node named "Traffic".
    Ref<Node> traffic;
    Ref<Node> play, buy;
    Ref<Label> price;
    std::vector<Template> playerVehicles;
    /// The shown car's controller.
    Ref<PlayerController> player;
    int selectedVehicle = 0;

    static inline PerRun<int> startCoins = 0;
    static inline PerRun<bool> openMenu = false;
    static inline Ref<MainMenu> mainMenu;

    void Play();
    void BeforeCar();
    void NextCar();
    void NewVehicle();
    void CheckPurchase();
    void Buy();
    /// Grows the badge of the main-menu button of that name, and keeps it.
    static void ActivateMark(const std::string& name);
    static std::string PurchasedKey(int vehicle);

private:
    void OnCreate() override { mainMenu = this; }
    void OnStart() override;
    void Tint(Color colour);
};

/// The garage's big picture of a newly bought car.
class DisplayCar : public Component {
public:
    Ref<Node> vehicle;
    Ref<Motions> anim;
    static inline Ref<DisplayCar> instance;

    static void NewCar(const Template& vehicle);
    void DisplayCarOut();
    void DestroyVehicle();

private:
    void OnCreate() override;
};

} // namespace chirpo::Snackrun
