/*
 * Checks the rules of the letter runner that need no run: the layout of the course, the reading of
 * a swipe, the spending of coins, the length of a power and the choice of a runner. Nearly all are
 * called as plain functions with values in and a result out. Only the coins need a Driver, since
 * their balance is kept in Prefs. Bad courses are made by spoiling a copy of the real one, so the
 * checker is tried on a course that is otherwise sound.
 */
#include "learning/letter_runner/course.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/input_controller.h"
#include "tests/support/play.h"

namespace chirpo::Runner {
namespace {

using Course::Piece;

TEST(LetterRunnerCourse, TheCourseHoldsTheAlphabetInOrderAndEveryFaultOfABadOneIsNamed) {
    EXPECT_EQ(Course::Check(Course::EndTest()), std::vector<std::string>{});
    EXPECT_GE(Course::EndTest().size(), 27u);

    // Each call spoils a new copy, so one fault never carries over into the next check.
    const auto faultsOf = [](auto spoil) {
        std::vector<Course::Group> course = Course::EndTest();
        spoil(course);
        return Course::Check(course);
    };
    // One change can break several rules at once, so it is enough that some fault contains the
    // words.
    const auto mentions = [](const std::vector<std::string>& faults, const std::string& words) {
        return std::ranges::any_of(faults,
                                   [&](const std::string& fault) { return fault.find(words) != std::string::npos; });
    };
    // The result of the search is used without a test, so the group passed in must contain a
    // letter.
    const auto letterOf = [](Course::Group& group) -> Course::Place& {
        return *std::ranges::find(group.places, Piece::Letter, &Course::Place::piece);
    };
    EXPECT_TRUE(mentions(faultsOf([&](auto& course) { letterOf(course[3]).letter = 'A'; }), "not A to Z"));
    EXPECT_TRUE(mentions(faultsOf([](auto& course) { course.pop_back(); }), "no finish"));
    EXPECT_TRUE(mentions(faultsOf([](auto& course) { std::swap(course[1], course.back()); }), "a finish before"));
    EXPECT_TRUE(mentions(faultsOf([](auto& course) {
                             // A wall in each of the three lanes at the same distance leaves no
                             // lane to run in.
                             for (int lane = 0; lane < 3; ++lane) course[2].places.push_back({Piece::Wall, lane, 6});
                         }),
                         "no way through"));
    EXPECT_TRUE(mentions(faultsOf([&](auto& course) { letterOf(course[4]).z = 4; }), "meets an obstacle"));
    EXPECT_TRUE(mentions(faultsOf([&](auto& course) {
                             course[6].places.push_back({Piece::Wall, 2, 30});
                         }),
                         "hemmed in by a Blocker"));
    EXPECT_TRUE(mentions(faultsOf([&](auto& course) {
                             // In the same lane as the wall above but 15 further on: a moving
                             // obstacle needs more room than a standing one.
                             course[6].places.push_back({Piece::Cart, 2, 45});
                         }),
                         "hemmed in by a Cart"))
        << "a cart rolls towards the letter";
    EXPECT_TRUE(mentions(faultsOf([](auto& course) { course[5].places.push_back({Piece::Coins, 1, 99}); }), "outside"));
}

TEST(LetterRunnerInput, ASwipeCountsOncePastItsLengthAndOnlyOffTheDiagonal) {
    using Swipe = InputController::Swipe;
    // Length is tested first, then the longer axis gives the direction: (30, -90) is about 95
    // pixels long and mostly vertical, so it is Down. (70, 70) is long enough at 99, but neither
    // axis wins.
    const struct {
        Vec2 to;
        Swipe expected;
    } cases[] = {
        {{0, 50}, Swipe::None}, // 720 / 12 = 60 pixels at the least
        {{0, 80}, Swipe::Up},      {{0, -80}, Swipe::Down},  {{80, 10}, Swipe::Right},
        {{-80, -30}, Swipe::Left}, {{70, 70}, Swipe::None}, // exactly 45 degrees is neither
        {{-70, 70}, Swipe::None},  {{30, -90}, Swipe::Down},
    };
    for (const auto& [to, expected] : cases)
        EXPECT_EQ(InputController::Recognise({100, 100}, Vec2(100, 100) + to, 720, 12), expected)
            << to.x << ", " << to.y;
}

TEST(LetterRunnerCoins, APriceComesOutOfTheRunnerCoinsFirstAndTheMissionRewardIsSpentOnce) {
    Driver app({.ads = false});
    // With 800 coins, a reward of 500 and a price of 1000, the coins go to 0 and the missing 200
    // comes from the reward, leaving 300. A price above both stops at 0, and a negative price
    // changes nothing.
    const struct {
        int coins, reward, price, coinsAfter, rewardAfter;
    } cases[] = {
        {1500, 0, 1000, 500, 0}, {1000, 0, 1000, 0, 0}, {800, 500, 1000, 0, 300},
        {0, 100, 50, 0, 50},     {30, 0, 50, 0, 0},     {100, 100, -20, 100, 100},
    };
    for (const auto& [coins, reward, price, coinsAfter, rewardAfter] : cases) {
        Prefs::SetInt("TotalCoins", coins);
        Prefs::SetInt("AddMissionCoins", reward);
        TotalCoins::SubtractCoins(price);
        EXPECT_EQ(Prefs::GetInt("TotalCoins"), coinsAfter) << coins << " - " << price;
        EXPECT_EQ(Prefs::GetInt("AddMissionCoins"), rewardAfter) << coins << " - " << price;
    }
    Prefs::SetInt("TotalCoins", INT_MAX - 5);
    TotalCoins::AddCoins(100);
    EXPECT_EQ(Prefs::GetInt("TotalCoins"), INT_MAX) << "no wrapping round";
}

TEST(LetterRunnerPowers, ABarLastsLongerForEachUpgradeAndAJetpackFlightAlwaysEnds) {
    const auto seconds = [](float value) {
        float fill = 1;
        int frames = 0;
        // The limit on frames ends the loop for a value whose bar never drains.
        while (fill > 0 && frames < 100000) {
            fill -= ProgressBar::Drain(1.f / 60, value);
            ++frames;
        }
        return frames / 60.f;
    };
    // The three times fit a drain of (4 - value) / 50 of the bar each second: 3 / 50 lasts 16.7
    // seconds, 2 / 50 lasts 25 and 1 / 50 lasts 50. At 4 nothing drains.
    EXPECT_NEAR(seconds(1), 16.7f, 0.1f);
    EXPECT_NEAR(seconds(2), 25, 0.1f);
    EXPECT_NEAR(seconds(3), 50, 0.1f);
    EXPECT_EQ(ProgressBar::Drain(1.f / 60, 4), 0) << "a magnet of value 4 or more never ends";
    // A value of 5 would never drain, so for the jetpack it is first cut down to a limit that
    // still does.
    EXPECT_GT(ProgressBar::Drain(1.f / 60, std::min(5.f, ProgressBar::kSlowestJetpack)), 0);
}

TEST(LetterRunnerPets, TheProductNameChoosesTheRunnerAsItsResourcesSpellIt) {
    EXPECT_EQ(GameController::PlayerResource("Chirpo Cat"), "RunnerPlayer/PlayerCat");
    EXPECT_EQ(GameController::PlayerResource("Chirpo Seal"), "RunnerPlayer/PlayerSeal");
    EXPECT_EQ(GameController::PlayerResource("Chirpo Dalmation"), "RunnerPlayer/PlayerDalmation");
    // Only the spelling used by the resources is matched, so this one falls back to the Labrador,
    // as an empty name does.
    EXPECT_EQ(GameController::PlayerResource("Chirpo Dalmatian"), "RunnerPlayer/PlayerLabrador");
    EXPECT_EQ(GameController::PlayerResource(""), "RunnerPlayer/PlayerLabrador");
}

} // namespace
} // namespace chirpo::Runner
