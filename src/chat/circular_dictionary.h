#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace chirpo {

/// The chat's answer cache: up to `Capacity` questions with their answers, kept in the saved game, and found again by
/// a question that is worded nearly the same.
///
///     cache.Add("what is your name", "My name is Chirpo!");
///     cache.HasFuzzyString("What is your name"); // "My name is Chirpo!"
///
/// Pairs sit in numbered slots, saved as "ChatKey_<slot>" and "ChatValue_<slot>"; when the cache is full, the oldest
/// question leaves and the new pair takes its slot. Searches go in slot order. Main thread.
class CircularDictionary : public Component {
public:
    int Capacity = 50;
    /// Question to answer, by exact question.
    std::map<std::string, std::string> dictionary;
    /// The order in which questions leave.
    std::deque<std::string> keys;
    /// New pairs are accepted only while true.
    bool isSaveCache = true;

    /// Keeps the first answer of a question already held, and saves the whole cache.
    void Add(const std::string& key, const std::string& value);
    /// The answer of the first question, in slot order, whose `Ratio` to `msg` is 86 or more; else "".
    std::string HasFuzzyString(const std::string& msg) const;
    int Count() const { return static_cast<int>(dictionary.size()); }
    void CleanCache();
    void ToggleCache(bool value);
    void LoadData();
    void SaveData() const;

    /// 0 to 100: how alike two texts are, case and punctuation counting, over their UTF-16 units.
    static int Ratio(const std::string& a, const std::string& b);

private:
    void OnStart() override { LoadData(); }

    /// Questions in slot order.
    std::vector<std::string> slots_;
    std::optional<size_t> freed_;
};

} // namespace chirpo
