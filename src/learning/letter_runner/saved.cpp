/*
 * Guards reads and sums of stored preferences by clamping them to their ranges.
 */
#include "learning/letter_runner/saved.h"

#include "platform/prefs.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace chirpo::Runner::Saved {

int Power(const std::string& key) { return std::clamp(Prefs::GetInt(key, 1), 1, kMostPower); }

void Add(const std::string& key, int amount) {
    // Summed in 64 bits, since INT_MAX plus 1 would overflow an int before the clamp.
    const int64_t sum = static_cast<int64_t>(Prefs::GetInt(key)) + amount;
    Prefs::SetInt(key, static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}

float BestDistance() { return std::clamp(Prefs::GetFloat("BestDistance"), 0.f, kFarthest); }

} // namespace chirpo::Runner::Saved
