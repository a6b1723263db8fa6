/*
 * Runs the state of one climb and feeds the screens that show it. The ring reports its cuts and
 * its end here; each cut raises the score, OnFrame turns the score into the progress fill, and a
 * nearly full bar asks the pipe generator for the finish. GameOver may put an ad before
 * GameOverCall, which saves the results and opens the panel; from there a lost run is revived or
 * any run restarted. A win's coins stay pending until PayReward, which restarting, leaving and
 * destruction call. Score, level and coins reach the next scene through Prefs, where OnStart reads
 * them.
 */
#include "minigames/pipe_ring/game_manager.h"

#include "ads/mobile_ads_manager.h"
#include "engine/scene/node.h"
#include "minigames/common/game_ads.h"
#include "minigames/pipe_ring/course.h"
#include "minigames/pipe_ring/pipes.h"
#include "minigames/pipe_ring/services.h"
#include "platform/prefs.h"

#include <cmath>
#include <limits>

namespace chirpo::Ringclimb {
namespace {

// The finish is asked for at this fill, a little short of a full bar, and the bar stops following
// the score from then on.
constexpr float kFinishFill = 0.96f;

MobileAdsManager* Ads() { return MobileAdsManager::Instance; }

} // namespace

// The screens.

void UIGame::OnEnable() {
    if (!hint) return;
    hint->SetActive(true);
    After("Hint", hintFor, [this] {
        if (hint) hint->SetActive(false);
    });
}

void UIGame::ShowScore(int value) {
    if (scoreText) scoreText->SetNumber(value);
}

// BonusUp is raised just for a rise to 2 or more: going from 1 to 2 raises it, while a bonus set
// again at its cap, or one falling back to 0, does not. Both 0 and 1 hide the badge.
void UIGame::ShowBonus(int value) {
    if (bonusText) bonusText->Text = "x" + std::to_string(value);
    if (bonus) bonus->SetActive(value > 1);
    if (value > 1 && value > shownBonus) BonusUp.Raise();
    shownBonus = value;
}

void UIGame::ShowLevel(int value) {
    if (levelFrom) levelFrom->Text = "LEVEL " + std::to_string(value);
    if (menuLevel) menuLevel->Text = "LEVEL " + std::to_string(value);
    if (levelTo) levelTo->SetNumber(NextLevel(value));
}

void UIGame::ShowFill(float fill) {
    if (progress) progress->SetFill(std::clamp(fill, 0.f, 1.f));
}

void UIGame::ShowFinishArrow() {
    if (finishArrow) finishArrow->SetActive(true);
    FinishShown.Raise();
}

// Reads its numbers from the manager and from Prefs, so GameOverCall must have set the reward and
// saved the best score before calling it, and must raise the level afterwards, or the panel would
// name the next level instead of the played one.
void UIGameOver::GameOver(bool won) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (levelText) levelText->Text = "LEVEL " + std::to_string(manager->level);
    if (scoreText) scoreText->SetNumber(manager->score);
    if (bestText) bestText->Text = "BEST " + std::to_string(ScoreOf(Prefs::GetInt("bestScore", 0)));
    if (wonGroup) wonGroup->SetActive(won);
    if (lostGroup) lostGroup->SetActive(!won);
    // A win's coins are paid by the restart, so that is the only way on from it.
    if (homeButton) homeButton->SetActive(!won);
    if (won) {
        if (rewardText) rewardText->SetNumber(manager->reward);
        return;
    }
    if (reviveButton) reviveButton->SetActive(Ads() && Ads()->IsRewardedVideoReady());
    const float cleared = std::clamp(manager->progressFill, 0.f, 1.f);
    // The cast cuts off the fraction, so a fill of 0.457 reads 45% and 100% needs a full bar.
    if (clearedText) clearedText->Text = std::to_string(static_cast<int>(cleared * 100)) + "% CLEARED";
    if (clearedFill) clearedFill->SetFill(cleared);
}

void UIManager::SetPanels() {
    GameManager* manager = GameManager::Instance();
    const GameState state = manager ? manager->gameState : GameState::Menu;
    if (menuPanel) menuPanel->SetActive(state == GameState::Menu || state == GameState::Waiting);
    // The play screen stays over the broken ring until the game-over panel takes its place.
    if (gamePanel && state != GameState::GameOver) gamePanel->SetActive(state == GameState::Game);
    // A revive within the delay must not have the old panel open over the resumed run, so a
    // pending one is dropped at each state change.
    CancelTimer("GameOverPanel");
    if (gameOverPanel && state != GameState::GameOver) gameOverPanel->SetActive(false);
    if (state != GameState::GameOver) return;
    After("GameOverPanel", gameOverAfter, [this] {
        GameManager* game = GameManager::Instance();
        if (!game || game->gameState != GameState::GameOver) return;
        if (gamePanel) gamePanel->SetActive(false);
        if (gameOverPanel) gameOverPanel->SetActive(true);
    });
}

void UIManager::GOSmallGames() {
    // Whatever way the child leaves a won run by, its coins go with them.
    if (GameManager* manager = GameManager::Instance()) manager->PayReward();
    if (Music::instance) Music::instance->Self().DestroyNow();
    if (round) round->Press(Step::Leave);
}

// The run.

void GameManager::OnCreate() { Register(); }

// The order matters: startScore and level must be set before WantedScore uses them. The saved
// score is the one carried over from a won run, and startScore keeps it apart so that fill and
// reward can be measured from where this run began.
void GameManager::OnStart() {
    SetGameState(GameState::Menu);
    SetProgressFill(0);
    bonus = 1;
    SetScore(ScoreOf(Prefs::GetInt("score", 0)));
    startScore = score;
    SetLevel(LevelOf(Prefs::GetInt("level", 1)));
    trackFill = true;
    wantedScore = WantedScore(startScore, level);
    SetCoins(Prefs::GetInt("coins", 0));
    if (musicTemplate) Spawn(musicTemplate);
}

void GameManager::OnDestroy() {
    // A win's coins are the child's however the game ends, the window closed on the panel included.
    PayReward();
    Prefs::SetInt("coins", coins);
    Singleton::OnDestroy();
}

// Works as a latch. The fill is tested again right after it is updated, so the finish is requested
// in the frame that reaches the mark, and clearing trackFill keeps the arrow from being shown
// twice.
void GameManager::OnFrame() {
    if (!trackFill) return;
    if (progressFill < kFinishFill) SetProgressFill(FillFor(score, startScore, wantedScore));
    if (progressFill < kFinishFill) return;
    if (PipeGenerator* generator = PipeGenerator::Instance()) generator->spawnFinish = true;
    if (gameUI) gameUI->ShowFinishArrow();
    trackFill = false;
}

void GameManager::SetGameState(GameState state) {
    gameState = state;
    if (UIManager* ui = UIManager::Instance()) ui->SetPanels();
}

void GameManager::SetCoins(int value) {
    coins = std::max(value, 0);
    OnCoinsChange.Raise(coins);
}

// Also advances the bonus counter by one. AddCut adds another, so a cut counts two towards
// kBonusStep.
void GameManager::SetScore(int value) {
    score = value;
    bonusCounter += 1;
    if (gameUI) gameUI->ShowScore(score);
}

// Reaching the step raises the bonus, starts the count again and marks the block as complete.
// PlayerController::EnterBlock uses up that mark to carry the bonus over the next boundary.
void GameManager::SetBonusCounter(int value) {
    bonusCounter = value;
    if (bonusCounter < kBonusStep) return;
    SetBonus(bonus + 1);
    bonusCounter = 0;
    if (player) player->lastPipeComplete = true;
}

void GameManager::SetBonus(int value) {
    bonus = std::min(value, kMaxBonus);
    if (gameUI) gameUI->ShowBonus(bonus);
}

void GameManager::SetLevel(int value) {
    level = value;
    if (gameUI) gameUI->ShowLevel(level);
}

void GameManager::SetProgressFill(float value) {
    progressFill = value;
    if (gameUI) gameUI->ShowFill(progressFill);
}

void GameManager::AddCut() {
    SetScore(Ringclimb::AddScore(score, bonus));
    SetBonusCounter(bonusCounter + 1);
}

void GameManager::StartGame() {
    if (gameState != GameState::Menu) return;
    SetGameState(GameState::Game);
}

void GameManager::GameOver(bool won) {
    playerWon = won;
    if (won && gameState == GameState::Game) {
        // Set before the ad is requested, because AfterVideo reads it to learn that a game over is
        // waiting for the video's end. If nothing was shown it is cleared and the game over
        // follows at once.
        AdsOver = true;
        if (GameAds::ShowInterstitialOrVideo(
                *this, [this] { GameOverAds(); }, Listening<VideoAdsShowListener>(*this)))
            return;
        AdsOver = false;
    }
    GameOverCall();
}

void GameManager::GameOverAds() {
    AdsOver = false;
    GameOverCall();
}

// Both GameOverAds and AfterVideo can lead here for the same ad; the state test lets the first
// call through and turns the second away. OnGameOver is raised while the state is still Game.
void GameManager::GameOverCall() {
    if (gameState != GameState::Game) return;
    OnGameOver.Raise();
    SetGameState(GameState::GameOver);
    reward = playerWon ? RewardFor(score, startScore) : 0;
    rewardPaid = false;
    Prefs::SetInt("score", score);
    if (score > ScoreOf(Prefs::GetInt("bestScore", 0))) Prefs::SetInt("bestScore", score);
    if (gameOverUI) gameOverUI->GameOver(playerWon);
    if (playerWon) SetLevel(NextLevel(level));
    Prefs::SetInt("level", level);
    Ended.Raise(playerWon);
}

// May be called from several ways out, since rewardPaid lets the coins through once.
void GameManager::PayReward() {
    if (gameState != GameState::GameOver || !playerWon || rewardPaid) return;
    rewardPaid = true;
    // Summed in 64 bits and then capped: 2147483600 coins and a reward of 100 would overflow an
    // int, and give 2147483647 here.
    const int64_t total = int64_t{coins} + reward;
    SetCoins(static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    Prefs::SetInt("coins", coins);
}

// A won run's score stays saved and carries over; after a loss the saved score is zeroed for the
// next OnStart to read.
void GameManager::Restart() {
    if (gameState == GameState::GameOver && playerWon) PayReward();
    else Prefs::SetInt("score", 0);
    if (UIManager* ui = UIManager::Instance(); ui && ui->round) ui->round->Do(Step::Reload);
}

// The two kinds of ad come back by different ways: a video through the listener and AfterVideo,
// with AdsRevival saying what it was for, and a rewarded ad through RewardAdClosed, from which
// ReviveAdsCall removes itself so that a later ad does not revive again.
void GameManager::Revive() {
    MobileAdsManager* ads = Ads();
    if (!ads || gameState != GameState::GameOver || playerWon) return;
    if (ads->IsRewardedVideoReady()) {
        AdsRevival = true;
        VideoNetwork::Show(ads->RewardedVideoPlacement, *this);
    } else if (ads->IsRewardedAdReady()) {
        ads->RewardAdClosed.Add(this, &GameManager::ReviveAdsCall);
        ads->ShowRewardedAd();
    }
}

void GameManager::ReviveAdsCall() {
    if (MobileAdsManager* ads = Ads()) ads->RewardAdClosed.Remove(this);
    ReviveRing();
}

// Returning to Game hides the panel through SetPanels and lets a later GameOverCall pass its state
// test. Score and progress go on from where they were.
void GameManager::ReviveRing() {
    if (player) player->Revive();
    SetGameState(GameState::Game);
}

void GameManager::OnVideoAdsShowStart(const std::string& placementId) { Log::Info("video {} started", placementId); }

void GameManager::OnVideoAdsShowClick(const std::string& placementId) { Log::Info("video {} clicked", placementId); }

void GameManager::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    Log::Info("video {} failed: {} {}", placementId, error, message);
    AfterVideo(placementId);
}

void GameManager::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    Log::Info("video {} over ({})", placementId, static_cast<int>(state));
    AfterVideo(placementId);
}

// Failed and completed videos both end here, so a waiting game over or revive goes ahead either
// way. The flags are cleared last, once both have been read.
void GameManager::AfterVideo(const std::string& placementId) {
    if (MobileAdsManager* ads = Ads()) ads->ReloadVideoAds(placementId);
    if (AdsRevival) ReviveRing();
    if (AdsOver) GameOverCall();
    AdsRevival = AdsOver = false;
}

} // namespace chirpo::Ringclimb
