/*
 * Takes the rope game from menu through play to its result, and keeps the player's place in the
 * level sequence. The static gameState decides which calls count: a win is looked for only during
 * GAME, the next level follows only LEVELCOMPLETE, and a retry is refused there. LevelManager
 * keeps two indices apart: LEVEL, saved and moved on at each win, and lastLevel, the template a
 * retry builds again. Coins and LEVEL must be loaded before OnStart shows the one and spawns by
 * the other.
 */
#include "minigames/rope/game_controller.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "minigames/common/game_ads.h"
#include "minigames/rope/pieces.h"
#include "minigames/rope/shop.h"
#include "platform/prefs.h"

#include <limits>

namespace chirpo::Rope {
namespace {

constexpr const char* kLevelKey = "LEVEL";
constexpr const char* kCoinsKey = "COINS";
/// The confetti of a won level bursts here, in the world.
constexpr Vec3 kConfettiAt{0, -5, 0};

} // namespace

void GameController::OnCreate() {
    instance = this;
    gameState = GameState::MENU;
    COINS = PlayerPrefsKey::GetWalletCoins(kCoinsKey);
    LevelManager::Load();
}

void GameController::OnStart() {
    if (coinsText) coinsText->SetNumber(COINS);
    SetMenu();
}

void GameController::SetMenu() {
    if (round) round->Menu();
    gameState = GameState::MENU;
    // Reads the flag and clears it in one step, so only the first visit to the menu spawns a
    // level; later visits keep the one that stands.
    if (std::exchange(first, false) && levelManager) levelManager->SpawnLevel();
}

void GameController::SetGame() {
    if (round) round->Play();
    gameState = GameState::GAME;
    // LEVEL counts from 0, the label from 1. The sum is made in 64 bits because LEVEL may be the
    // largest int, where adding 1 would overflow.
    if (gameLevelText) gameLevelText->Text = fmt::format("Level {}", static_cast<int64_t>(LevelManager::LEVEL) + 1);
    if (backgroundManager) backgroundManager->ChangeBackgroundColor();
}

void GameController::CheckForLevelComplete() {
    if (!Playing()) return;
    if (!std::ranges::all_of(FindAll<Cube>(), [](const Cube* cube) { return cube->hit; })) return;
    // Leaves GAME at once, so a further check is turned away by Playing() and one win cannot move
    // LEVEL on twice.
    SetLevelComplete();
    if (levelCompleteSound) levelCompleteSound->Play();
    Log::Info("Level Complete");
    ConfettiBurst.Raise(kConfettiAt);
}

void GameController::SetLevelComplete() {
    gameState = GameState::LEVELCOMPLETE;
    Run(LevelCompleteRoutine());
    // Moved on and saved before the panel's wait is over, so the win is recorded even if the
    // player leaves meanwhile. SetNextLevel can then simply spawn by LEVEL.
    if (LevelManager::LEVEL < std::numeric_limits<int>::max()) LevelManager::LEVEL += 1;
    LevelManager::Save();
}

Routine GameController::LevelCompleteRoutine() {
    co_await Wait(completeAfter);
    // The child may have left the level since; only a finished one opens the panel.
    if (gameState == GameState::LEVELCOMPLETE && round) round->End(true);
    co_await NextFrame();
}

void GameController::SetNextLevel() {
    if (gameState != GameState::LEVELCOMPLETE) return;
    if (levelManager) levelManager->SpawnLevel();
    SetGame();
    VideoAdsManager::ShowVideoStatic();
    if (levelComplete) levelComplete->HideNextButton();
}

void GameController::SetGameover() {
    gameState = GameState::GAMEOVER;
    if (round) round->End(false);
}

void GameController::Retry() {
    // A finished level is not played again: its panel leads on.
    if (gameState == GameState::LEVELCOMPLETE) return;
    if (levelManager) levelManager->RetryLevel();
    SetGame();
    VideoAdsManager::ShowVideoStatic();
}

void GameController::Settings() {
    if (!settingsParent || !round) return;
    if (settingsParent->IsActiveSelf()) round->Close(*settingsParent);
    else round->Open(*settingsParent);
}

void GameController::GOSmallGames() {
    if (round) round->Press(Step::Leave);
}

void GameController::PlayStarParticles() {
    // From the world's origin, in the middle of the level, to the coins.
    const Camera* camera = Camera::Main();
    const Vec2 origin = camera ? Vec2(camera->ToScreen(Vec3(0))) : Screen::Size() / 2.f;
    if (particles) particles->PlayControlledParticles(origin, starImage, false, false);
}

void GameController::UpdateCoins() {
    if (coinsText) ShowCount(*coinsText, COINS);
}

// The level sequence.

void LevelManager::Load() { LEVEL = std::max(Prefs::GetInt(kLevelKey, 0), 0); }

void LevelManager::Save() { Prefs::SetInt(kLevelKey, LEVEL); }

void LevelManager::SpawnLevel() {
    if (levels.empty()) return Log::Error("the rope game has no levels");
    const int count = static_cast<int>(levels.size());
    // With 10 levels, LEVEL 0 to 9 picks the template of that index; from 10 on, one is drawn at
    // random.
    Create(LEVEL < count ? LEVEL : Random.Int(0, count));
}

void LevelManager::RetryLevel() {
    // lastLevel is static and can outlive the manager whose list it was drawn from, so it is
    // checked against this list. The initial -1 also ends up in SpawnLevel.
    if (lastLevel < 0 || lastLevel >= std::ssize(levels)) return SpawnLevel();
    Create(lastLevel);
}

void LevelManager::Create(int index) {
    // The old level goes before the new one is spawned, so the search for cubes does not meet
    // those of both.
    if (currentLevel) currentLevel->DestroyNow();
    lastLevel = index;
    currentLevel = Spawn(levels[static_cast<size_t>(index)], &Self());
    // The list of names may be shorter than the list of levels; the spawned node's own name then
    // stands in.
    Log::Info("{}", index < std::ssize(names) ? names[static_cast<size_t>(index)] : currentLevel->Name);
    Spawned.Raise(*currentLevel);
}

} // namespace chirpo::Rope
