#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "kit/round.h"

/// The car chase: the child's car drives on by itself over an endless ground and turns while a finger is held on
/// either half of the screen; chasers ram it, obstacles fall on it and its own grenades hurt it. This file holds the
/// round's state, which every other part of the game follows through `GameStateChanged`.
namespace chirpo::PursuitRoad {

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };

class PlayerController;

/// The state of the chase, the start, revive and restart of a round, and the car of the chosen character.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static inline Signal<GameState, GameState> GameStateChanged;
    static inline Signal<> RevivalGameEvent;
    /// A reloaded scene starts its round at once.
    static inline PerRun<bool> isRestart;
    /// Game overs in this run of the app.
    static inline PerRun<int> _gameCount;

    int targetFrameRate = 30;
    /// 12 less this is the base of the chasers' logarithm.
    float increasingDiffValue = 0;
    int revivalAmount = 1, currentRevivalAmount = 0;
    float movingDistancePerScore = 10;
    int scorePerLoop = 15, scorePerCar = 30;

    Vec3 startPlayerPosition;
    /// Builds the car: a body with the placeholder child "Car".
    Template playerToSpawn;
    Ref<PlayerController> playerController;
    Ref<Round> round;
    /// Raised once the car of a new character stands.
    Signal<> CarBuilt;

    static int GameCount() { return _gameCount; }
    GameState State() const { return _gameState; }
    void SetState(GameState state);
    float IncreasingDiffValue() const { return 12 - increasingDiffValue; }

    void StartGame() { DelayStartGame(); }
    void DelayStartGame();
    void PreGameOver();
    void GameOver();
    void RestartGame(float delay);
    void RevivalGame();
    void CreateNewCharacter(int index);
    void HidePlayer();
    void ShowPlayer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPlayerDied();
    Routine StartAtFrameEnd();
    Routine BuildAtFrameEnd(int index);

    GameState _gameState = GameState::Prepare;
};

/// Follows the car from above and behind, and shakes when it is hit.
class CameraController : public Component {
public:
    float smoothing = 6;
    Vec3 offset{0, 52, -30};
    Ref<Node> playerTransform;
    float shakeDuration = 0.3f, shakeAmount = 0.7f, decreaseFactor = 1;

    void Shake();
    void ShakeMovingCamera();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Vec3 originalPos;
    float currentShakeDuration = 0;
    bool isShaking = false, still = false;
};

} // namespace chirpo::PursuitRoad
