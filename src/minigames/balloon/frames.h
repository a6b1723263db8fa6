#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/lists.h"
#include "platform/ad_networks.h"

#include <array>

/// Around a run of the balloon rise: the revive offer after a pop, the ruby count, and the shop of balloon skins.
namespace chirpo::Floatwise {

/// Ten seconds to choose a video that lets the popped run go on.
class ContinueFrame : public Component, public VideoAdsShowListener {
public:
    static constexpr int kSeconds = 10;

    Ref<Image> progressBar;
    Ref<Label> timer;
    Ref<Node> content;
    int timeValue = kSeconds;
    bool timeRunning = false;
    double startTime = 0;

    void ShowContinueFrame();
    void OnShowRewardedClick();
    void OnNoClick();
    void RewardSuccess();

private:
    void OnFrame() override;
    void Stop();
    void Tick();
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowStart(const std::string& placementId) override;
    void OnVideoAdsShowClick(const std::string& placementId) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;
};

/// Shows the ruby balance and follows it.
class CurrencyBallance : public Component {
public:
    Ref<Label> label;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();
};

/// A page for each balloon skin; the button buys a locked one for rubies and wears an unlocked one.
class ShopFrame : public Component {
public:
    static constexpr std::array<int, 5> PRICES{0, 50, 50, 70, 100};

    Ref<Carousel> snapScrollRect;
    /// Each page's "Image", shown once its skin is unlocked.
    std::vector<Ref<Node>> pageImages;
    /// Each page's lock, shown while its skin is locked.
    std::vector<Ref<Node>> pageLocks;
    Ref<Button> button;
    Ref<Label> buttonText;
    Ref<Image> buttonFace;
    Color selectSprite, buySprite;
    Ref<Node> rubyIcon;
    /// The balloon, which wears what is chosen.
    std::function<void()> playerChanged;
    Signal<> Bought;

    static bool IsUnlocked(int skin);
    static int Price(int skin);
    void UpdateButton(int page);
    void SelectTypeClick();
    void ShowPage(int skin);

private:
    void OnStart() override;
};

} // namespace chirpo::Floatwise
