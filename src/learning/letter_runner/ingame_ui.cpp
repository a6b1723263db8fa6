/*
 * Keeps the coin wallet, the display during a run and the tally at its end. The in-game control
 * counts distance and refreshes its labels each frame, turns button names into steps of the round,
 * and offers a paid continue after a crash. Its GameEnd method closes the run once and hands the
 * coins to the round; the GameEnd component then counts up distance and coins, may show an ad, and
 * brings in the buttons last. Saved values in Prefs link these parts, along with the control's
 * static reference.
 */
#include "learning/letter_runner/ingame_ui.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/saved.h"
#include "learning/letter_runner/sound_controller.h"
#include "platform/desktop.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "rooms/ui_out_door.h"

#include <fmt/format.h>

#include <climits>

namespace chirpo::Runner {
namespace {

/// The in-game note for a finished task: its counter, its flag and its text.
struct TaskNote {
    // A note is due when the counter is down to 0 and the flag is 1; the flag becomes 2 once the
    // note has been shown.
    const char *counter, *flag, *text;
};

// The magnet task keeps its flag under "MagnerPower", so that only the store writes the magnet level "MagnetPower".
constexpr TaskNote kTaskNotes[] = {
    {"MissionCoinsCount", "CollectCoins", "Collect Coins Completed"},
    {"MissionMagnetPowerCount", "MagnerPower", "Collect Magnet Power Completed"},
    {"MissionFlyPowerCount", "FlyPower", "Collect JetPack Power Completed"},
    {"Mission2XPowerCount", "2XPower", "Collect Coin Multiplier Power Completed"},
    {"MissionJumpPowerCount", "JumpPower", "Collect Extra Jump Power Completed"},
    {"MissionRoll/SlideCount", "Roll/Slide", "Slide and Roll Completed"},
    {"MissionDestroyBarrelCount", "Barrel", "Destroy Barrels Completed"},
    {"MissionDestroyPotsCount", "Pots", "Destroy Pots Completed"},
    {"MissionJumpCount", "JumpCount", "Jump Completed"},
};

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

} // namespace

void TotalCoins::OnCreate() { Static = this; }

// Works without a wallet label in the scene: the saved value changes either way, and the display
// follows if there is one.
void TotalCoins::AddCoins(int n) {
    PlayerPrefsKey::AddWalletCoins("TotalCoins", n);
    if (Static) Static->UpdateCoins();
}

void TotalCoins::SubtractCoins(int n) {
    // With 100 in "TotalCoins" and 50 in "AddMissionCoins", a cost of 120 leaves 0 and 30. A
    // negative n takes nothing, and neither value goes below 0.
    const int coins = std::max(0, Prefs::GetInt("TotalCoins"));
    const int fromCoins = std::min(coins, std::max(0, n));
    Prefs::SetInt("TotalCoins", coins - fromCoins);
    // What "TotalCoins" could not pay comes out of the mission reward, which is so spent only once.
    if (const int rest = std::max(0, n) - fromCoins; rest > 0)
        Prefs::SetInt("AddMissionCoins", std::max(0, Prefs::GetInt("AddMissionCoins") - rest));
    if (Static) Static->UpdateCoins();
}

int TotalCoins::getCoinCount() { return Prefs::GetInt("TotalCoins"); }

void TotalCoins::UpdateCoins() {
    if (Prefs::GetInt("TotalCoins") < 0) Prefs::SetInt("TotalCoins", 0);
    // Summed in 64 bits, since two large saved values could overflow an int, then capped at
    // INT_MAX. totalCoins includes the mission reward, while the label shows "TotalCoins" alone.
    const int64_t spendable =
        static_cast<int64_t>(Prefs::GetInt("TotalCoins")) + std::max(0, Prefs::GetInt("AddMissionCoins"));
    totalCoins = static_cast<int>(std::min<int64_t>(spendable, INT_MAX));
    if (TotalCoinstext) TotalCoinstext->SetNumber(Prefs::GetInt("TotalCoins"));
}

void Zuvo_IngameUiControl::OnCreate() {
    Static = this;
    isGameEnd = false;
}

void Zuvo_IngameUiControl::OnStart() {
    // Lets the round offer the back key here first; the answer says whether it was used.
    if (round) round->TakesBackKey = [this] { return TakeBackKey(); };
    multiplierValue = static_cast<float>(Saved::Power("MultiplierCount_Ingame"));
    if (!progressBarScript)
        if (Node* bars = FindNode("IngameUI")) progressBarScript = bars->GetInChildren<ProgressBar>(true);
    continueCoins = kContinueCoins;
    // The second timer is set inside the first, so the time the score stays up is counted from the
    // moment it appears.
    After("ShowHighestScore", kHighestScoreDelay, [this] {
        if (highestScoreText) highestScoreText->SetNumber(RoundToInt(Saved::BestDistance()));
        if (highestScoreAnim) highestScoreAnim->SetTrigger("ShowHighestScore");
        After("HideHighestScore", kHighestScoreShown, [this] {
            if (highestScoreAnim) highestScoreAnim->SetTrigger("HideHighestScore");
        });
    });
    UpdateCoinCount();
}

void Zuvo_IngameUiControl::OnEnable() {
    for (Node* coin : FindAllTagged("Coin"))
        if (auto* control = coin->GetInParents<coinControl>()) control->ResetBox();
}

void Zuvo_IngameUiControl::UpdateCoinCount() {
    if (coinCountText) coinCountText->Text = fmt::format("{:03d}", inGameCoinCount);
}

void Zuvo_IngameUiControl::OnFrame() {
    // A paused game neither gains distance nor shows task notes.
    if (Time::Scale() == 0) return;
    UpdateMissionNote();
    UpdateCoinCount();
    if (multiplierText) multiplierText->Text = "x " + fmt::format("{}", multiplierValue);
    // Only a runner on its way covers ground.
    const PlayerController* runner = GameController::Static ? GameController::Static->player.Get() : nullptr;
    // The distance grows by frame: a multiplier of 2 at normal speed adds 2 each frame, and half
    // that at half speed. Flying is tested apart from IsAlive so that a flight counts too.
    if (runner && (runner->IsAlive() || runner->CurrentState == PlayerStates::fly))
        inGameDistance += multiplierValue * Time::Scale();
    if (distanceText) distanceText->Text = fmt::format("{:06d}", RoundToInt(inGameDistance));
    // The run also ends when the animator reaches its "finish" state, which is polled here; the
    // flag keeps later frames from ending it again.
    if (InGameAnimator && InGameAnimator->Current().name == "finish" && !isShowGameEndMenu) GameEnd();
}

void Zuvo_IngameUiControl::UpdateMissionNote() {
    for (const TaskNote& note : kTaskNotes) {
        // Skips tasks still being counted down, those whose flag is not yet 1 and those already
        // noted.
        if (Prefs::GetInt(note.counter) > 0 || Prefs::GetInt(note.flag) != 1) continue;
        if (missionCompletedText) missionCompletedText->Text = note.text;
        if (moveIndicatorAnim) moveIndicatorAnim->SetTrigger("NewPosition");
        After("Previous", kNoteShown, [this] {
            if (moveIndicatorAnim) moveIndicatorAnim->SetTrigger("Previous");
        });
        // Marks the note as shown, or it would come back every frame. Returning here leaves a
        // second finished task for the next frame.
        Prefs::SetInt(note.flag, 2);
        return;
    }
}

void Zuvo_IngameUiControl::OnButtonClick(const std::string& name) {
    // Without a round no button does anything, and a name not listed below is ignored.
    if (!round) return;
    if (name == "Pause") {
        round->Press(Step::Pause);
    } else if (name == "Resume") {
        round->Press(Step::Resume);
    } else if (name == "Restart") {
        if (GameEndMenuParent) GameEndMenuParent->SetScale(0);
        Show(continueScreen, false);
        Show(ResumeMenuParent, false);
        Show(loadingParent, true);
        GameData::restartGameNum += 1;
        round->Do(Step::Reload);
    } else if (name == "Home") {
        Show(ResumeMenuParent, false);
        Show(loadingParent, true);
        round->Do(Step::Leave);
    } else if (name == "Okay") {
        PlayRunnerSound("Click");
        GameEnd();
    } else if (name == "CoinContinue") {
        PlayRunnerSound("Click");
        CoinContinue();
    } else if (name == "YesBtn") {
        // This flag makes OfferAd skip the advertisement at the end of the run.
        isShowAds = true;
    } else if (name == "Share") {
        PlayRunnerSound("Click");
        UIOutDoor::ShareInvitation();
    } else if (name == "FbLike") {
        PlayRunnerSound("Click");
        if (const std::string page = LikePage(); !page.empty()) Desktop::OpenLink(page);
    }
}

std::string Zuvo_IngameUiControl::LikePage() { return Settings::Get("links.like"); }

bool Zuvo_IngameUiControl::TakeBackKey() {
    // On the continue screen or the panel for too few coins, the back key acts as "Okay" and ends
    // the run; elsewhere the key is left to the caller.
    if ((continueScreen && continueScreen->IsActive()) || (unSufficentCoins && unSufficentCoins->IsActive())) {
        OnButtonClick("Okay");
        return true;
    }
    return false;
}

void Zuvo_IngameUiControl::CoinContinue() {
    Show(continueScreen, false);
    // Checked before anything is spent, and against "TotalCoins" alone, so the mission reward
    // cannot buy a continue. Once this passes, the whole price comes out of "TotalCoins".
    if (TotalCoins::getCoinCount() < GameData::Coin_relive) {
        Show(unSufficentCoins, true);
        NotEnoughCoins.Raise();
        return;
    }
    TotalCoins::SubtractCoins(GameData::Coin_relive);
    // A player who paid to go on gets no advertisement at the end of this run.
    isShowAds = true;
    Show(HUD, true);
    if (GameController::Static && GameController::Static->player) GameController::Static->player->RespwanPlayer();
}

void Zuvo_IngameUiControl::ContinueScreen() {
    if (InGameAnimator) InGameAnimator->SetTrigger("ClockAnim");
    Show(continueScreen, true);
    Show(HUD, false);
    ++countinueCount;
    ContinueShown.Raise();
}

void Zuvo_IngameUiControl::ShowGameEndMenu() {
    ShowBanner(Anchor::LowerCenter);
    GameEnd();
}

void Zuvo_IngameUiControl::ShowGameWinPanel() { Show(GameWinPanel, true); }

void Zuvo_IngameUiControl::GameEnd() {
    // The "Okay" button, ShowGameEndMenu and the animator check can all lead here in one run;
    // without this guard the coins would be banked again.
    if (isShowGameEndMenu) return;
    isShowGameEndMenu = true;
    isGameEnd = true;
    ShowBanner(Anchor::LowerCenter);
    Show(continueScreen, false);
    Show(unSufficentCoins, false);
    // The round banks the run's coins and shows the end menu, whose tally counts them up.
    if (round) {
        round->Earn(inGameCoinCount);
        round->End(true);
    }
    Show(HUD, false);
    EndShown.Raise();
}

void Zuvo_IngameUiControl::ShowPowerIndicatorAnim(const std::string& text) {
    if (powerUpIndicatorText) powerUpIndicatorText->Text = text;
    if (powerIndicatorAnim) powerIndicatorAnim->SetTrigger("ShowPowerUp");
    // Drops the hide still pending from an earlier power, which would otherwise cut the new text
    // short.
    CancelTimer("HidePowerUps");
    After("HidePowerUps", kPowerShown, [this] {
        if (powerIndicatorAnim) powerIndicatorAnim->SetTrigger("HidePowerUps");
    });
}

void Zuvo_IngameUiControl::UpdateProjectileCountText(int n) {
    if (projectileCountText) projectileCountText->SetNumber(n);
}

void GameEnd::OnStart() {
    Zuvo_IngameUiControl* ui = Zuvo_IngameUiControl::Static.Get();
    coinTarget = static_cast<float>(ui ? ui->inGameCoinCount : 0);
    distanceTarget = ui ? ui->inGameDistance : 0;
    // Compared before the save below, since afterwards the two would be equal. A saved best of 500
    // and a run of 620 show the badge and store 620, which the label then reads back; merely
    // equalling the best does not count.
    const bool best = Saved::BestDistance() < distanceTarget;
    if (newBest) newBest->SetActive(best);
    if (best) Prefs::SetFloat("BestDistance", distanceTarget);
    if (bestText) bestText->SetNumber(RoundToInt(Saved::BestDistance()));
    for (Label* label : {distanceText.Get(), coinsText.Get()})
        if (label) label->Text = "0";
    for (Ref<Node>& button : buttons)
        if (button) button->SetActive(false);
}

void GameEnd::OnFrame() {
    if (stage_ == Distance) {
        // Each frame covers a share of what is left, so the count slows as it nears the target and
        // might not land on it; within 1 it is set to the exact value. Coins wait until the
        // distance is done, and after them neither branch runs.
        distanceShown += (distanceTarget - distanceShown) * kCountRate;
        if (std::abs(distanceTarget - distanceShown) < 1) {
            distanceShown = distanceTarget;
            stage_ = Coins;
        }
        if (distanceText) distanceText->SetNumber(RoundToInt(distanceShown));
    } else if (stage_ == Coins) {
        coinShown += (coinTarget - coinShown) * kCountRate;
        if (std::abs(coinTarget - coinShown) < 1) {
            coinShown = coinTarget;
            stage_ = Done;
            if (bestText) bestText->SetNumber(RoundToInt(Saved::BestDistance()));
            if (SoundController::Static && SoundController::Static->coinsCount)
                SoundController::Static->coinsCount->Stop();
            OfferAd();
        }
        if (coinsText) coinsText->SetNumber(RoundToInt(coinShown));
    }
}

void GameEnd::OfferAd() {
    const int runs = std::max(1, Prefs::GetInt("PlayTimeNum", 1));
    const Zuvo_IngameUiControl* ui = Zuvo_IngameUiControl::Static.Get();
    // Writes the value back first, so that a missing or non-positive count is stored as 1 before
    // one is added.
    Prefs::SetInt("PlayTimeNum", runs);
    Saved::Add("PlayTimeNum", 1);
    // An ad is due when the count read above is 1, 4, 7 and so on, unless the run's isShowAds flag
    // is set; otherwise the buttons come at once.
    if ((ui && ui->isShowAds) || runs % 3 != 1) return ShowButtons();
    Run(WaitForAd());
}

Routine GameEnd::WaitForAd() {
    // Unscaled, so the wait passes even if the game's time stands still.
    const Pause delay{Pause::Unscaled, kAdDelay};
    co_await delay;
    MobileAdsManager* ads = MobileAdsManager::Instance.Get();
    if (!ads || !ads->IsInterstitialReady()) {
        ShowButtons();
        co_return;
    }
    // Added before the ad is shown, so that its closing cannot be missed.
    ads->InterstitialClosed.Add(this, [this] { ShowButtons(); });
    ads->ShowInterstitial();
    // An ad that fails to show sends no close: the buttons come anyway.
    const Pause patience{Pause::Unscaled, kAdPatience};
    co_await patience;
    ShowButtons();
}

void GameEnd::ShowButtons() {
    // The ad's close and the end of the patience wait can both lead here. Removing the handler
    // stops a later close from calling again.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.Get()) ads->InterstitialClosed.Remove(this);
    for (Ref<Node>& button : buttons) {
        // Buttons already shown are skipped, so a second call does not shrink them and replay
        // their entrance.
        if (!button || button->IsActiveSelf()) continue;
        button->SetActive(true);
        button->SetScale(0.3f);
        Tween::Scale(*button, 1, 0.3f).With(Ease::OutBack).Unscaled();
    }
}

} // namespace chirpo::Runner
