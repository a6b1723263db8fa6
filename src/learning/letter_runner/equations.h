#pragma once

#include "engine/math/math.h"

namespace chirpo::Runner {

/// The runner's easing curves: each gives the value at `time` of a change from `begin` by `change` over `duration`,
/// exactly `begin` at the start and `begin + change` at the end.
///
///     const float y = Equations::ChangeFloat(0, 10, 0.5f, Equations::Ease::EaseOutBounce);
///
/// Every family has its in, out, in-out and out-in forms; the back curves overshoot by `kBackOvershoot`.
class Equations {
public:
    enum class Ease {
        Linear,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseOutInQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseOutInCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseOutInQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseOutInQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseOutInSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseOutInExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
        EaseOutInCirc,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
        EaseOutInElastic,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseOutInBack,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce,
        EaseOutInBounce,
    };
    static constexpr int kCurves = static_cast<int>(Ease::EaseOutInBounce) + 1;
    static constexpr float kBackOvershoot = 1.70158f;

    /// The value at `time` in 0..`duration`; a duration of 0 or less is already at its end.
    static float Value(Ease ease, float time, float begin, float change, float duration);
    /// From `start` to `end` as `value` goes from 0 to 1.
    static float ChangeFloat(float start, float end, float value, Ease ease);
    static Vec3 ChangeVector(Vec3 start, Vec3 end, float value, Ease ease);
};

} // namespace chirpo::Runner
