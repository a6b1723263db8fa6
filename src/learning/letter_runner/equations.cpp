/*
 * Turns a time along a change into an eased value. Value settles the ends and scales, Shaped reads
 * family and form out of the enum's number, and Out holds one formula per family, from which the
 * other forms are built. Nothing here keeps state.
 */
#include "learning/letter_runner/equations.h"

#include <cmath>
#include <numbers>

namespace chirpo::Runner {
namespace {

using Ease = Equations::Ease;

constexpr float kPi = std::numbers::pi_v<float>;
/// Of the elastic curves, as a share of the whole motion.
constexpr float kElasticPeriod = 0.3f;

float Bounce(float t) {
    // Four arcs, each lower than the last.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    // The comma shifts t to the arc's centre before it is squared, and the added constant lifts
    // the arc to reach exactly 1 at both its ends.
    if (t < 2 / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
}

/// The out form of each family, from 0 to 1 as `t` goes from 0 to 1.
float Out(int family, float t) {
    const float u = 1 - t;
    switch (family) {
    case 0: return 1 - u * u;
    case 1: return 1 - u * u * u;
    case 2: return 1 - u * u * u * u;
    case 3: return 1 - u * u * u * u * u;
    case 4: return std::sin(t * kPi / 2);
    // 2^-10 is about 0.001, so without this test the curve would end just short of 1.
    case 5: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case 6: return std::sqrt(1 - u * u);
    case 7: {
        if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
        const float s = kElasticPeriod / 4;
        return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
    }
    case 8: {
        const float v = t - 1;
        return v * v * ((Equations::kBackOvershoot + 1) * v + Equations::kBackOvershoot) + 1;
    }
    default: return Bounce(t);
    }
}

// The out form run backwards: for Quad at 0.25, Out(0.75) is 0.9375, which gives 0.0625.
float In(int family, float t) { return 1 - Out(family, 1 - t); }

float Shaped(Ease ease, float t) {
    if (ease == Ease::Linear) return t;
    // After Linear the enum runs in fours, in the order of the cases below: EaseOutCubic is 6, so
    // index 5 gives family 1 and form 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 4;
    switch (index % 4) {
    case 0: return In(family, t);
    case 1: return Out(family, t);
    case 2: return t < 0.5f ? In(family, 2 * t) / 2 : 0.5f + Out(family, 2 * t - 1) / 2;
    default: return t < 0.5f ? Out(family, 2 * t) / 2 : 0.5f + In(family, 2 * t - 1) / 2;
    }
}

} // namespace

float Equations::Value(Ease ease, float time, float begin, float change, float duration) {
    if (duration <= 0 || time >= duration) return begin + change;
    if (time <= 0) return begin;
    return begin + change * Shaped(ease, time / duration);
}

float Equations::ChangeFloat(float start, float end, float value, Ease ease) {
    return Value(ease, value, start, end - start, 1);
}

Vec3 Equations::ChangeVector(Vec3 start, Vec3 end, float value, Ease ease) {
    return {ChangeFloat(start.x, end.x, value, ease), ChangeFloat(start.y, end.y, value, ease),
            ChangeFloat(start.z, end.z, value, ease)};
}

} // namespace chirpo::Runner
