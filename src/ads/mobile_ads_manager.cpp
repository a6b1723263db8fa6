/*
 * Keeps ads loaded from two networks and shows them, also between scenes. The display network
 * supplies banners, interstitials and rewarded ads, which are requested once it is ready; the
 * video network reports to this object, which tracks readiness by placement. Closing an
 * interstitial or rewarded ad requests the next and sets a flag, and OnFrame turns that flag into
 * a signal. A scene change tries an interstitial first, then a video, and otherwise loads the
 * scene directly, so NextSceneName must be set before any of them starts.
 */
#include "ads/mobile_ads_manager.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/product.h"

namespace chirpo {
namespace {

/// A request under way, or its unshown ad, is not replaced for this many seconds of game time.
constexpr float kRequestSpacing = 600;

// Both end days count, so 3 to 5 covers three days. The range lies within one month.
bool IsTodayWithin(int year, int month, int firstDay, int lastDay) {
    const DateTime now = Calendar::Now();
    return now.year == year && now.month == month && now.day >= firstDay && now.day <= lastDay;
}

} // namespace

bool MobileAdsManager::IsCanRequestAds() { return !IsTodayWithin(2022, 12, 9, 14); }
bool MobileAdsManager::IsCanRequestVideoAds() { return !IsTodayWithin(2022, 1, 18, 25); }
bool MobileAdsManager::IsInterstitialReady() const {
    return IsCanRequestAds() && interstitial && interstitial->IsLoaded();
}
bool MobileAdsManager::IsRewardedAdReady() const { return IsCanRequestAds() && rewardedAd && rewardedAd->IsLoaded(); }
bool MobileAdsManager::IsVideoReady() const { return IsCanRequestAds() && IsVideoAdsReady; }
bool MobileAdsManager::IsRewardedVideoReady() const {
    return IsCanRequestAds() && IsCanRequestVideoAds() && IsVideoRewardAdsReady;
}

void MobileAdsManager::OnCreate() {
    // Only the first instance lives on. A second one leaves before it can initialize the networks
    // again.
    if (Instance) return Self().Destroy();
    Self().MakePersistent();
    Instance = this;
    DisplayNetwork::Initialize({.childDirected = true}, Bind(*this, &MobileAdsManager::OnDisplayNetworkReady));
    VideoNetwork::SetMetaData("privacy", "mode", "app");
    if (!VideoNetwork::IsInitialized()) VideoNetwork::Initialize(Product::PackageId(), false, *this);
}

void MobileAdsManager::OnDisplayNetworkReady() {
    // Must come before the requests, since each of them returns at once while this is false.
    AdsInitComplete = true;
    RequestBanner(BannerSide::Top);
    RequestBanner(BannerSide::Bottom);
    RequestInterstitial();
    RequestRewardedAd();
}

void MobileAdsManager::OnFrame() {
    // The flag is cleared before the signal is raised, so a close reported during a handler is
    // kept for the next frame. Several closes within one frame raise one signal.
    if (std::exchange(IsInterstitialClosed, false)) InterstitialClosed.Raise();
    if (std::exchange(IsRewardAdClosed, false)) RewardAdClosed.Raise();
}

// Banners.

void MobileAdsManager::ShowBannerAds(Anchor anchor) {
    if (!IsCanRequestAds() || (anchor != Anchor::UpperCenter && anchor != Anchor::LowerCenter)) return;
    const bool top = anchor == Anchor::UpperCenter;
    (top ? IsUpperBanner : IsLowerBanner) = true;
    // The flag set above records the wish even if no view exists or the network is not ready yet.
    // The Loaded handler reads it later and shows the banner then.
    if (const auto& view = top ? bannerViewTop : bannerViewDown) view->Show();
    else RequestBanner(top ? BannerSide::Top : BannerSide::Bottom);
}

void MobileAdsManager::HideBannerAds() {
    // Clearing the flag also keeps a banner that is still loading hidden when it arrives.
    if (std::exchange(IsUpperBanner, false) && bannerViewTop) bannerViewTop->Hide();
    if (std::exchange(IsLowerBanner, false) && bannerViewDown) bannerViewDown->Hide();
}

void MobileAdsManager::DestroyBanner() {
    IsUpperBanner = IsLowerBanner = false;
    bannerViewTop.reset();
    bannerViewDown.reset();
}

void MobileAdsManager::RequestBanner(BannerSide side) {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    const bool top = side == BannerSide::Top;
    const char* name = top ? "Top" : "Down";
    Log::Debug("RequestBanner{}", name);
    auto& view = top ? bannerViewTop : bannerViewDown;
    view = std::make_unique<BannerView>(BannerId, side);
    // view refers to the member bannerViewTop or bannerViewDown, not to a local, so the captured
    // reference stays good after this method returns. The wish is read when the ad arrives,
    // because it may have changed since the request.
    view->Loaded.Add([this, top, name, &view] {
        if (top ? IsUpperBanner : IsLowerBanner) view->Show();
        else view->Hide();
        Log::Debug("Ads HandleAdLoaded {} event received", name);
    });
    view->Load();
}

// Interstitials.

void MobileAdsManager::RequestInterstitial() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    // The flag stays set after loading, so it covers an ad that waits to be shown too. After a
    // request at 100 s, one at 500 s is refused and one at 700 s replaces the ad.
    if (IsInterstitialLoading && Time::Now() - beforeTime < kRequestSpacing)
        return Log::Debug("Ads Interstitial Is Loading");
    Log::Debug("Ads RequestInterstitial");
    IsInterstitialLoading = true;
    beforeTime = Time::Now();
    interstitial = std::make_unique<InterstitialAd>(InterstitalId);
    interstitial->Loaded.Add([] { Log::Debug("Ads HandleInterstitialLoaded event received"); });
    // While it is up, no request may replace it: its close would be lost.
    interstitial->Opened.Add([this] { beforeTime = Time::Now(); });
    interstitial->FailedToLoad.Add([this] {
        Log::Debug("Ads HandleInterstitialFailedLoaded event received");
        // Lets the next request through without the wait. None is made here.
        IsInterstitialLoading = false;
    });
    interstitial->Closed.Add(this, &MobileAdsManager::HandleInterstitialClosed);
    // An ad that cannot be shown counts as closed, so a scene waiting for the close is still
    // loaded.
    interstitial->FailedToShow.Add(this, &MobileAdsManager::HandleInterstitialClosed);
    interstitial->Load();
}

void MobileAdsManager::HandleInterstitialClosed() {
    Log::Debug("Ads HandleInterstitialClosed event received");
    // Must come before the request, which would otherwise be refused as still loading.
    IsInterstitialLoading = false;
    RequestInterstitial();
    // The signal is left to OnFrame, so listeners run there and not inside the ad's callback.
    IsInterstitialClosed = true;
}

void MobileAdsManager::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
    else RequestInterstitial();
}

void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
    NextSceneName = nextScene;
    if (IsInterstitialReady()) {
        // Subscribed only for this showing: OnSceneAdClosed removes it again, so that an
        // interstitial shown for another reason does not load a scene.
        InterstitialClosed.Add(this, &MobileAdsManager::OnSceneAdClosed);
        return interstitial->Show();
    }
    // This ad comes too late for the present change and serves a later one. A ready video fills
    // in, or the scene loads without an ad.
    RequestInterstitial();
    if (IsVideoReady()) ShowSpecialVideo(nextScene);
    else LoadNextSceneInBackground();
}

void MobileAdsManager::OnSceneAdClosed() {
    InterstitialClosed.Remove(this);
    LoadNextSceneInBackground();
}

void MobileAdsManager::LoadNextSceneInBackground() {
    if (!NextSceneName.empty()) Scenes::LoadInBackground(NextSceneName)->AllowActivation = true;
}

// Rewarded ads.

void MobileAdsManager::RequestRewardedAd() {
    if (!IsCanRequestAds() || !AdsInitComplete) return;
    if (IsRewardAdLoading && Time::Now() - beforeRewardAdTime < kRequestSpacing)
        return Log::Debug("Ads RewardedAd Is Loading");
    Log::Debug("Ads RequestRewardedAd");
    IsRewardAdLoading = true;
    beforeRewardAdTime = Time::Now();
    rewardedAd = std::make_unique<RewardedAd>(RewardAdId);
    rewardedAd->Loaded.Add([] { Log::Debug("Ads RewardedAd loaded"); });
    rewardedAd->Opened.Add([] { Log::Debug("Ads RewardedAd opening"); });
    rewardedAd->FailedToLoad.Add([](const std::string& why) { Log::Debug("Ads RewardedAd failed to load: {}", why); });
    rewardedAd->FailedToShow.Add([this](const std::string& why) {
        Log::Warn("Ads RewardedAd failed to show: {}", why);
        HandleRewardedAdClosed();
    });
    rewardedAd->EarnedReward.Add([this](int amount, const std::string& type) {
        Log::Debug("Ads RewardedAd earned {} {}", amount, type);
        IsRewardFinished = true;
    });
    rewardedAd->Closed.Add(this, &MobileAdsManager::HandleRewardedAdClosed);
    rewardedAd->Load();
}

void MobileAdsManager::HandleRewardedAdClosed() {
    // As with interstitials, the flag is cleared first so that the new request is not refused.
    IsRewardAdLoading = false;
    RequestRewardedAd();
    IsRewardAdClosed = true;
}

void MobileAdsManager::ShowRewardedAd() {
    if (!IsRewardedAdReady()) return Log::Debug("Ads Rewarded ad is not ready yet");
    // Forgets the reward of an earlier ad. EarnedReward sets it again, so a listener to
    // RewardAdClosed can tell whether this ad was earned.
    IsRewardFinished = false;
    rewardedAd->Show();
}

// The video network.

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
    NextSceneName = nextScene;
    if (IsVideoReady()) {
        // Marks the coming video as part of a scene change. Without the mark,
        // OnVideoAdsShowComplete only reloads the placement and leaves the scene alone.
        SceneVideo = true;
        ShowVideoNonRewardedAd();
    } else if (!NextSceneName.empty()) {
        Scenes::Load(NextSceneName);
    }
}

void MobileAdsManager::ReloadVideoAds(const std::string& placementId) {
    if (placementId == VideoPlacement) {
        // The video is used up, so the placement is not ready until OnVideoAdsAdLoaded reports the
        // new one. An unknown placement is ignored.
        IsVideoAdsReady = false;
        LoadVideoNonRewardedAd();
    } else if (placementId == RewardedVideoPlacement) {
        IsVideoRewardAdsReady = false;
        LoadVideoRewardedAd();
    }
}

void MobileAdsManager::LoadVideoNonRewardedAd() {
    Log::Debug("LoadNonRewardedAd");
    VideoNetwork::Load(VideoPlacement, *this);
}

void MobileAdsManager::LoadVideoRewardedAd() {
    Log::Debug("LoadRewardedAd");
    VideoNetwork::Load(RewardedVideoPlacement, *this);
}

void MobileAdsManager::OnInitializationComplete() {
    Log::Debug("Init Success");
    LoadVideoRewardedAd();
    LoadVideoNonRewardedAd();
}

void MobileAdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    Log::Warn("Init Failed: [{0}]: {1}", error, message);
}

void MobileAdsManager::OnVideoAdsAdLoaded(const std::string& placementId) {
    Log::Debug("Load Success: {}", placementId);
    if (placementId == VideoPlacement) IsVideoAdsReady = true;
    if (placementId == RewardedVideoPlacement) IsVideoRewardAdsReady = true;
}

void MobileAdsManager::OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                              const std::string& message) {
    Log::Debug("Load Failed: [{0}:{1}] {2}", error, placementId, message);
}

void MobileAdsManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                             const std::string& message) {
    Log::Warn("Show Failed: [{0}:{1}] {2}", error, placementId, message);
    // A failed show takes the same path as a finished one, so the placement is reloaded and the
    // next scene is not held up.
    OnVideoAdsShowComplete(placementId, VideoCompletion::Unknown);
}

void MobileAdsManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) {
    ReloadVideoAds(placementId);
    // The exchange uses up the mark, so one scene video loads the scene once.
    if (std::exchange(SceneVideo, false) && !NextSceneName.empty()) Scenes::Load(NextSceneName);
}

void ShowBanner(Anchor anchor) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(anchor);
}

void HideBanners() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

void LoadSceneAfterAd(const std::string& scene) {
    // Without a manager there is no ad to wait for, and the scene is loaded directly.
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowInterstitialAds(scene);
    else Scenes::Load(scene);
}

} // namespace chirpo
