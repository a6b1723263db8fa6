#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/round.h"
#include "minigames/balloon/utils.h"

#include <array>

/// The balloon rise's run: the states, the two modes, the scrolling sky and the order in which obstacle groups come.
///
/// The sky is a column of items 1250 UI units tall (a hundredth of a world unit each), two to a level, recycled to
/// the top as they leave the foot of the screen; the obstacles live in the world at a hundredth of those values. A run
/// starts under the start frame; classic plays at once and counts seconds, challenge waits for the first drag and plays
/// a listed sequence of groups.
namespace chirpo::Floatwise {

class MyPlayer;
class Protection;
class ContinueFrame;

namespace Const {
/// Challenge levels: obstacle-group numbers, level 1 first.
inline const std::array<std::string, 12> Levels{"1 2",         "3 4",         "5 6 7",       "8 9 10",
                                                "11 12 13",    "14 15 16",    "17 18 19",    "20 21 22",
                                                "23 24 25 26", "27 28 29 30", "31 32 33 34", "35 36 37 38"};
constexpr int kLastLevel = 12;
} // namespace Const

/// A named template of one obstacle group, as the resource folder lists it.
struct GroupTemplate {
    std::string name;
    std::function<Node&(Node& parent)> make;
};
/// The group number in a name of exactly two parts, such as "word 12"; 0 for any other.
int GroupNumber(const std::string& name);
/// In group order; templates of equal number keep their order.
std::vector<GroupTemplate> SortedGroups(std::vector<GroupTemplate> templates);
/// The whole numbers of a challenge level's entry, in order.
std::vector<int> LevelGroups(int level);

/// One item of the scrolling sky.
class BackItem : public Component {
public:
    static constexpr float kHeight = 1250, kSpeed = 200;
    static constexpr float kNewLevelBelow = 500, kPassBelow = -1000, kRecycleBelow = -1400;

    /// The sky and the band at its foot, by colour index; the foot's last one belongs to the start screen.
    Ref<Node> bottomImage;
    Ref<Sprite> backImage, bottomSprite;
    std::vector<TexturePtr> botSprites, backSprites;
    Ref<Node> levelText;
    /// Writes the level's number on `levelText`.
    std::function<void(int level)> showNumber;
    Signal<Ref<BackItem>> onNewLevel, onPassLevel;
    /// Bottom left and size, in UI units.
    Vec2 position, size;
    bool isFirstBack = false, isHomeBack = false;
    bool newLevelFired = false, passLevelFired = false;
    int colorIndex = 0;

    void SetUp(int colour, int botIndex, bool showBottom, bool isHome, int level);
    void SetPosition(Vec2 at);

private:
    void OnFrame() override;
};

/// The endless mode's numbers: the seconds survived since level 1 began, and the best of them.
class ClassicController : public Component {
public:
    Ref<Node> gameOverTitle, scoreObj, levelObj;
    Ref<Label> scoreText, levelText, gameOverScoreText, bestScoreText;
    int score = 0, currLevel = 0;
    double lastTimeScore = 0;

    int Score() const { return score; }
    void InitClassic();
    void UpdateLevel(int currentLevel);
    void ResetTimeScore();
    void ShowLevelAndScore(bool isShow);
    void ShowGameOver(bool isShow);

private:
    void OnPhysicsStep() override;
};

/// The twelve fixed levels: what the level holds, the progress bar, and the result.
class ChallengeController : public Component {
public:
    static constexpr float kBarWidth = 400, kBarHeight = 100, kLevelSpan = 2500;

    Ref<Node> challengeGuide, homeBtn, levelProgress, levelCompleteFrame;
    std::vector<int> listObstacles;
    Ref<Image> progressMask;
    Ref<Label> currLevelChallengeText, nextLevelChallengeText;
    float lastBackStartPosY = 0, passedDelta = 0;
    Ref<BackItem> curLastBack;
    Ref<Image> status;
    std::string completedSprite, failedSprite;
    Ref<Node> nextBtn, replayBtn;
    /// For the scene's cheer.
    Signal<bool> Finished;

    int Level() const { return level; }
    void LoadChallenge();
    void UpdateNewLevel(Ref<BackItem> lastBack, float delta);
    void SetPassDelta(float delta);
    void ShowLevelComplete(bool isCompleted);
    void NextClick();
    void ReplayClick();
    void ShowHomeBtn(bool show) { homeBtn->SetActive(show); }
    void ShowDialog(bool show) { levelCompleteFrame->SetActive(show); }
    void ShowGuide(bool show) { challengeGuide->SetActive(show); }
    void ShowProgressLevel(bool show) { levelProgress->SetActive(show); }

private:
    void OnFrame() override;
    void SetBar(float share);

    int level = 1;
};

class MainController : public BaseController {
public:
    enum GameState {
        START = 0,
        LOADED = 1,
        PLAYING = 2,
        GAME_OVER = 3,
        COMPLETED = 4,
        GUIDE = 5,
        SHOP = 6,
        PAUSED = 7
    };
    static inline GameState gameState = START, lastState = START;
    static inline Ref<MainController> instance;

    static constexpr float kGameOverDelay = 1.5f;
    /// Milliseconds within which a second press of the back key leaves.
    static constexpr double kBackAgain = 3000;

    Ref<Round> round;
    Ref<Node> backRegion, spawnRegion;
    std::function<BackItem&(Node& parent)> backPrefab;
    std::vector<GroupTemplate> obstaclePrefabs;
    int colorIndex = 0, backCount = 0;
    Ref<BackItem> lastBack;
    Ref<Node> startFrame, guideFrame, shopFrame, gameTitle;
    Ref<Protection> protection;
    Ref<ChallengeController> challengeController;
    Ref<ClassicController> classicController;
    Ref<ContinueFrame> continueFrame;
    Ref<MyPlayer> player;
    int spawnLevel = 1, passedLevel = 0, currentLevel = 0;
    int savedObstacleIndex = 0, lastObstacleIndex = 0;
    /// Flashes white at a pop.
    std::function<void()> flash;
    std::vector<Ref<BackItem>> backs;
    double lastTime = -1e12;
    /// For the scene: a run began, a level was entered, a revive was granted.
    Signal<> RunStarted, Revived;
    Signal<int> LevelEntered;

    static bool IsPlaying() { return gameState == PLAYING; }
    static bool IsLoaded() { return gameState == LOADED; }
    static bool IsClassicMode();
    static void SetState(GameState state);

    void LoadAndStartClassic();
    void LoadChallenge();
    void StartGame();
    void ShowGuide();
    void ShowShop();
    void HomeBtnClick(bool reset);
    void RateGameClick() { CUtils::RateGame(); }
    void ShowLeaderboard() {}
    void CollideWithObstacle();
    void CheckAndShowContinue();
    void GameOver(bool delay);
    void ContinueLastGame();
    void ResetGame();
    void GOSmallGames();
    void UpdateUI();
    void MoveBackgroundToTop(Ref<BackItem> back);

private:
    void OnCreate() override;
    void OnStart() override;
    bool OnBackKey();
    void ResetBackground(int startLevel);
    void SpawnGroup(int index, float y);
    void SpawnRandom(float y);
    void OnNewLevel(Ref<BackItem> back);
    void OnPassLevel(Ref<BackItem> back);
    void ClearObstacles();
    void SlowObstacle();
    void EndRun();
};

} // namespace chirpo::Floatwise
