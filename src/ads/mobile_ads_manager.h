#pragma once

#include "engine/scene/scenes.h"
#include "platform/ad_networks.h"

namespace chirpo {

/// Only the upper and the lower centre hold a banner.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The app's one ad component, made in the first scene and kept for the run. It grants no rewards itself.
///
///     MobileAdsManager* ads = MobileAdsManager::Instance;
///     if (!ads || !ads->IsInterstitialReady()) return Continue();
///     ads->InterstitialClosed.Add(this, &Game::OnAdClosed);   // which first calls InterstitialClosed.Remove(this)
///     ads->ShowInterstitial();
///
/// To show a video yourself, inherit `VideoAdsShowListener`, call `VideoNetwork::Show(ads->VideoPlacement, *this)`, and
/// call `ReloadVideoAds` from both the complete and the failure callback.
class MobileAdsManager : public Component, public VideoAdsLoadListener, public VideoAdsShowListener {
public:
    static inline Ref<MobileAdsManager> Instance;

    std::string BannerId, InterstitalId, RewardAdId, NativeId;
    /// Raised from the frame step after the ad has closed, or has failed to show.
    Signal<> InterstitialClosed, RewardAdClosed;
    std::string NextSceneName;
    bool AdsInitComplete = false;
    /// The last rewarded ad of the display network was watched to its end.
    bool IsRewardFinished = false;
    bool IsVideoAdsReady = false, IsVideoRewardAdsReady = false;
    std::string VideoPlacement = "video", RewardedVideoPlacement = "rewardedVideo";
    /// The banner is wanted on screen, whether or not it has loaded.
    bool IsUpperBanner = false, IsLowerBanner = false;

    /// False on the blackout dates.
    static bool IsCanRequestAds();
    static bool IsCanRequestVideoAds();
    bool IsInterstitialReady() const;
    bool IsRewardedAdReady() const;
    bool IsVideoReady() const;
    bool IsRewardedVideoReady() const;
    bool IsCanShowReward() const { return IsRewardedAdReady() || IsRewardedVideoReady(); }

    void ShowBannerAds(Anchor anchor);
    void HideBannerAds();
    /// Only right before the app quits.
    void DestroyBanner();

    /// Without a loaded one it only requests one, and no close follows.
    void ShowInterstitial();
    /// Goes to a scene by way of an interstitial, else a video, else directly. An empty name loads nothing.
    void ShowInterstitialAds(const std::string& nextScene);
    void ShowSpecialVideo(const std::string& nextScene);
    void ShowRewardedAd();
    void ShowVideoNonRewardedAd() { VideoNetwork::Show(VideoPlacement, *this); }
    void ShowVideoRewardedAd() { VideoNetwork::Show(RewardedVideoPlacement, *this); }
    void ReloadVideoAds(const std::string& placementId);
    void LoadVideoNonRewardedAd();
    void LoadVideoRewardedAd();

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnVideoAdsAdLoaded(const std::string& placementId) override;
    void OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                const std::string& message) override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

    void OnDisplayNetworkReady();
    void RequestBanner(BannerSide side);
    void RequestInterstitial();
    void RequestRewardedAd();
    void HandleInterstitialClosed();
    void HandleRewardedAdClosed();
    void OnSceneAdClosed();
    void LoadNextSceneInBackground();

    std::unique_ptr<BannerView> bannerViewTop, bannerViewDown;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<RewardedAd> rewardedAd;
    float beforeTime = 0, beforeRewardAdTime = 0;
    bool IsInterstitialLoading = false, IsRewardAdLoading = false;
    bool IsInterstitialClosed = false, IsRewardAdClosed = false;
    /// The video now showing stands before a scene change.
    bool SceneVideo = false;
};

/// These do nothing without a manager.
void ShowBanner(Anchor anchor);
void HideBanners();
/// Goes to the scene by way of an ad if one is ready; without a manager, straight away.
void LoadSceneAfterAd(const std::string& scene);

} // namespace chirpo
