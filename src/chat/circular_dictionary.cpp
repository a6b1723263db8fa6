/*
 * Keeps questions and answers in memory, mirrors them to Prefs, and scores how alike two texts are
 * to find the answer to a reworded question. Three containers change together: one maps question
 * to answer, one holds the order of leaving, and one holds the slots used for saving and
 * searching. Add updates them and then saves; LoadData refills them through Add, and CleanCache
 * empties them along with the saved pairs.
 */
#include "chat/circular_dictionary.h"

#include "engine/base/log.h"
#include "platform/prefs.h"

#include <algorithm>

namespace chirpo {
namespace {

std::string KeyOf(int slot) { return "ChatKey_" + std::to_string(slot); }
std::string ValueOf(int slot) { return "ChatValue_" + std::to_string(slot); }

/// UTF-8 to UTF-16 units; a broken sequence counts as one unit per byte.
std::u16string Utf16(const std::string& text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 0xC3 is binary 11000011 and
        // starts two bytes. 0 marks a byte that cannot start a sequence.
        const int length = byte < 0x80 ? 1 : byte >> 5 == 6 ? 2 : byte >> 4 == 14 ? 3 : byte >> 3 == 30 ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool whole = length > 0 && i + length <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = next >> 6 == 2;
            code = code << 6 | (next & 0x3F);
        }
        if (!whole) {
            units += static_cast<char16_t>(byte);
            ++i;
            continue;
        }
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 leaves 0xF600, which splits
        // into 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else units += static_cast<char16_t>(code);
        i += length;
    }
    return units;
}

} // namespace

int CircularDictionary::Ratio(const std::string& first, const std::string& second) {
    const std::u16string a = Utf16(first), b = Utf16(second);
    // Edit distance where an insertion or a deletion costs 1 and a substitution 2.
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        // One row serves the whole table, so the value up and to the left must be kept here before
        // it is overwritten.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 2)});
            diagonal = above;
        }
    }
    const int distance = row[b.size()];
    const int total = static_cast<int>(a.size() + b.size());
    // Two empty texts also end here, which keeps the division below from dividing by zero.
    if (distance == 0) return 100;
    // 100 (L - D) / L, halves to the even neighbour.
    const int scaled = 100 * (total - distance), whole = scaled / total, rest = scaled % total;
    // With 16 units in total, distance 2 gives 87.5 and rounds to 88, while distance 6 gives 62.5
    // and stays 62.
    return whole + (2 * rest > total || (2 * rest == total && whole % 2 == 1));
}

void CircularDictionary::Add(const std::string& key, const std::string& value) {
    if (!isSaveCache) return;
    if (dictionary.contains(key)) {
        Log::Info("Already has Key == {}", key);
        return;
    }
    if (Count() >= Capacity && !keys.empty()) {
        const std::string oldest = keys.front();
        keys.pop_front();
        dictionary.erase(oldest);
        // With Capacity 2 and A, B held, adding C drops A and notes slot 0; C then takes that
        // slot, and B is next to leave.
        freed_ = std::ranges::find(slots_, oldest) - slots_.begin();
    }
    dictionary[key] = value;
    if (freed_ && *freed_ < slots_.size()) slots_[*freed_] = key;
    else slots_.push_back(key);
    freed_.reset();
    keys.push_back(key);
    SaveData();
}

std::string CircularDictionary::HasFuzzyString(const std::string& msg) const {
    // One changed letter in two 17-unit questions is distance 2 of 34, a ratio of 94, and so a
    // match.
    for (const std::string& question : slots_)
        if (Ratio(question, msg) >= 86) return dictionary.at(question);
    return "";
}

void CircularDictionary::SaveData() const {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
        Prefs::SetString(KeyOf(static_cast<int>(slot)), slots_[slot]);
        // at() relies on each slot's question being in the dictionary, which Add and CleanCache
        // maintain.
        Prefs::SetString(ValueOf(static_cast<int>(slot)), dictionary.at(slots_[slot]));
    }
}

void CircularDictionary::LoadData() {
    for (int slot = 0; slot < Capacity; ++slot)
        if (Prefs::Has(KeyOf(slot))) Add(Prefs::GetString(KeyOf(slot)), Prefs::GetString(ValueOf(slot)));
}

void CircularDictionary::CleanCache() {
    for (int slot = 0; slot < Capacity; ++slot) {
        if (Prefs::Has(KeyOf(slot))) Prefs::Delete(KeyOf(slot));
        if (Prefs::Has(ValueOf(slot))) Prefs::Delete(ValueOf(slot));
    }
    dictionary.clear();
    keys.clear();
    slots_.clear();
    freed_.reset();
}

void CircularDictionary::ToggleCache(bool value) {
    if (!value) CleanCache();
    isSaveCache = value;
}

} // namespace chirpo
