/*
 * Runs the round as a small state machine: a tap serves, each playing frame looks for a finished
 * wall or an empty table, and SwitchTo carries out what the new state brings. Blocks and drops
 * report their hits through SetScore and SetCoin while the round is on. The round object must be
 * in place before OnCreate, which hooks into its resume and its giving up.
 */
#include "minigames/bricks/game_break_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "minigames/bricks/pieces.h"
#include "minigames/bricks/power_ups.h"
#include "platform/prefs.h"

namespace chirpo::Bricks {

void GameBreakManager::OnCreate() {
    instance = this;
    // Time stands still until the next tap serves again.
    round->Resumed.Add(this, [this] {
        Time::SetScale(0);
        SwitchTo(GameState::NotStarted);
    });
    // Giving up counts as a completed round, which pays.
    round->GivesUp = [this] { SwitchTo(GameState::Completed); };
}

void GameBreakManager::OnStart() {
    Time::SetScale(1);
    // The flag is static and outlives the scene. A slow motion cut off by a reload would leave it
    // set, and ChangeSpeed::OnPickup would then refuse every later one.
    ChangeSpeed::IsEffectAlreadyInProgress = false;
    for (Block* block : FindAll<Block>()) allBlocks.push_back(block);
    for (Ball* ball : FindAll<Ball>()) allBalls.push_back(ball);
    best_score = std::max(Prefs::GetInt(kBestScoreKey), 0);
    for (Label* label : {label_score, label_coin}) label->SetNumber(0);
    for (Label* label : {label_best_score, win_best_score}) label->SetNumber(best_score);
    SwitchTo(GameState::NotStarted);
}

void GameBreakManager::OnFrame() {
    if (!round->IsPlaying()) return;
    if (currentState == GameState::NotStarted) {
        // A press on a button or other widget must not serve as well.
        if (Input::Pressed() && !Input::IsOverWidget()) Serve();
    } else if (currentState == GameState::Playing) {
        // The last block counts even if the last ball is lost in the same frame.
        if (std::ranges::all_of(allBlocks, [](const Block* block) { return block->BlockIsDestroyed; }))
            SwitchTo(GameState::Completed);
        else if (Ball::All().empty()) SwitchTo(GameState::Failed);
    }
}

void GameBreakManager::Serve() {
    // After a resume this aims the starting balls afresh. Those lost since the start are null
    // here; extra balls are not in the list and keep their course.
    for (Ball* ball : allBalls)
        if (ball) ball->Launch();
    Time::SetScale(1);
    SwitchTo(GameState::Playing);
}

void GameBreakManager::SetScore(int num) {
    score += num;
    // A tie also writes. With a best of 40, going from 35 to 45 stores 45, and each later hit
    // stores again.
    if (score >= best_score) {
        best_score = score;
        Prefs::SetInt(kBestScoreKey, best_score);
    }
    ShowCount(*label_score, score);
    ShowCount(*label_best_score, best_score);
    win_best_score->SetNumber(best_score);
}

void GameBreakManager::SetCoin(int num) {
    coin += num;
    ShowCount(*label_coin, coin);
}

void GameBreakManager::SwitchTo(GameState state) {
    currentState = state;
    // Listeners run before the text below is set and before ShowResult hides the playing screen;
    // the scene relies on this to move the feedback label out in time.
    StateChanged.Raise(state);
    SoundSource& speaker = Self().Need<SoundSource>();
    switch (state) {
    case GameState::NotStarted: FeedbackText->Text = GameNotStartedText; break;
    case GameState::Playing:
        speaker.PlayOneShot(StartSound);
        FeedbackText->Text.clear();
        break;
    case GameState::Completed:
        speaker.PlayOneShot(StartSound);
        FeedbackText->Text = GameCompletedText;
        // The panel has to read the coins first, because the next line empties the count as it
        // hands them to the round. That comes before End, as the round pays at its end.
        ShowResult(coin);
        round->Earn(std::exchange(coin, 0));
        round->End(true);
        break;
    case GameState::Failed:
        speaker.PlayOneShot(FailedSound);
        FeedbackText->Text = GameFailedText;
        ShowResult(0);
        round->End(false);
        break;
    }
}

void GameBreakManager::ShowResult(int coinsWon) {
    win_you_score->SetNumber(score);
    win_you_coin->SetNumber(coinsWon);
    _objmain->SetActive(false);
}

} // namespace chirpo::Bricks
