/*
 * Handles what surrounds a balloon run: the countdown of the revive offer, the ruby label and the
 * skin shop. The offer ends in OnNoClick, which finishes the run through MainController, or leads
 * through a video to RewardSuccess, which resumes it. The label redraws whenever the balance
 * changes. The shop keeps the worn and the unlocked skins in Prefs and draws its pages and button
 * from there.
 */
#include "minigames/balloon/frames.h"

#include "ads/mobile_ads_manager.h"
#include "engine/base/log.h"
#include "minigames/balloon/main_controller.h"
#include "platform/prefs.h"

namespace chirpo::Floatwise {
namespace {

constexpr const char* kRewardedVideo = "rewardedVideo";

} // namespace

// The revive offer.

void ContinueFrame::ShowContinueFrame() {
    content->SetActive(true);
    timeValue = kSeconds;
    timer->SetNumber(timeValue);
    progressBar->SetFill(1);
    timeRunning = true;
    startTime = CUtils::GetCurrentTime();
    // Drops a countdown left from an earlier offer, so that two of them cannot lower the number
    // together.
    CancelTimer("Countdown");
    Every("Countdown", 1, 1, &ContinueFrame::Tick);
}

// Ten ticks take the number from 10 to 0 and the eleventh declines the offer, so the 0 stays
// visible for one tick.
void ContinueFrame::Tick() {
    if (timeValue <= 0) return OnNoClick();
    timer->SetNumber(--timeValue);
}

void ContinueFrame::OnFrame() {
    // The bar follows the clock and not the ticks, so it shrinks smoothly: 4 seconds in, it is
    // filled to 1 - 4 / 10 = 0.6.
    if (timeRunning) progressBar->SetFill(1 - static_cast<float>(CUtils::GetCurrentTime() - startTime) / kSeconds);
}

void ContinueFrame::Stop() {
    timeRunning = false;
    // A countdown left running would reach OnNoClick later and end the run during the video or
    // after the revival.
    CancelTimer("Countdown");
    content->SetActive(false);
}

void ContinueFrame::OnShowRewardedClick() {
    Stop();
    Sound::PlayButton();
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsRewardedVideoReady()) return VideoNetwork::Show(kRewardedVideo, *this);
    // With no video ready, the choice counts as declining. The second Stop inside changes nothing
    // more.
    OnNoClick();
}

void ContinueFrame::OnNoClick() {
    Stop();
    if (MainController::instance) MainController::instance->GameOver(false);
}

void ContinueFrame::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                          const std::string& message) {
    Log::Info("Revive video failed to show: {} {}", error, message);
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    CUtils::SetActionTime("show_ads");
    // A video that could not be shown still revives the run, which would otherwise stay paused
    // with its offer already closed.
    RewardSuccess();
}

void ContinueFrame::OnVideoAdsShowStart(const std::string& placementId) { Log::Info("Video started: {}", placementId); }

void ContinueFrame::OnVideoAdsShowClick(const std::string& placementId) { Log::Info("Video clicked: {}", placementId); }

void ContinueFrame::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
    Log::Info("Revive video ended in state {}", static_cast<int>(state));
    CUtils::SetActionTime("show_ads");
    RewardSuccess();
}

void ContinueFrame::RewardSuccess() {
    // Only a run that is still waiting on the offer goes on.
    if (MainController::instance && MainController::gameState == MainController::PAUSED)
        MainController::instance->ContinueLastGame();
}

// Rubies.

void CurrencyBallance::OnStart() {
    // The signal only tells of later changes, so the first value is drawn here.
    Show();
    CurrencyController::onBalanceChanged.Add(this, &CurrencyBallance::Show);
}

// The signal belongs to the class CurrencyController and outlives this label, so a listener left
// in it would be called on a destroyed component.
void CurrencyBallance::OnDestroy() { CurrencyController::onBalanceChanged.Remove(this); }

void CurrencyBallance::Show() { label->SetNumber(CurrencyController::GetBalance()); }

// The shop.

bool ShopFrame::IsUnlocked(int skin) {
    // Skin 0 needs no saved entry. Each other skin has a key of its own, such as
    // "unlocked_type_3", where 1 means bought.
    return skin == 0 || Prefs::GetInt("unlocked_type_" + std::to_string(skin)) == 1;
}

// A number past the end gets the last price: 7 becomes 4 and costs 100. A negative one turns into
// a huge unsigned value and ends there too.
int ShopFrame::Price(int skin) { return PRICES[std::clamp<size_t>(skin, 0, PRICES.size() - 1)]; }

void ShopFrame::OnStart() {
    snapScrollRect->Centred.Add(this, &ShopFrame::UpdateButton);
    snapScrollRect->GoTo(Prefs::GetInt("player_type"));
    for (int skin = 0; skin < std::ssize(pageImages); ++skin) ShowPage(skin);
    // Draws the button for the page now centred, without relying on a signal from GoTo.
    UpdateButton(snapScrollRect->CentredIndex());
}

void ShopFrame::ShowPage(int skin) {
    // The two lists are checked apart, so a page may lack its picture or its lock.
    if (skin < std::ssize(pageImages)) pageImages[skin]->SetActive(IsUnlocked(skin));
    if (skin < std::ssize(pageLocks)) pageLocks[skin]->SetActive(!IsUnlocked(skin));
}

void ShopFrame::UpdateButton(int page) {
    const bool selected = page == Prefs::GetInt("player_type");
    if (IsUnlocked(page)) {
        buttonText->Text = selected ? "SELECTED" : "SELECT";
        buttonText->FontSize = 30;
        buttonFace->Tint = selectSprite;
        buttonFace->TintBelow = selectSprite.Darker(0.1f);
        rubyIcon->SetActive(false);
    } else {
        buttonText->SetNumber(Price(page));
        buttonText->FontSize = 36;
        buttonFace->Tint = buySprite;
        buttonFace->TintBelow = buySprite.Darker(0.1f);
        rubyIcon->SetActive(true);
    }
    // Only the worn skin blocks the button; a locked one leaves it usable, since the same button
    // buys.
    button->Usable = !selected;
}

// Buying and wearing take two presses: the first pays and unlocks, the second finds the skin
// unlocked and puts it on.
void ShopFrame::SelectTypeClick() {
    Sound::PlayButton();
    const int page = snapScrollRect->CentredIndex();
    if (IsUnlocked(page)) {
        Prefs::SetInt("player_type", page);
        UpdateButton(page);
        if (playerChanged) playerChanged();
        return;
    }
    // The debit comes before the unlock, so a refused payment leaves the skin locked.
    if (!CurrencyController::DebitBalance(Price(page)))
        return Toast::ShowMessage("Not enough ruby!", 2, "balloon/ruby");
    Prefs::SetInt("unlocked_type_" + std::to_string(page), 1);
    ShowPage(page);
    UpdateButton(page);
    Bought.Raise();
}

} // namespace chirpo::Floatwise
