#pragma once

#include "engine/base/signal.h"
#include "kit/round.h"
#include "platform/ad_networks.h"

#include <optional>
#include <string>

namespace chirpo {

/// The mini-game hub, to which every game returns.
constexpr const char* kSmallGamesScene = "SmallGamesScene";

/// What games ask of the ad manager. Without one, each goes on as if no ad were ready.
namespace GameAds {

void ShowBottomBanner();
void HideBanners();
/// Loads the scene after an ad if one is ready, else straight away.
void ChangeScene(const std::string& scene);
/// Calls `next` when a ready interstitial has been shown and closed, or at once if none is ready.
void AfterInterstitial(const Object& owner, Callback next);
/// Shows a ready interstitial and calls `next` when it has closed; failing that, given a listener, a ready
/// non-rewarded video, whose end (complete or failed) only the listener hears. False, with nothing shown and nothing
/// called, when no ad was ready, so that a game that counts its ads can try again next time.
bool ShowInterstitialOrVideo(const Object& owner, Callback next,
                             std::optional<Listening<VideoAdsShowListener>> video = std::nullopt);
/// The game-over ad that a game shows beside its result: a non-rewarded video, when one is ready.
void ShowGameOverVideo();

} // namespace GameAds

/// The wallet and the ads, as every game's round uses them.
RoundServices GameServices();

/// A game's round, with the game services, which stamps the time whenever the child leaves.
Round& AddGameRound(Node& scene, const RoundDef& def);

} // namespace chirpo
