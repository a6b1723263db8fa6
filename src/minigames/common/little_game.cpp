/*
 * Runs the shared exit sequence, in which the back key and the button take the same path, and
 * holds two small helpers for coins and counters.
 */
#include "minigames/common/little_game.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "minigames/common/game_ads.h"

namespace chirpo {

// Zeroes the caller's count as it is read, so a second call pays 0 and not the same coins again.
void PayOut(int& coins) { PlayerPrefsKey::AddGameCoins(std::exchange(coins, 0)); }

void ShowCount(Label& label, int count) {
    const std::string before = label.Text;
    label.SetNumber(count);
    // Punches only on a changed text, so a caller may pass the same count repeatedly without
    // restarting the motion.
    if (label.Text != before) Tween::Punch(*label.Self().Parent(), Vec3(0.12f), 0.3f).Unscaled();
}

void LittleGame::ButtonIsExitGame() {
    if (LeavesAtOnce()) return ExitLittleGame();
    if (!CanPause()) return;
    ExitPanel->SetActive(true);
    PauseRound();
}

void LittleGame::ButtonYes() {
    ExitPanel->SetActive(false);
    EndRound();
}

void LittleGame::ButtonNo() {
    ExitPanel->SetActive(false);
    ResumeRound();
}

void LittleGame::ExitLittleGame() {
    AddHappyValue();
    SettleUp();
    GameAds::ChangeScene(kSmallGamesScene);
}

void LittleGame::AddHappyValue() { LittleGameData::Game_Start_Time = Time::Now(); }

void LittleGame::OnFrame() {
    if (Input::KeyPressed(Key::Back)) ButtonIsExitGame();
    OnGameFrame();
}

} // namespace chirpo
