#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "learning/letter_runner/sound_controller.h"

namespace chirpo::Runner {

enum class MenuScreens {
    mainmenu,
    playerSelectionMenu,
    ControlselectionMenu,
    CredtsMenu,
    ByPopupMenu,
    UnSufficentCoinsMenu,
    LevelSelectionMenu,
    StoreMenu,
    InnAppmenu,
    Missions
};

/// Which screen of the runner's main menu is up, and what the back key does there.
class MainMenuScreens : public Component {
public:
    static inline PerRun<MenuScreens> currentScreen{MenuScreens::mainmenu};
    Ref<Node> mainMenu, loading, buyPopUp, unSufficentCoins, store, coinPanel, levelSelection, controlSelection,
        playerSelection;
    /// The menu's other panels (missions, credits, exit, settings), closed with the rest.
    std::vector<Ref<Node>> others;

    void ShowMainMenu();
    void OnBackKey();

private:
    void OnStart() override;
    void OnFrame() override;
    void HidePanels();
};

class MorePanelController;

/// The runner's main menu: play, the store, missions, characters, credits and the way out.
class MainMenu : public Component {
public:
    /// The run, which the build lists third.
    std::string playScene = "EnglishLetterRunner";
    Ref<MainMenuScreens> screens;
    Ref<Node> store, missions, credits, exitParent, playerSelection;
    Ref<MorePanelController> morePanel;

    void OnButtunClick(const std::string& name);
    /// The loading panel, and the run loaded shortly after, once.
    void StartLoading();

private:
    void OnStart() override;
    Routine LoadLater();
    bool loading_ = false;
};

/// The upgrades of the four power-ups, each bought up to four times for runner coins.
class StoreMenu : public Component {
public:
    struct Upgrade {
        const char *button, *priceKey, *levelKey, *valueKey;
        int firstPrice;
        /// How a purchase changes the power's value.
        int (*raise)(int value);
        int valueDefault;
    };
    static constexpr int kLevels = 4, kPriceStep = 1000;
    static const std::array<Upgrade, 4>& Upgrades();

    /// One row per upgrade: its price label and its pips.
    std::array<Ref<Label>, 4> prices;
    std::array<std::array<Ref<Node>, 4>, 4> pips;
    Ref<Node> unSufficentCoins;
    Ref<MainMenuScreens> screens;
    Signal<int> Bought;

    /// True if it bought the upgrade of that button.
    bool Buy(const std::string& button);
    void OnButtonClick(const std::string& name);

private:
    void OnEnable() override;
    void OnStart() override;
    void Refresh();
};

/// The six runner characters: the first is free, the others are bought once for runner coins.
class Playerselection : public Component {
public:
    struct Character {
        const char *name, *priceShown;
        int needed, price;
        const char* description;
    };
    static constexpr int kCount = 6;
    static const std::array<Character, kCount>& Characters();
    static inline PerRun<int> PlayerIndex;
    static bool IsBought(int index);

    float playerCamSpeed = 6;
    float Swipedistance = 20;
    Ref<Node> camera;
    /// Where the camera stands for each character, and for the main menu.
    std::vector<Vec3> places;
    Vec3 home;
    /// The characters themselves, which only move while they can be seen.
    Ref<Node> runners;
    Ref<Label> nameText, priceText, costText, descriptionText;
    Ref<Node> playButton, buyButton, buyPopUp, unSufficentCoins, lockSign;
    Ref<MainMenuScreens> screens;
    int shown = 0;

    void OnButtonClick(const std::string& name);
    /// The confirmation panel's "YES" and "NO".
    void OnBuyClick(const std::string& name);
    void Select(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Refresh();
    float lastChange_ = -1;
    bool swiping_ = false;
};

/// How the run is steered: by swipes and the arrow keys ("AccelarationMode", as on a phone that is tilted), or with
/// buttons on the screen as well ("ButtonMode"). Either starts the run.
class ControlSelection : public Component {
public:
    /// The run shows its on-screen buttons.
    static inline PerRun<bool> buttonMode;
    Ref<Node> panel, coinPanel, levelSelection;
    Ref<MainMenu> menu;

    void OnButtonClick(const std::string& name);
};

/// The choice of road. Only the meadow ("Level1") is built; its name is kept for a later choice of world.
class levelSelection : public Component {
public:
    static inline PerRun<std::string> selectedLevel;
    Ref<Node> panel, controlSelection, playerSelection;

    /// From the character screen.
    void Open();
    void OnButtonClick(const std::string& name);
};

/// The panel of eight of our other apps; a tap on one opens its store page, and the foot of the panel opens the
/// maker's own page.
class MorePanelController : public Component {
public:
    static constexpr int kApps = 8;
    /// The maker's store page is the store's page of this id.
    static constexpr const char* kMakerId = "com.chirpo";

    Ref<Node> panel;
    /// Store-page links, in the order of the panel's buttons, named by their index.
    std::vector<std::string> links;

    void OpenPanel();
    void ClosePanel();
    void OpenApp(const std::string& index);
    void OpenMakerPage();
};

/// The runner's sound and music switches.
class SettingManager : public Component {
public:
    Ref<Image> soundSprite, musicSprite;
    Ref<Node> panel;
    std::array<std::string, 2> soundSprites, musicSprites;

    void SoundButton();
    void MusicButton();
    void ShowSettingPanel();
    void CloseSettingPanel();

private:
    void OnCreate() override;
    void Refresh();
};

} // namespace chirpo::Runner
