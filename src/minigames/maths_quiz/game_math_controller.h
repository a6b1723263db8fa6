#pragma once

#include "engine/ui/image.h"
#include "minigames/common/little_game.h"

#include <array>

namespace chirpo::GameMath {

/// A sum and four answers, against a time bar that right answers refill and wrong ones drain.
class GameMathController : public LittleGame {
public:
    static constexpr int kAnswers = 4;

    /// `failWindow` is the result window and `isexitWindow` the exit confirm panel, both the round's.
    Ref<Node> menuWindow, gameWindow, failWindow, isexitWindow;
    /// The time bar.
    Ref<Image> slider;
    Ref<Label> scoreValue, coinValue, bestScoreValue, expression;
    Ref<Label> ResultScoreValue, ResultCoinValue, ResultHigthScoreValue;
    std::array<Ref<Label>, kAnswers> answers;
    std::array<Color, kAnswers> randomColors;

    /// For the scene's looks, with the index of an answer button.
    Signal<int> AnsweredRight, AnsweredWrong;
    Signal<int, Color> ColorDealt;
    Signal<> LevelledUp;

    void StartPlay() { round->Press(Step::Play); }
    void CheckAnswer(int asnwerID);
    void gotoMenu() { round->Press(Step::Menu); }
    void goToUrl(const std::string& url);

private:
    void OnCreate() override;
    void OnFrame() override;

    void BeginRound();
    void Generate();
    void gotRight();
    void gotWrong();
    void GameOver(bool won);
    void RefreshLabels();

    int currentLevel = 1, score = 0, coin = 0, bestScore = 0;
    /// The button that holds the right answer.
    int trueID = 0;

    /// Since the last tick, and when the last answer was given.
    float timer = 1, lastTime = 0;
};

} // namespace chirpo::GameMath
