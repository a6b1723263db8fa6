#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/label.h"
#include "kit/round.h"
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

/// The letter runner's in-game panel: counters, the continue after a crash, the end of a run and the power indicator.
/// Its buttons pass their names to `OnButtonClick`; pausing, leaving and paying out are the scene's `Round`.
class Zuvo_IngameUiControl : public Component {
public:
    static constexpr float kContinueCoins = 50, kHighestScoreDelay = 2, kHighestScoreShown = 3, kPowerShown = 3;
    static constexpr float kNoteShown = 4;

    static inline Ref<Zuvo_IngameUiControl> Static;
    static inline PerRun<bool> isGameEnd, canShowVideo;

    Ref<Round> round;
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
    /// For the scene's effects.
    Signal<> ContinueShown, EndShown, NotEnoughCoins;

    void OnButtonClick(const std::string& name);
    /// The page that "FbLike" opens, from the settings; without one the button is not shown.
    static std::string LikePage();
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
    void CoinContinue();
    /// While a panel of the run's own is up, the back key declines it rather than pausing.
    bool TakeBackKey();
};

/// The end-of-run tally on the round's result panel, once the round has banked the run's coins: it counts the
/// distance and coins up, notes a best distance and then shows the buttons, after an interstitial on the first,
/// fourth, seventh... run.
class GameEnd : public Component {
public:
    static constexpr float kCountRate = 0.2f, kAdDelay = 1.3f, kAdPatience = 5;
    Ref<Label> distanceText, coinsText, bestText;
    Ref<Node> newBest;
    std::vector<Ref<Node>> buttons;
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
