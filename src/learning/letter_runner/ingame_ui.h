#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "learning/letter_runner/pickups.h"

namespace chirpo::Runner {

/// The runner coins: a currency of the letter runner's own, kept in "TotalCoins". The last mission's reward,
/// "AddMissionCoins", may be spent too; `SubtractCoins` takes it only after "TotalCoins" is used up, so it is spent
/// once.
class TotalCoins : public Component {
public:
    static inline Ref<TotalCoins> Static;
    Ref<Label> TotalCoinstext;
    /// What may be spent: "TotalCoins" and the last mission reward.
    int totalCoins = 0;
    int coinsIn = 0;

    static void AddCoins(int n);
    static void SubtractCoins(int n);
    static int getCoinCount();
    void UpdateCoins();

private:
    void OnCreate() override;
    void OnStart() override { UpdateCoins(); }
};

/// The letter runner's in-game panel: counters, pause, continue after a crash, the end menu and the power indicator.
/// Its buttons pass their names to `OnButtonClick`.
class Zuvo_IngameUiControl : public Component {
public:
    static constexpr float kContinueCoins = 50, kHighestScoreDelay = 2, kHighestScoreShown = 3, kPowerShown = 3;
    static constexpr float kNoteShown = 4;

    static inline Ref<Zuvo_IngameUiControl> Static;
    static inline PerRun<bool> isGameEnd, canShowVideo;

    bool isShowAds = false;
    Ref<Node> ResumeMenuParent, GameEndMenuParent, HUD, continueScreen, GameWinPanel;
    int inGameCoinCount = 0;
    float inGameDistance = 0;
    float continueCoins = kContinueCoins;
    Ref<Label> coinCountText, distanceText, multiplierText, projectileCountText, missionCompletedText;
    Ref<Node> magnetIndicator, multiplierIndicator, flyIndicator, jumpIndicator;
    Ref<Node> loadingParent, unSufficentCoins;
    Ref<ProgressBar> progressBarScript;
    Ref<Animator> moveIndicatorAnim, InGameAnimator;
    int countinueCount = 0;
    bool isShowGameEndMenu = false;
    float multiplierValue = 1;
    Ref<Animator> powerIndicatorAnim, highestScoreAnim;
    Ref<Label> powerUpIndicatorText, highestScoreText;
    /// The scene that "Home" loads.
    std::string homeScene = "StudyEnglishMain";

    /// For the scene's effects.
    Signal<> Paused, Resumed, ContinueShown, EndShown, NotEnoughCoins;

    void OnButtonClick(const std::string& name);
    void ContinueScreen();
    void ShowGameEndMenu();
    void ShowGameWinPanel();
    void GameEnd();
    void ShowPowerIndicatorAnim(const std::string& text);
    void UpdateProjectileCountText(int n);
    void UpdateCoinCount();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void UpdateMissionNote();
    void Pause();
    void Resume();
    void CoinContinue();
};

/// The end-of-run tally: banks the run's coins, counts the distance and coins up, notes a best distance and then shows
/// the buttons, after an interstitial on the first, fourth, seventh... run.
class GameEnd : public Component {
public:
    static constexpr float kCountRate = 0.2f, kAdDelay = 1.3f, kAdPatience = 5;
    Ref<Label> distanceText, coinsText, bestText;
    Ref<Node> newBest, buttons;
    float distanceTarget = 0, distanceShown = 0, coinTarget = 0, coinShown = 0;

private:
    enum Stage { Distance, Coins, Done };
    void OnStart() override;
    void OnFrame() override;
    void ShowButtons();
    void OfferAd();
    Routine WaitForAd();
    Stage stage_ = Distance;
};

} // namespace chirpo::Runner
