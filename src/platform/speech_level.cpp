/*
 * Estimates a room's noise floor from the quieter windows of sound and raises it into a threshold
 * for speech, either as windows arrive, through Heard and Level, or over a whole recording in
 * OfRecording.
 */
#include "platform/speech_level.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace chirpo {
namespace {

// This is 0.5 / 0.02 = 25. The added half rounds, so a quotient a hair under 25 is not cut to 24.
constexpr size_t kWindowsPerSlot = static_cast<size_t>(SpeechLevel::kSlotSeconds / SpeechLevel::kWindowSeconds + 0.5f);
/// A floor is the loudness that this share of the windows stay under.
constexpr float kQuietShare = 0.2f;

float Floor(std::vector<float> levels) {
    // Of 25 levels this picks index 5, the sixth quietest. The list must not be empty, or the
    // iterator read below would point past its end.
    const auto quiet = levels.begin() + static_cast<std::ptrdiff_t>(kQuietShare * static_cast<float>(levels.size()));
    std::nth_element(levels.begin(), quiet, levels.end());
    return *quiet;
}

} // namespace

float SpeechLevel::Rms(std::span<const float> window) {
    if (window.empty()) return 0;
    float energy = 0;
    for (const float sample : window) energy += sample * sample;
    return std::sqrt(energy / static_cast<float>(window.size()));
}

float SpeechLevel::OfRecording(std::span<const float> samples, int rate) {
    const auto window = static_cast<size_t>(kWindowSeconds * static_cast<float>(rate));
    std::vector<float> levels;
    // A last part shorter than a window is ignored. A window of 0 samples, from a very low rate,
    // must skip the loop, as `at` would never advance.
    for (size_t at = 0; window > 0 && at + window <= samples.size(); at += window)
        levels.push_back(Rms(samples.subspan(at, window)));
    return levels.empty() ? kLeast : std::max(kLeast, Floor(std::move(levels)) * kAbove);
}

void SpeechLevel::Heard(float rms) {
    slot_.push_back(rms);
    if (slot_.size() < kWindowsPerSlot) return;
    slots_[next_] = Floor(std::move(slot_));
    // A moved-from vector has unspecified contents, so it is emptied before the next slot is
    // gathered.
    slot_.clear();
    next_ = (next_ + 1) % kSlots;
    filled_ = std::min(filled_ + 1, kSlots);
}

float SpeechLevel::Level() const {
    // Until five slots are filled, the mean takes only the first `filled_`, so the zeros in the
    // others do not pull it down.
    if (filled_ == 0) return kLeast;
    const float mean = std::accumulate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(filled_), 0.f) /
                       static_cast<float>(filled_);
    return std::max(kLeast, mean * kAbove);
}

} // namespace chirpo
