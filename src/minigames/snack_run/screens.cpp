/*
 * Moves the player between the menu, the road, the end screen and the tutorial, and runs the
 * panels laid over them. Animated changes are asked of ScreenChanger, whose named handlers then
 * switch the screen nodes. Panels go through MenuState, which keeps the open ones in a shared list
 * with the newest last, so the back key can close them in turn. Choices that must outlive a scene
 * load, such as the name, volumes, vibration and marks, are kept in Prefs.
 */
#include "minigames/snack_run/screens.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/leaderboards.h"
#include "minigames/snack_run/player_controller.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/wallet.h"
#include "platform/advert.h"
#include "platform/desktop.h"
#include "platform/prefs.h"
#include "platform/product.h"

namespace chirpo::Snackrun {
namespace {

constexpr const char* kTutorialScene = "Tutorial";
constexpr const char* kGameScene = "Snack Run";
/// A name on the board stays short enough for its row.
constexpr int kLongestName = 16;

const Data& Config() { return Initialization::data; }

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text must leave here, since substr throws when its start is npos. For "  Bo " first is
    // 2 and the last kept index is 3, so the length is 3 - 2 + 1 = 2.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// The screen changer.

void ScreenChanger::OnCreate() {
    instance = this;
    anim = Self().Get<Motions>();
    // The handlers are bound by name, so renaming one means renaming it wherever it is raised.
    Handle("ToGame", [this] { ToGame(); });
    Handle("EnableControls", [this] { EnableControls(); });
    Handle("ToEnd", [this] { ToEnd(); });
    Handle("ToMenu", [this] { ToMenu(); });
    Handle("ToExit", [this] { ToExit(); });
    Handle("ToTutorial", [this] { ToTutorial(); });
}

// Sets all three screens explicitly, so the start does not depend on which ones were left active
// in the scene.
void ScreenChanger::OnStart() {
    if (menu) menu->SetActive(true);
    if (game) game->SetActive(false);
    if (end) end->SetActive(false);
    Play("StartPose");
}

void ScreenChanger::Play(const std::string& clip) {
    if (anim) anim->Play(clip);
}

void ScreenChanger::ToGame() {
    // A round already playing is left alone, so it is not started a second time.
    if (Tools::round && !Tools::round->IsPlaying()) Tools::round->Play();
    if (!StartMenu::restarted) GameMusic::StartGameMusic(); // a replay began with it already
    if (menu) menu->SetActive(false);
    if (game) game->SetActive(true);
    PlayerController::ResetPosition();
}

void ScreenChanger::EnableControls() { PlayerController::EnableControls(); }

void ScreenChanger::ToEnd() {
    if (game) game->SetActive(false);
    if (end) end->SetActive(true);
}

void ScreenChanger::ToMenu() { Tools::RestartGame(); }
void ScreenChanger::ToExit() { Tools::ExitGame(); }
void ScreenChanger::ToTutorial() { Scenes::Load(kTutorialScene); }

// Panels.

void MenuState::Forget(Node* panel) {
    // Besides the given panel this drops destroyed ones and those switched off elsewhere. With
    // null it is a plain sweep. openMenu is recomputed from what remains, so it must follow the
    // erase.
    std::erase_if(*opened,
                  [panel](const Ref<Node>& each) { return !each || each.Get() == panel || !each->IsActiveSelf(); });
    MainMenu::openMenu = !opened->empty();
}

void MenuState::Open(Node* panel) {
    if (!panel) return;
    // Forgetting first prevents duplicates and moves a reopened panel to the top: A, B, then A
    // again leaves B, A, and the back key closes A first.
    Forget(panel);
    panel->SetActive(true);
    if (Motions* grow = panel->Get<Motions>()) grow->Play("MenuGrow");
    opened->emplace_back(panel);
    MainMenu::openMenu = true;
}

void MenuState::Close(Node* panel) {
    if (!panel) return;
    if (panel->IsActiveSelf()) {
        Motions* shrink = panel->Get<Motions>();
        // With a shrink clip the panel is still active when this returns, because it has to stay
        // visible while it plays.
        if (shrink && shrink->Has("MenuShrink")) shrink->Play("MenuShrink");
        else panel->SetActive(false);
    }
    // The panel is named here because it may still be active while shrinking, and the sweep alone
    // would keep it listed.
    Forget(panel);
}

bool MenuState::CloseTop() {
    // The sweep comes first so that back() below is a live, active panel and a stale entry does
    // not use up a key press.
    Forget(nullptr);
    if (opened->empty()) return false;
    GameSounds::ButtonClicked();
    Close(opened->back().Get());
    return true;
}

// Open panels go first, then the round's phase decides: the menu offers the exit, play is paused.
// Every path returns true, so the key counts as taken even when nothing happens, as when the game
// is already paused.
bool TakeBackKey() {
    if (MenuState::CloseTop()) return true;
    const Round* round = Tools::round.Get();
    if (!round) return true;
    if (round->Phase() == RoundPhase::Menu && ExitMenu::instance) {
        ExitMenu::instance->OpenMenu();
        Tools::DisplayLog("Main Menu", "Exit Game(Android/WebGL/PC/Editor).");
    } else if (round->Phase() == RoundPhase::Play && Pause::instance && !Pause::pauseActive) {
        Pause::instance->PauseGame();
        Tools::DisplayLog("Pause", "Pause Game(Android).");
    }
    return true;
}

void MenuState::OpenMenu() { Open(&Self()); }
void MenuState::CloseMenu() { Close(&Self()); }

// The start.

void StartMenu::OnStart() {
    // A replay skips the leaderboard and the daily gift and takes the current coins as its
    // starting count.
    if (restarted) {
        ScreenChanger::ToResumeAnim();
        MainMenu::startCoins = Wallet::coins;
    } else {
        if (Config().active.leaderboard && LeaderboardsMenu::leaderboards) LeaderboardsMenu::leaderboards->LoadData();
        // When a gift object exists, the start animation is not asked for here; the gift check
        // runs in its place.
        if (DailyGift* gift = Find<DailyGift>().Get()) gift->CheckDailyGift();
        else ScreenChanger::ToStartAnim();
    }
    if (Config().active.reminderNotifications)
        Tools::DisplayLog("Notifications", "Mobile notifications plugin is not installed.");
}

void StartMenu::Play() {
    // Without a stored name the name panel opens and the run does not start. SaveUsername then
    // leads on through the tutorial.
    if (Prefs::GetString("Username").empty() && namePanel) return MenuState::Open(namePanel.Get());
    if (MainMenu::mainMenu) MainMenu::mainMenu->Play();
    ScreenChanger::ToGameAnim();
}

void StartMenu::SaveUsername() {
    std::string name = usernameUI ? Trimmed(usernameUI->Text) : std::string();
    // A child who cannot write yet drives under the pet's name.
    if (name.empty()) name = PlayerPrefsKey::GetGamePetNameData();
    // The pet's name can itself be blank or still read "Pet Name"; both count as no name and give
    // way to the product's pet.
    if (Trimmed(name).empty() || name == "Pet Name") name = Product::Pet();
    // The size is in bytes, so 16 plain ASCII letters fit, but fewer accented ones.
    if (name.size() > kLongestName) name.resize(kLongestName); // a cut in the middle of a letter is mended below
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0xC0) name.pop_back();
    Prefs::SetString("Username", name);
    if (LeaderboardsMenu::leaderboards) LeaderboardsMenu::leaderboards->LoadData();
    Scenes::Load(kTutorialScene);
    Tools::DisplayLog("Start", "Player Username was set: " + name);
}

// Pause.

void Pause::PauseGame() {
    // Once crashed, the car waits for the continue offer or the end screen.
    if (Game::crashed || pauseActive) return;
    if (Tools::round) Tools::round->Pause();
    GameMusic::StartPauseMusic();
    pauseGame = pauseActive = true;
    PlayerController::StopSpeed();
}

void Pause::ResumeGame() {
    // Resuming without a pause must do nothing, or it would restart the music and reset the speed
    // in the middle of a run.
    if (!pauseActive) return;
    if (Tools::round) Tools::round->Resume();
    GameMusic::StartGameMusic();
    pauseGame = pauseActive = false;
    if (PlayerController::playerController) PlayerController::playerController->ResetSpeed();
}

// The way out.

void ExitMenu::OpenMenu() {
    // Stars count from zero, so 4 means five stars, the choice shown until the player picks
    // another.
    stars = 4;
    if (!Config().active.rateGame || Prefs::GetInt("RateGame") == 1) return MenuState::Open(exitMenu.Get());
    MenuState::Open(rateMenu.Get());
    if (mark) mark->SetActive(Config().rateGame.getRateReward);
    if (markLabel) markLabel->SetNumber(Config().rateGame.rateRewardAmount);
}

void ExitMenu::RateGame() {
    MenuState::Close(rateMenu.Get());
    // Stored before the stars are looked at, so a low rating also ends the asking.
    Prefs::SetInt("RateGame", 1);
    // minStars counts from one and stars from zero. With minStars 4, a value of 2 (three stars)
    // goes to the exit panel, while 3 goes on to the store page.
    if (stars < Config().rateGame.minStars - 1) return MenuState::Open(exitMenu.Get());
    // The app's own store page: a desktop opens only web addresses, so the store's app link would go nowhere.
    OpenStorePage(Product::PackageId());
    if (Config().rateGame.getRateReward) Rewards::ShowReward(Config().rateGame.rateRewardAmount);
    if (mark) mark->SetActive(false);
}

void ExitMenu::Exit() {
    MenuState::Close(exitMenu.Get());
    ScreenChanger::ToExitAnim();
}

void ExitMenu::Stay() { MenuState::Close(exitMenu.Get()); }

void RateStars::OnFrame() {
    if (image) image->Show(position <= ExitMenu::stars ? starFill : star);
}

// Settings.

void SettingsMenu::OnStart() {
    // Runs until NewSettings is stored as 1, and puts both volumes at full before they are read
    // below.
    if (Prefs::GetInt("NewSettings") == 0) {
        Prefs::SetFloat("MusicVolume", 1);
        Prefs::SetFloat("SoundVolume", 1);
        Prefs::SetInt("NewSettings", 1);
    }
    if (Config().active.music) ChangeMusicVolume(Prefs::GetFloat("MusicVolume", 1));
    if (Config().active.sounds) ChangeSoundVolume(Prefs::GetFloat("SoundVolume", 1));
    isVibration = Prefs::GetInt("Vibration") == 1;
}

void SettingsMenu::ChangeMusicVolume(float volume) {
    GameMusic::ChangeVolume(volume);
    Prefs::SetFloat("MusicVolume", volume);
    // The slider is moved only when it differs, so a change that came from the slider does not set
    // it again.
    if (musicSlider && musicSlider->Value() != volume) musicSlider->SetValue(volume);
}

void SettingsMenu::ChangeSoundVolume(float volume) {
    GameSounds::ChangeVolume(volume);
    Prefs::SetFloat("SoundVolume", volume);
    if (soundSlider && soundSlider->Value() != volume) soundSlider->SetValue(volume);
}

// The vibration switch.

void ToggleController::OnCreate() {
    if (!handle || !toggle) return;
    handleSize = handle->Need<Widget>().Size.x;
    // Assumes both are centred on the same point. A track 100 wide, a handle 40 wide and an offset
    // of 5 give 50 - 20 - 5 = 25, with off at -25.
    onPosX = toggle->Need<Widget>().Size.x / 2 - handleSize / 2 - handleOffset;
    offPosX = -onPosX;
}

void ToggleController::OnStart() { Show(SettingsMenu::isVibration ? 1 : 0); }

void ToggleController::Switching() { switching = true; }

void ToggleController::Show(float on) {
    if (handle) handle->SetLocalPosition({Lerp(offPosX, onPosX, on), 0, 0});
    if (toggleBgImage) toggleBgImage->Tint = Lerp(offColorBg, onColorBg, on);
    if (onIcon) onIcon->Tint.a = on;
    if (offIcon) offIcon->Tint.a = 1 - on;
}

void ToggleController::OnFrame() {
    if (!switching) return;
    // Unscaled time keeps the switch moving even when game time is slowed or stopped.
    t += speed * Time::UnscaledDelta();
    const float from = SettingsMenu::isVibration ? 1 : 0;
    // Slides from the current state to the opposite one: when on, t = 0.25 shows 0.75. The cap at
    // 1 lands the handle exactly on its end.
    Show(Lerp(from, 1 - from, std::min(*t, 1.f)));
    if (t <= 1) return;
    switching = false;
    t = 0;
    // The flag flips and is saved only once the slide is over, since until then it tells where the
    // slide began.
    SettingsMenu::isVibration = !SettingsMenu::isVibration;
    Prefs::SetInt("Vibration", SettingsMenu::isVibration ? 1 : 0);
}

// Helpers.

void Flash::Show() {
    if (anim) anim->Play("Flash");
}

// A menu named "Shop" gives the key "ShopMark". Without a menu the parent's name is used, so a
// parent must exist, and renaming either node loses the stored state.
std::string Mark::Key() const { return (menu ? menu->Name : Self().Parent()->Name) + "Mark"; }

void Mark::OnStart() {
    const bool showing = Prefs::GetInt(Key()) == 1;
    Self().SetActive(showing);
    if (showing && markAnimation) markAnimation->Play("MarkGrow");
}

void Mark::DisableMark() {
    // A mark not stored as showing is left alone, so the shrink clip does not play twice.
    if (Prefs::GetInt(Key()) != 1) return;
    Prefs::SetInt(Key(), 0);
    CloseMark();
}

void Mark::OpenMark() {
    if (markAnimation) markAnimation->Play("MarkGrow");
}

void Mark::CloseMark() {
    if (markAnimation) markAnimation->Play("MarkShrink");
}

void ButtonText::OnCreate() {
    if (textRect) pos = textRect->LocalPosition();
}

void ButtonText::Down() {
    // Offsets the stored resting position rather than the current one, so repeated presses do not
    // drift. A positive offsetY lowers y.
    if (textRect) textRect->SetLocalPosition(pos + Vec3(static_cast<float>(offsetX), -static_cast<float>(offsetY), 0));
}

void ButtonText::Up() {
    if (textRect) textRect->SetLocalPosition(pos);
}

void ShareButton::ShareScreenshot() { Run(CaptureAtFrameEnd()); }

Routine ShareButton::CaptureAtFrameEnd() {
    // Waits until the frame is fully drawn, so the capture holds a finished picture.
    co_await EndOfFrame();
    // Half the logical size is plenty for a picture that only stays in memory.
    screenshot = Screen::Capture(0.5f, false);
    // Raised after the picture is stored, so listeners can read it at once.
    Captured.Raise();
}

void NotSupported::OpenWindow() { MenuState::Open(window.Get()); }

// The lesson.

void Tutorial::OnCreate() {
    Handle("Change", [this] { Change(); });
}

void Tutorial::OnStart() { n = 0; }

void Tutorial::Next() {
    // Only starts the shrinking; the lesson moves on when "Change" is raised.
    if (anim) anim->Play("CircleShrink");
}

void Tutorial::Change() {
    // The first change swaps in the jumping lesson and brings the circle back; the second one
    // loads the game.
    if (n == 0) {
        if (anim) anim->Play("Jumping");
        if (own) own->Play("CircleGrow");
        n = 1;
        return;
    }
    Scenes::Load(kGameScene);
}

} // namespace chirpo::Snackrun
