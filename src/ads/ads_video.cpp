/*
 * Picks one mode at start and pays for a video when its show ends. The box mode looks for a reward
 * ad at once and then polls for it by timer, while the video mode starts a show with the component
 * itself as listener. Both outcomes of that show ask the manager for a new video, pay, and refresh
 * the coin label from the stored total.
 */
#include "ads/ads_video.h"

#include "ads/mobile_ads_manager.h"
#include "core/hud/ui_hud.h"
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"
#include "engine/base/log.h"

namespace chirpo {
namespace {

constexpr int kPolls = 4;

bool CanShowReward() { return MobileAdsManager::Instance && MobileAdsManager::Instance->IsCanShowReward(); }

} // namespace

void AdsVideo::OnStart() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (IsLoad) {
        if (CanShowReward()) ChildBox->SetActive(true);
        else Every("LoadDelay", 1, 2, &AdsVideo::LoadDelay);
    } else if (IsReward) {
        if (ads && !CanShowReward()) Self().SetActive(false);
        ShowCoins();
    } else if (IsShowImmediately && ads && ads->IsVideoReady()) {
        // The results of this show come back here and not to the manager, so the handlers below
        // must ask it to reload the placement.
        VideoNetwork::Show(ads->VideoPlacement, *this);
    }
}

void AdsVideo::LoadDelay() {
    // The timer is cancelled before the check, yet the fourth poll still runs to its end and can
    // open the box.
    if (++LoadNumber == kPolls) CancelTimer("LoadDelay");
    if (CanShowReward()) ChildBox->SetActive(true);
}

void AdsVideo::OnClickBox() {
    if ((IsLoad && !ChildBox->IsActiveSelf()) || UIMaskEvent::IsMouseOverUI()) return;
    if (UIHUD::instance) UIHUD::instance->ShowAdsPanel();
}

void AdsVideo::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                     const std::string& message) {
    Log::Warn("Show Failed: [{}] {}", error, message);
    MobileAdsManager::Instance->ReloadVideoAds(placementId);
    Pay();
}

void AdsVideo::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    MobileAdsManager::Instance->ReloadVideoAds(placementId);
    Log::Debug("Show Complete: {}", static_cast<int>(state));
    Pay();
}

void AdsVideo::Pay() {
    if (GiveCoinAni) GiveCoinAni->SetActive(true);
    else PlayerPrefsKey::AddGameCoins(kCoinsForAVideo);
    ShowCoins();
}

void AdsVideo::ShowCoins() {
    if (CoinText) CoinText->SetNumber(PlayerPrefsKey::GetGameCoins());
}

} // namespace chirpo
