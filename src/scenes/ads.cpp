#include "scenes/ads.h"

#include "ads/mobile_ads_manager.h"

namespace chirpo {

void AddAdsManager(Node& scene) {
    auto& ads = scene.AddChild("MobileAdsManager").Add<MobileAdsManager>();
    ads.BannerId = "chirpo-banner";
    ads.InterstitalId = "chirpo-interstitial";
    ads.RewardAdId = "chirpo-rewarded";
    ads.NativeId = "chirpo-native";
}

} // namespace chirpo
