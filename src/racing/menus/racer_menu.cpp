/*
 * Runs the racing menu: its tabs, coins and level, the rewarded ads, the garage and the choice of
 * map. Handlers change the prefs or wallet first and then redraw from them, so the widgets hold no
 * state of their own to keep in step. The garage works on SelectCarInfo, which ClickCar sets and
 * buying, upgrading and selecting then use. Coin changes in the garage also reach the menu through
 * UIRacerMenu::Instance, and map choices end in loading a scene by its name.
 */
#include "racing/menus/racer_menu.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

#include <fmt/core.h>

namespace chirpo::Racing {
namespace {

constexpr int kMapsTab = 0, kCarsTab = 1;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

void ClickingScreen::Click() const {
    if (soundManager && clickClip) soundManager->PlaySound(clickClip, true);
}

// The menu.

void UIRacerMenu::OnCreate() {
    Instance = this;
    Screen::SetOrientation(Orientation::Landscape);
}

void UIRacerMenu::OnStart() {
    ShowCoins();
    if (!soundManager) soundManager = SoundManager::Of(Self());
    // Later level changes redraw through this listener; the call below it fills in the level as it
    // stands now.
    PlayerPrefsKey::RacerLevelChanged.Add(this, &UIRacerMenu::InitLevel);
    InitLevel();
    InitPanel();
}

void UIRacerMenu::OnDestroy() {
    // If another menu has already taken Instance, it must keep it.
    if (Instance.Get() == this) Instance = nullptr;
    // Landscape belongs to the racing scenes, which turn the screen again as they are made.
    Screen::SetOrientation(Orientation::Portrait);
}

void UIRacerMenu::ShowCoins() {
    if (CoinText) CoinText->Text = std::to_string(RacerCoins());
    CoinsShown.Raise();
}

// A tab name sets the toggles, and InitPanel then shows the panels from them. "Option" turns both
// tabs off, while an unknown name leaves them as they were.
void UIRacerMenu::ClickMenus(const std::string& menuName) {
    Click();
    const auto set = [&](int tab, bool on) {
        if (tab < static_cast<int>(Toogles.size()) && Toogles[static_cast<size_t>(tab)])
            Toogles[static_cast<size_t>(tab)]->SetOn(on);
    };
    if (menuName == "Maps") set(kMapsTab, true), set(kCarsTab, false);
    else if (menuName == "Cars") set(kMapsTab, false), set(kCarsTab, true);
    else if (menuName == "Option") set(kMapsTab, false), set(kCarsTab, false);
    InitPanel();
}

// Panels and Toogles go by the same index. A panel with no toggle of its own is hidden.
void UIRacerMenu::InitPanel() {
    for (size_t i = 0; i < Panels.size(); ++i)
        SetShown(Panels[i], i < Toogles.size() && Toogles[i] && Toogles[i]->IsOn());
}

void UIRacerMenu::InitLevel() {
    const int level = PlayerPrefsKey::RacerLevel();
    if (LevelText) LevelText->Text = std::to_string(level);
    if (!LevelProgress) return;
    // Checked first so that LevelExp is indexed just by levels below the maximum; at the top the
    // bar is full.
    if (level >= PlayerPrefsKey::RacerMaxLevel) return LevelProgress->SetFill(1);
    // Both sides are cast before dividing, as whole numbers would give 0 until the level is
    // complete: 30 of 120 exp fills 0.25.
    LevelProgress->SetFill(static_cast<float>(PlayerPrefsKey::RacerExp()) /
                           static_cast<float>(PlayerPrefsKey::LevelExp[static_cast<size_t>(level)]));
}

void UIRacerMenu::ShowPanelAds() {
    Click();
    SetShown(Panel_Ads, true);
}

void UIRacerMenu::HidePanelAds() {
    Click();
    SetShown(Panel_Ads, false);
}

// A ready rewarded ad comes first and a video second; with neither, only the click happens.
void UIRacerMenu::WatchAds() {
    Click();
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsRewardedAdReady()) {
        // Listens for this one showing: RewardAdsCall takes the listener off again, so one ad pays
        // once.
        ads->RewardAdClosed.Add(this, &UIRacerMenu::RewardAdsCall);
        ads->ShowRewardedAd();
    } else if (ads && ads->IsRewardedVideoReady()) {
        // Set before Show, as the callbacks pay only while it is true.
        VideoAdsReward = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    }
}

void UIRacerMenu::BackToGame() {
    Screen::SetOrientation(Orientation::Portrait);
    Scenes::Load("LoadingBack");
}

void UIRacerMenu::RewardAdsCall() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->RewardAdClosed.Remove(this);
    AddRacerCoins(kCoinsForVideo);
    ShowCoins();
}

void UIRacerMenu::PayVideo() {
    // Reads and clears the flag in one step, so a second callback for the same video adds nothing.
    if (std::exchange(VideoAdsReward, false)) {
        AddRacerCoins(kCoinsForVideo);
        ShowCoins();
    }
}

void UIRacerMenu::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    Log::Info("RacerMenu: video {} ended as {}", placementId, static_cast<int>(state));
    PayVideo();
}

void UIRacerMenu::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    Log::Info("RacerMenu: video {} failed to show: {} {}", placementId, error, message);
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    PayVideo();
}

void UIRacerMenu::OnVideoAdsShowStart(const std::string& placementId) {
    Log::Info("RacerMenu: video {} started", placementId);
}
void UIRacerMenu::OnVideoAdsShowClick(const std::string& placementId) {
    Log::Info("RacerMenu: video {} clicked", placementId);
}

// The garage.

float UIRacerCars::BarScale(Stat stat) {
    // The value that fills a bar, kept above the strongest last steps in the car table: 730 of
    // 1000, 5800 of 7000 and 0.56 of 0.6. A stronger car would hit the clamp in InitCarInfo.
    switch (stat) {
    case Stat::Speed: return 1000;
    case Stat::Handling: return 7000;
    case Stat::Brake: break;
    }
    return 0.6f;
}

void UIRacerCars::OnEnable() {
    SetCarState();
    ShowCoins();
}

void UIRacerCars::ShowCoins() {
    if (CoinText) CoinText->Text = std::to_string(RacerCoins());
    if (UIRacerMenu* menu = UIRacerMenu::Instance) menu->ShowCoins();
}

void UIRacerCars::SetCarState() {
    // CarLocks and CarInfos pair up by index, and the shorter one ends the loop. The entries of
    // CarInfos must not be null.
    for (size_t i = 0; i < CarLocks.size() && i < CarInfos.size(); ++i) SetShown(CarLocks[i], !IsOwned(*CarInfos[i]));
}

void UIRacerCars::ClickCar(const CarInfo* info) {
    Click();
    if (!info) return;
    // Set before the ownership check because both ways need it: the info panel draws from it and
    // BuyCar buys it.
    SelectCarInfo = info;
    if (IsOwned(*info)) {
        SetShown(Panel_Cars, false);
        SetShown(BG, false);
        InitCarInfo();
        InitSelectState();
        InitCarPrefab();
        SetShown(Panel_CarInfo, true);
        return;
    }
    if (BuyCarText) BuyCarText->Text = std::to_string(info->CarPrice);
    if (BuyCarPicture) BuyCarPicture->Show("Cars/" + info->CarName);
    SetShown(Panel_BuyCar, true);
}

void UIRacerCars::InitCarInfo() {
    if (!SelectCarInfo) return;
    for (Stat stat : kStats) {
        const std::vector<CarValue>& steps = StepsOf(*SelectCarInfo, stat);
        const StatWidgets view = WidgetsOf(stat);
        // StepOf gives 0 for an empty list, so indexing below would read past it.
        if (steps.empty()) continue;
        const int step = StepOf(*SelectCarInfo, stat);
        const float best = steps.back().Value, current = steps[static_cast<size_t>(step)].Value;
        const float outer = Clamp01(best / BarScale(stat));
        if (view.outer) view.outer->SetFill(outer);
        // The outer bar shows the last step and the inner one the current step on the same scale.
        // Car_1A's engine at step 1 has outer 0.565 and inner 475 / 565 * 0.565 = 0.475.
        if (view.inner) view.inner->SetFill(best > 0 ? current / best * outer : 0);
        const bool more = step + 1 < static_cast<int>(steps.size());
        // Shows the price of the next step, not the current one. At the last step the text is left
        // alone, since "Max" replaces the upgrade button.
        if (more && view.cost) view.cost->Text = fmt::format("{:g}", steps[static_cast<size_t>(step + 1)].UpgradeCost);
        if (view.button) {
            SetShown(view.button->FindChild("ButtonUpgrade"), more);
            SetShown(view.button->FindChild("Max"), !more);
        }
    }
}

UIRacerCars::StatWidgets UIRacerCars::WidgetsOf(Stat stat) {
    switch (stat) {
    case Stat::Speed: return {SpeedText, SpeedButton, SpeedPro, SpeedPro2};
    case Stat::Handling: return {HandlText, HandlButton, HandlPro, HandlPro2};
    case Stat::Brake: break;
    }
    return {BrakeText, BrakeButton, BrakeBro, BrakeBro2};
}

void UIRacerCars::InitSelectState() {
    if (SelectText && SelectCarInfo)
        SelectText->Text = SelectedCarName() == SelectCarInfo->CarName ? "Current" : "Select";
}

void UIRacerCars::InitCarPrefab() {
    SetShown(CarParentTrans, true);
    SetShown(ShowroomCar, false);
    if (!CarParentTrans || !SelectCarInfo) return;
    Node* stand = CarParentTrans->FindChild("CarTransPos");
    if (!stand) return;
    // Clears the stand before the new preview is made, or cars would pile up as the player looks
    // through them.
    stand->DestroyChildren();
    if (MakePreview) MakePreview(*stand, *SelectCarInfo);
}

void UIRacerCars::ExitCarInfo() {
    Click();
    SetShown(CarParentTrans, false);
    SetShown(Panel_CarInfo, false);
    if (ShowroomCar) {
        ShowroomCar->DestroyChildren();
        // The showroom goes back to the car chosen for racing, not the one just viewed.
        // SelectedCarName falls back to a car in the table, so FindCar can be dereferenced here.
        if (MakePreview) MakePreview(*ShowroomCar, *FindCar(SelectedCarName()));
    }
    SetShown(ShowroomCar, true);
    SetShown(Panel_Cars, true);
    SetShown(BG, true);
}

void UIRacerCars::BuyCar() {
    Click();
    if (!SelectCarInfo) return;
    const int coins = RacerCoins();
    // Coins equal to the price are enough. With fewer, the ads panel opens and the buy panel stays
    // open, so the player can try again.
    if (coins < SelectCarInfo->CarPrice) return SetShown(Panel_Ads, true);
    SetShown(Panel_BuyCar, false);
    AddRacerCoins(-SelectCarInfo->CarPrice);
    Prefs::SetInt("Racer_Car_" + SelectCarInfo->CarName, 1);
    // The payment and the car's key are written by now, and these two calls read them back to
    // redraw the coins and locks.
    ShowCoins();
    SetCarState();
    PlayerPrefsKey::AddExp(SelectCarInfo->RewardExp);
}

void UIRacerCars::CancelBuy() {
    Click();
    SetShown(Panel_BuyCar, false);
}

// Buys one step of the named stat for the car in SelectCarInfo. Car_1A with its engine at step 1
// and 80 coins pays all 80 and goes to step 2; with 79 the ads panel opens instead. An unknown
// name buys nothing and just redraws.
void UIRacerCars::Upgrade(const std::string& type) {
    Click();
    const int coins = RacerCoins();
    std::optional<Stat> stat;
    if (type == "Speed") stat = Stat::Speed;
    else if (type == "Handling") stat = Stat::Handling;
    else if (type == "Brake") stat = Stat::Brake;
    if (stat && SelectCarInfo) {
        const std::vector<CarValue>& steps = StepsOf(*SelectCarInfo, *stat);
        const int step = StepOf(*SelectCarInfo, *stat);
        // At the last step there is nothing to buy, and nothing is taken.
        if (step + 1 < static_cast<int>(steps.size())) {
            const float cost = steps[static_cast<size_t>(step + 1)].UpgradeCost;
            if (static_cast<float>(coins) >= cost) {
                // The costs from the car table come out whole, such as 110 * 0.8 = 88, so the cast
                // to int loses nothing.
                AddRacerCoins(-static_cast<int>(cost));
                Prefs::SetInt(KeyPrefix(*stat) + SelectCarInfo->CarName, step + 1);
            } else {
                SetShown(Panel_Ads, true);
            }
        }
    }
    ShowCoins();
    InitCarInfo();
}

void UIRacerCars::SelectForRace() {
    Click();
    if (!SelectCarInfo) return;
    Prefs::SetString("Racer_Select", SelectCarInfo->CarName);
    // Reads the stored choice back, so the button's text turns to "Current".
    InitSelectState();
}

// The maps.

std::string UIRacerMaps::Prefix(int map) {
    // The map index counts from 0 and the names from 1, so map 2 gives "Map3_".
    constexpr std::array kPrefixes{"Map1_", "Map2_", "Map3_", "Map4_"};
    return map >= 0 && map < 4 ? kPrefixes[static_cast<size_t>(map)] : "";
}

// Takes the state from the toggles, where SelectMap sets it from its argument. If several are on
// the last one wins, and if none is, SelectMapType keeps its value.
void UIRacerMaps::InitMapState() {
    for (size_t i = 0; i < Toggles.size(); ++i) {
        const bool on = Toggles[i] && Toggles[i]->IsOn();
        if (on) SelectMapType = static_cast<int>(i);
        if (i < Maps.size()) SetShown(Maps[i], on);
    }
}

void UIRacerMaps::SelectMap(int MapType) {
    Click();
    for (size_t i = 0; i < Toggles.size(); ++i)
        if (Toggles[i]) Toggles[i]->SetOn(static_cast<int>(i) == MapType);
    for (size_t i = 0; i < Maps.size(); ++i) SetShown(Maps[i], static_cast<int>(i) == MapType);
    SelectMapType = MapType;
}

void UIRacerMaps::SelectLevel(const std::string& level) {
    Click();
    // The scene's name is the map's prefix plus `level`: map 0 with "Level2" loads "Map1_Level2".
    Scenes::Load(Prefix(SelectMapType) + level);
}

void UIRacerMaps::SelectLevelLocked(const std::string&) {
    Click();
    // The two texts follow the two rules in UIRacerLevel::InitLock: the first two maps open level
    // by level, the others by the player's level. Buying a car adds exp, which is why the second
    // text mentions it.
    if (Text_Locked && (SelectMapType == 0 || SelectMapType == 1))
        Text_Locked->Text = "This level is not unlocked, Pass the previous level to unlock.";
    else if (Text_Locked && (SelectMapType == 2 || SelectMapType == 3))
        Text_Locked->Text = "This level is not unlocked, Pass the other level or buy new car to unlock.";
    SetShown(Panel_Locked, true);
}

void UIRacerMaps::HideLockedPanel() {
    Click();
    SetShown(Panel_Locked, false);
}

void UIRacerLevel::InitLock() {
    const auto lock = [](Button& button, bool locked) {
        Node* overlay = button.Self().FindChild("Lock");
        // A button without a child named "Lock" is left as it is.
        if (!overlay) return;
        if (!locked) {
            overlay->SetActive(false);
            button.Usable = true;
        } else if (!overlay->IsActiveSelf()) {
            overlay->SetActive(true);
            button.Usable = false;
        }
    };
    const int level = PlayerPrefsKey::RacerLevel();
    for (size_t i = 0; i < LevelButtons.size(); ++i) {
        if (!LevelButtons[i]) continue;
        Button& button = *LevelButtons[i];
        if (MapName == "Map1" || MapName == "Map2") {
            // The first level is open from the start. As i counts from 0, the key names the level
            // before this button's: the third button of Map1 opens once "Map1_Level2" is not 0.
            lock(button, i != 0 && Prefs::GetInt(MapName + "_Level" + std::to_string(i)) == 0);
        } else if (MapName == "Map3") {
            // The whole map depends on the player's level, from 5 up. This branch and the next can
            // only lock; above the limit a button stays as the scene has it.
            if (level <= 4) lock(button, true);
        } else if (MapName == "Map4") {
            // The highest player level at which each button is still locked, so the three open at
            // 5, 10 and 15. Buttons after the third are left alone.
            constexpr std::array kBelow{4, 9, 14};
            if (i < kBelow.size() && level <= kBelow[i]) lock(button, true);
        }
    }
}

} // namespace chirpo::Racing
