/*
 * Plays the number lessons and the mole game from their menus and compares what the board shows
 * with the lesson's own state, the coins and the stored levels. The helpers read tagged nodes, so
 * a test learns the right answer by counting things as a child would, then taps the matching
 * digit. Each exercise is waited for through the lesson's load flag, because a tap made before it
 * is up would answer nothing. Levels are stored in Prefs and coins in the wallet, so tests take
 * the balance before the first answer.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "learning/math_knowledge.h"
#include "learning/whack_mole.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

// Dereferences the found lesson without a check, so call it only once the Math scene is active, as
// the tests here do after waiting for that scene.
MathKnowledge& Lesson() { return *Find<MathKnowledge>(); }

/// What the board shows: the things counted, and the digits.
int Things() {
    int count = 0;
    for (Node* node : FindAllTagged(MathKnowledge::kTag)) count += node->Name == "Thing";
    return count;
}
// Cuts off the five letters of "Digit", so a node named Digit3 gives "3", which compares directly
// with std::to_string of a count.
std::vector<std::string> Digits() {
    std::vector<std::string> digits;
    for (Node* node : FindAllTagged(MathKnowledge::kTag))
        if (node->Name.starts_with("Digit")) digits.push_back(node->Name.substr(5));
    return digits;
}

/// From the yard to the lesson by taps, in the mode of the menu's button.
void OpenLesson(Driver& app, const std::string& mode) {
    GoFromYard(app, "GoMath");
    app.UntilScene("MathMenu", 5);
    TapWhenReachable(app, "GoMathScene:" + mode);
    app.UntilScene("Math", 2);
}

bool WaitingForTap(const MathKnowledge& lesson) { return lesson.IsLearnNumberLoad; }

/// Waits for the coin to land, and says what the wallet gained meanwhile.
int CoinPaid(Driver& app, int before) {
    // Returns a difference, so coins held at the start do not matter. The caller must have read
    // the balance before the answer that finishes the level, or the payment would already be part
    // of it.
    EXPECT_TRUE(app.Until([] { return !NodeNamed("MoveCoin").IsActive(); }, 4));
    return PlayerPrefsKey::GetGameCoins() - before;
}

} // namespace

TEST(Numbers, LearnLevelOneCountsOneNoughtOneNoughtOneAndItsCoinPaysTen) {
    Driver app({.ads = false, .scene = "GameScene"});
    OpenLesson(app, "One");
    MathKnowledge& lesson = Lesson();
    std::vector<int> counted;
    const int coins = PlayerPrefsKey::GetGameCoins();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app.Until([&] { return WaitingForTap(lesson); }, 6)) << "exercise " << i;
        counted.push_back(Things());
        // Nought counts as an exercise too: the second one has no things on the board but still
        // shows the digit 0.
        EXPECT_EQ(Digits(), std::vector<std::string>{std::to_string(counted.back())});
        EXPECT_EQ(NodeNamed("LearnGuide").IsActive(), i == 0) << "the hand shows the first time only";
        // Both taps land in the same exercise. On the first one LearnStep must end at 1, not 2,
        // and on the fifth it is back at 0 because the level is finished.
        app.Tap("ResetCognize");
        app.Tap("ResetCognize");
        EXPECT_EQ(lesson.LearnStep, i == 4 ? 0 : i + 1) << "a second tap waits for the next exercise";
    }
    EXPECT_EQ(counted, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_TRUE(NodeNamed("MoveCoin").IsActive());
    EXPECT_EQ(CoinPaid(app, coins), 10);
    EXPECT_EQ(Prefs::GetInt("LearnNumberLevel"), 2);
    ASSERT_TRUE(app.Until([&] { return WaitingForTap(lesson); }, 6));
    EXPECT_EQ(Things(), 2) << "level 2 starts with two";
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins() - coins, 10) << "paid once";

    app.PressKey(Key::Back);
    app.UntilScene("MathMenu", 1);
}

TEST(Numbers, TestAnswersByCountingAndAWrongDigitLeavesTheExerciseOpen) {
    Driver app({.ads = false, .scene = "GameScene"});
    OpenLesson(app, "Two");
    MathKnowledge& lesson = Lesson();
    const int coins = PlayerPrefsKey::GetGameCoins();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app.Until([&] { return lesson.IsTestNumberLoad; }, 6)) << "exercise " << i;
        const int things = Things();
        EXPECT_TRUE(Digits().empty()) << "the test shows no digit";
        // Gives a digit from 1 to 9 that differs from the right one for each count from 0 to 9: 0
        // gives 1, 4 gives 5 and 9 wraps round to 1.
        app.Tap("ClickTestNumberList:" + std::to_string(things % 9 + 1));
        EXPECT_TRUE(lesson.IsTestNumberLoad) << "still open after a wrong answer";
        app.Tap("ClickTestNumberList:" + std::to_string(things));
        EXPECT_FALSE(lesson.IsTestNumberLoad);
        EXPECT_EQ(Digits(), std::vector<std::string>{std::to_string(things)});
    }
    EXPECT_EQ(CoinPaid(app, coins), 10);
    EXPECT_EQ(Prefs::GetInt("TestNumberLevel"), 2);
}

TEST(Numbers, TheThingsCountedFillTheBoardCentredInEvenRowsWhateverTheirNumber) {
    Driver app({.ads = false, .scene = "MathMenu"});
    app.Tap("GoMathScene:Two");
    app.UntilScene("Math", 1);
    // The lesson's start has to run before the level is written, otherwise it would put 1 over the
    // 9.
    app.Step(2);
    Prefs::SetInt("TestNumberLevel", 9); // the lesson starts each visit at level 1, and this one goes on at 9
    MathKnowledge& lesson = Lesson();
    std::set<int> seen;
    for (int exercise = 0; exercise < 5; ++exercise) {
        ASSERT_TRUE(app.Until([&] { return lesson.IsTestNumberLoad; }, 8));
        app.Wait(0.5f); // the last one has grown and the others have made room
        std::vector<Vec2> at;
        for (Node* node : FindAllTagged(MathKnowledge::kTag))
            if (node->Name == "Thing") at.push_back(Vec2(Camera::Main()->ToScreen(node->Position())));
        const int count = static_cast<int>(at.size());
        seen.insert(count);
        SCOPED_TRACE(count);
        Vec2 sum;
        for (const Vec2& point : at) sum += point;
        EXPECT_NEAR(sum.x / static_cast<float>(count), 360, 12) << "centred across the board";
        std::set<int> rows;
        // Heights are put in bands of 20 and the set keeps one entry per band, so its size is the
        // number of rows. Heights of 401 and 405 both give 20, while 411 gives 21.
        for (const Vec2& point : at) rows.insert(static_cast<int>(std::round(point.y / 20)));
        EXPECT_LE(static_cast<int>(rows.size()), 3);
        // Apart from each other, and spread over the board rather than in a corner of it.
        float nearest = 1e9f, left = 1e9f, right = -1e9f;
        for (int i = 0; i < count; ++i) {
            left = std::min(left, at[i].x), right = std::max(right, at[i].x);
            // Starting at i + 1 measures each pair once and keeps a thing from being compared with
            // itself. With a single thing nearest stays at 1e9.
            for (int j = i + 1; j < count; ++j) nearest = std::min(nearest, Length(at[i] - at[j]));
        }
        if (count > 1) {
            EXPECT_GT(nearest, 120);
        }
        if (count > 2) {
            EXPECT_GT(right - left, 280);
        }
        // The limits lie equally far, 320, to either side of the centre at 360.
        EXPECT_TRUE(left > 40 && right < 680);
        // The right answer closes the exercise, so the next wait on the flag can only end at a new
        // one.
        app.Tap("ClickTestNumberList:" + std::to_string(count));
        ASSERT_FALSE(lesson.IsTestNumberLoad);
    }
    EXPECT_GE(seen.size(), 3u) << "counts of more than one size";
}

TEST(Numbers, TheLastTestLevelTurnsToLearningWithoutACoin) {
    Driver app({.ads = false, .scene = "MathMenu"});
    app.Tap("GoMathScene:Two");
    app.UntilScene("Math", 1);
    MathKnowledge& lesson = Lesson();
    app.Wait(1);
    Prefs::SetInt("TestNumberLevel", 9);
    // Level 9 takes ten right answers, i from 0 to 9, before the test gives way to learning.
    for (int i = 0; i <= 9; ++i) {
        ASSERT_TRUE(app.Until([&] { return lesson.IsTestNumberLoad; }, 10)) << "exercise " << i;
        app.Tap("ClickTestNumberList:" + std::to_string(Things()));
    }
    EXPECT_FALSE(NodeNamed("MoveCoin").IsActive());
    EXPECT_FALSE(NodeNamed("LevelTestPanel").IsActive());
    EXPECT_EQ(Things(), 0);
    // The board is already empty and the test panel gone right after the last answer; the learning
    // panel follows only after this pause.
    app.Wait(4.1f);
    EXPECT_EQ(lesson.CurrentLevel, MathKnowledge::LevelLearn);
    EXPECT_TRUE(NodeNamed("LevelLearnPanel").IsActive());
    EXPECT_EQ(Prefs::GetInt("LearnNumberLevel"), 1);
}

TEST(Numbers, SumsStayBetweenNoughtAndNineAndALevelOfThemPaysTen) {
    Driver app({.ads = false, .scene = "GameScene"});
    OpenLesson(app, "Three");
    MathKnowledge& lesson = Lesson();
    const int coins = PlayerPrefsKey::GetGameCoins();
    // Level 2 has five sums; the ninth level starts again at the first.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app.Until([&] { return lesson.IsArithmeticLoad; }, 12)) << "sum " << i;
        const int left = lesson.LeftNumber, right = lesson.RightNumber;
        // Worked out from the lesson's numbers: 2 and 5 added give 7, 7 less 3 gives 4. The same
        // figure must be the count of things left on the board.
        const int answer = lesson.IsAddOperating ? left + right : left - right;
        EXPECT_EQ(Things(), lesson.IsAddOperating ? left + right : left - right) << "what is left shows the answer";
        EXPECT_TRUE(NodeNamed(lesson.IsAddOperating ? "AddObj" : "MinusObj").IsActive());
        EXPECT_GE(answer, 0);
        EXPECT_LE(answer, 9);
        // The remainder keeps the wrong answer on a digit that has a button: 4 gives 5, and 9
        // gives 0.
        app.Tap("ClickArithList:" + std::to_string((answer + 1) % 10));
        EXPECT_TRUE(lesson.IsArithmeticLoad);
        app.Tap("ClickArithList:" + std::to_string(answer));
        EXPECT_FALSE(lesson.IsArithmeticLoad);
    }
    EXPECT_EQ(CoinPaid(app, coins), 10);
    EXPECT_EQ(Prefs::GetInt("ArithmeticLevel"), 3);

    Prefs::SetInt("ArithmeticLevel", 9);
    app.Tap("BackToMenu");
    app.UntilScene("MathMenu", 1);
    EXPECT_EQ(Prefs::GetInt("ArithmeticLevel"), 9) << "kept until the lesson starts again";
}

TEST(Numbers, BackLeavesMidExerciseWithNothingLeftToFire) {
    Driver app({.ads = false, .scene = "MathMenu"});
    app.Tap("GoMathScene:One");
    app.UntilScene("Math", 1);
    app.Wait(2.2f);
    const int coins = PlayerPrefsKey::GetGameCoins();
    app.Tap("BackToMenu");
    app.UntilScene("MathMenu", 1);
    // Long enough for a delayed step of the abandoned exercise to show itself as a scene change or
    // a coin in the menu.
    app.Wait(6);
    EXPECT_EQ(Scenes::ActiveName(), "MathMenu");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
    app.PressKey(Key::Back);
    app.UntilScene("GameScene", 3);
}

namespace {

// Returns the first mole found above ground, or null while all are down, so wait for one before
// dereferencing. It is asked again for each hit, since another mole may be the one that is up.
WhackMole::MoleController* RisenMole() {
    for (auto* mole : FindAll<WhackMole::MoleController>())
        if (mole->state == WhackMole::MoleController::ON_GROUND) return mole;
    return nullptr;
}

} // namespace

TEST(WhackMole, ARoundScoresItsHitsReloadsAndLeadsBackToTheMathsMenu) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoMath");
    app.UntilScene("MathMenu", 5);
    TapWhenReachable(app, "GoToWhackMole");
    app.UntilScene("WhackMole", 3);
    app.Wait(2);
    EXPECT_EQ(TextOf("RemainingTime"), "Time: 30");
    EXPECT_EQ(RisenMole(), nullptr) << "nothing rises before the first tap";

    app.Tap("360,200");
    EXPECT_EQ(WhackMole::ScoreManager::score, 0) << "the starting tap finds only moles under ground";
    int hits = 0;
    while (hits < 4) {
        ASSERT_TRUE(app.Until([] { return RisenMole() != nullptr; }, 8)) << "after " << hits << " hits";
        WhackMole::MoleController& mole = *RisenMole();
        app.Tap(mole.Self().Name);
        ++hits;
        // A hit is worth 10 and must count at once, in the frame of the tap, with the mole already
        // back at the bottom.
        EXPECT_EQ(WhackMole::ScoreManager::score, 10 * hits);
        EXPECT_EQ(mole.state, WhackMole::MoleController::UNDER_GROUND);
        EXPECT_FLOAT_EQ(mole.Self().Position().y, WhackMole::MoleController::BOTTOM);
    }
    EXPECT_EQ(TextOf("Score"), "Score: 40");

    ASSERT_TRUE(
        app.Until([] { return Find<WhackMole::GameManager>()->state == WhackMole::GameManager::GAMEOVER; }, 32));
    EXPECT_TRUE(NodeNamed("GameOver").IsActive());
    EXPECT_EQ(TextOf("GameOver/EndCard/Label"), "40");
    const int64_t before = app.Frames();
    ASSERT_TRUE(app.Until([] { return Find<WhackMole::GameManager>()->state == WhackMole::GameManager::START; }, 6));
    // Five seconds at 60 frames each make 300, so 297 to 303 frames pass.
    EXPECT_NEAR(static_cast<double>(app.Frames() - before), 5 * 60, 3) << "reloaded five seconds after time ran out";
    // The score is a static member and would outlive the scene, so the new round has to clear it.
    EXPECT_EQ(WhackMole::ScoreManager::score, 0);

    app.Tap("BackToMath");
    app.UntilScene("MathMenu", 1);
}

} // namespace chirpo
