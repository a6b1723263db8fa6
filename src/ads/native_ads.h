#pragma once

#include "engine/ui/controls.h"
#include "platform/ad_networks.h"

/// Ads that the app lays out itself: two panels behind a button, and two strips.
namespace chirpo {

/// Requests an ad when it starts, if the display network is up by then, and fills its views in the frame after.
class NativeAdView : public Component {
public:
    /// A view that a layout lacks stays empty.
    Ref<Image> adChoices, adImage;
    Ref<Label> adHeadline, adBodyText, adAdvertiser, adCallToAction;

protected:
    virtual std::string UnitId() const;
    virtual void Apply(const Advert& ad) = 0;
    /// The ad ended by itself.
    virtual void OnNativeAdClosed() {}

    void Request();
    /// Fills the views above and registers them with the ad.
    void FillViews(const Advert& ad);

    std::unique_ptr<NativeAd> nativeAd;
    /// By these the log tells the family's members apart.
    const char* startedLine_ = "Native======== Initialization complete";
    const char* loadedLine_ = "Native======== Native ad loaded.";

private:
    void OnStart() override;
    void OnFrame() override;

    std::unique_ptr<NativeAd> loading_;
    bool nativeAdLoaded = false;
};

/// Takes the banners' place while it is open, and fetches a new ad when its own has ended.
class NativeAdFullWidget : public NativeAdView {
public:
    Ref<Node> btnShowNative, nativeAdPanel;
    Ref<Image> bthIcon;

    void OnShowNativeClicked();
    void OnCloseNativeClicked();

private:
    void Apply(const Advert& ad) override;
    void OnNativeAdClosed() override;
};

/// Keeps its one ad, and leaves the banners alone.
class NativeAdFull : public NativeAdView {
public:
    std::string idNative = "chirpo-native-games";
    /// Its child "RawImage" shows the ad's icon.
    Ref<Button> btnShowNative;
    Ref<Node> nativeAdPanel;

    void OnShowNativeClicked() { SetOpen(true); }
    void OnCloseNativeClicked() { SetOpen(false); }

private:
    std::string UnitId() const override { return idNative; }
    void Apply(const Advert& ad) override;
    void OnNativeAdClosed() override;
    void SetOpen(bool open);
};

class NativeAdStrip : public NativeAdView {
public:
    Ref<Node> adNativePanel;
    Ref<Image> adIcon;

protected:
    void OnCreate() override { adNativePanel->SetActive(false); }
    void Apply(const Advert& ad) override;
};

/// A strip that `NativeControl` opens and closes.
class NativeAdBannerWidget : public NativeAdStrip {
public:
    NativeAdBannerWidget() { loadedLine_ = "Native======== Native ad loaded. Banner"; }

    void OnShowNativeClicked();
    void OnCloseNativeClicked() { adNativePanel->SetActive(false); }

private:
    void OnNativeAdClosed() override;
};

/// A strip that shows as soon as it has an ad.
class NativeAdBanner : public NativeAdStrip {
public:
    std::string idNative = "chirpo-native-games";

    NativeAdBanner() {
        startedLine_ = "Initialization complete";
        loadedLine_ = "Native ad loaded.";
    }

private:
    std::string UnitId() const override { return idNative; }
    void Apply(const Advert& ad) override;
};

/// Shows the strip only while the pet sleeps in the bedroom.
class NativeControl : public Component {
public:
    static inline Ref<NativeControl> Instance;

    Ref<NativeAdBannerWidget> BannerPop;

    /// After the pet has fallen asleep or woken.
    void ChangeSleep();
    /// After a change of room.
    void ChangeScene();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

} // namespace chirpo
