/*
 * Carries a run from the crash to the dead menu and keeps its score and best. Game::Dead picks the
 * challenge panel, the continue offer or the end screen; the end screen settles the coins and
 * hands over to DeadMenu::OpenMenu, whose ad paths meet in DeadCall. Score and best are static, so
 * they outlast the scene reload of a continued run. The best rises in memory during play and is
 * written to the prefs only in DeadCall. A panel's "no" must stop its pending routines, or the run
 * could end twice.
 */
#include "minigames/snack_run/game.h"

#include "ads/mobile_ads_manager.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "minigames/snack_run/leaderboards.h"
#include "minigames/snack_run/progress.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/spawn.h"
#include "minigames/snack_run/wallet.h"
#include "platform/prefs.h"

#include <fmt/core.h>

namespace chirpo::Snackrun {
namespace {

constexpr Color kCompletedColour{1, 0.92156863f, 0.015686275f, 1};

const Bonus& BonusData() { return Initialization::data->bonus; }

std::string Got(int coins) { return RichText(fmt::format("<color=white>Got:</color> {}", coins)); }

} // namespace

// Turns "<color=X>" into "[X]", without a leading '#', and "</color>" into "[-]"; the rest is
// copied. Got(5) gives "[6B4423]Got:[-] 5". An opening mark with no '>' ends the copy, dropping it
// and what follows.
std::string RichText(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        if (text.starts_with("</color>")) {
            out += "[-]";
            text.remove_prefix(8);
        } else if (text.starts_with("<color=")) {
            const size_t close = text.find('>');
            if (close == std::string_view::npos) break;
            std::string colour(text.substr(7, close - 7));
            if (colour == "white") colour = "6B4423"; // our panels are cream, so white words are written in ink
            if (colour.starts_with('#')) colour.erase(0, 1);
            out += "[" + colour + "]";
            text.remove_prefix(close + 1);
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

// The run.

void Game::OnCreate() {
    // A second Game removes itself and leaves `instance` on the first, which is why OnDestroy
    // clears it only for the registered one.
    if (instance && instance.Get() != this) return Self().Destroy();
    instance = this;
}

void Game::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Game::OnStart() {
    journey = 1;
    stopAnimation = false;
    SpawnTraffic::fullSpawning = true;
}

// A completed challenge comes before any offer. ContinueGame clears `firstDeath`, so the next
// crash of a continued run goes straight to End, and setting it again there readies the offer for
// the next run.
void Game::Dead() {
    if (Tools::challengeMode && Tools::completed)
        return ChallengesCompleted::ShowChallengePanel(Tools::challengeNumber);
    if (firstDeath && instance) return instance->Continue();
    End();
    firstDeath = true;
}

void Game::End() { ScreenChanger::ToEndAnim(); }

void Game::Continue() {
    const int chance = BonusData().continueChance;
    // The offer is a video's: with none ready to show there is nothing to offer.
    if (chance <= 0 || Random.Int(0, chance) != 0 || !VideoAds::CanShow()) return End();
    journey = 0;
    stopAnimation = false;
    if (videoButton) videoButton->SetActive(VideoAds::CanShow());
    MenuState::Open(continueMenu.Get());
    StopRoutine(counting);
    counting = Run(Countdown());
}

Routine Game::Countdown() {
    for (int number = kCountdown; number > 0; --number) {
        if (countUI) countUI->SetNumber(number);
        co_await Wait(1);
    }
    MenuState::Close(continueMenu.Get());
    End();
}

// Checks for a video again, since it may have gone while the panel stood open. The count stops
// before the ad, or End could run while it plays. After the ad, `continueGame` tells
// Score::OnStart to keep the points, and clearing `firstDeath` rules out a second offer.
void Game::ContinueGame() {
    if (!VideoAds::CanShow()) return;
    stopAnimation = true;
    StopRoutine(counting);
    VideoAds::ShowRewardedAd();
    Run(VideoAds::WhenFinished([this] {
        firstDeath = false;
        continueGame = true;
        Restart();
    }));
}

void Game::DeclineContinue() {
    stopAnimation = true;
    // Stops the countdown too, which would otherwise reach End a second time.
    StopRoutines();
    MenuState::Close(continueMenu.Get());
    End();
}

void Game::Restart() {
    StartMenu::restarted = true;
    ScreenChanger::ToRestartAnim();
}

void Game::OnFrame() {
    if (stopAnimation || journey >= 1 || !heart) return;
    // A tenth per unit of time empties the gauge in 10, matching kCountdown's 10 waits of 1, so
    // change the two together. At 0.5 the default scales give a height of 1 + (0 - 1) * 0.5 = 0.5.
    journey = std::min(journey + Time::Delta() * 0.1f, 1.f);
    const Vec2 scale = startScale + (endScale - startScale) * journey;
    heart->SetScale({scale, 1});
}

// The score.

void Score::OnStart() {
    // The flag serves one load only; once cleared, the following run starts from 0.
    if (Game::continueGame) Game::continueGame = false;
    else score = 0;
    scoreUI = Self().Get<Label>();
    UpdateText();
}

void Score::UpdateText() {
    if (scoreUI) scoreUI->SetNumber(Tools::challengeMode ? *Tools::challengeScore : *score);
}

void Score::Increase() {
    score += 1;
    UpdateText();
    Increased.Raise();
    CheckScore();
    for (const char* name : {"First Ride!", "More and More!", "Around The World!"}) Tools::AchievementIncrease(name);
    for (const char* name : {"Great Driver!", "No Need To Rush!", "Stick To The Rules!"})
        Tools::ChallengeIncrease(name);
}

// Equalling the best does not count: with a best of 12, a score of 12 returns and 13 raises it.
// Nothing is saved yet.
void Score::CheckScore() {
    if (score <= Highscore::GetHighscore()) return;
    Highscore::Increase(score);
    newHighscore = true;
}

void Score::ChangeColor() {
    if (scoreUI) scoreUI->Tint = kCompletedColour;
    Coloured.Raise();
}

void Highscore::OnStart() {
    // -1 means not loaded, so GetHighscore reads the saved best instead of the value kept from the
    // last scene.
    highscore = -1;
    highscore = GetHighscore();
    highscoreUI = Self().Get<Label>();
    UpdateText();
}

int Highscore::GetHighscore() { return highscore == -1 ? Prefs::GetInt("Highscore") : *highscore; }

void Highscore::Increase(int score) {
    highscore = score;
    UpdateText();
}

void Highscore::SaveHighscore() { Prefs::SetInt("Highscore", highscore); }

void Highscore::UpdateText() {
    if (!highscoreUI) return;
    const Challenge* chosen = Tools::ChosenChallenge();
    highscoreUI->Text = Tools::challengeMode && chosen ? fmt::format("REACH: {}", chosen->score)
                                                       : fmt::format("TOP: {}", GetHighscore());
}

// The end screen.

void End::OnStart() {
    // These coins are already in the wallet. With 130 now and 100 at the start, 30 were earned, so
    // CollectBonus shows 60 but adds just 30 more.
    earnedCoins = Wallet::coins - MainMenu::startCoins;
    const Challenge* chosen = Tools::ChosenChallenge();
    if (Tools::challengeMode && chosen) {
        if (scoreUI) scoreUI->SetNumber(Tools::challengeScore);
        if (highscoreUI) highscoreUI->Text = fmt::format("Reach: {}", chosen->score);
    } else {
        if (scoreUI) scoreUI->SetNumber(Score::score);
        if (highscoreUI) highscoreUI->Text = fmt::format("Best: {}", Highscore::GetHighscore());
    }
    // A chance of 0 is ruled out before the draw. With coinsToGetBonus at 0, `earnedCoins > 0`
    // still prevents an offer to double nothing. Once the panel opens, the dead menu waits for
    // CollectBonus or DeclineBonus.
    const Bonus& bonus = BonusData();
    // The offer is a video's, so it comes only when a video is ready to show.
    if (bonus.bonusChance != 0 && Random.Int(0, bonus.bonusChance) == 0 && earnedCoins >= bonus.coinsToGetBonus &&
        earnedCoins > 0 && VideoAds::CanShow()) {
        if (rewardUI)
            rewardUI->Text = RichText(fmt::format("<color=white>GET</color> <color=#CD853F>{0}*2 = </color>{1}",
                                                  earnedCoins, earnedCoins * 2));
        MenuState::Open(bonusMenu.Get());
        return;
    }
    if (coinsUI) coinsUI->Text = Got(earnedCoins);
    DeadMenu::OpenMenu();
}

void End::CollectBonus() {
    if (!VideoAds::CanShow()) return;
    VideoAds::ShowRewardedAd();
    Run(VideoAds::WhenFinished([this] {
        if (coinsUI) coinsUI->Text = Got(earnedCoins * 2);
        Wallet::AddCoins(earnedCoins, true);
        DeadMenu::OpenMenu();
        MenuState::Close(bonusMenu.Get());
    }));
}

void End::DeclineBonus() {
    // Ends a wait for the video, so that its callback cannot pay out and open the dead menu again.
    StopRoutines();
    if (coinsUI) coinsUI->Text = Got(earnedCoins);
    MenuState::Close(bonusMenu.Get());
    DeadMenu::OpenMenu();
}

// The dead menu.

void DeadMenu::OpenMenu() {
    if (!instance) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    if (ads && ads->IsInterstitialReady()) {
        // Added before the ad shows, so that its closing is not missed; AdsCall removes it, so
        // that listeners do not pile up from run to run.
        ads->InterstitialClosed.Add(instance.Get(), &DeadMenu::AdsCall);
        return ads->ShowInterstitial();
    }
    if (ads && ads->IsVideoReady()) return VideoNetwork::Show(ads->VideoPlacement, *instance);
    instance->DeadCall();
}

void DeadMenu::AdsCall() {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Remove(this);
    DeadCall();
}

// Every way through OpenMenu leads here, with or without an ad. Challenge runs neither save nor
// send the best. When a round is set, it is told to end and the menu stays closed.
void DeadMenu::DeadCall() {
    if (!Tools::challengeMode && Score::newHighscore) {
        Highscore::SaveHighscore();
        LeaderboardsMenu::UpdateLeaderboards();
    }
    if (Tools::round) Tools::round->End(true);
    else MenuState::Open(&Self());
}

void DeadMenu::NotRestarted() { StartMenu::restarted = false; }

// A failed video must still reach DeadCall, or the dead menu would not open.
void DeadMenu::OnVideoAdsShowFailure(const std::string& placementId, const std::string& error, const std::string&) {
    Tools::DisplayLog("Dead Menu", "The video could not show: " + error);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    DeadCall();
}

void DeadMenu::OnVideoAdsShowStart(const std::string& placementId) {
    Tools::DisplayLog("Dead Menu", "The video " + placementId + " started.");
}

void DeadMenu::OnVideoAdsShowClick(const std::string& placementId) {
    Tools::DisplayLog("Dead Menu", "The video " + placementId + " was clicked.");
}

void DeadMenu::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
    const char* how = state == VideoCompletion::Completed ? "completed"
                      : state == VideoCompletion::Skipped ? "skipped"
                                                          : "of undetermined state";
    Tools::DisplayLog("Dead Menu", fmt::format("The video was {}.", how));
    DeadCall();
}

} // namespace chirpo::Snackrun
