/*
 * Keeps a list of tweens and moves each one on once per StepAll. The static makers store a `begin`
 * function, which Step calls when the delay has passed; it reads the starting value and returns
 * the `apply` function that later steps call with eased progress. Killing a tween only marks it,
 * and Sweep removes it, along with tweens whose node is gone. Sweep must therefore not run inside
 * StepAll, which still holds a reference to the tween it steps.
 */
#include "engine/time/tween.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr double kSlack = 1e-5;
constexpr int kCurveSamples = 16;

// Held by pointer, so that the references the makers return stay good while the list grows.
std::vector<std::unique_ptr<Tween>> tweens;

/// Unclamped, for eases that overshoot, and exact at both ends.
template <class T> T Mix(T from, T to, float t) { return t == 1 ? to : from + (to - from) * t; }

Quat Turn(Quat from, Quat to, float t) {
    if (t == 1) return to;
    const Quat whole = Inverse(from) * to;
    // A quaternion and its negative are the same rotation. Flipping the axis when w is negative
    // makes it match the shorter angle.
    return from * AngleAxis(Angle(from, to) * t, Vec3(whole.x, whole.y, whole.z) * Sign(whole.w));
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, bool closed) {
    const int last = static_cast<int>(points.size()) - 1;
    // A closed path repeats its first point at the end, so indices wrap by `last`, not by the
    // size. For A B C A, `last` is 3: index -1 gives C and 4 gives B. An open path repeats its end
    // points instead.
    const auto at = [&](int i) { return points[closed ? (i + last) % last : std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i)
        for (int s = 0; s < kCurveSamples; ++s)
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(s) / kCurveSamples));
    // Each leg gives 16 samples without its end, so the final point is added here: three legs make
    // 49 points.
    curve.push_back(points.back());
    return curve;
}

} // namespace

Tween& Tween::Make(Node& node, float seconds, std::function<Apply(Tween&)> begin) {
    Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
    tween.node_ = node;
    tween.seconds_ = seconds;
    tween.begin_ = std::move(begin);
    return tween;
}

Tween& Tween::MakeWobble(Node& node, Kind kind, float seconds, std::function<Apply(Tween&)> begin) {
    for (const auto& other : tweens) {
        if (!other->IsAlive() || other->kind_ != kind || other->node_ != &node) continue;
        // Progress 1 puts the node back at rest, so the new wobble does not start from a displaced
        // value. A wobble still in its delay has no `apply_` and has moved nothing.
        if (other->apply_) other->apply_(1);
        other->Kill();
    }
    Tween& tween = Make(node, seconds, std::move(begin)).With(Ease::Linear);
    tween.kind_ = kind;
    return tween;
}

Tween& Tween::Move(Node& node, Vec3 to, float seconds) {
    return Make(node, seconds, [&node, to](Tween&) -> Apply {
        return [&node, from = node.Position(), to](float t) { node.SetPosition(Mix(from, to, t)); };
    });
}

Tween& Tween::MoveLocal(Node& node, Vec3 to, float seconds) {
    return Make(node, seconds, [&node, to](Tween&) -> Apply {
        return [&node, from = node.LocalPosition(), to](float t) { node.SetLocalPosition(Mix(from, to, t)); };
    });
}

Tween& Tween::MoveAtSpeed(Node& node, Vec3 to, float unitsPerSecond) {
    return PathAtSpeed(node, {to}, unitsPerSecond, {.curved = false});
}

Tween& Tween::Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [&node, to, height, jumps](Tween&) -> Apply {
        return [&node, from = node.Position(), to, height, jumps](float t) {
            // The progress within the present jump. With 2 jumps, t = 0.25 gives 0.5, where the
            // parabola below reaches its full height; at t = 1 it is back to 0, so the node lands
            // on the target.
            const float hop = Repeat(t * static_cast<float>(jumps), 1);
            node.SetPosition(Mix(from, to, t) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    return Make(node, seconds, begin).With(Ease::Linear);
}

// Builds the way from the node's present place and measures it, giving the total through `length`.
// The returned function finds the leg by distance, so uneven gaps between points do not change the
// pace.
Tween::Apply Tween::BeginPath(Node& node, std::vector<Vec3> points, PathOptions options, float& length) {
    const Vec3 start = options.local ? node.LocalPosition() : node.Position();
    // A lone point gets the start put before it even if they are equal, since a leg needs two
    // ends. With no points at all, this line and the next make a leg of zero length.
    if (points.size() < 2 || points.front() != start) points.insert(points.begin(), start);
    if (options.closed || points.size() < 2) points.push_back(start);
    if (options.curved) points = Curve(points, options.closed);
    std::vector<float> marks{0};
    for (size_t i = 1; i < points.size(); ++i) marks.push_back(marks.back() + Distance(points[i - 1], points[i]));
    length = marks.back();
    return [&node, points, marks, options](float t) {
        const float along = Clamp01(t) * marks.back();
        // Leaving out the first and last marks keeps `i` between 1 and the last index, so `i - 1`
        // is valid too. With marks 0, 3, 7 and 5 units along, `i` is 2 and the node stands halfway
        // through the second leg.
        const size_t i = std::lower_bound(marks.begin() + 1, marks.end() - 1, along) - marks.begin();
        const Vec3 at =
            t == 1 ? points.back() : Mix(points[i - 1], points[i], InverseLerp(marks[i - 1], marks[i], along));
        options.local ? node.SetLocalPosition(at) : node.SetPosition(at);
        // A leg of zero length has no direction, so the node keeps its rotation.
        if (!options.faceAhead || points[i] == points[i - 1]) return;
        const Quat ahead = LookRotation(points[i] - points[i - 1]);
        options.local ? node.SetLocalRotation(ahead) : node.SetRotation(ahead);
    };
}

Tween& Tween::Path(Node& node, std::vector<Vec3> points, float seconds, PathOptions options) {
    return Make(node, seconds, [&node, points, options](Tween&) {
        float length = 0;
        return BeginPath(node, points, options, length);
    });
}

Tween& Tween::PathAtSpeed(Node& node, std::vector<Vec3> points, float unitsPerSecond, PathOptions options) {
    const auto begin = [&node, points, options, unitsPerSecond](Tween& tween) {
        // `seconds_` holds the length for a moment, until the next line divides it by the speed: 6
        // units at 3 a second take 2 seconds. The floor there keeps a zero or negative speed from
        // dividing by zero or giving a negative time.
        Apply apply = BeginPath(node, points, options, tween.seconds_);
        tween.seconds_ /= std::max(unitsPerSecond, 1e-6f);
        return apply;
    };
    return Make(node, 0, begin).With(Ease::Linear);
}

Tween& Tween::Rotate(Node& node, Vec3 euler, float seconds) {
    return Make(node, seconds, [&node, to = FromEuler(euler)](Tween&) -> Apply {
        return [&node, from = node.Rotation(), to](float t) { node.SetRotation(Turn(from, to, t)); };
    });
}

Tween& Tween::RotateLocal(Node& node, Vec3 euler, float seconds) {
    return Make(node, seconds, [&node, to = FromEuler(euler)](Tween&) -> Apply {
        return [&node, from = node.LocalRotation(), to](float t) { node.SetLocalRotation(Turn(from, to, t)); };
    });
}

Tween& Tween::Spin(Node& node, Vec3 degrees, float seconds) {
    return Make(node, seconds, [&node, degrees](Tween&) -> Apply {
        return [&node, from = node.LocalRotation(), degrees](float t) {
            // Scales the angles before making a rotation, so whole turns survive: 720 degrees
            // stands at 180 when t is 0.25. Turn would take the short way and not move.
            node.SetLocalRotation(from * FromEuler(degrees * t));
        };
    });
}

Tween& Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Make(node, seconds, [&node, to](Tween&) -> Apply {
        return [&node, from = node.Scale(), to](float t) { node.SetScale(Mix(from, to, t)); };
    });
}

Tween& Tween::Punch(Node& node, Vec3 amount, float seconds) {
    return MakeWobble(node, Kind::Punch, seconds, [&node, amount](Tween&) -> Apply {
        return [&node, from = node.Scale(), amount](float t) {
            // Three half waves under a falling envelope. The first peak, near t = 1/6, reaches
            // about 0.97 of `amount`, and the swing back at t = 0.5 about 0.35. At t = 1 the
            // factor is exactly 1.
            node.SetScale(from * (1.f + amount * (1.4f * std::sin(t * 3 * kPi) * (1 - t) * (1 - t))));
        };
    });
}

Tween& Tween::Shake(Node& node, Vec3 reach, float seconds) {
    return MakeWobble(node, Kind::Shake, seconds, [&node, reach](Tween&) -> Apply {
        return [&node, from = node.LocalPosition(), reach](float t) {
            // Draws a new offset at each step, within a reach that shrinks to nothing at t = 1.
            node.SetLocalPosition(from + CosmeticRandom.InsideSphere() * reach * (1 - t));
        };
    });
}

Tween& Tween::Value(Node& node, float& field, float to, float seconds) {
    // The field is held by reference. StepAll skips a tween whose node is gone, so the field must
    // last as long as the node.
    return Make(node, seconds, [&field, to](Tween&) -> Apply {
        return [&field, from = field, to](float t) { field = Mix(from, to, t); };
    });
}

Tween& Tween::Value(Node& node, Color& field, Color to, float seconds) {
    return Make(node, seconds, [&field, to](Tween&) -> Apply {
        return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); };
    });
}

Tween& Tween::Custom(Node& node, float seconds, std::function<void(float)> apply) {
    return Make(node, seconds, [apply = std::move(apply)](Tween&) { return apply; });
}

void Tween::KillAll(const Node& node) {
    for (const auto& tween : tweens)
        if (tween->node_ == &node) tween->Kill();
}

void Tween::PauseAll(const Node& node, bool paused) {
    for (const auto& tween : tweens)
        if (tween->node_ == &node) tween->paused_ = paused;
}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // The delay is negative elapsed time, so this belongs before the tween starts. Called later,
    // it turns the clock back but does not read the starting value again.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::Loop(int times, Looping looping) {
    times_ = times;
    looping_ = looping;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::Then(Callback completed) {
    completed_ = std::move(completed);
    return *this;
}

std::string Tween::Describe() const { return node_ ? node_->Describe() : ""; }

// Finds which play the elapsed time falls in and how far through it is. With 0.5 seconds and 3
// plays, 0.7 seconds elapsed is play 1 at t = 0.4, which there and back turns into 0.6.
void Tween::Step() {
    elapsed_ += unscaled_ ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed_ < -kSlack) return;
    // Must come before `seconds_` is read below, since a path at a set speed works out its
    // duration here.
    if (!apply_) apply_ = begin_(*this);
    const double plays = std::max(elapsed_, 0.0) / std::max<double>(seconds_, kSlack / 2);
    // The slack ends a tween on the frame it is due despite rounding. The last step uses t = 1
    // exactly, whatever time has run over.
    const bool done = times_ != kForever && elapsed_ + kSlack >= static_cast<double>(seconds_) * times_;
    const double play = done ? times_ - 1 : std::floor(plays);
    const float t = done ? 1 : static_cast<float>(plays - play);
    apply_(Eased(ease_, looping_ == BackAndForth && std::fmod(play, 2) == 1 ? 1 - t : t));
    // `apply_` may have killed the tween, and then it does not complete.
    if (!done || !IsAlive()) return;
    // Dead before the callback runs, so a new punch started there does not take this one for a
    // punch under way.
    Kill();
    if (completed_) completed_();
}

void Tween::StepAll() {
    // The count is taken first, so tweens made during this pass wait for the next one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.IsAlive() || !tween.node_ || tween.paused_) continue;
        try {
            tween.Step();
        } catch (...) {
            LogException(&tween);
            // Ended so that it does not throw again each frame; the other tweens go on.
            tween.Kill();
        }
    }
}

void Tween::Sweep() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || !tween->node_; });
}

} // namespace chirpo
