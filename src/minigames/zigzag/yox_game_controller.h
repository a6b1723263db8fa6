#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/label.h"
#include "minigames/common/little_game.h"
#include "minigames/zigzag/types.h"

/// The zigzag car: a car drives itself along a road that zig-zags between forward and right, and each tap turns it to
/// the other heading. Pickups on the road score; leaving the road ends the run.
namespace chirpo::Zigzag {

class YOXPlayer;

class YOXGameController : public LittleGame {
public:
    // The car.
    std::vector<Ref<Node>> playerObjects;
    int currentPlayer = 0;
    /// Follows the car's x and z.
    Ref<Node> cameraObject;

    // The road.
    Template roadStraight, roadTurn;
    Ref<Node> nextRoadSection;
    float defaultRoadSize = 2;
    Vec2 roadSectionLength{0, 5};
    int precreateRoads = 20;
    float roadDirection = 0;
    bool previousWasATurn = false;

    // What stands on and beside it.
    std::vector<Types::ItemDrop> itemDrops;
    std::vector<Template> itemDropList;
    float itemDropOffset = 0.5f;
    Ref<Node> groundObject;
    std::vector<Template> groundDetails;
    float detailsOffset = 4;

    std::vector<float> turnDirections{0, 90};
    int turnDirectionIndex = 0;
    float turnDirection = 0;

    int score = 0, highScore = 0, coin = 0;
    /// The time scale while playing.
    float gameSpeed = 1;
    int levelUpEveryScore = 500;
    float levelUpSpeedIncrease = 0.1f;
    int increaseCount = 0;

    /// Follows the car; `messageText` is its child "Base/Text".
    Ref<Node> messageObject;
    Ref<Label> messageText;
    std::vector<std::string> levelUpMessages;
    /// For the message's pop, as its animation.
    Signal<> MessageShown;

    SoundPtr soundLevelUp, soundGameOver;
    std::string soundSourceTag = "GameController";

    /// The tap-to-start screen, the in-game screens, and the ads panel that is hidden at every pause. The result and
    /// exit confirm panels are the round's.
    Ref<Node> pauseCanvas, gameCanvas, canvesgame, gameresultCanvas, gameisexitCanvas, adsCanvase;
    Ref<Label> label_score, label_bestscore, label_coin, youscore, youbestcoin, youcoin;
    bool isPaused = true, gameStart = false, isGameOver = false;

    /// The full-screen tap.
    void TurnPlayer();
    /// The tap-to-start screen.
    void Unpause();
    /// Reloads the scene and pays the round's coins.
    void GameMainRestart() { round->Press(Step::Reload); }

    void ChangeScore(int value);
    /// A timed step: the game-over ad, then after `delay` seconds the result panel.
    void GameOver(float delay);
    /// The key of the best score, made of the scene's name.
    static std::string HighScoreKey();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    YOXPlayer* Car() const;
    void Pause();
    void createSection(int count);
    void PlaceStraight(float shift);
    void PlaceTurn();
    void LevelUpEffect();
    void RefreshLabels();
    void ShowResult();
    void PlayTagged(const SoundPtr& clip) const;
};

/// The key of a scene's best score.
constexpr const char* kHighScoreSuffix = "_HighScore";

} // namespace chirpo::Zigzag
