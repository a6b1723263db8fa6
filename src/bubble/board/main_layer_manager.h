#pragma once

#include "bubble/board/bubble_manager.h"
#include "bubble/board/game_data_manager.h"
#include "platform/ad_networks.h"

/// The bubble game's panel controller: the buttons of its panels call these. It opens the booster and buy panels over
/// the round, spends wallet coins on booster balls, five more shots or twenty more seconds, offers rewarded videos for
/// the same, flips the sound and music switches, and holds the game's pause flag for 0.3 s after a panel closes, so
/// that the finger that closed it does not also aim.
///
/// The round (`kit/round.h`) owns the pause, quit, win and lose phases; this owns what lies over them.
namespace chirpo::BubbleShooter {

class MainLayerManager : public Component, public VideoAdsShowListener {
public:
    Ref<BubbleManager> bullemanage;
    /// Where the music plays.
    Ref<Node> musicOwner;
    Ref<Round> round;
    /// The booster-ball buttons and the swap button, shown by level.
    Ref<Node> DaoJU, Exchange;
    /// The buy panels of the colour and the clean ball, each with "Buttonbuy" and "NagtiveButton"; not enough coins;
    /// buy shots, buy time (each with a video offer "SetButton"); settings.
    Ref<Node> plan_clour, plan_clean, plan_no_coin, plan_bubble, plan_time, planset;
    /// What the offers of a lost level say it still takes, each with its number in a child label "TextEdit": on the
    /// buy-time panel the rows of bubbles left, on a top-row level's buy-shots panel the top cells still to clear.
    Ref<Node> loseText1, loseText2;
    /// The stocks shown on the booster buttons.
    Ref<Label> clourNumber, cleanNumber;
    /// The level-start panel and its free booster, which shows only while a rewarded video is ready.
    Ref<Node> PanelPlay, rewardButton;
    /// The no-life panel, and the lose panel's video offer of the level again, shown while a video is ready.
    Ref<Node> plan_nolife, loseRewardButton;
    /// The win and lose panels, which give way to the no-life panel.
    Ref<Node> planwin, planlose;
    /// The hearts that the panels test before a level starts again; the game keeps them at 1, so the no-life panel
    /// only opens where this is given another count.
    std::function<int()> HeartNumber = [] { return GameDataManager::Instance().getHeartNumber(); };
    bool bgein_time = false;
    float time_add = 0;
    bool AdsLoseReward = false, AdsBubbleReward = false, AdsTimeReward = false;
    /// The level that shows the booster buttons first.
    static constexpr int kBoostersFrom = 5;

    void ExchangeShootBull(int tag);
    void Plan_buy_clour();
    void Plan_buy_Clean();
    void ClosePlanBuyClour();
    void ClosePlanBuyClean();
    void ExchangeBull();
    void Plan_buy_bubbles();
    void Plan_buy_times();
    void BuyBubbleReward();
    void BuyTimeReward();
    void cancelPlanBuy();
    void ToggleMusic();
    void ToggleSound();
    void gameset();
    void gamesetcontinue();
    /// The level-start panel's play and free-booster buttons.
    void buttonplayclose();
    void FreeBoost();
    /// What a lost level offers: more time on a timed level; more shots while a video is ready; else the lose panel.
    void OfferMore();
    /// The level again from the pause, win and lose panels, unless no heart is left.
    void gamePauseAgain();
    void gamenext();
    void gameLoseAgain();
    /// A rewarded video, of either network, for the lost level again; it plays whatever becomes of the video.
    void gameLoseReward();
    void NoLifeOk();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
    void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

    void OnLevel();
    void ResumeDelay() { bgein_time = true; }
    void GameAdsHide();
    void Open(Node& panel);
    void Close(Node& panel);
    void RefreshStocks();
    void PayOwedRewards();
    void BuyWithCoins(Node& panel, const Callback& reward);
    /// Shows a rewarded ad of either network; the reward comes whatever becomes of it.
    void WatchForReward(bool& owed, const Callback& reward);
    /// Opens the no-life panel in place of `covering` when no heart is left.
    bool NoLife(Node* covering);
    void LoseRewardAgain();
    void BuyBubbleAgain();
    void BuyTimeAgain();
    void Click();
};

} // namespace chirpo::BubbleShooter
