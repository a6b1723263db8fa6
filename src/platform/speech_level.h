#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// How loud a 20 ms window must be to count as speech, in a room whose noise is its own: a fan or a television sets
/// a floor, and speech is what rises clearly above it. The level never goes below `kLeast`, so that in a quiet room a
/// breath is no speech.
///
///     SpeechLevel level;
///     for (float rms : windows) {
///         const bool speech = rms >= level.Level();
///         level.Heard(rms);
///     }
///
/// It follows the room as the repeat loop's threshold does: five slots hold the floor of each of the last five half
/// seconds, and the level is their mean, raised by `kAbove`. A half second's floor is the loudness that a fifth of its
/// windows stay under: the room's noise, which lies under speech too, between its words. So a fan that starts while
/// the pet listens raises the level within a few seconds, and a turn that it began still ends. Any thread, one user
/// at a time.
namespace chirpo {

class SpeechLevel {
public:
    static constexpr float kLeast = 0.02f, kAbove = 3.f, kWindowSeconds = 0.02f, kSlotSeconds = 0.5f;
    static constexpr size_t kSlots = 5;

    /// The root mean square of a window's samples.
    static float Rms(std::span<const float> window);
    /// The level for a whole recording, from its floor.
    static float OfRecording(std::span<const float> samples, int rate);

    /// The next window.
    void Heard(float rms);
    float Level() const;
    /// Whether a first half second of the room has been heard.
    bool Known() const { return filled_ > 0; }

private:
    std::array<float, kSlots> slots_{};
    size_t filled_ = 0, next_ = 0;
    std::vector<float> slot_;
};

} // namespace chirpo
