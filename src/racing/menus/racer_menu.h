#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"
#include "racing/cars/car_info.h"
#include "racing/cars/sound_manager.h"

/// The racing game's home screen, "RacerMenu": racer coins, racing level, the maps tab and the cars tab.
///
/// Each button calls one public operation here, bound in the scene. Racer coins are the game's own ("Racer_Coin") and
/// never touch the pet's wallet.
namespace chirpo::Racing {

/// Plays its click first, through the scene's sound manager.
class ClickingScreen : public Component {
public:
    SoundPtr clickClip;
    Ref<SoundManager> soundManager;

protected:
    void Click() const;
};

class UIRacerMenu : public ClickingScreen, public VideoAdsShowListener {
public:
    static inline Ref<UIRacerMenu> Instance;

    /// Toggle i belongs to panel i: 0 the maps, 1 the cars.
    std::vector<Ref<Node>> Panels;
    std::vector<Ref<Toggle>> Toogles;
    Ref<Label> CoinText, LevelText;
    Ref<Image> LevelProgress;
    Ref<Node> Panel_Ads;
    bool VideoAdsReward = false;
    /// Raised whenever the coin balance shown changes, so the garage's label follows.
    Signal<> CoinsShown;

    void ClickMenus(const std::string& menuName);
    void ShowPanelAds();
    void HidePanelAds();
    void WatchAds();
    /// Back to the pet, in portrait.
    void BackToGame();
    void InitLevel();
    void InitPanel();
    void ShowCoins();

    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

private:
    static constexpr int kCoinsForVideo = 20;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void RewardAdsCall();
    void PayVideo();
};

/// The garage: every car, locks over those not owned, purchases, stats with their upgrades, and the car for the next
/// race.
class UIRacerCars : public ClickingScreen {
public:
    /// One stat's widgets among the fields below.
    struct StatWidgets {
        Ref<Label>& cost;
        Ref<Node>& button;
        Ref<Image>&outer, &inner;
    };

    std::vector<const CarInfo*> CarInfos;
    std::vector<Ref<Node>> CarLocks;
    Ref<Node> BG, Panel_Cars, Panel_CarInfo, Panel_BuyCar, Panel_Ads;
    Ref<Label> BuyCarText, SelectText, CoinText;
    /// The car on offer in the buy dialog.
    Ref<Image> BuyCarPicture;
    /// The cost of each stat's next step.
    Ref<Label> SpeedText, HandlText, BrakeText;
    /// Each with the children "ButtonUpgrade" and "Max".
    Ref<Node> SpeedButton, HandlButton, BrakeButton;
    /// Each stat's best step, and its present one within that.
    Ref<Image> SpeedPro, HandlPro, BrakeBro;
    Ref<Image> SpeedPro2, HandlPro2, BrakeBro2;
    /// Holds "CarTransPos", where the car on show stands.
    Ref<Node> CarParentTrans;
    const CarInfo* SelectCarInfo = nullptr;
    /// The chosen car on the turntable, shown while no other is looked at.
    Ref<Node> ShowroomCar;
    /// Builds the preview of a car under a node.
    std::function<void(Node& parent, const CarInfo& car)> MakePreview;

    void ClickCar(const CarInfo* info);
    void ExitCarInfo();
    void BuyCar();
    void CancelBuy();
    void Upgrade(const std::string& type);
    void SelectForRace();

    void SetCarState();
    void InitCarInfo();
    void InitSelectState();
    void InitCarPrefab();

    /// The bar scale of each stat: its best step over this fills the outer bar.
    static float BarScale(Stat stat);
    StatWidgets WidgetsOf(Stat stat);

private:
    void OnEnable() override;
    void ShowCoins();
};

/// The levels of one map, each with its "Lock" child.
class UIRacerLevel : public Component {
public:
    std::string MapName;
    std::vector<Ref<Button>> LevelButtons;

    void InitLock();

private:
    void OnEnable() override { InitLock(); }
};

/// The maps tab: one toggle and one panel of levels for each map.
class UIRacerMaps : public ClickingScreen {
public:
    std::vector<Ref<Node>> Maps;
    std::vector<Ref<Toggle>> Toggles;
    Ref<Node> Panel_Locked;
    Ref<Label> Text_Locked;
    int SelectMapType = 0;

    void SelectMap(int MapType);
    void SelectLevel(const std::string& level);
    void SelectLevelLocked(const std::string& level);
    void HideLockedPanel();
    void InitMapState();

    static std::string Prefix(int map);

private:
    void OnEnable() override { InitMapState(); }
};

} // namespace chirpo::Racing
