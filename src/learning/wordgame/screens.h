#pragma once

#include "engine/math/ease.h"
#include "engine/scene/node_pool.h"
#include "learning/wordgame/game_manager.h"

#include <any>

namespace chirpo::WordGame {

/// One of the word game's screens, which the screen controller slides in and out by its id. Its node is the whole
/// screen, laid out in the canvas's own pixels; a screen off the screen lies a screen's width to one side.
class UIScreen : public Component {
public:
    std::string id;
    /// Things outside the canvas that slide with the screen.
    std::vector<Ref<Node>> worldObjects;

    virtual void Initialize() {}
    /// Fills the screen as it comes in, or anew under an overlay that leaves.
    virtual void OnShowing(const std::any& data) { (void)data; }
    /// The back key on this screen; false leaves the game.
    virtual bool OnBack() { return false; }
};

/// The main menu: the progress ring, the button that continues (or begins) play, the categories and the daily puzzle.
class UIScreenMain : public UIScreen {
public:
    Ref<Image> progressRing;
    Ref<Label> progressText, continueTopText, continueBottomText;
    Ref<Image> continueImage;

    void OnShowing(const std::any& data) override;
    void OnCategoryButtonClicked();
    void OnContinueButtonClicked();
    void OnDailyPuzzleClicked();

private:
    std::string continueCategory;
    int continueLevel = 0;
};

/// A category's row in the list, from a pool that the list shows anew each time.
class CategoryListItem : public Component {
public:
    Ref<Label> nameText, infoText;
    Ref<Image> iconImage;
    Ref<Node> completedMark;
    std::string category;
    std::function<void(const std::string&)> onClick;

    void Click() {
        if (onClick) onClick(category);
    }
};

/// A level's tile in a category's list: completed, open or locked.
class LevelListItem : public Component {
public:
    enum Kind { Normal = 0, Locked = 1, Completed = 2 };

    Ref<Label> levelText;
    Ref<Image> iconImage;
    Ref<Node> completedMark, lockedMark;
    Kind kind = Normal;
    int levelIndex = 0;
    std::function<void(int)> onClick;

    void Click() {
        if (onClick) onClick(levelIndex);
    }
};

class UIScreenCategories : public UIScreen {
public:
    Ref<NodePool> itemPool;
    /// Where the first row sits, and how far apart the rows are.
    Vec2 firstItemAt{360, 900};
    float itemPitch = 200;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    bool OnBack() override;
};

class UIScreenCategoryLevels : public UIScreen {
public:
    Ref<NodePool> itemPool;
    Ref<Label> titleText;
    Ref<Image> titleIcon;
    Vec2 firstItemAt{200, 960};
    Vec2 itemPitch{320, 160};
    int columns = 2;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    bool OnBack() override;

private:
    std::string category;
};

/// The board, the word grid, the hints and what the finger spells.
class UIScreenGame : public UIScreen {
public:
    Ref<Label> categoryNameText, hintText, levelText, selectedWordText;
    Ref<Image> categoryIconImage;
    Ref<Node> selectedWordBubble;

    void Initialize() override;
    void OnShowing(const std::any& data) override;
    bool OnBack() override;

private:
    void OnFrame() override;
};

/// Over the game screen as a board is completed; its data is whether a hint was won.
class UIScreenCompleteOverlay : public UIScreen {
public:
    Ref<Label> categoryNameText, levelText, extraHintText;
    Ref<Image> categoryIconImage;
    Ref<Node> extraHint;

    void OnShowing(const std::any& data) override;
};

/// Slides the screens in and out by id, one at a time.
class UIScreenController : public SingletonComponent<UIScreenController> {
public:
    static constexpr const char* kName = "UIScreenController";
    static constexpr const char *MainScreenId = "main", *CategoriesScreenId = "categories",
                                *CategoryLevelsScreenId = "category_levels", *GameScreenId = "game",
                                *CompleteScreenId = "complete";

    /// A slide's length, in milliseconds.
    float animationSpeed = 350;
    std::vector<Ref<UIScreen>> uiScreens;
    /// How wide a screen is, which is how far it slides.
    float screenWidth = 720;
    float worldWidth = 0;

    /// The screen on show changed, or was refreshed.
    Signal<const std::string&> ScreenShown;

    /// Dropped while a slide is under way.
    void Show(const std::string& id, bool fromLeft = false, bool animate = true, bool overlay = false,
              Ease style = Ease::OutCubic, Callback onTweenFinished = {}, std::any data = {});
    void HideOverlay(const std::string& id, bool fromLeft, Ease style = Ease::InCubic, Callback onTweenFinished = {});

    bool IsAnimating() const { return isAnimating; }
    UIScreen* Current() const { return currentUIScreen; }
    /// Hands the back key to the screen on show; false when it leaves the game.
    bool OnBackKey();

private:
    void OnCreate() override;
    void OnStart() override;

    UIScreen* Find(const std::string& id) const;
    void Place(UIScreen& screen, float offset);
    void Slide(std::vector<std::pair<Ref<UIScreen>, Vec2>> moves, Ease style, Callback finished);

    Ref<UIScreen> currentUIScreen, overlayShown;
    bool isAnimating = false;
};

/// The share of the levels completed, as a ring and a number.
void SetProgress(Image& ring, Label& text, float percent);
/// "HH:MM:SS" of a span of seconds, each at least two digits.
std::string FormatCountdown(int64_t seconds);

/// Counts down to the next daily puzzle, while the button waits.
class DailyPuzzleButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> countdownText;
    Ref<Node> countdown;

private:
    void OnFrame() override;
};

} // namespace chirpo::WordGame
