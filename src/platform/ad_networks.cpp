/*
 * Acts as both ad networks within the process: a load takes the next pet advert from one shared
 * rotation, and a show puts it in `showing`, which holds at most one full-screen ad. Display ads
 * and video placements share Serve and Present but answer differently, through signals or through
 * listener calls. AdStage then advances, clicks or closes the ad, and closing runs the callback
 * that the show left there.
 */
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/ui/controls.h"
#include "platform/ad_stage.h"

#include <map>

namespace chirpo {
namespace {

constexpr const char *kNoFill = "No fill", *kCannotShow = "The ad could not be shown";

// `clicked` may be empty, as it is for display ads, but `closed` must be set because
// AdStage::Close calls it without a check.
struct Showing {
    Advert advert;
    bool video = false;
    Callback clicked;
    std::function<void(bool watchedToEnd)> closed;
    float seconds = 0;
};

bool hasFill = true;
PerRun<std::optional<Showing>> showing;
PerRun<size_t> advertsServed;
PerRun<bool> videoInitialized;
PerRun<std::map<std::string, Advert>> loadedVideos;

/// Takes the pets in turn, so that ads draw nothing from the game's random numbers.
std::optional<Advert> Serve(const std::string& format) {
    if (!hasFill || AdStage::FailingLoads->contains(format)) return {};
    const std::vector<Advert> adverts = OtherPetAdverts();
    // The count wraps over the list: with nine adverts, counts 8, 9 and 10 pick entries 8, 0 and
    // 1.
    Advert advert = adverts[(*advertsServed)++ % adverts.size()];
    AdStage::Serving.Raise(advert);
    return advert;
}

bool Present(const std::string& format, Showing ad) {
    if (AdStage::IsShowing() || AdStage::FailingShows->contains(format)) return false;
    showing = ad;
    AdStage::Opened.Raise(ad.advert, ad.video);
    return true;
}

template <class F> void Later(DisplayAd& ad, F call) {
    // Callers' lambdas capture a raw `this`, so the reference is tested when the job runs, before
    // the lambda can touch a destroyed ad.
    Jobs::Post([alive = Ref<DisplayAd>(ad), call] {
        if (alive) call();
    });
}

template <class Role, class Method, class... Args> void Tell(Listening<Role> listener, Method method, Args... args) {
    Jobs::Post([=] {
        if (Role* role = listener.Get()) Guarded(nullptr, [&] { (role->*method)(args...); });
    });
}

} // namespace

void DisplayAd::Load() {
    Later(*this, [this] {
        const std::optional<Advert> advert = Serve(Format());
        // A failed load returns before it touches the members, so an ad loaded earlier stays ready
        // to show.
        if (!advert) return FailedToLoad.Raise(kNoFill);
        advert_ = *advert;
        loaded_ = true;
        Loaded.Raise();
    });
}

void DisplayAd::ShowFullScreen(Callback earned) {
    const auto closed = [self = Ref<DisplayAd>(this), earned](bool watchedToEnd) {
        // The reward handler may destroy the ad, hence the second test of `self`. An interstitial
        // passes an empty `earned`, but its time never advances, so `watchedToEnd` is false and
        // the empty callback is not called.
        if (self && watchedToEnd) earned();
        if (self) self->Closed.Raise();
    };
    // The loaded flag is cleared before Present is asked, so even a refused show uses the ad up
    // and another needs a new load.
    if (std::exchange(loaded_, false) && Present(Format(), {advert_, earned != nullptr, {}, closed})) Opened.Raise();
    else Later(*this, [this] { FailedToShow.Raise(kCannotShow); });
}

void BannerView::Show() {
    if (IsLoaded() && !std::exchange(shown_, true)) AdStage::BannerChanged.Raise(side_, &advert_);
}

void BannerView::Hide() {
    if (std::exchange(shown_, false)) AdStage::BannerChanged.Raise(side_, nullptr);
}

void RewardedAd::Show() {
    ShowFullScreen([this] { EarnedReward.Raise(1, "reward"); });
}

void NativeAd::Register(Node& view) {
    if (Button* button = view.GetInParents<Button>()) {
        // Removing first keeps one subscription when several registered parts sit under the same
        // button, so one click opens one page.
        button->Clicked.Remove(this);
        button->Clicked.Add(this, &NativeAd::Click);
    }
}

void NativeAd::Click() {
    OpenStorePage(advert_.packageId);
    Later(*this, [this] { Closed.Raise(); });
}

// The stand-ins' ads are all made for children and they collect nothing, so neither has a use for its configuration.
void DisplayNetwork::Initialize(const RequestConfiguration&, Callback completed) { Jobs::Post(std::move(completed)); }
void VideoNetwork::SetMetaData(const std::string&, const std::string&, const std::string&) {}

void VideoAdsShowListener::OnVideoAdsShowStart(const std::string& id) { Log::Debug("Show Start: {}", id); }
void VideoAdsShowListener::OnVideoAdsShowClick(const std::string& id) { Log::Debug("Show Click: {}", id); }

bool VideoNetwork::IsInitialized() { return videoInitialized; }

void VideoNetwork::Initialize(const std::string&, bool, Listening<VideoAdsLoadListener> listener) {
    videoInitialized = true;
    Tell(listener, &VideoAdsLoadListener::OnInitializationComplete);
}

void VideoNetwork::Load(const std::string& placementId, Listening<VideoAdsLoadListener> listener) {
    Jobs::Post([placementId, listener] {
        const std::optional<Advert> advert = Serve(placementId);
        // The advert is kept for its placement even if the listener has gone, and replaces one
        // loaded there before.
        if (advert) (*loadedVideos)[placementId] = *advert;
        if (!listener.Get()) return;
        if (advert) listener.Get()->OnVideoAdsAdLoaded(placementId);
        else listener.Get()->OnVideoAdsFailedToLoad(placementId, "NO_FILL", kNoFill);
    });
}

void VideoNetwork::Show(const std::string& placementId, Listening<VideoAdsShowListener> listener) {
    using Role = VideoAdsShowListener;
    const auto clicked = [=] { Tell(listener, &Role::OnVideoAdsShowClick, placementId); };
    const auto closed = [=](bool watchedToEnd) {
        Tell(listener, &Role::OnVideoAdsShowComplete, placementId,
             watchedToEnd ? VideoCompletion::Completed : VideoCompletion::Skipped);
    };
    // Extracting takes the advert out whether or not it can be presented. The handle still tells
    // the two failures apart afterwards: empty means nothing was loaded, filled means the stage
    // refused.
    const auto loaded = loadedVideos->extract(placementId);
    if (loaded && Present(placementId, {loaded.mapped(), true, clicked, closed}))
        Tell(listener, &Role::OnVideoAdsShowStart, placementId);
    else Tell(listener, &Role::OnVideoAdsShowFailure, placementId, loaded ? "SHOW_ERROR" : "NOT_READY", kCannotShow);
}

void AdStage::SetFill(bool fill) { hasFill = fill; }
bool AdStage::HasFill() { return hasFill; }
bool AdStage::IsShowing() { return showing->has_value(); }
float AdStage::Progress() { return IsShowing() ? Clamp01((*showing)->seconds / kVideoSeconds) : 0; }

void AdStage::Close() {
    if (!IsShowing()) return;
    const bool watchedToEnd = Progress() >= 1;
    // The stage is emptied before anyone is told, so a handler can present the next ad at once.
    // `ended` keeps the callback alive while it runs.
    const std::optional<Showing> ended = std::exchange(*showing, std::nullopt);
    Closed.Raise();
    ended->closed(watchedToEnd);
}

void AdStage::Click() {
    if (!IsShowing()) return;
    if ((*showing)->clicked) (*showing)->clicked();
    OpenStorePage((*showing)->advert.packageId);
}

void AdStage::Step() {
    // Ads that are not videos gather no time and stay until Close is called.
    if (!IsShowing() || !(*showing)->video) return;
    (*showing)->seconds += Time::UnscaledDelta();
    if (Progress() >= 1) Close();
}

} // namespace chirpo
