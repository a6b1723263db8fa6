/*
 * Puts the ad manager behind a few free functions and bundles them with the coin wallet into the
 * services a game's round runs on. The interstitial helper reports whether an ad was shown, and
 * its callers use that to decide who continues the game: the ad's closing or they themselves.
 */
#include "minigames/common/game_ads.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "minigames/common/little_game.h"

namespace chirpo {
namespace GameAds {

void ShowBottomBanner() { ShowBanner(Anchor::LowerCenter); }

// The qualifier is needed: a bare `HideBanners` would find this very function and recurse without
// end.
void HideBanners() { chirpo::HideBanners(); }

void ChangeScene(const std::string& scene) { LoadSceneAfterAd(scene); }

void AfterInterstitial(const Object& owner, Callback next) {
    // False means that `next` was not called, so calling it here cannot run it twice.
    if (!ShowInterstitialOrVideo(owner, next)) next();
}

bool ShowInterstitialOrVideo(const Object& owner, Callback next, std::optional<Listening<VideoAdsShowListener>> video) {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (!ads) return false;
    if (ads->IsInterstitialReady()) {
        // Subscribed before the ad is shown so that its closing cannot be missed, and unsubscribed
        // on closing so that a later interstitial does not run an old `next`.
        ads->InterstitialClosed.Add(&owner, [ads, &owner, next] {
            ads->InterstitialClosed.Remove(&owner);
            next();
        });
        ads->ShowInterstitial();
        return true;
    }
    if (!video || !ads->IsVideoReady()) return false;
    VideoNetwork::Show(ads->VideoPlacement, *video);
    return true;
}

void ShowGameOverVideo() {
    MobileAdsManager* ads = MobileAdsManager::Instance;
    if (ads && ads->IsVideoReady()) ads->ShowVideoNonRewardedAd();
}

} // namespace GameAds

RoundServices GameServices() {
    return {.changeScene = GameAds::ChangeScene,
            .pay = PlayerPrefsKey::AddGameCoins,
            .showBanner = GameAds::ShowBottomBanner,
            .hideBanners = GameAds::HideBanners,
            .afterInterstitial = GameAds::AfterInterstitial};
}

Round& AddGameRound(Node& scene, const RoundDef& def) {
    Round& round = AddRound(scene, def, GameServices());
    // Only the time of leaving is stamped: no stat of the pet changes.
    round.Leaving.Add([] { LittleGameData::Game_Start_Time = Time::Now(); });
    return round;
}

} // namespace chirpo
