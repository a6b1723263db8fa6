#pragma once

#include "engine/scene/node.h"

/// The wiring of ads and cross-promotion. Each button stays hidden until it has something to show.
namespace chirpo {

/// For the first scene; both last for the run. With ads off there is no cross-promotion.
void AddAdsManager(Node& scene);
void AddCrossPromotion(Node& scene);

/// A present on the ground that offers a video for coins.
void AddRewardBox(Node& room, Vec3 at);
/// Opens the cross-promotion pop-up.
void AddPromoButton(Node& screen, Vec2 at);
/// A button and its page, for a screen with a bottom banner.
void AddMoreAppsPage(Node& screen, Vec2 at);

/// A button and its native panel. The hub's takes the place of the top banner while it is open.
void AddHubNativeAd(Node& screen, Vec2 at);
void AddGamesNativeAd(Node& screen, Vec2 at);
/// The strip that shows while the pet sleeps in the bedroom.
void AddBedroomNativeAd(Node& scene);

/// What the mini-game hub has of the above.
void AddGamesHubAds(Node& scene);

} // namespace chirpo
