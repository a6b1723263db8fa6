/*
 * Loads native ads and puts their parts into views that the app lays out. Request starts a load,
 * whose callback only stores the ad and raises a flag; the next frame step then passes the parts
 * to Apply, which each kind of view overrides and which ends in FillViews. When an ad closes, some
 * kinds request another and some keep what they have. NativeControl opens and closes one strip by
 * the pet's room and sleep.
 */
#include "ads/native_ads.h"

#include "ads/mobile_ads_manager.h"
#include "core/hud/ui_hud.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"

namespace chirpo {
namespace {

bool HasIcon(const Advert& ad) {
    if (ad.icon.empty()) Log::Debug("Native======== Native ad failed to set: No iconTexture");
    return !ad.icon.empty();
}

bool IsInBedroom() {
    const PLayerStateManager* stats = PLayerStateManager::instance;
    return stats && stats->GetCurrentRoom() == PLayerStateManager::Room::BedRoom;
}

} // namespace

// Needs a manager; OnStart checks for one before the first request.
std::string NativeAdView::UnitId() const { return MobileAdsManager::Instance->NativeId; }

void NativeAdView::OnStart() {
    if (!MobileAdsManager::Instance || !MobileAdsManager::Instance->AdsInitComplete) return;
    Log::Debug("{}", startedLine_);
    Request();
}

void NativeAdView::Request() {
    loading_ = std::make_unique<NativeAd>(UnitId());
    loading_->Loaded.Add(this, [this] {
        Log::Debug("{}", loadedLine_);
        // Only the pointer moves, so the ad keeps its address and its Closed handler. An ad held
        // until now is destroyed here.
        nativeAd = std::move(loading_);
        nativeAdLoaded = true;
    });
    loading_->FailedToLoad.Add(
        [](const std::string& why) { Log::Debug("Native======== Native ad failed to load: {}", why); });
    loading_->Closed.Add(this, &NativeAdView::OnNativeAdClosed);
    loading_->Load();
}

void NativeAdView::OnFrame() {
    // The exchange lowers the flag at once, so an ad is applied a single time.
    if (std::exchange(nativeAdLoaded, false) && nativeAd) Apply(nativeAd->Parts());
}

// A layout must supply adHeadline and adCallToAction, and adChoices if the ad brings that picture;
// the other views may be missing. Call it only while nativeAd is set, as the views are registered
// with it.
void NativeAdView::FillViews(const Advert& ad) {
    if (adImage) adImage->Show(ad.images.empty() ? ad.icon : ad.images.front());
    if (ad.adChoices.empty()) Log::Debug("Native======== adchoice is null");
    else adChoices->Show(ad.adChoices);
    adHeadline->Text = ad.headline;
    adCallToAction->Text = ad.callToAction;
    if (adBodyText) adBodyText->Text = ad.body;
    if (adAdvertiser && !ad.advertiser.empty()) adAdvertiser->Text = ad.advertiser;
    const Widget* views[] = {adChoices, adImage, adHeadline, adBodyText, adAdvertiser, adCallToAction};
    for (const Widget* view : views)
        if (view) nativeAd->Register(view->Self());
}

void NativeAdFullWidget::Apply(const Advert& ad) {
    if (!HasIcon(ad)) return;
    bthIcon->Show(ad.icon);
    btnShowNative->SetActive(true);
    FillViews(ad);
}

void NativeAdFullWidget::OnShowNativeClicked() {
    HideBanners();
    nativeAdPanel->SetActive(true);
}

void NativeAdFullWidget::OnCloseNativeClicked() {
    nativeAdPanel->SetActive(false);
    ShowBanner(Anchor::UpperCenter);
}

void NativeAdFullWidget::OnNativeAdClosed() {
    Log::Debug("Native======== HandleOnNativeAdClosed");
    // Stays hidden until the replacement ad reaches Apply with an icon.
    btnShowNative->SetActive(false);
    nativeAd.reset();
    Request();
    OnCloseNativeClicked();
}

void NativeAdFull::Apply(const Advert& ad) {
    if (!HasIcon(ad)) return;
    btnShowNative->Self().Child("RawImage").Need<Image>().Show(ad.icon);
    btnShowNative->Self().SetActive(true);
    adChoices->Self().SetActive(!ad.adChoices.empty());
    FillViews(ad);
}

void NativeAdFull::SetOpen(bool open) {
    // The button cannot be used again until the panel is closed.
    btnShowNative->Usable = !open;
    nativeAdPanel->SetActive(open);
}

void NativeAdFull::OnNativeAdClosed() {
    Log::Debug("Native======== HandleOnNativeAdClosed");
    SetOpen(false);
}

void NativeAdStrip::Apply(const Advert& ad) {
    if (!ad.icon.empty()) adIcon->Show(ad.icon);
    // Registered here because the list in FillViews does not include this icon.
    nativeAd->Register(adIcon->Self());
    FillViews(ad);
}

void NativeAdBannerWidget::OnShowNativeClicked() {
    Log::Debug("Native======== OnShowNativeClicked Banner");
    // Without an ad the click has no effect, and an ad that arrives later fills the strip without
    // opening it.
    if (nativeAd) adNativePanel->SetActive(true);
}

void NativeAdBannerWidget::OnNativeAdClosed() {
    Log::Debug("Native======== HandleOnNativeAdClosed Banner");
    OnCloseNativeClicked();
    nativeAd.reset();
    Request();
}

void NativeAdBanner::Apply(const Advert& ad) {
    NativeAdStrip::Apply(ad);
    adNativePanel->SetActive(true);
}

void NativeControl::OnStart() {
    if (UIHUD::instance) UIHUD::instance->RoomLeft.Add(this, &NativeControl::ChangeScene);
}

void NativeControl::ChangeSleep() {
    if (PlayerPrefsKey::GetStatePLayerIsSleepData() && IsInBedroom()) BannerPop->OnShowNativeClicked();
    else BannerPop->OnCloseNativeClicked();
}

void NativeControl::ChangeScene() {
    // Only closes; opening is left to ChangeSleep. The manager is tested first because IsInBedroom
    // also answers false when there is none, and the strip should then stay as it is.
    if (PLayerStateManager::instance && !IsInBedroom()) BannerPop->OnCloseNativeClicked();
}

} // namespace chirpo
