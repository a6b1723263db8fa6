/*
 * Drives the climb's panels, HUD, payout and revive video. Callers go through GUIManager, which
 * fades a panel that has a UIScreenDisplay and simply switches the others on or off. A fading
 * panel changes its touch handling at once, while its opacity follows frame by frame. Both end
 * panels pay through Pay before they show, and the revive video reports back to VideoAdsShow,
 * which decides with its offer whether the rocket continues.
 */
#include "minigames/rocket/gui_manager.h"

#include "ads/mobile_ads_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "minigames/rocket/records.h"

#include <fmt/format.h>

namespace chirpo::Rocket {

// Panels.

void UIScreenDisplay::OnCreate() {
    // A plain group that is on show from the start stays so; a panel fades in from nothing as it is first shown.
    if (const Widget* widget = Self().Get<Widget>(); widget && !shown) targetAlpha = alpha = widget->Opacity;
}

// The shown flag is set before the node is activated, so that an OnCreate run by that activation
// leaves the fade's values alone.
void UIScreenDisplay::Show() {
    shown = true;
    targetAlpha = 1;
    Self().SetActive(true);
    Activate();
}

// Hidden is raised as the fade begins, not when it is over: the node is still active and visible
// when listeners run.
void UIScreenDisplay::Hide() {
    targetAlpha = 0;
    Disable();
    Hidden.Raise();
}

void UIScreenDisplay::Activate() {
    if (auto* modal = Self().Get<Modal>()) modal->SetEnabled(true);
    for (Control* control : Self().AllInChildren<Control>(true)) control->SetEnabled(true);
    // The list is emptied as it is read, so a second Activate restores nothing twice. A widget
    // destroyed since Disable is passed over.
    for (const Ref<Widget>& widget : std::exchange(letThrough, {}))
        if (widget) widget->BlocksPointer = true;
}

void UIScreenDisplay::Disable() {
    if (auto* modal = Self().Get<Modal>()) modal->SetEnabled(false);
    for (Control* control : Self().AllInChildren<Control>(true)) control->SetEnabled(false);
    // Only widgets that block the pointer now are remembered, so Activate does not turn on
    // blocking for one that never had it. A repeated Disable finds none left and keeps the list as
    // it is.
    for (Widget* widget : Self().AllInChildren<Widget>(true))
        if (widget->BlocksPointer) {
            widget->BlocksPointer = false;
            letThrough.push_back(widget);
        }
}

void UIScreenDisplay::OnFrame() { Fade(); }

void UIScreenDisplay::Fade() {
    alpha = FadeToward(alpha, targetAlpha);
    // A kit panel fades its card and backdrop; a plain group fades itself.
    if (Widget* widget = Self().Get<Widget>()) widget->Opacity = alpha;
    else
        for (Node* child : Self().Children())
            if (Widget* part = child->Get<Widget>()) part->Opacity = alpha;
    // Both values are tested because a panel just shown also has an alpha of 0, but a target of 1.
    // The test is exact, so the fade has to land on 0 for the node to go inactive.
    if (alpha == 0 && targetAlpha == 0) Self().SetActive(false);
}

void UIFillBarControl::OnCreate() {
    if (Node* node = Self().FindBelow("FillImage")) fill = node->Get<Image>();
    if (Node* node = Self().FindBelow("FillText")) text = node->Get<Label>();
}

void UIFillBarControl::OnFrame() {
    if (fill) fill->SetFill(fillAmount);
    if (text) {
        text->Text = label;
        text->Self().SetActive(showLabel);
    }
}

void MoneyUpdater::OnFrame() {
    if (label) label->SetNumber(RoundToInt(Economy::GetFM()));
}

void TutorialShow::OnStart() {
    if (!tutorial) return;
    if (TutorialShows()) tutorial->Show();
    else {
        // The panel is put away directly instead of through Hide, so there is no fade and Hidden
        // is not raised for a tutorial that was not shown.
        tutorial->targetAlpha = 0;
        tutorial->Disable();
        tutorial->Self().SetActive(false);
    }
}

void TutorialShow::DontShow() {
    HideTutorialForGood();
    if (tutorial) tutorial->Hide();
}

void SkyColors::OnStart() {
    // Starting on the first colour avoids easing up from black, the value current holds until
    // then.
    if (!colors.backgroundColors.empty()) current = colors.backgroundColors[0];
}

void SkyColors::OnFrame() {
    current = colors.Frame(current, Time::Delta());
    Environment* sky = Self().Get<Environment>();
    if (!sky) return;
    const Color top(current.r, current.g, current.b);
    sky->SkyTop = top;
    // With a share of 0.55, a top channel of 0.2 gives 0.45 + 0.11 = 0.56 at the horizon. The fog
    // takes the same colour, so that distant things fade into it.
    const Vec3 horizon = glm::mix(Vec3(1), current, horizonShare);
    sky->SkyHorizon = Color(horizon.r, horizon.g, horizon.b);
    sky->SkyBelow = sky->SkyHorizon;
    sky->Fog = sky->SkyHorizon;
}

void ActivateButtonAfterTime::StartTransition() {
    timer = timeToActivate;
    started = true;
    if (auto* control = Self().Get<Control>()) control->SetEnabled(false);
    Self().SetScale(initialScale);
}

// Runs on unscaled time, so the button still becomes ready when game time is slowed or stopped.
// Halfway through the 0.6 seconds the default scales give 0.8.
void ActivateButtonAfterTime::OnFrame() {
    if (!started) return;
    timer -= Time::UnscaledDelta();
    Self().SetScale(glm::mix(initialScale, finalScale, std::clamp(1 - timer / timeToActivate, 0.f, 1.f)));
    if (timer > 0) return;
    started = false;
    if (auto* control = Self().Get<Control>()) control->SetEnabled(true);
}

void TextBehavior::OnStart() {
    if (Label* label = Self().Get<Label>()) label->Text = fmt::format("+{}", points);
}

void TextBehavior::OnFrame() {
    age += Time::UnscaledDelta();
    Self().SetLocalPosition(Self().LocalPosition() + Vec3{0, upVelocity * Time::UnscaledDelta(), 0});
    // Opacity stays full for the first half of the life and then falls evenly: with 0.9 seconds it
    // is 1 until 0.45 and 0.5 at 0.675.
    if (Widget* widget = Self().Get<Widget>()) widget->Opacity = Clamp01(2 * (1 - age / seconds));
    if (age >= seconds) EndText();
}

void TextBehavior::EndText() { Self().Destroy(); }

// The HUD.

void GUIManager::UpdateHUD() {
    if (!rocket) return;
    if (totalHeightHUDLabel)
        if (Label* label = totalHeightHUDLabel->GetInChildren<Label>())
            label->Text = ShipController::Metres(rocket->currentHeight);
    // A tank with no capacity shows as empty, which also avoids dividing by zero.
    if (gasBar)
        if (auto* bar = gasBar->Get<UIFillBarControl>())
            bar->fillAmount = rocket->totalGas > 0 ? rocket->currentGas / rocket->totalGas : 0;
}

namespace {

void ShowPanel(const Ref<Node>& panel, bool shown) {
    if (!panel) return;
    if (auto* display = panel->Get<UIScreenDisplay>()) shown ? display->Show() : display->Hide();
    else panel->SetActive(shown);
}

void SetText(const Ref<Node>& panel, const char* child, const std::string& text) {
    if (!panel) return;
    if (Node* node = panel->FindBelow(child))
        if (Label* label = node->GetInChildren<Label>(true)) label->Text = text;
}

} // namespace

void GUIManager::HideTapAnywhere() { ShowPanel(tapAnywherePanel, false); }
void GUIManager::ShowAds() {
    // The watch button is brought up to date before the panel appears, so an offer already used
    // does not flash up.
    if (adsPanel)
        if (auto* video = adsPanel->Get<VideoAdsShow>()) video->Refresh();
    ShowPanel(adsPanel, true);
    // This has to follow ShowPanel: showing the panel enables its controls, and StartTransition
    // then disables these buttons until their time is up.
    if (adsPanel)
        for (ActivateButtonAfterTime* button : adsPanel->AllInChildren<ActivateButtonAfterTime>())
            button->StartTransition();
}
void GUIManager::HideAds() { ShowPanel(adsPanel, false); }
void GUIManager::HideGameOver() { ShowPanel(gameOverPanel, false); }

int GUIManager::Pay() {
    const int coins = GameOverPayout();
    Log::Info("The climb pays {} coins", coins);
    // The coins are earned before the round is ended. Without a round nothing reaches the wallet
    // here, yet Paid is still raised and the amount returned.
    if (round) {
        round->Earn(coins);
        round->End(won);
    }
    Paid.Raise(coins);
    return coins;
}

void GUIManager::ShowGameOver() {
    const int coins = Pay();
    if (gameOverCoins) gameOverCoins->SetNumber(coins);
    ShowPanel(gameOverPanel, true);
}

void GUIManager::ShowWinGame() {
    if (won) return;
    // Set before Pay, which hands it to the round as the result. It also makes a later call return
    // early, so a win is paid and shown once.
    won = true;
    const int coins = Pay();
    if (winCoins) winCoins->SetNumber(coins);
    ShowPanel(winPanel, true);
}

void GUIManager::TotalScoreGameOver(const std::string& text) { SetText(gameOverPanel, "CurrentScore", text); }
void GUIManager::TotalScoreWin(const std::string& text) {
    SetText(gameOverPanel, "CurrentScore", text);
    SetText(winPanel, "CurrentScore", text);
}
void GUIManager::BestScore(const std::string& text) { SetText(gameOverPanel, "BestScore", text); }

// The revive video.

void VideoAdsShow::Refresh() {
    if (watchButton) watchButton->SetActive(offer.CanWatch());
}

void VideoAdsShow::OnShowAds() {
    if (showing || !offer.CanWatch()) return;
    // Set before the network is called, so that a failure reported from inside Show can clear it
    // again. While it is set, further presses do nothing.
    showing = true;
    const std::string placement = MobileAdsManager::Instance ? MobileAdsManager::Instance->VideoPlacement : "video";
    VideoNetwork::Show(placement, *this);
}

void VideoAdsShow::OnCancelAds() {
    if (rocket) rocket->Decline();
}

void VideoAdsShow::OnVideoAdsShowStart(const std::string& placementId) {
    Log::Info("The revive video starts: {}", placementId);
}

void VideoAdsShow::OnVideoAdsShowClick(const std::string& placementId) {
    Log::Info("The revive video was clicked: {}", placementId);
}

void VideoAdsShow::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    Log::Info("The revive video ended in state {}", static_cast<int>(state));
    Ended(placementId);
}

void VideoAdsShow::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                         const std::string& message) {
    Log::Info("The revive video did not show: {} {}", error, message);
    Ended(placementId);
}

// Completion in whatever state and failure both end here, so a skipped video counts like a watched
// one. VideoEnded is asked before the rocket is checked, so the offer hears of the end even with
// no rocket to resume. Refresh comes last to make the button match the offer's new state.
void VideoAdsShow::Ended(const std::string& placementId) {
    showing = false;
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    if (offer.VideoEnded() && rocket) rocket->Continue();
    Refresh();
}

} // namespace chirpo::Rocket
