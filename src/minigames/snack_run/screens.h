#pragma once

#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/snack_run/motions.h"

/// The screens of Snack Run: one scene holds the main menu, the game screen and the end screen, which the screen
/// changer's clips switch between; the panels grow and shrink over them.
namespace chirpo::Snackrun {

/// Plays the clips that move between the screens. Their events: "ToGame", "EnableControls", "ToEnd", "ToMenu",
/// "ToExit" and "ToTutorial".
class ScreenChanger : public Component {
public:
    Ref<Node> menu, game, end;
    static inline Ref<Motions> anim;
    static inline Ref<ScreenChanger> instance;

    static void ToStartAnim() { Play("ToStart"); }
    static void ToGameAnim() { Play("ToGame"); }
    static void ToRestartAnim() { Play("ToMenu"); }
    static void ToResumeAnim() { Play("ToResume"); }
    static void ToMenuAnim() { Play("ToMenu"); }
    static void ToEndAnim() { Play("ToEnd"); }
    static void ToExitAnim() { Play("ToExit"); }
    static void ToTutorialAnim() { Play("ToTutorial"); }
    static void Play(const std::string& clip);

    void ToGame();
    void EnableControls();
    void ToEnd();
    void ToMenu();
    void ToExit();
    void ToTutorial();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// On each panel: it grows in and shrinks away, and the main menu knows that a panel is open.
class MenuState : public Component {
public:
    void OpenMenu();
    void CloseMenu();
    /// For panels opened from code.
    static void Open(Node* panel);
    static void Close(Node* panel);
    /// Closes the panel opened last, if one is still open.
    static bool CloseTop();

private:
    static inline PerRun<std::vector<Ref<Node>>> opened;
    static void Forget(Node* panel);
};

/// What the back key does: it closes the top panel, asks before the way out in the menu, and pauses a run.
bool TakeBackKey();

/// The start of the main menu: the first run's name, and the way into a run after a replay.
class StartMenu : public Component {
public:
    Ref<TextField> usernameUI;
    Ref<Node> namePanel;
    /// The scene reloaded to go straight into a run.
    static inline PerRun<bool> restarted = false;
    /// The start animation waits for a gift's coins to be collected.
    static inline PerRun<bool> startGame = false;

    /// The play button: the name panel first while no name is saved.
    void Play();
    /// The name panel's button.
    void SaveUsername();

private:
    void OnStart() override;
};

/// The pause is the round's: its panel shows while the road stands still.
class Pause : public Component {
public:
    static inline PerRun<bool> pauseGame = false, pauseActive = false;
    static inline Ref<Pause> instance;

    void PauseGame();
    void ResumeGame();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { pauseActive = false; }
};

/// Before the way out: once, a request to rate the game.
class ExitMenu : public Component {
public:
    Ref<Node> rateMenu, exitMenu, mark;
    Ref<Label> markLabel;
    static inline PerRun<int> stars = 4;
    static inline Ref<ExitMenu> instance;

    void OpenMenu();
    void RateGame();
    /// The exit panel's "yes" and "no".
    void Exit();
    void Stay();

private:
    void OnCreate() override { instance = this; }
};

/// A star of the rate panel.
class RateStars : public Component {
public:
    std::string star, starFill;
    Ref<Image> image;
    int position = 0;

    void Pressed() { ExitMenu::stars = position; }

private:
    void OnFrame() override;
};

class SettingsMenu : public Component {
public:
    Ref<Slider> musicSlider, soundSlider;
    static inline PerRun<bool> isVibration = false;

    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);
    void ResetGame() {}

private:
    void OnStart() override;
};

/// The vibration switch: its handle slides and its colours blend.
class ToggleController : public Component {
public:
    Color onColorBg = 0x7CC84B, offColorBg = 0xC9B9A6;
    Ref<Image> toggleBgImage, onIcon, offIcon;
    Ref<Node> handle, toggle;
    float speed = 4, handleOffset = 6;
    float handleSize = 0, onPosX = 0, offPosX = 0;
    bool switching = false;
    static inline PerRun<float> t = 0;

    void Switching();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Show(float on);
};

/// The white flash of a crash or a new car.
class Flash : public Component {
public:
    static inline Ref<Motions> anim;
    static void Show();

private:
    void OnCreate() override { anim = Self().Get<Motions>(); }
};

/// A badge on a main-menu button, kept under the button's name followed by "Mark".
class Mark : public Component {
public:
    Ref<Node> menu;
    Ref<Motions> markAnimation;

    void DisableMark();
    void OpenMark();
    void CloseMark();

private:
    void OnStart() override;
    std::string Key() const;
};

/// Sinks a button's words a little further than its face while a finger holds it.
class ButtonText : public Component {
public:
    int offsetX = 0, offsetY = 4;
    Ref<Node> textRect;
    Vec3 pos;

    void Down();
    void Up();

private:
    void OnCreate() override;
};

/// Takes a picture of the screen as it stands at the end of the frame. Nothing sends it anywhere.
class ShareButton : public Component {
public:
    std::optional<Bitmap> screenshot;
    /// Raised once the picture is taken.
    Signal<> Captured;

    void ShareScreenshot();

private:
    Routine CaptureAtFrameEnd();
};

/// Shows the "not supported" window.
class NotSupported : public Component {
public:
    static inline Ref<Node> window;
    static void OpenWindow();

private:
    void OnCreate() override { window = &Self(); }
};

/// The first run's lesson: a swipe, then a jump, then into the game.
class Tutorial : public Component {
public:
    int n = 0;
    Ref<Motions> anim, own;

    void Next();
    void Change();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace chirpo::Snackrun
