#include "minigames/common/game_ads.h"

#include "ads/mobile_ads_manager.h"

namespace chirpo::GameAds {

void ShowBottomBanner() { ShowBanner(Anchor::LowerCenter); }

void HideBanners() { chirpo::HideBanners(); }

void ChangeScene(const std::string& scene) { LoadSceneAfterAd(scene); }

void AfterInterstitial(const Object& owner, Callback next) {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads || !ads->IsInterstitialReady()) return next();
    ads->InterstitialClosed.Add(&owner, [ads, &owner, next] {
        ads->InterstitialClosed.Remove(&owner);
        next();
    });
    ads->ShowInterstitial();
}

} // namespace chirpo::GameAds
