#pragma once

#include "ads/promoted_apps.h"
#include "engine/base/per_run.h"
#include "engine/ui/controls.h"

namespace chirpo {

/// The pop-up that promotes one of the maker's other apps, the next one each time. It is kept for the whole run.
class CrossPromoController : public Component {
public:
    static inline Ref<CrossPromoController> Instance;
    /// A descriptor download is under way.
    static inline PerRun<bool> AdShown;
    /// The present app's picture is ready.
    static inline PerRun<bool> AdLoaded;

    /// After the pop-up has been hidden.
    Signal<> ClosePanelCall;
    /// A run that starts sooner than this after the last showing loads nothing.
    int hours = 12;
    std::string DescriptorUrl;
    bool LogOn = true;
    Ref<Node> PromoWindow;
    /// Optional.
    Ref<Label> debugText;
    Ref<Button> PlayBtn, OkBtn;
    Ref<Image> PromoImage;

    static bool CanShowAds(int hour);
    static bool IsWindowShow() { return Instance && Instance->PromoWindow->IsActive(); }
    static bool CrossPromoLoaded() { return AdLoaded; }

    /// Does nothing until the picture is ready.
    void ShowPromoWindow();
    void HidePromoWindow();
    /// Gets the next app's picture ready.
    void UpdatePromoSprite();
    /// The button belongs to a scene, which hands it in. It shows once there is something to promote.
    void SetPromoButton(Node& button);

private:
    void OnCreate() override;

    void CheckForUpdates();
    Routine DownloadJsonDescriptor();
    void HandleDescriptor(const std::string& text);
    void SelectPicture(bool force);
    Routine CheckPicture();
    void ShowPromoButton(bool shown);
    void Trace(const std::string& line);

    static inline PerRun<std::string> _curPromoSpriteUrl, _curPromoPkg;
    static inline PerRun<bool> _updatesChecked;
    std::optional<CrossPromoDescriptor> _currentDesc;
    Ref<Node> PromoButton;
    /// How many times a picture has been selected in this run.
    int startImageTag = 0;
    bool forceReplace = false;
    bool buttonShown_ = false;
    RoutineId pictureCheck_ = 0;
    TexturePtr picture_;
};

} // namespace chirpo
