/*
 * Plays the maths quiz by reading the sum off the blackboard, working it out independently and
 * tapping a matching or a wrong button. SignOf and WorkOut take the text apart, and Answer uses
 * them to choose the button. One test checks DrawSum directly, without a running game; the others
 * follow score, clock, pay and sound through the real scene.
 */
#include "engine/audio/mixer.h"
#include "engine/ui/image.h"
#include "minigames/maths_quiz/sums.h"
#include "tests/support/mini_games.h"

#include <set>

namespace chirpo::GameMath {
namespace {

// Dropping the digits leaves the sign. It stays a string because "×" takes more than one byte in
// UTF-8.
std::string SignOf(std::string sum) {
    std::erase_if(sum, [](char letter) { return letter >= '0' && letter <= '9'; });
    return sum;
}

int WorkOut(const std::string& sum) {
    const std::string sign = SignOf(sum);
    // stoi stops at the sign, and the second number starts after all of the sign's bytes: "12×3"
    // gives 12 and 3, so 36. A sign that is not +, - or × counts as whole-number division.
    const int a = std::stoi(sum), b = std::stoi(sum.substr(sum.find(sign) + sign.size()));
    return sign == "+" ? a + b : sign == "-" ? a - b : sign == "×" ? a * b : a / b;
}

/// Reads the blackboard, and taps a right or a wrong answer.
void Answer(Driver& app, bool rightly, float thinkFor = 0.25f) {
    app.Wait(thinkFor);
    const std::string answer = std::to_string(WorkOut(TextOf("Sum")));
    // Taps the first button whose match with the answer equals rightly, so false picks the first
    // wrong one.
    for (const char* button : {"CheckAnswer:0", "CheckAnswer:1", "CheckAnswer:2", "CheckAnswer:3"})
        if ((TextOf(button) == answer) == rightly) return app.Tap(button);
    FAIL() << "no such answer to " << TextOf("Sum");
}

float TimeLeft() { return NodeNamed("Time/Fill").Need<Image>().Fill(); }

} // namespace

TEST(MathsQuiz, EverySumHasExactlyOneRightAnswer) {
    for (int level = 1; level <= 6; ++level) {
        std::set<std::string> signs;
        // The sums are drawn at random; a thousand per level make it very unlikely that one of the
        // four signs fails to turn up.
        for (int i = 0; i < 1000; ++i) {
            const Sum sum = DrawSum(level);
            signs.insert(SignOf(sum.text));
            ASSERT_EQ(sum.answer, WorkOut(sum.text)) << sum.text;
            ASSERT_EQ(std::ranges::count(sum.wrongAnswers, sum.answer), 0) << sum.text;
        }
        EXPECT_EQ(signs.size(), level == 1 ? 1u : 4u);
    }
}

TEST(MathsQuiz, RightAnswersClimbTheLevelsAndArePaidWhenTimeRunsOut) {
    GameDriver app("GameMaths");
    app.Press("StartPlay");
    for (int i = 0; i < 19; ++i) Answer(app, true);
    EXPECT_EQ(TextOf("Score"), "340") << "5 × 10, 13 × 20, then 30";
    EXPECT_EQ(app.Earned(), 0);

    const float before = TimeLeft();
    Answer(app, false);
    // The bar loses the cost of a wrong answer plus the time that ran during Answer's own wait of
    // 0.25 s, 0.107 in all.
    EXPECT_NEAR(before - TimeLeft(), 0.075f + 0.032f, 0.005f);
    Answer(app, true, 0);
    EXPECT_EQ(TextOf("Score"), "340") << "an answer hard on the heels of another is a guess";

    app.UntilReachable("BackTOSelectGameScene", 10);
    EXPECT_EQ(Prefs::GetInt("bestScore"), 340);
    app.Tap("BackTOSelectGameScene");
    app.UntilScene("SmallGamesScene", 3);
    // One coin for each of the 19 right answers; the wrong one and the hasty one add nothing.
    EXPECT_EQ(app.Earned(), 19);
}

TEST(MathsQuiz, GivingUpAsksFirstAndPaysOnce) {
    GameDriver app("GameMaths");
    app.Press("StartPlay");
    Answer(app, true);
    app.Press("ButtonIsExitGame");
    const float paused = TimeLeft();
    app.Wait(1);
    // Exact equality is meant: the bar must not move at all while the question is up.
    EXPECT_EQ(TimeLeft(), paused);
    EXPECT_FALSE(IsReachable("CheckAnswer:0"));
    app.Press("ButtonNo");
    Answer(app, true);

    app.PressKey(Key::Back);
    app.Press("ButtonYes");
    EXPECT_EQ(app.Earned(), 2);
    app.Press("gotoMenu");
    // Back comes on top of gotoMenu, and the two coins must not be paid a second time.
    app.PressKey(Key::Back);
    app.UntilScene("SmallGamesScene", 3);
    EXPECT_EQ(app.Earned(), 2);
}

TEST(MathsQuiz, TheSoundSwitchIsRememberedAndShowsItsState) {
    GameDriver app("GameMaths");
    app.Press("switchSound");
    app.Relaunch();
    app.Load("GameMaths");
    EXPECT_EQ(Mixer::MasterVolume(), 0);
    app.Press("switchSound");
    EXPECT_EQ(Mixer::MasterVolume(), 1);
    EXPECT_EQ(NodeNamed("switchSound").Child("Icon").Need<Image>().Shown(), "icons/sound_on");
}

} // namespace chirpo::GameMath
