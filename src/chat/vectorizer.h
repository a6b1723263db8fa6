#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace chirpo {

/// The vector arithmetic of the text comparer, in single precision. Stateless.
class similarity {
public:
    /// Over the length of the first.
    float dot_product(const std::vector<float>& a, const std::vector<float>& b) const;
    float magnitude(const std::vector<float>& a) const;
    /// The cosine; not a number when either vector is all zeros.
    float Similarity(const std::vector<float>& a, const std::vector<float>& b) const;
};

/// Tells whether a recognised utterance means the same as a stored phrase: the cosine of the two texts' word mixes,
/// lower case, English letters only, common words left out.
///
///     if (comparer.compare_texts(command.instruction, heard) > 0.5f) ...
///
/// A text with no word left (empty, only common words, only other scripts) compares as not a number, which is never
/// greater than anything, so it matches nothing. Stateless apart from its word list.
class vectorizer : public Component {
public:
    similarity _similarity;
    /// "I" keeps its capital, so the lower-cased "i" is never dropped.
    std::vector<std::string> common_words = {
        "the",   "and",  "to",   "of",    "a",    "I",   "in",    "was",  "he",   "that", "it", "his",  "her",
        "you",   "as",   "had",  "with",  "for",  "she", "not",   "at",   "but",  "be",   "my", "on",   "have",
        "him",   "said", "me",   "which", "by",   "so",  "this",  "all",  "from", "they", "no", "were", "if",
        "would", "or",   "when", "there", "been", "one", "could", "very", "an",   "who"};

    float compare_texts(const std::string& text1, const std::string& text2) const;
    std::vector<std::string> vectorize_text(const std::string& text) const;
    std::vector<std::string> remove_common_words(const std::vector<std::string>& words) const;
    /// The text's words without the common ones, joined by single blanks.
    std::string remove_common_words(const std::string& text) const;
    /// Every character but A-Z, a-z and U+0008 becomes a blank, each byte of a longer one included.
    static std::string remove_punctuation(const std::string& text);
    /// Each word's share of the text, summed one 1/n at a time.
    static std::map<std::string, float> word_frequencies(const std::vector<std::string>& word_vector);
    float compare_vectors(const std::vector<std::string>& word_vector1,
                          const std::vector<std::string>& word_vector2) const;
};

} // namespace chirpo
