#pragma once

#include "engine/base/per_run.h"
#include "platform/ad_networks.h"

#include <set>

/// What the stand-in networks have on the screen. The kit draws it and reports the child's taps.
namespace chirpo::AdStage {

constexpr float kVideoSeconds = 3;

/// `--ads`. Without it every load ends in "no fill".
void SetFill(bool fill);
bool HasFill();

/// For tests: the loads and shows that fail, by format ("banner", "interstitial", "rewarded", "native") or placement.
inline PerRun<std::set<std::string>> FailingLoads, FailingShows;
/// For tests: may take parts away from an advert before it is served.
inline Signal<Advert&> Serving;

/// Null when the banner goes.
inline Signal<BannerSide, const Advert*> BannerChanged;
/// With the advert, and whether it is a video.
inline Signal<const Advert&, bool> Opened;
inline Signal<> Closed;

bool IsShowing();
/// How much of the video has played, 0..1. At 1 it closes by itself.
float Progress();
/// The full-screen ad's two buttons. Closing a video early is a skip.
void Close();
void Click();
/// Once a frame.
void Step();

} // namespace chirpo::AdStage
