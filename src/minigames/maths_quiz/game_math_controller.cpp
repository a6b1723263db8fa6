/*
 * Runs a round of sums against a time bar. `BeginRound` resets the counters and deals, `OnFrame`
 * drains the bar and ends the round once it is empty, and `CheckAnswer` judges a tap, raises a
 * signal for the scene's effects and goes on to `gotRight` or `gotWrong`. During a round only a
 * right answer deals a new sum. `GameOver` fills in the result labels.
 */
#include "minigames/maths_quiz/game_math_controller.h"

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/maths_quiz/sound_controller.h"
#include "minigames/maths_quiz/sums.h"
#include "platform/desktop.h"
#include "platform/prefs.h"

namespace chirpo::GameMath {
namespace {

constexpr float kSecondsInBar = 10, kShortestTick = 0.06f;
/// Shares of the bar.
constexpr float kRefill = 0.17f, kRefillLostPerLevel = 0.007f, kPenalty = 0.075f;
/// An answer that follows another this closely is a guess.
constexpr float kAnswerGuard = 0.2f;
constexpr int kPointsPerLevel = 10;

// One character gets 210 and four get 100; a longer or empty text gets 75.
float FontSizeFor(size_t letters) {
    constexpr float kSizes[] = {210, 200, 140, 100};
    return letters >= 1 && letters <= std::size(kSizes) ? kSizes[letters - 1] : 75;
}

} // namespace

void GameMathController::OnCreate() {
    round->Started.Add(this, &GameMathController::BeginRound);
    round->Ended.Add(this, &GameMathController::GameOver);
}

void GameMathController::BeginRound() {
    slider->SetFill(1);
    score = coin = 0;
    currentLevel = 1;
    bestScore = std::max(Prefs::GetInt("bestScore"), 0);
    RefreshLabels();
    Generate();
}

void GameMathController::goToUrl(const std::string& url) { Desktop::OpenLink(url); }

void GameMathController::OnFrame() {
    if (!round->IsPlaying()) return;
    slider->SetFill(slider->Fill() - Time::Delta() / kSecondsInBar);
    if (slider->Fill() <= 0) return round->End(false);

    // The bar's fill doubles as the seconds between ticks: about 1.06 when full, 0.26 at a fifth.
    timer += Time::Delta();
    if (timer <= slider->Fill() + kShortestTick) return;
    SoundController::sound->playTick();
    timer = 0;
}

void GameMathController::Generate() {
    Sum sum = DrawSum(currentLevel);
    expression->Text = sum.text;
    // The upper end is excluded, so this is 0 to 3. `nextWrong` then moves on only for the other
    // three buttons, which uses each wrong answer once.
    trueID = Random.Int(0, kAnswers);
    Random.Shuffle(sum.wrongAnswers);
    Random.Shuffle(randomColors);
    auto nextWrong = sum.wrongAnswers.begin();
    for (int i = 0; i < kAnswers; ++i) {
        answers[i]->SetNumber(i == trueID ? sum.answer : *nextWrong++);
        answers[i]->FontSize = FontSizeFor(answers[i]->Text.size());
        ColorDealt.Raise(i, randomColors[i]);
    }
}

void GameMathController::CheckAnswer(int asnwerID) {
    if (!round->IsPlaying()) return;
    // The time is stored on every tap, guesses included, so after a tap at 5.0 seconds, taps at
    // 5.15 and 5.3 both count as wrong, even on the right button.
    const bool considered = Time::Now() - std::exchange(lastTime, Time::Now()) > kAnswerGuard;
    const bool right = considered && asnwerID == trueID;
    (right ? AnsweredRight : AnsweredWrong).Raise(asnwerID);
    right ? gotRight() : gotWrong();
}

void GameMathController::gotRight() {
    // Uses the level before it may rise below: the refill is 0.17 at level 1 and 0.10 at level 11.
    slider->SetFill(slider->Fill() + kRefill - kRefillLostPerLevel * static_cast<float>(currentLevel - 1));
    score += kPointsPerLevel * currentLevel;
    ++coin;
    round->Earn(1);
    if (score >= bestScore) {
        bestScore = score;
        Prefs::SetInt("bestScore", bestScore);
        SoundController::sound->playbestScore();
    }
    if (score >= LevelThreshold(currentLevel)) {
        ++currentLevel;
        SoundController::sound->playlevelUp();
        LevelledUp.Raise();
    }
    RefreshLabels();
    Generate();
}

// The sum stays for another try. If the penalty empties the bar, it is `OnFrame` that ends the
// round.
void GameMathController::gotWrong() {
    slider->SetFill(slider->Fill() - kPenalty);
    SoundController::sound->playWrong();
}

void GameMathController::GameOver(bool) {
    ResultScoreValue->SetNumber(score);
    ResultCoinValue->SetNumber(std::exchange(coin, 0));
    SoundController::sound->playGameOver();
}

void GameMathController::RefreshLabels() {
    ShowCount(*scoreValue, score);
    ShowCount(*coinValue, coin);
    ShowCount(*bestScoreValue, bestScore);
    ResultHigthScoreValue->SetNumber(bestScore);
}

} // namespace chirpo::GameMath
