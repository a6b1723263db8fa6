/*
 * Checks a cache of question and answer pairs that is looked up by likeness and mirrored in the
 * preferences as ChatKey_n and ChatValue_n. Most tests read both sides: lookups through the
 * component, slots through the preferences. A relaunch rebuilds the component from those slots, so
 * the slot numbers decide which entry is replaced next.
 */
#include "chat/circular_dictionary.h"

#include "platform/prefs.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

CircularDictionary& Cache() { return *Scenes::Root().GetInChildren<CircularDictionary>(); }

DriverDef WithCache() {
    return {.wire = [](Node& scene) { scene.AddChild("ChatObject").Add<CircularDictionary>(); }};
}

} // namespace

TEST(CircularDictionary, RatiosCountEditsOverBothLengths) {
    // The ratio is (total length - edits) / total length in percent, rounded, where replacing a
    // character costs two edits. "hello" and "help" have 9 characters and need 3 edits, so 6 / 9
    // gives 67. A changed capital in 17 + 17 characters gives 32 / 34, so 94. Two empty texts
    // count as equal.
    const struct {
        const char *a, *b;
        int ratio;
    } cases[] = {
        {"What is your name", "what is your name", 94},
        {"hello", "help", 67},
        {"", "", 100},
        {"abc", "", 0},
        {"same", "same", 100},
        {"你好", "你好吗", 80},
        {"ab", "ba", 50},
    };
    for (const auto& [a, b, ratio] : cases) EXPECT_EQ(CircularDictionary::Ratio(a, b), ratio) << a << " / " << b;
}

TEST(CircularDictionary, ANearQuestionFindsTheAnswerAndTheFirstAnswerStays) {
    Driver app(WithCache());
    Cache().Add("What is your name", "Chirpo");
    Cache().Add("What is your name", "Someone else");
    EXPECT_EQ(Cache().HasFuzzyString("what is your name"), "Chirpo");
    // By the same ratio this question scores 81 against the stored one, where the accepted one
    // above scores 94.
    EXPECT_EQ(Cache().HasFuzzyString("what is my name"), "");
    EXPECT_EQ(Cache().Count(), 1);
}

TEST(CircularDictionary, TheFiftyFirstTakesTheOldestSlotAndRestartsKeepTheOrder) {
    Driver app(WithCache());
    // Fills slots 0 to 49, so the next entry wraps round to slot 0 and no slot 50 is ever written.
    for (int i = 0; i < 50; ++i) Cache().Add("question " + std::to_string(i), "answer " + std::to_string(i));
    Cache().Add("the new one", "fresh");
    EXPECT_EQ(Cache().Count(), 50);
    EXPECT_EQ(Prefs::GetString("ChatKey_0"), "the new one");
    EXPECT_EQ(Prefs::GetString("ChatValue_0"), "fresh");
    EXPECT_EQ(Prefs::GetString("ChatKey_1"), "question 1");
    EXPECT_FALSE(Prefs::Has("ChatKey_50"));

    app.Relaunch();
    EXPECT_EQ(Cache().Count(), 50);
    EXPECT_EQ(Cache().HasFuzzyString("the new one"), "fresh");
    // The entry in slot 0 is the newest by time, yet it is replaced, while the older "question 1"
    // stays.
    Cache().Add("after the restart", "later");
    EXPECT_EQ(Prefs::GetString("ChatKey_0"), "after the restart") << "slot 0 loaded first, so it leaves first";
    EXPECT_EQ(Prefs::GetString("ChatKey_1"), "question 1");
}

TEST(CircularDictionary, TurningTheCacheOffForgetsEverything) {
    Driver app(WithCache());
    Cache().Add("a question", "an answer");
    Cache().ToggleCache(false);
    // While the cache is off, Add stores nothing, neither in memory nor in the preferences.
    Cache().Add("another", "answer");
    EXPECT_EQ(Cache().Count(), 0);
    EXPECT_FALSE(Prefs::Has("ChatKey_0"));
    EXPECT_FALSE(Prefs::Has("ChatValue_0"));
    EXPECT_EQ(Cache().HasFuzzyString("a question"), "");
    Cache().ToggleCache(true);
    Cache().Add("another", "answer");
    EXPECT_EQ(Cache().HasFuzzyString("another"), "answer");
}

} // namespace chirpo
