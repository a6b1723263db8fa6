#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace chirpo {

/// A small seeded generator that gives the same numbers on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state_(seed) {}

    uint32_t Next() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return static_cast<uint32_t>((z ^ z >> 31) >> 32);
    }
    /// In 0..1.
    float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to but not including `end`; `low` when that range is empty.
    int Int(int low, int end) {
        return end <= low ? low : static_cast<int>(low + Next() % (static_cast<int64_t>(end) - low));
    }
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideSphere() {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        return Dot(point, point) <= 1 ? point : InsideSphere();
    }
    template <class List> const auto& Pick(const List& list) {
        if (std::size(list) == 0) throw std::out_of_range("nothing to pick from");
        return std::data(list)[Int(0, static_cast<int>(std::size(list)))];
    }
    template <class List> void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    uint64_t state_;
};

/// The one generator of all game code, seeded at launch: `Random.Int(0, 6)`.
inline Rng Random;

/// For sparkles and other things that no rule reads, so that a new effect does not change how a seed plays.
inline Rng CosmeticRandom;

} // namespace chirpo
