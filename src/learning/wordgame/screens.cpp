/*
 * Fills the five screens with the game manager's state and moves them in and out of view. A button
 * or list item asks the manager to start a level or the controller to show a screen; the
 * controller calls that screen's OnShowing, which reads the state afresh, and then places or
 * slides it. One screen is current and an overlay may lie over it, while isAnimating turns away
 * further requests during a slide. Manager and controller are reached through their instances, so
 * both must exist before a screen is initialised or shown.
 */
#include "learning/wordgame/screens.h"

#include "engine/scene/node.h"
#include "engine/time/tween.h"

#include <cfenv>
#include <cmath>

namespace chirpo::WordGame {
namespace {

std::string Capitals(std::string text) {
    // Only a to z are changed. Other bytes, among them those of accented letters in UTF-8, stay as
    // they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

GameManager& Manager() { return *GameManager::Instance(); }
UIScreenController& Screens() { return *UIScreenController::Instance(); }

/// Whether the saved place of play is a level that exists.
bool IsLevel(const std::string& category, int index) {
    // The daily puzzle is refused even if it is the active category, because it is started through
    // StartDailyPuzzle and not by category and index. For a category of 10 levels the indices 0 to
    // 9 pass.
    const CategoryInfo* info = Manager().GetCategoryInfo(category);
    return info && category != GameManager::dailyPuzzleId && index >= 0 && index < std::ssize(info->levelInfos);
}

void StartAndShow(const std::string& category, int index) {
    // The level is started first, because UIScreenGame::OnShowing reads the active category and
    // level from the manager. If the start is refused, the present screen stays.
    if (Manager().StartLevel(category, index)) Screens().Show(UIScreenController::GameScreenId);
}

} // namespace

void SetProgress(Image& ring, Label& text, float percent) {
    // `percent` is a fraction from 0 to 1. nearbyint follows the current rounding mode, by default
    // halves to even, so 0.125 gives 12% and 0.375 gives 38%.
    text.Text = fmt::format("{}%", static_cast<int>(std::nearbyint(percent * 100)));
    ring.SetFill(percent);
}

std::string FormatCountdown(int64_t seconds) {
    // A time already past shows as 00:00:00. Hours are not wrapped at a day: 90061 seconds read
    // 25:01:01.
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The main menu.

void UIScreenMain::OnShowing(const std::any&) {
    GameManager& game = Manager();
    int completed = 0, total = 0;
    for (const CategoryInfo& category : game.CategoryInfos()) {
        if (category.name == GameManager::dailyPuzzleId) continue;
        completed += game.GetCompletedLevelCount(category);
        total += static_cast<int>(category.levelInfos.size());
    }
    // Without any levels the share is 0, which avoids a division by zero. With 5 of 20 done it is
    // 0.25, shown as 25%.
    if (progressRing && progressText) SetProgress(*progressRing, *progressText, total ? float(completed) / total : 0);

    const bool resuming = IsLevel(game.ActiveCategory, game.ActiveLevelIndex);
    if (resuming) {
        continueCategory = game.ActiveCategory;
        continueLevel = game.ActiveLevelIndex;
    } else {
        // Stands only if the search below finds no open level, that is, when all are completed.
        // Otherwise the first uncompleted level in list order replaces it, and `found` then ends
        // both loops.
        continueCategory = game.CategoryInfos().front().name;
        continueLevel = 0;
        bool found = false;
        for (const CategoryInfo& category : game.CategoryInfos()) {
            if (found || category.name == GameManager::dailyPuzzleId) continue;
            for (int i = 0; i < std::ssize(category.levelInfos) && !found; ++i)
                if (!game.IsLevelCompleted(category, i)) {
                    continueCategory = category.name;
                    continueLevel = i;
                    found = true;
                }
        }
    }
    if (continueTopText) continueTopText->Text = resuming ? "CONTINUE" : "PLAY";
    if (continueBottomText)
        continueBottomText->Text = fmt::format("{} LEVEL {}", Capitals(continueCategory), continueLevel + 1);
    // The category either passed IsLevel or was taken from the list itself, so the lookup is not
    // tested here.
    if (continueImage) continueImage->Show(game.GetCategoryInfo(continueCategory)->icon);
}

void UIScreenMain::OnCategoryButtonClicked() { Screens().Show(UIScreenController::CategoriesScreenId); }

// Uses the choice that OnShowing stored, so the button starts the level its label names.
void UIScreenMain::OnContinueButtonClicked() { StartAndShow(continueCategory, continueLevel); }

void UIScreenMain::OnDailyPuzzleClicked() {
    if (Manager().StartDailyPuzzle()) Screens().Show(UIScreenController::GameScreenId);
}

// The list of categories.

void UIScreenCategories::Initialize() {}

void UIScreenCategories::OnShowing(const std::any&) {
    // Items left active by the last showing go back to the pool first; otherwise the old rows
    // would remain under the new ones.
    for (Node* item : itemPool->Self().Children())
        if (item->IsActiveSelf()) itemPool->Return(*item);
    GameManager& game = Manager();
    int row = 0;
    for (const CategoryInfo& category : game.CategoryInfos()) {
        if (category.name == GameManager::dailyPuzzleId) continue;
        // `row` grows only for listed categories, so the skipped daily one leaves no gap. The
        // place is turned into world coordinates from wherever the screen stands now, since Show
        // calls this before it moves the screen.
        Node& node = itemPool->Take(Self().ToWorld(Vec3(firstItemAt - Vec2(0, itemPitch * row++), 0)));
        node.Name = "OnCategorySelected:" + category.name;
        CategoryListItem& item = node.Need<CategoryListItem>();
        const int done = game.GetCompletedLevelCount(category), levels = static_cast<int>(category.levelInfos.size());
        item.category = category.name;
        item.nameText->Text = Capitals(category.name);
        item.infoText->Text = fmt::format("SIZE: {} - LEVELS: {}/{}", category.description, done, levels);
        item.iconImage->Show(category.icon);
        item.completedMark->SetActive(done == levels);
        // Set anew at each showing because a pooled item may stand for another category next time.
        // The name travels as the data of Show and tells the next screen which levels to list.
        item.onClick = [](const std::string& name) {
            Screens().Show(UIScreenController::CategoryLevelsScreenId, false, true, false, Ease::OutCubic, {}, name);
        };
    }
}

bool UIScreenCategories::OnBack() {
    // Going back slides in from the left, the reverse of the way forward.
    Screens().Show(UIScreenController::MainScreenId, true);
    return true;
}

// The levels of a category.

void UIScreenCategoryLevels::Initialize() {}

void UIScreenCategoryLevels::OnShowing(const std::any& data) {
    // The cast matches only a std::string, so a caller that passes a plain char pointer would be
    // ignored. Without a name the category of the last showing is kept.
    if (const std::string* name = std::any_cast<std::string>(&data)) category = *name;
    for (Node* item : itemPool->Self().Children())
        if (item->IsActiveSelf()) itemPool->Return(*item);
    GameManager& game = Manager();
    const CategoryInfo* info = game.GetCategoryInfo(category);
    if (!info) return;
    if (titleText) titleText->Text = Capitals(info->name);
    if (titleIcon) titleIcon->Show(info->icon);
    // Levels open one after another: completed ones up to the first that is not, which can be
    // played, and everything after it is locked. If levels 1, 2 and 4 are completed, 3 is Normal
    // and 4 is shown as Locked despite its record.
    bool open = true;
    for (int i = 0; i < std::ssize(info->levelInfos); ++i) {
        const Vec2 at = firstItemAt + Vec2(itemPitch.x * (i % columns), -itemPitch.y * (i / columns));
        Node& node = itemPool->Take(Self().ToWorld(Vec3(at, 0)));
        node.Name = "OnLevelSelected:" + std::to_string(i + 1);
        LevelListItem& item = node.Need<LevelListItem>();
        const bool completed = open && game.IsLevelCompleted(*info, i);
        item.kind = completed ? LevelListItem::Completed : open ? LevelListItem::Normal : LevelListItem::Locked;
        if (!completed) open = false;
        item.levelIndex = i;
        item.levelText->Text = fmt::format("{} - LEVEL {}", Capitals(info->name), i + 1);
        item.iconImage->Show(info->icon);
        item.completedMark->SetActive(item.kind == LevelListItem::Completed);
        item.lockedMark->SetActive(item.kind == LevelListItem::Locked);
        item.iconImage->Self().SetActive(item.kind != LevelListItem::Locked);
        // Name and kind are captured as copies, so the click does not depend on `info` or on the
        // reused item. A locked item still receives its click and ignores it here.
        const std::string name = info->name;
        const LevelListItem::Kind kind = item.kind;
        item.onClick = [name, kind](int index) {
            if (kind != LevelListItem::Locked) StartAndShow(name, index);
        };
    }
}

bool UIScreenCategoryLevels::OnBack() {
    Screens().Show(UIScreenController::CategoriesScreenId, true);
    return true;
}

// The game.

void UIScreenGame::Initialize() {
    // Subscribed once, from the controller's OnStart, so the manager's letterBoard must be set by
    // then. An empty word hides the whole bubble.
    Manager().letterBoard->OnSelectedWordChanged.Add(this, [this](const std::string& word) {
        if (selectedWordText) selectedWordText->Text = word;
        if (selectedWordBubble) selectedWordBubble->SetActive(!word.empty());
    });
    // No word has changed yet, so the bubble must be hidden by hand at the start.
    if (selectedWordBubble) selectedWordBubble->SetActive(false);
}

void UIScreenGame::OnShowing(const std::any&) {
    GameManager& game = Manager();
    const CategoryInfo* info = game.GetCategoryInfo(game.ActiveCategory);
    if (!info) return;
    categoryNameText->Text = Capitals(info->name);
    categoryIconImage->Show(info->icon);
    levelText->Text =
        game.IsDailyPuzzle() ? "COMPLETE TO GAIN 1 HINT" : fmt::format("LEVEL {}", game.ActiveLevelIndex + 1);
    hintText->Text = fmt::format("HINT ({})", game.CurrentHints);
}

// Read again in each frame, because hints are spent and added while the screen is open and
// OnShowing does not run for that.
void UIScreenGame::OnFrame() { hintText->Text = fmt::format("HINT ({})", Manager().CurrentHints); }

bool UIScreenGame::OnBack() {
    GameManager& game = Manager();
    // While a word is being animated the request is used up without leaving, so the animation is
    // not cut off by a change of screen.
    if (game.AnimatingWord) return true;
    // Leads back to where the play began: the main menu for a daily puzzle, else the level list.
    // The category is passed along because a game resumed from the main menu may not have gone
    // through that list.
    if (game.IsDailyPuzzle()) Screens().Show(UIScreenController::MainScreenId, true);
    else
        Screens().Show(UIScreenController::CategoryLevelsScreenId, true, true, false, Ease::OutCubic, {},
                       game.ActiveCategory);
    return true;
}

// The completion overlay.

void UIScreenCompleteOverlay::OnShowing(const std::any& data) {
    GameManager& game = Manager();
    if (const CategoryInfo* info = game.GetCategoryInfo(game.ActiveCategory)) {
        categoryNameText->Text = Capitals(info->name);
        categoryIconImage->Show(info->icon);
    }
    levelText->Text = "Level " + std::to_string(game.ActiveLevelIndex + 1);
    levelText->Self().SetActive(!game.IsDailyPuzzle());
    // The hint card is shown only if the data holds a bool that is true. Empty data or another
    // type gives a null pointer and hides it.
    const bool* award = std::any_cast<bool>(&data);
    extraHint->SetActive(award && *award);
}

// The controller.

void UIScreenController::OnCreate() { SetInstance(); }

void UIScreenController::OnStart() {
    // Each screen is initialised and parked one width to the right, out of view, before the main
    // menu is put in place without a slide. All screens must be in uiScreens by now.
    for (const Ref<UIScreen>& screen : uiScreens) {
        screen->Initialize();
        Place(*screen, screenWidth);
    }
    Show(MainScreenId, false, false);
}

UIScreen* UIScreenController::Find(const std::string& id) const {
    for (const Ref<UIScreen>& screen : uiScreens)
        if (screen && screen->id == id) return screen.Get();
    return nullptr;
}

void UIScreenController::Place(UIScreen& screen, float offset) {
    screen.Self().SetLocalPosition({offset, 0, 0});
    for (const Ref<Node>& thing : screen.worldObjects) {
        // Skipped for a width of zero or less, as the next step divides by it. World objects move
        // in proportion: at half a screen's width they stand at half of worldWidth, with y and z
        // untouched.
        if (!thing || screenWidth <= 0) continue;
        Vec3 at = thing->LocalPosition();
        at.x = offset / screenWidth * worldWidth;
        thing->SetLocalPosition(at);
    }
}

void UIScreenController::Show(const std::string& id, bool fromLeft, bool animate, bool overlay, Ease style,
                              Callback onTweenFinished, std::any data) {
    // A request during a slide is dropped, not queued, and its onTweenFinished is not called.
    if (isAnimating) return;
    UIScreen* screen = Find(id);
    if (!screen) {
        Log::Warn("[UIScreenController] No UIScreen exists with the id {}", id);
        return;
    }
    // Filled before it is moved, so that the screen comes into view with its new contents.
    screen->OnShowing(data);
    // Each span holds a start and an end. With a width of 720 and a move from the right, the new
    // screen goes from 720 to 0 and the old one from 0 to -720, side by side. Showing the current
    // screen again moves only that one.
    const float in = fromLeft ? -screenWidth : screenWidth;
    std::vector<std::pair<Ref<UIScreen>, Vec2>> moves{{screen, {in, 0}}};
    if (!overlay && currentUIScreen && currentUIScreen.Get() != screen) moves.push_back({currentUIScreen, {0, -in}});
    // An overlay leaves currentUIScreen as it is and raises no ScreenShown; for other screens the
    // event comes before the slide begins.
    if (overlay) overlayShown = screen;
    else {
        currentUIScreen = screen;
        ScreenShown.Raise(id);
    }
    if (!animate) {
        for (const auto& [moving, span] : moves) Place(*moving, span.y);
        if (onTweenFinished) onTweenFinished();
        return;
    }
    Slide(std::move(moves), style, std::move(onTweenFinished));
}

void UIScreenController::HideOverlay(const std::string& id, bool fromLeft, Ease style, Callback onTweenFinished) {
    if (isAnimating) return;
    UIScreen* overlay = Find(id);
    if (!overlay) {
        Log::Warn("[UIScreenController] No UIScreen exists with the id {}", id);
        return;
    }
    if (overlayShown.Get() == overlay) overlayShown = nullptr;
    if (currentUIScreen) {
        // The screen beneath is filled again with empty data, since the game may have moved on
        // under the overlay. ScreenShown is raised a second time for it, so listeners must bear
        // the repeat.
        currentUIScreen->OnShowing({});
        ScreenShown.Raise(currentUIScreen->id);
    }
    Slide({{overlay, {0, fromLeft ? screenWidth : -screenWidth}}}, style, std::move(onTweenFinished));
}

void UIScreenController::Slide(std::vector<std::pair<Ref<UIScreen>, Vec2>> moves, Ease style, Callback finished) {
    isAnimating = true;
    // Put at the start at once, so that no frame shows a screen at its old place before the
    // tween's first step.
    for (const auto& [moving, span] : moves) Place(*moving, span.x);
    // Holds its own copy of the moves because the tween runs on after this function returns, and
    // tests each screen again in case it has gone by then.
    const auto apply = [this, moves](float t) {
        for (const auto& [moving, span] : moves)
            if (moving) Place(*moving, Lerp(span.x, span.y, t));
    };
    Tween::Custom(Self(), animationSpeed / 1000, apply).With(style).Unscaled().Then([this, finished] {
        // Cleared before the callback, so that the callback may itself call Show or HideOverlay
        // without being turned away.
        isAnimating = false;
        if (finished) finished();
    });
}

bool UIScreenController::OnBackKey() {
    // An overlay leaves by itself; a slide under it would keep it from leaving.
    if (isAnimating || overlayShown) return true;
    return currentUIScreen && currentUIScreen->OnBack();
}

// The daily puzzle's button.

void DailyPuzzleButton::OnFrame() {
    // Compared in each frame, so the button opens by itself when the time is reached. A
    // NextDailyPuzzleAt of 0 lies in the past and makes the puzzle ready at once.
    const int64_t left = GameManager::Instance()->NextDailyPuzzleAt - LocalNow();
    const bool ready = left <= 0;
    if (countdown) countdown->SetActive(!ready);
    if (button) button->Usable = ready;
    if (countdownText && !ready) countdownText->Text = FormatCountdown(left);
}

} // namespace chirpo::WordGame
