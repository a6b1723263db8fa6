#pragma once

#include "engine/base/per_run.h"
#include "engine/ui/label.h"
#include "platform/ad_networks.h"

/// A run of Snack Run from the crash on: the continue offer, the end screen with its bonus, and the dead menu.
///
///     crash -> (completed-challenge panel | continue panel -> reload and drive on | end screen)
///           -> (bonus panel ->) dead menu, after the game-over ad -> replay or main menu
namespace chirpo::Snackrun {

/// Our colour marks for the few rich texts of the game, which are written as "<color=white>GET</color>". White, which
/// would vanish on a cream panel, is written in ink.
std::string RichText(std::string_view text);

/// The run on the game screen, and what its crash leads to.
class Game : public Component {
public:
    static constexpr int kCountdown = 10;

    Ref<Node> continueMenu;
    /// Holds the rewarded video's button, which shows only when a video is ready.
    Ref<Node> videoButton;
    Ref<Label> countUI;
    /// The gauge that empties as the offer runs out.
    Ref<Node> heart;
    Vec2 startScale{1, 1}, endScale{1, 0};
    float journey = 1;
    bool stopAnimation = false;

    static inline Ref<Game> instance;
    /// The run may still be continued.
    static inline PerRun<bool> firstDeath = true;
    /// The next load of the scene carries on with the run.
    static inline PerRun<bool> continueGame = false;
    /// The car crashed: nothing pauses or drives on until the scene reloads.
    static inline PerRun<bool> crashed = false;

    static void Dead();
    static void End();
    /// The continue panel's video button.
    void ContinueGame();
    /// The continue panel's "no": the run ends as when the count runs out.
    void DeclineContinue();
    void Restart();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Continue();
    Routine Countdown();

    RoutineId counting = 0;
};

/// The points of the run: one for each wave of traffic passed.
class Score : public Component {
public:
    static inline PerRun<int> score = 0;
    static inline Ref<Label> scoreUI;
    /// Stays set until the app closes, once a best was beaten.
    static inline PerRun<bool> newHighscore = false;
    static inline Signal<> Increased, Coloured;

    static void UpdateText();
    static void Increase();
    static void CheckScore();
    static void ChangeColor();
    static int GetScore() { return score; }

private:
    void OnStart() override;
};

class Highscore : public Component {
public:
    static inline PerRun<int> highscore = -1;
    static inline Ref<Label> highscoreUI;

    static int GetHighscore();
    static void Increase(int score);
    static void SaveHighscore();
    static void UpdateText();

private:
    void OnStart() override;
};

/// The end screen: the run's score, best and coins, and now and then an offer to double the coins.
class End : public Component {
public:
    Ref<Node> bonusMenu, bonusVideoButton, deadMenu;
    Ref<Label> rewardUI, scoreUI, coinsUI, highscoreUI;
    int earnedCoins = 0;

    /// The bonus panel's video button.
    void CollectBonus();
    /// The bonus panel's "no".
    void DeclineBonus();

private:
    void OnStart() override;
};

/// Shows the game-over ad, then saves and sends a new best, then grows.
class DeadMenu : public Component, public VideoAdsShowListener {
public:
    static inline Ref<DeadMenu> instance;

    static void OpenMenu();
    void AdsCall();
    void DeadCall();
    void NotRestarted();

private:
    void OnCreate() override { instance = this; }
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
};

} // namespace chirpo::Snackrun
