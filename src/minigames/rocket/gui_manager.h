#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "kit/round.h"
#include "minigames/rocket/hud.h"
#include "minigames/rocket/ship.h"
#include "platform/ad_networks.h"

/// The rocket climb's screen: the HUD that the rocket and its pick-ups address, the panels that fade in and out, the
/// gas bar, the revive video and the sky that changes colour with height. The scene makes the panels and fills the
/// fields; these components only show and hide them.
namespace chirpo::Rocket {

/// A panel that fades: `Show` pops it up and lets it take touches at once, `Hide` lets touches through at once and
/// fades it away. It goes inactive once faded out.
class UIScreenDisplay : public Component {
public:
    float targetAlpha = 0;
    float alpha = 0;

    void Show();
    void Hide();
    Signal<> Hidden;
    /// Touches only.
    void Activate();
    void Disable();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Fade();

    bool shown = false;
    /// What stopped the pointer while the panel was live.
    std::vector<Ref<Widget>> letThrough;
};

/// A bar with its child image "FillImage" and its label "FillText", found at creation.
class UIFillBarControl : public Component {
public:
    bool showLabel = false;
    std::string label;
    float fillAmount = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> fill;
    Ref<Label> text;
};

/// Shows the game's currency, halves to the even whole number.
class MoneyUpdater : public Component {
public:
    Ref<Label> label;

private:
    void OnFrame() override;
};

/// The tutorial, until the child closes it once.
class TutorialShow : public Component {
public:
    Ref<UIScreenDisplay> tutorial;

    /// The tutorial's close button.
    void DontShow();

private:
    void OnStart() override;
};

/// The sky behind the climb, eased toward the next of its colours every ten metres.
class SkyColors : public Component {
public:
    BackgroundColors colors;
    /// What the horizon takes of the top colour: the rest is white.
    float horizonShare = 0.55f;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 current{0};
};

/// A button that grows into place and takes presses only once its time is up, so that a finger still tapping at the
/// climb cannot press it by chance.
class ActivateButtonAfterTime : public Component {
public:
    Vec3 initialScale{0.6f}, finalScale{1};
    float timeToActivate = 0.6f, timer = 0;
    bool started = false;

    void StartTransition();

private:
    void OnFrame() override;
};

/// A score that floats up from where it was won and fades.
class TextBehavior : public Component {
public:
    int points = 0;
    /// Logical pixels a second.
    float upVelocity = 120;
    float seconds = 0.9f;

    void EndText();

private:
    void OnStart() override;
    void OnFrame() override;

    float age = 0;
};

/// What the rocket asks of the screen, by name.
class GUIManager : public Component {
public:
    Ref<Node> ship, totalHeightHUDLabel, gameOverPanel, tapAnywherePanel, adsPanel, winPanel, gasBar;
    /// The game-over and win panels' pills that show what went into the wallet.
    Ref<Label> gameOverCoins, winCoins;
    /// The climb's shell: it pays the wallet and knows when the round is over.
    Ref<Round> round;
    ShipController* rocket = nullptr;

    void UpdateHUD();
    void HideTapAnywhere();
    void ShowAds();
    void HideAds();
    /// Pays all of the currency into the wallet, then shows the game-over panel.
    void ShowGameOver();
    void HideGameOver();
    /// Pays as a game over does, once for the win, and shows the win panel.
    void ShowWinGame();
    void TotalScoreGameOver(const std::string& text);
    void TotalScoreWin(const std::string& text);
    void BestScore(const std::string& text);
    void BestScoreWin(const std::string&) {}
    void SetGasPercent(float) {}
    void ShowTutorial() {}
    void ShowEconomy() {}

    /// Raised as a panel with a payout shows, with the coins paid.
    Signal<int> Paid;

private:
    int Pay();
    bool won = false;
};

/// The revive offer's video: watched, skipped or failed to show, it resumes the run once a scene.
class VideoAdsShow : public Component, public VideoAdsShowListener {
public:
    ReviveOffer offer;
    /// The watch button, which goes once the continue is used.
    Ref<Node> watchButton;
    ShipController* rocket = nullptr;

    /// The watch button.
    void OnShowAds();
    /// The decline button.
    void OnCancelAds();
    /// As the offer shows.
    void Refresh();

    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;

private:
    void Ended(const std::string& placementId);
    bool showing = false;
};

} // namespace chirpo::Rocket
