/*
 * Runs a chase round from waiting to game over, builds the player's car and moves the camera after
 * it. Creating the manager queues a car for the end of the frame, and a start request queues the
 * switch to Playing there too. The car's death leads to PreGameOver when a revival and a rewarded
 * video are at hand, otherwise to GameOver. State changes go through SetState, which raises
 * GameStateChanged; the camera instead reads the state and the car in its late frame.
 */
#include "minigames/pursuit_road/game_manager.h"

#include "ads/mobile_ads_manager.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/screens.h"

namespace chirpo::PursuitRoad {

void GameManager::SetState(GameState state) {
    if (state == _gameState) return;
    const GameState old = std::exchange(_gameState, state);
    GameStateChanged.Raise(state, old);
}

void GameManager::OnCreate() {
    // After a reload the older manager gives way to this one.
    if (Instance && Instance.Get() != this) Instance->Self().DestroyNow();
    Instance = this;
    currentRevivalAmount = revivalAmount;
    CreateNewCharacter(-1); // the saved one, once the kept managers stand
}

void GameManager::OnStart() {
    Time::SetFrameRate(targetFrameRate);
    if (ScoreManager::Instance) ScoreManager::Instance->Reset();
    SetState(GameState::Prepare);
    // The flag outlives the scene load and is cleared as it is read, so one restart starts one
    // round by itself and a later plain load waits in Prepare.
    if (std::exchange(*isRestart, false)) DelayStartGame();
}

void GameManager::OnEnable() {
    PlayerController::PlayerDied.Add(this, &GameManager::OnPlayerDied);
    CharacterScroller::ChangeCharacter.Add(this, &GameManager::CreateNewCharacter);
}

void GameManager::OnDisable() {
    PlayerController::PlayerDied.Remove(this);
    CharacterScroller::ChangeCharacter.Remove(this);
}

void GameManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GameManager::DelayStartGame() { Run(StartAtFrameEnd()); }

Routine GameManager::StartAtFrameEnd() {
    co_await EndOfFrame();
    if (round && !round->IsPlaying()) round->Play();
    SetState(GameState::Playing);
    if (SoundManager* sound = SoundManager::Instance; sound && sound->background.clip)
        sound->PlayMusic(sound->background, true);
}

void GameManager::OnPlayerDied() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    // The revival is spent in RevivalGame, not here: with revivalAmount 1 the first death can
    // reach PreGameOver, and once revived the count is 0, so the next death ends the round.
    if (currentRevivalAmount >= 1 && ads && ads->IsRewardedVideoReady()) return PreGameOver();
    GameOver();
}

void GameManager::PreGameOver() {
    SetState(GameState::PreGameOver);
    if (SoundManager::Instance) SoundManager::Instance->StopMusic();
}

void GameManager::GameOver() {
    if (_gameState == GameState::GameOver) return;
    if (SoundManager* sound = SoundManager::Instance) {
        sound->StopMusic();
        sound->PlaySound(sound->gameOver);
    }
    SetState(GameState::GameOver);
    // Counted after the signal, so a listener to GameOver still reads the count without this
    // round.
    _gameCount += 1;
}

void GameManager::RestartGame(float delay) {
    if (HasTimer("Restart")) return; // a second tap while the first waits
    isRestart = true;
    After("Restart", delay, [] { Scenes::Load(Scenes::ActiveName()); });
}

void GameManager::RevivalGame() {
    if (_gameState != GameState::PreGameOver) return;
    currentRevivalAmount -= 1;
    // The start waits for the end of the frame, so listeners to RevivalGameEvent run before the
    // state is Playing again.
    DelayStartGame();
    RevivalGameEvent.Raise();
}

void GameManager::CreateNewCharacter(int index) {
    if (playerController) playerController->Self().DestroyNow();
    playerController = nullptr;
    Run(BuildAtFrameEnd(index));
}

Routine GameManager::BuildAtFrameEnd(int index) {
    co_await EndOfFrame();
    // Two requests in one frame leave two builds waiting; the first to resume fills
    // playerController and the other stops here, so two cars never stand together.
    if (playerController || !playerToSpawn) co_return;
    Node& car = Spawn(playerToSpawn, nullptr, startPlayerPosition);
    playerController = car.Get<PlayerController>();
    if (Node* placeholder = car.FindChild(CarController::CAR_MODEL_NAME)) placeholder->DestroyNow();
    if (CharacterManager* characters = CharacterManager::Instance) {
        Node& model = characters->Build(index < 0 ? characters->CurrentCharacterIndex() : index, car);
        model.Name = CarController::CAR_MODEL_NAME;
    }
    CarBuilt.Raise();
}

void GameManager::HidePlayer() {
    if (playerController) playerController->Self().SetActive(false);
}

void GameManager::ShowPlayer() {
    if (playerController) playerController->Self().SetActive(true);
}

// The camera.

void CameraController::OnEnable() {
    PlayerController::PlayerDied.Add(this, &CameraController::Shake);
    PlayerController::PlayerTakeDamage.Add(this, [this](int) { ShakeMovingCamera(); });
}

void CameraController::OnDisable() {
    PlayerController::PlayerDied.Remove(this);
    PlayerController::PlayerTakeDamage.Remove(this);
}

void CameraController::Shake() {
    originalPos = Self().Position();
    currentShakeDuration = shakeDuration;
    still = true;
}

void CameraController::ShakeMovingCamera() {
    currentShakeDuration = shakeDuration;
    isShaking = true;
}

void CameraController::OnLateFrame() {
    GameManager* game = GameManager::Instance;
    if (game && game->playerController) playerTransform = game->playerController->Self();
    const float dt = Time::Delta();
    // This comes before the state check because a death moves the round out of Playing, and the
    // shake must still run then.
    if (still) {
        // The shake of a wreck stands where the camera was.
        currentShakeDuration -= dt * decreaseFactor;
        still = currentShakeDuration > 0;
        // Each offset is added to the stored place, not to the last one, so the shake cannot drift
        // and ends exactly where it began.
        Self().SetPosition(originalPos + (still ? CosmeticRandom.InsideSphere() * shakeAmount : Vec3()));
        return;
    }
    if (!game || game->State() != GameState::Playing || !playerTransform) return;
    // Each frame closes part of the gap: at 30 frames a second, smoothing 6 gives 6/30, a fifth.
    // The clamp keeps a frame longer than a sixth of a second from overshooting.
    Vec3 at = Lerp(Self().Position(), playerTransform->Position() + offset, Clamp01(smoothing * dt));
    if (isShaking) {
        currentShakeDuration -= dt * decreaseFactor;
        isShaking = currentShakeDuration > 0;
        at += CosmeticRandom.InsideSphere() * shakeAmount;
    }
    Self().SetPosition(at);
}

} // namespace chirpo::PursuitRoad
