/*
 * Opens and closes the yard's panels and leaves for the other scenes. Both share the time scale:
 * the rate and exit panels set it to 0, and closing them, leaving for a scene or quitting sets it
 * back to 1. The banner goes up at the start, comes down for the more-apps panel and for several
 * destinations, and returns when that panel closes. On each frame the talk exchange is followed
 * first, then the back key is answered.
 */
#include "rooms/ui_out_door.h"

#include "ads/cross_promo_controller.h"
#include "ads/mobile_ads_manager.h"
#include "core/hud/ui_hud.h"
#include "core/prefs/player_prefs_key.h"
#include "core/screens/setting_ui.h"
#include "core/ui/pet_name_panels.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "platform/desktop.h"
#include "platform/product.h"
#include "rooms/dance/ui_dance.h"
#include "rooms/ui_more_app.h"

namespace chirpo {
namespace {

constexpr int kHoursBetweenPromotions = 12;
constexpr int kSecondsInADay = 86400;

// The rate or the exit panel may have left time stopped, so it is set running before the load.
void GoTo(const char* scene) {
    Time::SetScale(1);
    Scenes::Load(scene);
}

void GoWithoutBanners(const char* scene) {
    HideBanners();
    GoTo(scene);
}

// Has to run before the load, while the active scene is still the one to come back to.
void RememberTheWayBack() { Prefs::SetString("PreviousScene", Scenes::ActiveName()); }

void SetPausingPanel(Node& panel, bool open) {
    Time::SetScale(open ? 0 : 1);
    panel.SetActive(open);
}

void FadeIn(const Ref<ColorTween>& back) {
    if (!back) return;
    if (!back->IsEnabled()) back->SetEnabled(true);
    back->ResetToBeginning();
    back->PlayForward();
}

} // namespace

void UIOutDoor::OnCreate() {
    instance = this;
    PlayerPrefsKey::CoinsChanged.Add(this, &UIOutDoor::ChangeCoinNum);
}

void UIOutDoor::OnStart() {
    if (!playerSet) playerSet = Find<PlayerAniController>();
    // `OnCreate` only subscribes to changes, so the label gets its first number here.
    ChangeCoinNum();
    Time::SetScale(1);
    ShowBanner(Anchor::UpperCenter);
    CrossPromoController* promo = CrossPromoController::Instance;
    if (!PlayerPrefsKey::IsShowAdsBefore && promo && promo->CanShowAds(kHoursBetweenPromotions))
        promo->ShowPromoWindow();
}

void UIOutDoor::OnFrame() {
    // Comes before the return below, which ends the method on each frame without a press of the
    // back key.
    FollowChat();
    if (!Input::KeyPressed(Key::Back)) return;
    UIHUD* hud = UIHUD::instance;
    // One press closes one thing, the first that is found open, so the order of the tests matters.
    // The longer app list lies over the more-apps panel and is tested before it: with both open,
    // the first press closes the list and the second the panel. The toy box is closed by raising
    // its button's click, so that the button's listeners run as they do for a real press.
    if (PlacesPanel && PlacesPanel->IsActive()) ClosePlaces();
    else if (MoreAppList && MoreAppList->IsActive()) MoreAppList->SetActive(false);
    else if (MoreAppPanel->IsActive()) CloseMoreApp();
    else if (RatePanel->IsActive()) CloseRatePanel();
    else if (ExitPanel->IsActive()) HideExitPanel();
    else if (hud && hud->WatchAdsPanel && hud->WatchAdsPanel->IsActive()) hud->CancelAdsPanel();
    else if (SoundControl::IsDancing()) Find<UIDance>()->HideDance();
    // The back key closes the topmost panel before it asks about leaving.
    else if (PropsPanel->IsActive() && CloseProps) CloseProps->Clicked.Raise();
    else if (SettingUI* settings = Find<SettingUI>();
             settings && settings->SettingPanel && settings->SettingPanel->IsActive())
        settings->CloseSettingPanel();
    else if (UIPanelLevel::instance && UIPanelLevel::instance->_game_obj &&
             UIPanelLevel::instance->_game_obj->IsActive())
        UIPanelLevel::Hide();
    else ShowExitPanel();
}

void UIOutDoor::ChangeCoinNum() {
    if (CoinLabel) CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
}

// Leaves the pet's node as it is, unlike `SetPanel`. While the menu is hidden, a press on the toy
// box does nothing, since `TouchBox` tests for the menu.
void UIOutDoor::ExitOutScene() {
    CoinObj->SetActive(true);
    MenuPanel->SetActive(false);
    PropsPanel->SetActive(false);
}

void UIOutDoor::SetPanel(const std::string& panelName, bool shown) {
    if (panelName != "PropsPanel") return;
    CoinObj->SetActive(!shown);
    MenuPanel->SetActive(!shown);
    PropsPanel->SetActive(shown);
    playerSet->Self().SetActive(!shown);
}

void UIOutDoor::SmallGames() {
    RememberTheWayBack();
    GoWithoutBanners("SmallGamesScene");
}

void UIOutDoor::GoLivingRoom() {
    RememberTheWayBack();
    // With an ads manager the scene's name is handed to the interstitial and nothing is loaded
    // here, which is why the time scale is reset separately below. `GoTo` does both when there is
    // no manager.
    if (!MobileAdsManager::Instance) return GoTo("SceneLivingRoom");
    Time::SetScale(1);
    MobileAdsManager::Instance->ShowInterstitialAds("SceneLivingRoom");
}

void UIOutDoor::GoKitChen() { GoTo("SceneKitchen"); }
void UIOutDoor::GoBedRoom() { GoTo("SceneBedRoom"); }
void UIOutDoor::GoMath() { GoWithoutBanners("MathMenu"); }
void UIOutDoor::GoDressUp() { GoWithoutBanners("SceneDressUp"); }
void UIOutDoor::GoZoo() { GoWithoutBanners("SceneZoo"); }
void UIOutDoor::GoFarm() { GoWithoutBanners("SceneFarm"); }

void UIOutDoor::GoRacer() { GoWithoutBanners("LoadingRacer"); }

void UIOutDoor::StudyEnglish() {
    PlayerPrefsKey::previousSceneName = Scenes::ActiveName();
    GoWithoutBanners("EnglishStudyMain");
}

void UIOutDoor::SetRepeat(RepeatStateMachine::RepeatStates state) {
    if (playerSet->repeatSet) playerSet->repeatSet->SetCurrentState(state);
}

void UIOutDoor::ShowPlaces() {
    if (PlacesPanel) PlacesPanel->SetActive(true);
}

void UIOutDoor::ClosePlaces() {
    if (PlacesPanel) PlacesPanel->SetActive(false);
}

// `CloseMoreApp` undoes the hidden banner and the stopped repeating, so the panel has to be closed
// through it and not by switching off its node alone.
void UIOutDoor::ShowMoreApp() {
    HideBanners();
    SetRepeat(RepeatStateMachine::RepeatStates::Stop);
    MoreAppPanel->SetActive(true);
}

void UIOutDoor::CloseMoreApp() {
    MoreAppPanel->SetActive(false);
    ShowBanner(Anchor::UpperCenter);
    SetRepeat(RepeatStateMachine::RepeatStates::Restart);
}

void UIOutDoor::ClickMoreApp(const std::string& ButtonName) { OpenLinkNamed(moreApp, ButtonName); }

void UIOutDoor::ShowRatePanel() {
    SetPausingPanel(*RatePanel, true);
    FadeIn(RateBack);
}

void UIOutDoor::CloseRatePanel() { SetPausingPanel(*RatePanel, false); }
void UIOutDoor::ShowExitPanel() {
    SetPausingPanel(*ExitPanel, true);
    FadeIn(ExitBack);
}

void UIOutDoor::HideExitPanel() { SetPausingPanel(*ExitPanel, false); }

// Closing the panel first sets time running again before the player leaves for the store.
void UIOutDoor::Rate() {
    CloseRatePanel();
    OpenStorePage(Product::PackageId());
}

void UIOutDoor::Share() {
    CloseRatePanel();
    ShareInvitation();
}

void UIOutDoor::ShareInvitation() {
    const std::string text = "I find a cool Chirpo Game, the link is " + StoreLink(Product::PackageId()) +
                             " . Wish play with you.Come join me! ";
    Desktop::ShareText("Share to Friends", text);
}

void UIOutDoor::Exit() {
    Time::SetScale(1);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->DestroyBanner();
    PlayerPrefsKey::SaveExitTime();
    Lifecycle::Quit();
}

void UIOutDoor::SetNitifi() {
    const PLayerStateManager& rates = *PLayerStateManager::instance;
    const float low = PlayerPrefsKey::NotifiPlayerState;
    // One index serves both this array and `notifiMessage`, so their orders must agree. Each entry
    // is how long a stat takes to fall to `low`: a stat of 50 with `low` at 20 and a rate of 2
    // gives 15.
    const std::array minutesLeft{(PlayerPrefsKey::GetStateHappyData() - low) / rates.redueHappyValue(),
                                 (PlayerPrefsKey::GetStateCleanData() - low) / rates.redueCleanValue(),
                                 (PlayerPrefsKey::GetStateHungerData() - low) / rates.redueHungerValue(),
                                 (PlayerPrefsKey::GetStateSleepData() - low) / rates.redueSleepValue(),
                                 (PlayerPrefsKey::GetStateIntelligenceData() - low) / rates.redueIntelligence()};
    auto chosen = minutesLeft.begin() + Random.Int(0, 5);
    // A pick that has already run low gives way to the first entry above 0: with -3, 0, 12, 40 and
    // 8, a pick of -3 moves on to 12, whose tag 2 is the hunger message. If no entry is above 0,
    // `chosen` stands past the end and the tag is 5, the last message.
    if (*chosen <= 0) chosen = std::ranges::find_if(minutesLeft, [](float minutes) { return minutes > 0; });
    const int tag = static_cast<int>(chosen - minutesLeft.begin());
    // Past the end there is no entry to read, so that case is tested before `chosen` is
    // dereferenced.
    const int delay = chosen == minutesLeft.end() ? kSecondsInADay : static_cast<int>(*chosen);
    PlayerPrefsKey::SetNotification(Product::Name(), notifiMessage[tag], delay, tag);
}

} // namespace chirpo
