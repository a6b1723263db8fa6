/*
 * Scores how alike two texts are by the words they share, whatever their order. Each text is
 * lower-cased, cleaned, split and stripped of common words; compare_vectors then turns both word
 * lists into shares over one set of axes, and similarity takes the cosine.
 */
#include "chat/vectorizer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace chirpo {

float similarity::dot_product(const std::vector<float>& a, const std::vector<float>& b) const {
    float sum = 0;
    // Entries missing from b count as zero, and entries of b beyond the length of a are ignored.
    for (size_t i = 0; i < a.size(); ++i) sum += a[i] * (i < b.size() ? b[i] : 0.f);
    return sum;
}

float similarity::magnitude(const std::vector<float>& a) const { return std::sqrt(dot_product(a, a)); }

float similarity::Similarity(const std::vector<float>& a, const std::vector<float>& b) const {
    const float dot = dot_product(a, b);
    const float first = magnitude(a), second = magnitude(b);
    const float divisor = first * second;
    return dot / divisor;
}

std::string vectorizer::remove_punctuation(const std::string& text) {
    std::string kept = text;
    // Each dropped character leaves a blank, so it also separates words: "don't" becomes "don t",
    // two words.
    for (char& c : kept)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\b')) c = ' ';
    return kept;
}

std::vector<std::string> vectorizer::remove_common_words(const std::vector<std::string>& words) const {
    std::vector<std::string> kept;
    for (const std::string& word : words)
        if (std::ranges::find(common_words, word) == common_words.end()) kept.push_back(word);
    return kept;
}

std::vector<std::string> vectorizer::vectorize_text(const std::string& text) const {
    // Lower case comes first because the common words are compared exactly, so "The" would
    // otherwise stay.
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    std::istringstream pieces(remove_punctuation(lower));
    std::vector<std::string> words;
    for (std::string word; pieces >> word;) words.push_back(word);
    return remove_common_words(words);
}

std::string vectorizer::remove_common_words(const std::string& text) const {
    std::string joined;
    // Going through vectorize_text also lower-cases and cleans the text: "Sing a Song!" gives
    // "sing song".
    for (const std::string& word : vectorize_text(text)) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

std::map<std::string, float> vectorizer::word_frequencies(const std::vector<std::string>& word_vector) {
    std::map<std::string, float> frequencies;
    // An empty list makes this infinite, but the loop then never uses it and the map stays empty.
    const float share = 1.f / static_cast<float>(word_vector.size());
    for (const std::string& word : word_vector) frequencies[word] += share;
    return frequencies;
}

float vectorizer::compare_vectors(const std::vector<std::string>& word_vector1,
                                  const std::vector<std::string>& word_vector2) const {
    // One axis per distinct word of either text, so that entry i of both vectors means the same
    // word. "sing a song" and "sing song please" give the axes sing, song, please with shares
    // (1/2, 1/2, 0) and (1/3, 1/3, 1/3), and a cosine of about 0.82.
    std::vector<std::string> axes;
    for (const auto* words : {&word_vector1, &word_vector2})
        for (const std::string& word : *words)
            if (std::ranges::find(axes, word) == axes.end()) axes.push_back(word);
    const auto first = word_frequencies(word_vector1), second = word_frequencies(word_vector2);
    std::vector<float> a, b;
    for (const std::string& word : axes) {
        // The maps are const, so a word is looked up with at() after contains(); operator[] would
        // need to insert it.
        a.push_back(first.contains(word) ? first.at(word) : 0.f);
        b.push_back(second.contains(word) ? second.at(word) : 0.f);
    }
    return _similarity.Similarity(a, b);
}

float vectorizer::compare_texts(const std::string& text1, const std::string& text2) const {
    return compare_vectors(vectorize_text(text1), vectorize_text(text2));
}

} // namespace chirpo
