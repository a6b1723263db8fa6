/*
 * Chooses an app to promote, gets its picture ready and shows it in a pop-up. A descriptor is read
 * from the cache or downloaded, SelectPicture takes an app from it, and CheckPicture reads or
 * fetches the icon before the button appears. Showing the window moves a stored index on, but the
 * next app is prepared only when UpdatePromoSprite is called. The index and the time of the last
 * showing are kept in the preferences and so outlast the run.
 */
#include "ads/cross_promo_controller.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/files.h"

#include <charconv>

namespace chirpo {
namespace {

constexpr Utils::DescriptorCache kCache{"adsFull.json", "UpdateAdsFullTime"};
constexpr const char *kEverShown = "FirstShowCross", *kLastShown = "AdsLastShowed", *kNextApp = "AdsFullIndex";
constexpr int64_t kTicksPerSecond = 10'000'000;

/// The local clock, in units of 100 ns since the start of the year 1.
int64_t NowInTicks() {
    const DateTime now = Calendar::Now();
    // Whole days before today: 365 a year, plus a leap day for each fourth year, less the
    // hundredths, plus the four-hundredths. For 1 January 2001, years is 2000 and days is 730000 +
    // 500 - 20 + 5 + 0 = 730485.
    const int64_t years = now.year - 1, days = years * 365 + years / 4 - years / 100 + years / 400 + now.dayOfYear - 1;
    return (((days * 24 + now.hour) * 60 + now.minute) * 60 + now.second) * kTicksPerSecond;
}

/// A stamp that is not a number reads as 0: long ago.
int64_t LastShownInTicks() {
    const std::string text = Prefs::GetString(kLastShown, "0");
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // Digits followed by other characters stop the parse before the end and give 0. A number too
    // large leaves ticks at its initial 0, and a negative one is raised to 0.
    return std::from_chars(text.data(), end, ticks).ptr == end ? std::max<int64_t>(ticks, 0) : 0;
}

} // namespace

bool CrossPromoController::CanShowAds(int hour) {
    if (Prefs::GetInt(kEverShown) == 0) return true;
    // A clock set back would give a negative age, which counts as 0, so the wait starts afresh.
    // With 12 hours the limit is 43200 seconds.
    const auto seconds = static_cast<float>(std::max<int64_t>(NowInTicks() - LastShownInTicks(), 0) / kTicksPerSecond);
    if (Instance) Instance->Trace(fmt::format("tickeScend = {}", seconds));
    return seconds >= static_cast<float>(hour) * 3600;
}

void CrossPromoController::OnCreate() {
    AdLoaded = false;
    if (Instance) return Self().Destroy();
    Instance = this;
    Self().MakePersistent();
    if (!CanShowAds(hours)) return Trace("----------------No show time---------------");
    _currentDesc = kCache.Read();
    if (!_currentDesc) return CheckForUpdates();
    Trace("----already have adsFull.json---");
    SelectPicture(false);
}

void CrossPromoController::CheckForUpdates() {
    Trace("----checkForUpdates----");
    // Set before the download starts, so that CheckPicture, which runs after it, does not start
    // another.
    _updatesChecked = true;
    Run(DownloadJsonDescriptor());
}

Routine CrossPromoController::DownloadJsonDescriptor() {
    Trace("----------------DownloadJsonDescriptor---------");
    AdShown = true;
    Http::Response response;
    co_await Utils::DownloadDescriptor(DescriptorUrl, response);
    if (response.Ok()) co_return HandleDescriptor(response.body);
    AdShown = false;
    Trace(response.error);
}

void CrossPromoController::HandleDescriptor(const std::string& text) {
    std::string error;
    auto downloaded = CrossPromoDescriptor::Parse(text, error);
    if (!downloaded) return Log::Warn("CrossPromo: the downloaded descriptor was ignored: {}", error);
    const bool replaces = _currentDesc.has_value();
    // Only a higher version replaces a descriptor already held: with 5 in hand, another 5 is
    // dropped and the present app stays.
    if (replaces && downloaded->Version <= _currentDesc->Version) {
        Trace("CrossPromo: Downloaded version is not new.");
        return ShowPromoButton(true);
    }
    Trace(replaces ? "新下载的json以更新" : "CrossPromo: First time file load");
    // The old icon names are known only from _currentDesc, so the files must go before it is
    // overwritten below.
    if (replaces)
        for (const AppItem& item : _currentDesc->Items) Files::Delete(Utils::IconPath(item.IconUrl));
    // Only text that has been parsed gets here, so a bad download leaves the cache as it was.
    kCache.Write(text);
    _currentDesc = std::move(downloaded);
    SelectPicture(replaces);
}

void CrossPromoController::SelectPicture(bool force) {
    ++startImageTag;
    Trace("**************updateUI*****************");
    if (!_currentDesc) return Log::Warn("CrossPromo: desciptor is NULL");
    // The picture of the app before must not be shown with this one's link.
    StopRoutine(pictureCheck_);
    AdLoaded = false;
    const int count = _currentDesc->AppsCount(), next = Prefs::GetInt(kNextApp);
    if (count > 0) {
        // The stored index may come from a longer list: 5 with three apps falls back to the first.
        const AppItem& item = _currentDesc->Items[next >= 0 && next < count ? next : 0];
        _curPromoSpriteUrl = item.IconUrl;
        _curPromoPkg = item.Id;
    }
    forceReplace = force;
    if (startImageTag < count) {
        pictureCheck_ = Run(CheckPicture());
    } else {
        Trace("全部安装");
        AdShown = false;
    }
}

Routine CrossPromoController::CheckPicture() {
    const std::string name = _curPromoSpriteUrl, path = Utils::IconPath(name);
    co_await Utils::ReadPicture(path, picture_);
    if (picture_) {
        Trace(" ======= " + name + "       Exists");
    } else {
        Trace("downloadImage = " + name);
        Trace("    start         downloadImage   ");
        co_await Utils::DownloadPicture(name, path, picture_);
        if (picture_) Trace("             downloadImage    success ");
        Trace("图片下载结束");
        if (picture_) {
            Trace("图片下载成功");
        } else {
            Log::Warn("CrossPromo: Failded to load image");
            AdShown = false;
        }
    }
    AdLoaded = picture_ != nullptr;
    // The update check waits until the cached app's picture has been tried. A forced selection
    // skips it, because its descriptor has just been downloaded.
    if (!forceReplace && !_updatesChecked && kCache.IsFromAnEarlierDay()) co_return CheckForUpdates();
    _updatesChecked = true;
    ShowPromoButton(true);
}

void CrossPromoController::ShowPromoWindow() {
    if (!AdLoaded) return Trace(" 图片没有下载完成 ");
    Prefs::SetInt(kEverShown, 1);
    Prefs::SetString(kLastShown, std::to_string(NowInTicks()));
    PromoWindow->SetActive(true);
    HideBanners();
    for (const Ref<Button>& button : {PlayBtn, OkBtn}) {
        // The buttons outlive a showing. Without the clearing, each showing would add a handler
        // and one click would open several store pages. The id is copied, so a later selection
        // does not change it.
        button->Clicked.Clear();
        button->Clicked.Add([id = *_curPromoPkg] { OpenStorePage(id); });
    }
    Trace("_curPromoSpriteUrl = " + *_curPromoSpriteUrl);
    PromoImage->Show(picture_);
    const int shown = std::max(Prefs::GetInt(kNextApp), 0);
    // With three apps the index goes 0, 1, 2 and back to 0. The picture on show is not touched.
    Prefs::SetInt(kNextApp, shown < _currentDesc->AppsCount() - 1 ? shown + 1 : 0);
}

void CrossPromoController::HidePromoWindow() {
    PlayerPrefsKey::MoreCloseTime = Time::Now();
    PromoWindow->SetActive(false);
    ShowBanner(Anchor::UpperCenter);
    ClosePanelCall.Raise();
}

void CrossPromoController::UpdatePromoSprite() {
    AdLoaded = false;
    ShowPromoButton(false);
    SelectPicture(false);
}

void CrossPromoController::SetPromoButton(Node& button) {
    PromoButton = button;
    // A button handed in after the picture became ready takes on the remembered state at once.
    ShowPromoButton(buttonShown_);
}

void CrossPromoController::ShowPromoButton(bool shown) {
    buttonShown_ = shown;
    if (PromoButton) PromoButton->SetActive(shown);
}

void CrossPromoController::Trace(const std::string& line) {
    if (LogOn) Log::Debug("{}", line);
    if (debugText) debugText->Text = line;
}

} // namespace chirpo
