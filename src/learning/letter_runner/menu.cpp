/*
 * Runs the runner's menu: which panel is visible, what the back key does, and what coins buy.
 * Button handlers show and hide panels themselves and record the place in the shared
 * `currentScreen`, which `OnBackKey` reads to choose the way back, so a handler that moves to
 * another screen has to keep the two in step. Purchases, prices and switches are kept in `Prefs`,
 * and the panels are redrawn from there or from the `GameData` switches. Play and the steering
 * choice both start the run through `MainMenu::StartLoading`.
 */
#include "learning/letter_runner/menu.h"

#include "ads/mobile_ads_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "learning/letter_runner/ingame_ui.h"
#include "platform/advert.h"
#include "platform/prefs.h"
#include "platform/product.h"
#include "rooms/ui_more_app.h"
#include "rooms/ui_out_door.h"

namespace chirpo::Runner {
namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// `totalCoins` is a cached sum, so it is refreshed before it is read. With no counter in the scene
// the sum is made here from the two stored amounts, each floored at zero: 800 and 300 give 1100,
// while -50 and 300 give 300.
int Spendable() {
    if (TotalCoins::Static) {
        TotalCoins::Static->UpdateCoins();
        return TotalCoins::Static->totalCoins;
    }
    return std::max(0, Prefs::GetInt("TotalCoins")) + std::max(0, Prefs::GetInt("AddMissionCoins"));
}

} // namespace

// The screens.

void MainMenuScreens::OnStart() {
    currentScreen = MenuScreens::mainmenu;
    HidePanels();
    Show(mainMenu, true);
}

// `coinPanel` is not among the panels hidden here, so it stays as it was unless the caller changes
// it.
void MainMenuScreens::HidePanels() {
    for (const Ref<Node>* panel : {&mainMenu, &loading, &buyPopUp, &unSufficentCoins, &store, &levelSelection,
                                   &controlSelection, &playerSelection})
        Show(*panel, false);
    for (Ref<Node>& panel : others) Show(panel, false);
}

void MainMenuScreens::ShowMainMenu() {
    HidePanels();
    Show(mainMenu, true);
    Show(coinPanel, true);
}

void MainMenuScreens::OnFrame() {
    if (Input::KeyPressed(Key::Back)) OnBackKey();
}

void MainMenuScreens::OnBackKey() {
    // Back retraces the way to a run one step at a time: steering to road, road to characters,
    // characters to the main menu.
    switch (*currentScreen) {
    case MenuScreens::mainmenu:
        // Only a sub-panel open over the main menu closes; the menu itself quits.
        if (mainMenu && mainMenu->IsActiveSelf()) return Lifecycle::Quit();
        return ShowMainMenu();
    case MenuScreens::ControlselectionMenu:
        HidePanels();
        Show(levelSelection, true);
        Show(coinPanel, true);
        currentScreen = MenuScreens::LevelSelectionMenu;
        return;
    case MenuScreens::ByPopupMenu: return Show(buyPopUp, false), Show(unSufficentCoins, false);
    case MenuScreens::LevelSelectionMenu:
        HidePanels();
        Show(playerSelection, true);
        currentScreen = MenuScreens::playerSelectionMenu;
        return;
    default: return ShowMainMenu();
    }
}

// The main menu.

void MainMenu::OnStart() {
    Time::SetScale(1);
    GameData::restartGameNum = 0;
}

void MainMenu::OnButtunClick(const std::string& name) {
    PlayRunnerSound("Click");
    if (!screens) return;
    if (name == "Play") {
        Show(screens->mainMenu, false);
        StartLoading();
    } else if (name == "Store") {
        Show(store, true);
        Show(screens->mainMenu, false);
        ShowBanner(Anchor::LowerCenter);
        MainMenuScreens::currentScreen = MenuScreens::StoreMenu;
    } else if (name == "Missions") {
        Show(screens->mainMenu, false);
        Show(missions, true);
        MainMenuScreens::currentScreen = MenuScreens::StoreMenu; // as the menu has always counted it
    } else if (name == "Credits") {
        Show(screens->mainMenu, false);
        Show(credits, true);
        MainMenuScreens::currentScreen = MenuScreens::CredtsMenu;
    } else if (name == "Exit") {
        // `currentScreen` is not changed here. While it is `mainmenu`, the hidden menu node makes
        // the back key bring the menu back instead of quitting.
        Show(exitParent, true);
        Show(screens->mainMenu, false);
        Show(screens->coinPanel, false);
    } else if (name == "More") {
        if (!morePanel) return;
        Show(screens->mainMenu, false);
        morePanel->OpenPanel();
    } else if (name == "Share") {
        UIOutDoor::ShareInvitation();
    } else if (name == "Review") {
        OpenStorePage(Product::PackageId());
    } else if (name == "Characters") {
        Show(screens->mainMenu, false);
        Show(playerSelection, true);
        MainMenuScreens::currentScreen = MenuScreens::playerSelectionMenu;
    }
}

void MainMenu::StartLoading() {
    if (screens) Show(screens->loading, true);
    // `loading_` is set by the first call and not cleared, so a second tap shows the panel again
    // but starts no second load.
    if (!std::exchange(loading_, true)) Run(LoadLater());
}

Routine MainMenu::LoadLater() {
    // Unscaled time lets the wait end even if the time scale is zero.
    const Pause shortly{Pause::Unscaled, 0.2f};
    co_await shortly;
    if (Scenes::Exists(playScene)) Scenes::Load(playScene);
}

// The way to steer, and the road.

void ControlSelection::OnButtonClick(const std::string& name) {
    PlayRunnerSound("Click");
    if (name == "AccelarationMode" || name == "ButtonMode") {
        buttonMode = name == "ButtonMode";
        Show(panel, false);
        Show(coinPanel, false);
        // Going through the menu shares its once-only guard, so tapping both modes quickly still
        // starts one load.
        if (menu) menu->StartLoading();
    } else if (name == "Back") {
        Show(panel, false);
        Show(levelSelection, true);
        MainMenuScreens::currentScreen = MenuScreens::LevelSelectionMenu;
    }
}

void levelSelection::Open() {
    PlayRunnerSound("Click");
    Show(playerSelection, false);
    Show(panel, true);
    MainMenuScreens::currentScreen = MenuScreens::LevelSelectionMenu;
}

void levelSelection::OnButtonClick(const std::string& name) {
    PlayRunnerSound("Click");
    // Pairs a button with the name to store: "Level2" puts "cityGameplay" in `selectedLevel` and
    // moves on to the steering choice. Nothing is loaded here; the run started later is the menu's
    // `playScene`.
    constexpr std::pair<const char*, const char*> kLevels[] = {
        {"Level1", "GamePlay"}, {"Level2", "cityGameplay"}, {"Level3", "NightGameplay"}};
    for (const auto& [button, level] : kLevels) {
        if (name != button) continue;
        selectedLevel = std::string(level);
        Show(panel, false);
        Show(controlSelection, true);
        MainMenuScreens::currentScreen = MenuScreens::ControlselectionMenu;
        return;
    }
    if (name == "BACK") {
        // Back to the character screen that opened it, as the back key goes.
        Show(panel, false);
        Show(playerSelection, true);
        MainMenuScreens::currentScreen = MenuScreens::playerSelectionMenu;
    }
}

// Our other apps.

void MorePanelController::OpenPanel() { Show(panel, true); }

void MorePanelController::ClosePanel() { Show(panel, false); }

void MorePanelController::OpenApp(const std::string& index) { OpenLinkNamed(links, index); }

void MorePanelController::OpenMakerPage() { OpenStorePage(kMakerId); }

// The store.

const std::array<StoreMenu::Upgrade, 4>& StoreMenu::Upgrades() {
    // The row order is shared with `prices`, `pips` and the index sent by `Bought`, so rows must
    // move together with the scene's lists. Four purchases take the magnet's value through 1, 3,
    // 5, 7, 9, the multiplier's through 1, 2, 4, 8, 16, and the other two through 0, 2, 4, 6, 8.
    static const std::array<Upgrade, 4> upgrades{{
        {"BuyMagnet", "MagnetCost", "MagnetPower", "MagnetCount_Ingame", 1000, [](int v) { return v + 2; }, 1},
        {"BuyMultiplier", "MultiplierCost", "Multiplier", "MultiplierCount_Ingame", 2000, [](int v) { return v * 2; },
         1},
        {"BuyFlyPower", "FlyCost", "Fly", "FlyPower_Ingame", 3000, [](int v) { return v + 2; }, 0},
        {"BuyJumpPower", "JumpCost", "Jump", "JumpPower_Ingame", 4000, [](int v) { return v + 2; }, 0},
    }};
    return upgrades;
}

void StoreMenu::OnEnable() { Refresh(); }

void StoreMenu::OnStart() { Every("Prices", 1, 1, &StoreMenu::Refresh); }

void StoreMenu::Refresh() {
    for (size_t i = 0; i < Upgrades().size(); ++i) {
        const Upgrade& upgrade = Upgrades()[i];
        // The clamp keeps a stored level outside the range from upsetting the display. Level 2
        // lights pips 0 and 1 and shows a price; level 4 lights all four and shows "Full".
        const int level = std::clamp(Prefs::GetInt(upgrade.levelKey), 0, kLevels);
        if (prices[i]) {
            if (level >= kLevels) prices[i]->Text = "Full";
            else prices[i]->SetNumber(std::max(0, Prefs::GetInt(upgrade.priceKey, upgrade.firstPrice)));
        }
        for (int pip = 0; pip < kLevels; ++pip) Show(pips[i][pip], pip < level);
    }
}

bool StoreMenu::Buy(const std::string& button) {
    const auto found = std::ranges::find_if(Upgrades(), [&](const Upgrade& u) { return button == u.button; });
    if (found == Upgrades().end()) return false;
    const Upgrade& upgrade = *found;
    // The distance from the first row is the index into `prices` and `pips`: "BuyFlyPower" gives
    // 2.
    const size_t row = static_cast<size_t>(found - Upgrades().begin());
    const int price = std::max(0, Prefs::GetInt(upgrade.priceKey, upgrade.firstPrice));
    const int level = std::max(0, Prefs::GetInt(upgrade.levelKey));
    // Two refusals share this branch, and the level tells them apart: below `kLevels` the coins
    // were short, so the store gives way to the shortage panel; otherwise the row is full and the
    // store stays open. The 3 is `kLevels - 1` and has to follow it if the number of levels
    // changes.
    if (Spendable() < price || level > 3) {
        if (level < kLevels) {
            Show(unSufficentCoins, true);
            Self().SetActive(false);
            MainMenuScreens::currentScreen = MenuScreens::UnSufficentCoinsMenu;
        } else if (prices[row]) {
            prices[row]->Text = "Full";
        }
        return false;
    }
    TotalCoins::SubtractCoins(price);
    // Each purchase raises the next price by a fixed step, so the magnet costs 1000, 2000, 3000
    // and then 4000.
    Prefs::SetInt(upgrade.priceKey, price + kPriceStep);
    Show(pips[row][std::min(level, kLevels - 1)], true);
    // Bounding the stored value at 4096 before raising it keeps the result small: doubling gives
    // at most 8192, far from overflow.
    const int value = std::clamp(Prefs::GetInt(upgrade.valueKey, upgrade.valueDefault), 0, 1 << 12);
    Prefs::SetInt(upgrade.valueKey, upgrade.raise(value));
    Prefs::SetInt(upgrade.levelKey, level + 1);
    // `Refresh` reads the stored price and level, so it has to follow the writes. `Bought` comes
    // last so that its listeners find the purchase already recorded.
    Refresh();
    Bought.Raise(static_cast<int>(row));
    return true;
}

void StoreMenu::OnButtonClick(const std::string& name) {
    PlayRunnerSound("Click");
    if (name != "Back") {
        // A name that belongs to no upgrade falls through `Buy` without effect.
        Buy(name);
        return;
    }
    HideBanners();
    Self().SetActive(false);
    if (screens) screens->ShowMainMenu();
}

// The characters.

const std::array<Playerselection::Character, Playerselection::kCount>& Playerselection::Characters() {
    // The position in this table is the character's identity: it forms the purchase key and is
    // what `PlayerIndex` holds, so reordering rows would hand bought characters to others.
    // `needed` is the balance that opens the confirmation, while `price` is what "YES" subtracts.
    static const std::array<Character, kCount> characters{{
        {"Earth Ninja", "FREE ", 0, 0, "WITHSTAND 1 HIT"},
        {"Sky Ninja", "10000 ", 10000, 1000, "WITHSTAND 2 HITS "},
        {"Fire Ninja", "30000 ", 30000, 3000, "WITHSTAND 3 HITS "},
        {"Water Ninja", "40000 ", 40000, 4000, "WITHSTAND 4 HITS "},
        {"", "Price  : 50000 ", 50000, 5000, ""},
        {"Name : FFF", "PRice  : 7000 ", 6000, 6000, ""},
    }};
    return characters;
}

// Character 0 needs no record. For the others only a stored 1 counts, so index 2 is owned when
// "isPlayer2Purchased" is 1.
bool Playerselection::IsBought(int index) {
    return index == 0 || Prefs::GetInt("isPlayer" + std::to_string(index) + "Purchased") == 1;
}

void Playerselection::OnEnable() {
    // Reopening the screen within 0.6 seconds of closing it would otherwise let the pending timer
    // hide the runners while they are on show.
    CancelTimer("HideRunners");
    if (runners) runners->SetActive(true);
    shown = std::clamp(*PlayerIndex, 0, kCount - 1);
    Refresh();
}

void Playerselection::OnDisable() {
    constexpr float kWayHome = 0.6f;
    if (camera) Tween::Move(*camera, home, kWayHome).Unscaled();
    // The runners stay active for as long as the camera takes to travel home, so they do not
    // vanish while still in view.
    After("HideRunners", kWayHome, [this] {
        if (runners) runners->SetActive(false);
    });
}

void Playerselection::Select(int index) {
    // The ends do not wrap: "Next" on character 5 stays at 5, and "Previous" on 0 stays at 0.
    shown = std::clamp(index, 0, kCount - 1);
    lastChange_ = Time::Unscaled();
    Refresh();
}

void Playerselection::Refresh() {
    const Character& character = Characters()[shown];
    const bool bought = IsBought(shown);
    if (nameText) nameText->Text = character.name;
    if (descriptionText) descriptionText->Text = character.description;
    if (priceText) priceText->Text = bought ? "Run" : shown == 1 ? "BUY" : "buy";
    if (costText) costText->Text = character.priceShown;
    Show(playButton, bought);
    Show(buyButton, !bought);
    Show(lockSign, !bought);
}

void Playerselection::OnFrame() {
    if (camera && !places.empty()) {
        // The remainder lets a shorter list of places serve all characters: with four places,
        // character 5 uses place 1.
        const Vec3 goal = places[static_cast<size_t>(shown) % places.size()];
        camera->SetPosition(MoveTowards(camera->Position(), goal, playerCamSpeed * Time::UnscaledDelta()));
    }
    // A swipe must not change `shown` while the confirmation is up, because "YES" buys whichever
    // character is shown at that moment.
    if (buyPopUp && buyPopUp->IsActive()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.id != 0 || Input::IsOverWidget()) continue;
        if (touch.phase == Touch::Began) swiping_ = true;
        const float dx = touch.position.x - touch.start.x;
        // A stroke counts once it is `Swipedistance` long and 0.3 seconds have passed since the
        // last change. Until then `swiping_` stays set, so a stroke made too early can still count
        // while the finger is down.
        if (!swiping_ || std::abs(dx) < Swipedistance || Time::Unscaled() - lastChange_ < 0.3f) continue;
        // Cleared so that one stroke moves one character; the finger has to press again for the
        // next. Dragging left by 25 from character 0 selects 1.
        swiping_ = false;
        PlayRunnerSound("swipe");
        Select(dx < 0 ? shown + 1 : shown - 1);
    }
}

void Playerselection::OnButtonClick(const std::string& name) {
    PlayRunnerSound("Click");
    if (name == "Next") return Select(shown + 1);
    if (name == "Previous") return Select(shown - 1);
    if (name == "Select") {
        if (!IsBought(shown)) return;
        // The choice is recorded only here, so browsing the characters and then going back leaves
        // the earlier one in place.
        PlayerIndex = shown;
        Show(screens ? screens->loading : Ref<Node>(), true);
        if (Scenes::Exists("EnglishLetterRunner")) Scenes::Load("EnglishLetterRunner");
        return;
    }
    if (name == "Back") {
        Self().SetActive(false);
        if (screens) screens->ShowMainMenu();
        MainMenuScreens::currentScreen = MenuScreens::mainmenu;
        return;
    }
    if (name == "Buy") {
        const Character& character = Characters()[shown];
        if (Spendable() >= character.needed) {
            Show(buyPopUp, true);
            MainMenuScreens::currentScreen = MenuScreens::ByPopupMenu;
        } else {
            Show(unSufficentCoins, true);
            // The shortage panel shares this state with the confirmation, and the back key closes
            // both in it.
            MainMenuScreens::currentScreen = MenuScreens::ByPopupMenu;
        }
    }
}

void Playerselection::OnBuyClick(const std::string& name) {
    PlayRunnerSound("Click");
    // The ownership check keeps a repeated "YES" from charging twice. "NO", like every other name,
    // only closes the panel.
    if (name == "YES" && !IsBought(shown)) {
        Prefs::SetInt("isPlayer" + std::to_string(shown) + "Purchased", 1);
        TotalCoins::SubtractCoins(Characters()[shown].price);
    }
    Show(buyPopUp, false);
    MainMenuScreens::currentScreen = MenuScreens::playerSelectionMenu;
    Refresh();
}

// The settings.

void SettingManager::OnCreate() {
    // A missing setting reads as 1, so sound and music start switched on.
    GameData::Sound_state = Prefs::GetInt("SoundOn", 1) == 1;
    GameData::Music_state = Prefs::GetInt("MusicOn", 1) == 1;
}

void SettingManager::Refresh() {
    // Element 0 is the picture for on and element 1 the one for off.
    if (soundSprite) soundSprite->Show(soundSprites[GameData::Sound_state ? 0 : 1]);
    if (musicSprite) musicSprite->Show(musicSprites[GameData::Music_state ? 0 : 1]);
}

void SettingManager::SoundButton() {
    GameData::Sound_state = !GameData::Sound_state;
    Prefs::SetInt("SoundOn", GameData::Sound_state ? 1 : 0);
    Refresh();
    // The click is requested after the flip, so it is played under the new setting.
    PlayRunnerSound("Click");
}

void SettingManager::MusicButton() {
    GameData::Music_state = !GameData::Music_state;
    Prefs::SetInt("MusicOn", GameData::Music_state ? 1 : 0);
    if (SoundController::Static) SoundController::Static->ToggleBGM();
    Refresh();
    PlayRunnerSound("Click");
}

void SettingManager::ShowSettingPanel() {
    Refresh();
    Show(panel, true);
}

void SettingManager::CloseSettingPanel() { Show(panel, false); }

} // namespace chirpo::Runner
