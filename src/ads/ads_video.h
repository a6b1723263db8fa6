#pragma once

#include "engine/ui/label.h"
#include "platform/ad_networks.h"

namespace chirpo {

/// Coins for an ad, in the first of three modes that is set: a box that invites the child to watch one, a coin label
/// that goes when there is none to watch, or a video that plays at once.
class AdsVideo : public Component, public VideoAdsShowListener {
public:
    static constexpr int kCoinsForAVideo = 10;

    /// If set, it is activated after a video and the paying is left to it.
    Ref<Node> GiveCoinAni;
    Ref<Label> CoinText;
    /// Label mode.
    bool IsReward = false;
    /// Box mode, which comes first.
    bool IsLoad = false;
    /// Video mode, which comes last.
    bool IsShowImmediately = true;
    /// Inactive until a reward ad is ready.
    Ref<Node> ChildBox;

    /// Opens the HUD's watch-an-ad panel.
    void OnClickBox();

private:
    void OnStart() override;
    void LoadDelay();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
    void Pay();
    void ShowCoins();

    int LoadNumber = 0;
};

/// Holds the place of analytics. The app gathers none.
class AnalyticsManager : public Component {};

} // namespace chirpo
