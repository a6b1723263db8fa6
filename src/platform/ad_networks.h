#pragma once

#include "engine/base/signal.h"
#include "platform/advert.h"

/// The two ad networks, as the app sees them. A port with real ones replaces ad_networks.cpp and nothing else.
/// Loads and shows answer in a later frame, on the main thread, whatever the time scale.
namespace chirpo {

/// An ad of the display network. Destroying it drops its pending callbacks, and may be done from one of them.
class DisplayAd : public Object {
public:
    Signal<> Loaded, Opened, Closed;
    Signal<const std::string&> FailedToLoad, FailedToShow;

    explicit DisplayAd(std::string unitId) : unitId_(std::move(unitId)) {}

    void Load();
    bool IsLoaded() const { return loaded_; }

protected:
    virtual const char* Format() const = 0;
    /// Uses the ad up. With `earned`, it is a video that calls that if it is watched to its end.
    void ShowFullScreen(Callback earned);

    Advert advert_;

private:
    std::string unitId_;
    bool loaded_ = false;
};

enum class BannerSide { Top, Bottom };

/// As wide as the screen in either orientation. It is hidden until it is shown.
class BannerView : public DisplayAd {
public:
    BannerView(std::string unitId, BannerSide side) : DisplayAd(std::move(unitId)), side_(side) {}
    ~BannerView() override { Hide(); }

    void Show();
    void Hide();

private:
    const char* Format() const override { return "banner"; }

    BannerSide side_;
    bool shown_ = false;
};

class InterstitialAd : public DisplayAd {
public:
    using DisplayAd::DisplayAd;
    void Show() { ShowFullScreen({}); }

private:
    const char* Format() const override { return "interstitial"; }
};

class RewardedAd : public DisplayAd {
public:
    /// The amount and its type, before `Closed`.
    Signal<int, const std::string&> EarnedReward;

    using DisplayAd::DisplayAd;
    void Show();

private:
    const char* Format() const override { return "rewarded"; }
};

class Node;

/// An ad that the app lays out itself.
class NativeAd : public DisplayAd {
public:
    using DisplayAd::DisplayAd;

    const Advert& Parts() const { return advert_; }
    /// Tells the network which view shows a part. A click on one that is a button opens the advertised app's page,
    /// which ends the ad with `Closed`.
    void Register(Node& view);

private:
    const char* Format() const override { return "native"; }
    void Click();
};

namespace DisplayNetwork {

struct RequestConfiguration {
    bool childDirected = false;
    std::vector<std::string> testDevices;
};

void Initialize(const RequestConfiguration& configuration, Callback completed);

} // namespace DisplayNetwork

enum class VideoCompletion { Skipped = 0, Completed = 1, Unknown = 2 };

/// What a component that shows a video placement inherits, beside `Component`.
class VideoAdsShowListener {
public:
    virtual void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                       const std::string& message) = 0;
    virtual void OnVideoAdsShowStart(const std::string& placementId);
    virtual void OnVideoAdsShowClick(const std::string& placementId);
    virtual void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) = 0;

protected:
    ~VideoAdsShowListener() = default;
};

class VideoAdsLoadListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnVideoAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                        const std::string& message) = 0;

protected:
    ~VideoAdsLoadListener() = default;
};

/// A listener that is called only while its object lives. Pass `*this`.
template <class Role> class Listening {
public:
    template <std::derived_from<Role> T> Listening(T& listener) : owner_(&listener), role_(&listener) {}
    Role* Get() const { return owner_ ? role_ : nullptr; }

private:
    Ref<Object> owner_;
    Role* role_;
};

namespace VideoNetwork {

void SetMetaData(const std::string& name, const std::string& key, const std::string& value);
bool IsInitialized();
void Initialize(const std::string& gameId, bool testMode, Listening<VideoAdsLoadListener> listener);
void Load(const std::string& placementId, Listening<VideoAdsLoadListener> listener);
/// Ends in exactly one of the listener's complete and failure callbacks.
void Show(const std::string& placementId, Listening<VideoAdsShowListener> listener);

} // namespace VideoNetwork
} // namespace chirpo
