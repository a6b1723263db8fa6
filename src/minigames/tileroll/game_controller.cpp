/*
 * Takes a level from its build to its result panel and on to the next. GameController builds the
 * floor, then the manager collects its tiles; every painted tile asks the manager whether the
 * floor is done. When it is, the level celebrates, the block stops, and after a delay the panel
 * opens, sometimes behind an ad. The level number and rating state live in Prefs, while the ad
 * count lives in the manager, which survives the reload between levels.
 */
#include "minigames/tileroll/game_controller.h"

#include "ads/mobile_ads_manager.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "minigames/common/game_ads.h"
#include "minigames/tileroll/player_move.h"
#include "platform/advert.h"
#include "platform/prefs.h"
#include "platform/product.h"

#include <limits>

namespace chirpo::Tileroll {
namespace {

constexpr float kPanelAfter = 3;
// Both are passed, not met: counts go up first and are compared with '>', so an ad is tried at the
// third count and the rating prompt at the fifteenth start.
constexpr int kAdsEvery = 2, kRateEvery = 14;

/// The games' one interstitial-or-video step, with `listener` told when a video is over.
template <class Listener> bool ShowAd(Listener& listener, Callback closed) {
    return GameAds::ShowInterstitialOrVideo(listener, std::move(closed), Listening<VideoAdsShowListener>(listener));
}

void ReloadVideo(const std::string& placementId) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placementId);
}

} // namespace

void GroundPiece::changeColor(Color colour) {
    // Set before the check below, which reads it; otherwise the last tile would never complete the
    // level.
    isColored = true;
    Tint(Self(), colour);
    Painted.Raise(colour);
    if (GameManager::instance) GameManager::instance->checkLevelComplete();
}

// The manager, kept across the levels.

// A spoilt level below 1 reads as the first; the pipe ring counts on the same key.
int GameManager::getlevel() { return std::max(Prefs::GetInt("level", 1), 1); }
void GameManager::setLevel(int level) { Prefs::SetInt("level", level); }
int GameManager::getRate() { return Prefs::GetInt("rateGame", 0); }
void GameManager::setRate(int rate) { Prefs::SetInt("rateGame", rate); }
int GameManager::getPlayerTryGame() { return Prefs::GetInt("firstTime", 0); }

void GameManager::OnCreate() {
    // Each reload may bring another manager; it removes itself before touching Prefs, and the
    // first keeps its ad count.
    if (instance && instance.Get() != this) return Self().DestroyNow();
    instance = this;
    Self().MakePersistent();
    if (Prefs::Has("firstTime")) return;
    Prefs::SetInt("firstTime", 1);
    setRate(0);
}

void GameManager::findGrounds() {
    // The manager outlives a level's tiles, so the list is built afresh for each floor.
    allgrounds.clear();
    for (GroundPiece* tile : FindAll<GroundPiece>()) allgrounds.push_back(tile);
}

void GameManager::checkLevelComplete() {
    // A tile that no longer exists counts as painted, so it cannot block the finish.
    if (!std::ranges::all_of(allgrounds, [](const Ref<GroundPiece>& tile) { return !tile || tile->isColored; })) return;
    GameController* level = GameController::instance;
    if (!level) return;
    level->celebrate();
    level->stopGame();
    After("showPanel", kPanelAfter, &GameManager::showPanel);
}

void GameManager::showPanel() {
    // The count is reset only when an ad is shown. If none is ready at 3, the next finish makes it
    // 4 and tries again. GameController::retry2 adds to the same count.
    if (++AdsNumber > kAdsEvery && ShowAd(*this, [this] { AdsCall(); })) {
        AdsNumber = 0;
        return;
    }
    AdsCall();
}

void GameManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string&, const std::string&) {
    ReloadVideo(placementId);
    // A failed video still leads to the panel, or the finished level would have no way on.
    AdsCall();
}

void GameManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) {
    ReloadVideo(placementId);
    AdsCall();
}

void GameManager::AdsCall() {
    if (GameController::instance) GameController::instance->showPanel();
}

// A level.

int GameController::ResourceNumber(int level, int count) {
    // Numbers from 1, so the caller subtracts 1 for an index. With 10 floors, level 10 plays floor
    // 10 and level 11 plays floor 1.
    return level >= 1 && count > 0 ? (level - 1) % count + 1 : 1;
}

void GameController::OnCreate() {
    instance = this;
    // The kept manager, and its count of ads, go with the game.
    round->Leaving.Add(this, [] {
        if (GameManager::instance) GameManager::instance->Self().DestroyNow();
    });
}

void GameController::OnStart() {
    if (!ad) ad = Self().Get<SoundSource>();
    const int n = GameManager::getlevel();
    Log::Info("level == {}", n);
    if (floors.empty() || !MakeLevel) return Log::Error("the rolling-block painter has no floors");
    block = MakeLevel(floors[ResourceNumber(n, static_cast<int>(floors.size())) - 1]);
    if (LevelText) LevelText->Text = fmt::format("Level {}", n);
    // Must follow MakeLevel, since it finds the tiles already in the scene.
    if (GameManager::instance) GameManager::instance->findGrounds();
    ratecount += 1;
    // The first start only moves the stored state from 0 to 1; later starts may prompt. Any other
    // stored value means no prompt.
    if (GameManager::getRate() == 1 && GameManager::getPlayerTryGame() == 1) {
        if (ratecount > kRateEvery) {
            ratecount = 0;
            OpenRate();
        }
    } else if (GameManager::getRate() == 0) {
        GameManager::setRate(1);
    }
}

void GameController::showPanel() { round->End(true); }

void GameController::stopGame() {
    // There is no block if the level had no floors to build.
    if (block) block->SetEnabled(false);
}

void GameController::celebrate() {
    if (ad && celebrateAudio) ad->PlayOneShot(celebrateAudio);
    Celebrated.Raise();
}

void GameController::nextLevel() {
    const int level = GameManager::getlevel();
    // The largest int stays as it is, since adding 1 would overflow. The number is stored before
    // the reload because OnStart reads it to choose the floor.
    GameManager::setLevel(level < std::numeric_limits<int>::max() ? level + 1 : level);
    Reload();
}

void GameController::Reload() { round->Do(Step::Reload); }

void GameController::retry() { Reload(); }

// Unlike retry, this counts towards the next ad. When one is shown, the reload waits for the ad's
// callbacks; with no manager or no ad it happens at once.
void GameController::retry2() {
    GameManager* manager = GameManager::instance;
    if (manager && ++manager->AdsNumber > kAdsEvery && ShowAd(*this, [this] { AdsCall(); })) {
        manager->AdsNumber = 0;
        return;
    }
    Reload();
}

void GameController::AdsCall() { Reload(); }

void GameController::OnVideoAdsShowFailure(const std::string& placementId, const std::string&, const std::string&) {
    ReloadVideo(placementId);
    Reload();
}

void GameController::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) {
    ReloadVideo(placementId);
    Reload();
}

void GameController::OpenRate() {
    if (ratepanel) ratepanel->SetActive(true);
}

void GameController::HideRate() {
    if (ratepanel) ratepanel->SetActive(false);
}

void GameController::Rate() { OpenStorePage(Product::PackageId()); }

void Background::OnStart() {
    // With no colours listed, the backdrop keeps its own.
    if (!materials.empty()) Tint(Self(), Random.Pick(materials));
}

} // namespace chirpo::Tileroll
