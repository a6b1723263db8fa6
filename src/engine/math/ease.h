#pragma once

namespace chirpo {

/// How a motion speeds up and slows down.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Progress at time `t` in 0..1: exactly 0 and 1 at the ends, and beyond them where the motion overshoots.
float Eased(Ease ease, float t);

} // namespace chirpo
