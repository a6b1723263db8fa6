// The bubble game's panels: boosters and their purchase, the offers of a lost level, the settings and the resume
// delay.
#include "bubble/board/main_layer_manager.h"

#include "ads/mobile_ads_manager.h"
#include "bubble/board/audio_manager.h"
#include "bubble/board/constants.h"
#include "bubble/board/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/prefs.h"

namespace chirpo::BubbleShooter {
namespace {

// OnFrame adds frame times up to this many seconds once ResumeDelay has set bgein_time, then
// clears the pause flag.
constexpr float kResumeDelay = 0.3f;

// Null when there is no ads manager; the offers then stay hidden and the banner calls do nothing.
MobileAdsManager* Ads() { return MobileAdsManager::Instance.Get(); }

} // namespace

void MainLayerManager::OnCreate() {
    CommonDataBubble::isNext = false;
    bullemanage->LevelBuilt.Add(this, &MainLayerManager::OnLevel);
    bullemanage->Changed.Add(this, &MainLayerManager::RefreshStocks);
    // Assigned rather than added like the two events above, so it replaces whatever OnLose held. A
    // lost level therefore goes to OfferMore first, and the lose panel follows only through
    // CancerPlayBuy.
    bullemanage->OnLose = [this] { OfferMore(); };
    GameDataManager::Instance().getNumClourBull();
    GameDataManager::Instance().getNumCleanBull();
}

void MainLayerManager::OnLevel() {
    // Tested at every level's build, so that a later level shows what it has.
    const int level = CommonDataBubble::level_number;
    // Level 4 shows the swap button alone; from kBoostersFrom, 5, the booster buttons join it.
    if (Exchange) Exchange->SetActive(level >= 1);
    if (DaoJU) DaoJU->SetActive(level >= kBoostersFrom);
    RefreshStocks();
    // Without a start panel the flag below must stay untouched, because buttonplayclose, the
    // button on that panel, is what clears it again.
    if (!PanelPlay) return;
    CommonDataBubble::UI_panel_show = true;
    // Readiness is read once per build: a video that becomes ready while the panel is open does
    // not bring the button up.
    if (rewardButton) rewardButton->SetActive(Ads() && Ads()->IsRewardedVideoReady());
    round->Open(*PanelPlay);
}

// Runs the delay that ResumeDelay starts. With frames of 0.125 s the sum goes 0.125, 0.25, 0.375,
// and the third frame lifts the pause. Calling ResumeDelay again during the count does not restart
// it, since only the end of the count resets time_add.
void MainLayerManager::OnFrame() {
    if (!bgein_time) return;
    time_add += Time::Delta();
    if (time_add < kResumeDelay) return;
    bgein_time = false;
    time_add = 0;
    CommonDataBubble::game_is_pause = false;
    GameAdsHide();
}

void MainLayerManager::GameAdsHide() {
    if (Ads()) Ads()->HideBannerAds();
}

void MainLayerManager::Click() { AudioManager::Instance().PlaySound("btn_click"); }

void MainLayerManager::Open(Node& panel) { round->Open(panel); }

void MainLayerManager::Close(Node& panel) { round->Close(panel); }

void MainLayerManager::RefreshStocks() {
    // A negative stock is shown as 0.
    if (clourNumber) clourNumber->SetNumber(std::max(0, *CommonDataBubble::current_clourbull_num));
    if (cleanNumber) cleanNumber->SetNumber(std::max(0, *CommonDataBubble::current_cleanbull_num));
}

// The booster balls.

void MainLayerManager::ExchangeShootBull(int tag) {
    // These refusals are silent because they come before the click. A press during a pause or
    // after the level's end still clicks and then does nothing.
    if (bullemanage->isGuide || bullemanage->_fired || !round->IsPlaying()) return;
    Click();
    if (CommonDataBubble::game_is_pause || bullemanage->iswinorlose) return;
    // Set before the stock is looked at, so that the board also rests while a buy panel is open.
    // With stock the delay below lifts it; without, closing the panel does.
    CommonDataBubble::game_is_pause = true;
    GameDataManager& data = GameDataManager::Instance();
    const int coins = data.getCoinCountNumber();
    // Tags other than Colour are handled as the clean ball, here and in the choice of panel.
    const int stock = tag == Codes::Colour ? data.getNumClourBull() : data.getNumCleanBull();
    if (stock > 0) {
        ResumeDelay();
        bullemanage->ExchangeShootBull(tag);
        return;
    }
    Node& panel = tag == Codes::Colour ? *plan_clour : *plan_clean;
    // Having exactly the price is enough. The two buttons share one place on the panel, so exactly
    // one of them may be active.
    const bool canBuy = coins >= G::price_props;
    panel.Child("Buttonbuy").SetActive(canBuy);
    panel.Child("NagtiveButton").SetActive(!canBuy);
    Open(panel);
}

void MainLayerManager::Plan_buy_clour() {
    // The wallet is tested again at the press. The ball and its price go to the manager in one
    // call, and the panel closes whether or not the purchase went through.
    if (GameDataManager::Instance().getCoinCountNumber() >= G::price_props)
        bullemanage->ChangeClourBallNum(1, -G::price_props);
    ClosePlanBuyClour();
}

void MainLayerManager::Plan_buy_Clean() {
    if (GameDataManager::Instance().getCoinCountNumber() >= G::price_props)
        bullemanage->ChangeCleanBallNum(1, -G::price_props);
    ClosePlanBuyClean();
}

void MainLayerManager::ClosePlanBuyClour() {
    // Ends the pause that ExchangeShootBull began; without it the flag would stay set after the
    // panel has gone.
    ResumeDelay();
    Close(*plan_clour);
    Click();
}

void MainLayerManager::ClosePlanBuyClean() {
    ResumeDelay();
    Close(*plan_clean);
    Click();
}

void MainLayerManager::ExchangeBull() {
    Click();
    if (CommonDataBubble::game_is_pause || bullemanage->_fired || !round->IsPlaying()) return;
    // No panel closes after a swap, so the delay is armed in the same call that sets the pause
    // flag. OnFrame then clears it.
    ResumeDelay();
    CommonDataBubble::game_is_pause = true;
    bullemanage->ExchangeBull();
}

// A lost level's offers.

void MainLayerManager::OfferMore() {
    const bool video = Ads() && Ads()->IsRewardedVideoReady();
    const auto say = [](Node* text, bool shown, int number) {
        // A scene may leave the text out. The child "TextEdit" is looked up only when the line is
        // shown.
        if (!text) return;
        text->SetActive(shown);
        if (shown) text->Child("TextEdit").Need<Label>().SetNumber(number);
    };
    if (CommonDataBubble::current_game_type == 1) {
        // The highest row index becomes a count of rows: index 6 reads as 7.
        say(loseText1.Get(), true, bullemanage->_grid->MaxRow() + 1);
        // A timed level makes its offer even with no video ready, since coins can still buy the
        // time; only the video button goes.
        plan_time->Child("SetButton").SetActive(video);
        Open(*plan_time);
        return;
    }
    // Other level types skip the offer altogether without a video, however many coins there are.
    if (!video) return bullemanage->CancerPlayBuy();
    // Only type 2 shows this line: with a target of 11 and 7 reached it reads 4.
    say(loseText2.Get(), CommonDataBubble::current_game_type == 2,
        bullemanage->Target_quantity - bullemanage->Target_current_number);
    Open(*plan_bubble);
}

void MainLayerManager::Plan_buy_bubbles() {
    BuyWithCoins(*plan_bubble, [this] { bullemanage->resetbuyBallData(); });
}

void MainLayerManager::Plan_buy_times() {
    BuyWithCoins(*plan_time, [this] { bullemanage->resetbuyTimeData(); });
}

void MainLayerManager::BuyWithCoins(Node& panel, const Callback& reward) {
    GameDataManager& data = GameDataManager::Instance();
    // Closed before the wallet is tested, so either outcome starts with the offer gone.
    Close(panel);
    if (data.getCoinCountNumber() < G::price_bubbles) {
        // Too few coins: the level is over, as the panel says for two seconds.
        bullemanage->iswinorlose = true;
        Open(*plan_no_coin);
        // The lose flow waits until the notice has closed, so the two do not overlap. Meanwhile
        // iswinorlose makes ExchangeShootBull refuse.
        After("hide_panel_no_coin", 2, [this] {
            Close(*plan_no_coin);
            bullemanage->CancerPlayBuy();
        });
        return;
    }
    // Paid before the reward is given; the test above has made sure that the balance stays at or
    // above zero.
    data.AddCoinNumber(-G::price_bubbles);
    reward();
    ResumeDelay();
    Click();
}

void MainLayerManager::BuyBubbleReward() {
    WatchForReward(AdsBubbleReward, [this] { BuyBubbleAgain(); });
}

void MainLayerManager::BuyTimeReward() {
    WatchForReward(AdsTimeReward, [this] { BuyTimeAgain(); });
}

// `owed` refers to one of the members that PayOwedRewards reads, because the video's result
// arrives after this method has returned. With neither network ready nothing happens and the offer
// stays open.
void MainLayerManager::WatchForReward(bool& owed, const Callback& reward) {
    Click();
    MobileAdsManager* ads = Ads();
    if (!ads) return;
    if (ads->IsRewardedAdReady()) {
        // Subscribed before the ad is shown, so its closing cannot be missed. The handler removes
        // itself first, so a later ad's closing does not pay this reward again.
        ads->RewardAdClosed.Add(this, [this, reward] {
            Ads()->RewardAdClosed.Remove(this);
            reward();
        });
        return ads->ShowRewardedAd();
    }
    if (ads->IsRewardedVideoReady()) {
        owed = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    }
}

void MainLayerManager::BuyBubbleAgain() {
    bullemanage->resetbuyBallData();
    Close(*plan_bubble);
    ResumeDelay();
}

void MainLayerManager::BuyTimeAgain() {
    bullemanage->resetbuyTimeData();
    Close(*plan_time);
    ResumeDelay();
}

void MainLayerManager::cancelPlanBuy() {
    // The same test as in OfferMore, so it closes the panel that was opened there.
    Close(CommonDataBubble::current_game_type == 1 ? *plan_time : *plan_bubble);
    bullemanage->CancerPlayBuy();
}

// The level again.

bool MainLayerManager::NoLife(Node* covering) {
    // False means that the caller may start the level; true means that the no-life panel has taken
    // over.
    if (HeartNumber() > 0) return false;
    if (covering) Close(*covering);
    Open(*plan_nolife);
    return true;
}

void MainLayerManager::gamePauseAgain() {
    if (!NoLife(round->PausePanel.Get())) round->Play();
}

void MainLayerManager::gamenext() {
    Click();
    if (!NoLife(planwin.Get())) round->Play();
}

void MainLayerManager::gameLoseAgain() {
    Click();
    GameAdsHide();
    if (!NoLife(planlose.Get())) round->Play();
}

void MainLayerManager::gameLoseReward() {
    Click();
    GameAdsHide();
    MobileAdsManager* ads = Ads();
    if (!ads) return;
    // The video comes first here and the rewarded ad second, the reverse of WatchForReward.
    if (ads->IsRewardedVideoReady()) {
        AdsLoseReward = true;
        return VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    }
    if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, [this] {
            Ads()->RewardAdClosed.Remove(this);
            LoseRewardAgain();
        });
        ads->ShowRewardedAd();
    }
}

void MainLayerManager::LoseRewardAgain() {
    // This path starts the level without the heart test that gameLoseAgain makes.
    ResumeDelay();
    round->Play();
}

void MainLayerManager::NoLifeOk() {
    Click();
    GameAdsHide();
    round->Leave();
}

// The rewarded videos that this panel shows itself pay whatever becomes of them.

void MainLayerManager::PayOwedRewards() {
    if (AdsLoseReward) LoseRewardAgain();
    if (AdsBubbleReward) BuyBubbleAgain();
    if (AdsTimeReward) BuyTimeAgain();
    // Cleared together, so a further callback finds nothing owed.
    AdsLoseReward = AdsBubbleReward = AdsTimeReward = false;
}

void MainLayerManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                             const std::string& message) {
    Log::Warn("bubble reward video: {} {}", error, message);
    if (Ads()) Ads()->ReloadVideoAds(placementId);
    PayOwedRewards();
}

void MainLayerManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion) {
    if (Ads()) Ads()->ReloadVideoAds(placementId);
    PayOwedRewards();
}

// Settings and the level-start panel.

void MainLayerManager::ToggleMusic() {
    Click();
    AudioManager& audio = AudioManager::Instance();
    // Any stored value but 1 counts as off and turns to 1.
    CommonDataBubble::game_music = CommonDataBubble::game_music == 1 ? 0 : 1;
    if (CommonDataBubble::game_music == 0) audio.stopMusic();
    else audio.PlayMusic(*musicOwner, "bubble/gamebgclip1");
    Prefs::SetInt(std::string(G::music_name), CommonDataBubble::game_music);
}

void MainLayerManager::ToggleSound() {
    Click();
    CommonDataBubble::game_sound = CommonDataBubble::game_sound == 1 ? 0 : 1;
    Prefs::SetInt(std::string(G::sound_name), CommonDataBubble::game_sound);
}

void MainLayerManager::gameset() {
    Click();
    round->Open(*planset, round->PausePanel.Get());
}

void MainLayerManager::gamesetcontinue() {
    Close(*planset);
    Click();
}

void MainLayerManager::buttonplayclose() {
    Click();
    Close(*PanelPlay);
    // Undoes the flag that OnLevel set.
    CommonDataBubble::UI_panel_show = false;
    CommonDataBubble::menulayer_iscanplay = true;
}

void MainLayerManager::FreeBoost() {
    bullemanage->RewardSpecialBall();
    buttonplayclose();
}

} // namespace chirpo::BubbleShooter
