#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/label.h"
#include "minigames/common/little_game.h"
#include "minigames/road_crossing/types.h"
#include "platform/ad_networks.h"

/// The road-crossing hopper: a character hops forward, row by row, over an endless strip of grass, roads, rails and
/// rivers. New rows and coins score; being run over, falling in or being caught by the creeping storm costs a life,
/// and the last life ends the run, which pays its score into the coin wallet. Enough lanes crossed reach the finish.
///
/// The controller owns the run: score and level-ups, lives and the revive video, the death line, the end, pause,
/// swipes, the camera, power-ups and the lanes built ahead (`CreateLane`). The character (`RCGPlayer`) and the
/// trigger blocks call it by name through `Call`. The round shell holds the result panel and the back key.
namespace chirpo::RoadCrossing {

/// The hopper's own menu, with the character shop; the run returns there.
constexpr const char* kMenuScene = "GameRoadCrossing";
/// The run itself. Its name makes the key of the best score, apart from the zigzag car's.
constexpr const char* kRunScene = "RoadCrossingRun";
constexpr const char* kHighScoreSuffix = "_HighScore";

class RCGGameController : public LittleGame, public VideoAdsShowListener {
public:
    /// One character for each of the shop's, in its order; only the chosen one is active.
    std::vector<Ref<Node>> playerObjects;
    int currentPlayer = 0;
    int lives = 1;
    Ref<Label> livesText;
    float respawnTime = 1.2f;
    /// Stands in for the character while it comes back, and may be moved like it.
    Ref<Node> respawnObject;
    /// Follows the character; the node tagged "MainCamera" if none is given.
    Ref<Node> cameraObject;
    Ref<Node> moveButtonsObject;
    bool swipeControls = false;
    Vec3 swipeStart, swipeEnd;
    float swipeDistance = 10, swipeTimeout = 1, swipeTimeoutCount = 0;
    std::vector<Types::Powerup> powerups;
    bool stopPowerupsOnDeath = false;

    // The lanes.
    std::vector<Types::Lane> lanes;
    /// The weighted bag: `laneChance` copies of each lane, in order.
    std::vector<Types::Lane> lanesList;
    Template victoryLane;
    int lanesToVictory = 0, lanesCreated = 0;
    std::vector<Types::ObjectDrop> objectDrops;
    std::vector<Template> objectDropList;
    bool dropInSequence = true;
    int currentDrop = -1, objectDropOffset = 4, precreateLanes = 20;
    float nextLanePosition = 1;

    // The score.
    int score = 0;
    Ref<Label> scoreText;
    int highScore = 0, scoreMultiplier = 1;
    /// The time scale while running.
    float gameSpeed = 1;
    int levelUpEveryCoins = 5, increaseCount = 0;

    Ref<Node> deathLineObject;
    float deathLineTargetPosX = 0, deathLineSpeed = 1, deathLineSpeedIncrease = 1, deathLineSpeedMax = 1.5f;

    /// The game-over and victory canvases are the round's one result panel.
    Ref<Node> gameCanvas, pauseCanvas, gameOverCanvas, victoryCanvas;
    bool isGameOver = false, isPaused = false;
    std::string mainMenuLevelName = kMenuScene;
    SoundPtr soundLevelUp, soundGameOver, soundVictory;
    std::string soundSourceTag = "GameController";

    /// For the scene's look: a level-up, a life lost, the run's end (true for a win).
    Signal<> LeveledUp, LifeLost;
    Signal<bool> RunEnded;

    void ChangeScore(int changeValue);
    void LevelUp();
    Routine ChangeLives(int changeValue);
    Routine SpawnPlayer();
    Routine GameOver(float delay);
    Routine Victory(float delay);
    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    void MovePlayer(const std::string& moveDirection);
    void SetPlayer(int playerNumber);
    void SetScoreMultiplier(int multiplier) { scoreMultiplier = multiplier; }
    void SetGameSpeed(float speed);
    void SetPlayerSpeed(float speed);
    void ResetDeathLine();
    Routine ActivatePowerup(int powerupIndex);
    void CreateLane();

    /// The revive video's end, watched, skipped or failed alike, brings the character back.
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

    static std::string HighScoreKey();
    /// The active character, else null.
    Node* ActivePlayer() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void BuildBags();
    void TryCreateLane();
    void ReadSwipes();
    void FollowWithCamera();
    void MoveDeathLine();
    void CallOperation(const std::string& name, float parameter);
    void StopPowerups();
    /// The end of a run, won or lost, shown and paid once.
    void ShowEnd(bool won);
    void PlayTagged(const SoundPtr& clip) const;
    void ShowLives();

    /// A run ends once: a death during the victory's wait, or a win during the game over's, changes nothing.
    bool ending = false;
};

} // namespace chirpo::RoadCrossing
