/*
 * Checks how two texts are scored: punctuation, digits, accented letters and common words drop
 * out, the remaining words are counted, and the cosine of the two counts is the result. The
 * cleaning steps are also checked on their own.
 */
#include "chat/vectorizer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace chirpo {

TEST(Vectorizer, ComparesWordMixesWithoutCommonWords) {
    const vectorizer comparer;
    const struct {
        const char *a, *b;
        float expected;
    } cases[] = {
        {"sing a song", "sing a song", 1},
        {"sing a song", "tell me a story", 0},
        {"I want to dance", "dance", 1 / std::sqrt(3.f)},
        {"dance now", "now DANCE!", 1},
        {"dance dance", "dance now", 1 / std::sqrt(2.f)},
        {"what's up", "what s up", 1},
        {"caf\u00e9 time", "caf time", 1},
    };
    for (const auto& [a, b, expected] : cases) EXPECT_NEAR(comparer.compare_texts(a, b), expected, 1e-6f) << a << b;
}

TEST(Vectorizer, HalfSharedPairsJustMatchInSinglePrecisionAndEmptyOnesNever) {
    const vectorizer comparer;
    EXPECT_EQ(comparer.compare_texts("sing a song", "please sing"), 0.50000006f);
    EXPECT_GT(comparer.compare_texts("sing a song", "please sing"), 0.5f);
    // With no content word left the cosine has no length to divide by and is NaN, which fails a ">
    // 0.5" test even against itself.
    for (const char* nothing : {"", "the and of a", "\u4f60\u597d", "123 !?"}) {
        EXPECT_TRUE(std::isnan(comparer.compare_texts(nothing, "dance"))) << nothing;
        EXPECT_FALSE(comparer.compare_texts(nothing, nothing) > 0.5f) << nothing;
    }
}

TEST(Vectorizer, StripsAQueryToItsContentWords) {
    const vectorizer comparer;
    EXPECT_EQ(comparer.remove_common_words("  What is THE Elephant?  "), "what is elephant");
    EXPECT_EQ(comparer.remove_common_words("I like it"), "i like");
    EXPECT_EQ(vectorizer::remove_punctuation("a\b1-b"), "a\b  b");
    const auto frequencies = vectorizer::word_frequencies({"x", "y", "x"});
    EXPECT_FLOAT_EQ(frequencies.at("x"), 2 / 3.f);
}

} // namespace chirpo
