/*
 * Builds the sine, power and back motions from ease-in curves, which Out turns about and InOut
 * joins at the middle, while elastic and bounce have formulas of their own.
 */
#include "engine/math/ease.h"

#include "engine/math/math.h"

namespace chirpo {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Runs below 0 until t is about 0.63, then climbs to exactly 1.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half is the curve at double speed and half height: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Bounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * Quad(t - middle / 2.75f) + floor; };
    // The lowest of four upright parabolas; where two cross, at height 1, the motion bounces.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends are settled here because a formula may miss them: OutElastic would finish at about
    // 1.0005.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * kPi / 3);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace chirpo
