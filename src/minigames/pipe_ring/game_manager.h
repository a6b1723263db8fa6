#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/round.h"
#include "minigames/pipe_ring/singleton.h"
#include "platform/ad_networks.h"

/// The pipe ring's run: its states, the score that carries over between runs, the bonus, the progress bar and its
/// finish, the level, the coins of a win, the game-over ad and the revive offer, and the screens that show them.
namespace chirpo::Ringclimb {

class PlayerController;

enum class GameState { Menu = 0, Waiting = 1, Game = 2, GameOver = 3 };

/// The play screen: score, bonus, progress and the finish arrow.
class UIGame : public Component {
public:
    Ref<Label> scoreText, bonusText, levelFrom, levelTo, menuLevel;
    Ref<Image> progress;
    Ref<Node> bonus, finishArrow, hint;
    float hintFor = 3;
    /// For the look: the bonus went up, the arrow showed.
    Signal<> BonusUp, FinishShown;

    void ShowScore(int score);
    void ShowBonus(int bonus);
    void ShowLevel(int level);
    void ShowFill(float fill);
    void ShowFinishArrow();

private:
    void OnEnable() override;

    int shownBonus = 0;
};

/// The panel at a run's end, with a group for a win and one for a loss.
class UIGameOver : public Component {
public:
    Ref<Node> wonGroup, lostGroup, reviveButton, homeButton;
    Ref<Label> levelText, scoreText, bestText, rewardText, clearedText;
    Ref<Image> clearedFill;

    void GameOver(bool won);
};

class UIManager : public Singleton<UIManager> {
public:
    Ref<Node> menuPanel, gamePanel, gameOverPanel;
    Ref<Round> round;
    /// The game-over panel waits this long, so that the child sees the ring break or fly off the top.
    float gameOverAfter = 1.2f;

    void SetPanels();
    void GOSmallGames();
};

class GameManager : public Singleton<GameManager>, public VideoAdsShowListener {
public:
    static inline Signal<> OnGameOver;
    static inline Signal<int> OnCoinsChange;

    GameState gameState = GameState::Menu;
    Ref<PlayerController> player;
    Ref<UIGame> gameUI;
    Ref<UIGameOver> gameOverUI;
    Template musicTemplate;
    int bonusCounter = 0, coins = 0, score = 0, startScore = 0, wantedScore = 100, level = 1, bonus = 0, reward = 0;
    float progressFill = 0;
    bool trackFill = true, playerWon = false;
    bool AdsRevival = false, AdsOver = false;
    /// A won run's coins have been paid.
    bool rewardPaid = false;
    /// For the look and the sound of a run's end.
    Signal<bool> Ended;

    GameState CurrentGameState() const { return gameState; }
    void SetGameState(GameState state);
    int Coins() const { return coins; }
    void SetCoins(int value);
    void SetScore(int value);
    void SetBonusCounter(int value);
    void SetBonus(int value);
    void SetLevel(int value);
    void SetProgressFill(float value);
    /// A prop line cut while closed.
    void AddCut();

    void StartGame();
    void GameOver(bool won);
    void GameOverCall();
    void GameOverAds();
    void Revive();
    void ReviveAdsCall();
    void Restart();
    /// Pays a won run's coins, once.
    void PayReward();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ReviveRing();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void AfterVideo(const std::string& placementId);
};

} // namespace chirpo::Ringclimb
