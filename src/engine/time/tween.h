#pragma once

#include "engine/base/signal.h"
#include "engine/math/color.h"
#include "engine/math/ease.h"

namespace chirpo {

class Node;

/// Changes something smoothly over time.
///
///     Tween::Scale(card, 1.2f, 0.3f).With(Ease::OutBack).Delay(1).Then([this] { Flip(); });
///
/// A tween belongs to a node, runs on while that node is inactive and dies with it. It reads its starting value when
/// its delay ends and lands exactly on its target. The default ease is `OutQuad`. Keep one in a `Ref<Tween>`.
class Tween : public Object {
public:
    enum Looping { Restart, BackAndForth };
    static constexpr int kForever = -1;

    struct PathOptions {
        bool curved = true;
        bool closed = false;
        bool faceAhead = false;
        bool local = false;
    };

    static Tween& Move(Node& node, Vec3 to, float seconds);
    static Tween& MoveLocal(Node& node, Vec3 to, float seconds);
    static Tween& MoveAtSpeed(Node& node, Vec3 to, float unitsPerSecond);
    static Tween& Jump(Node& node, Vec3 to, float height, int jumps, float seconds);
    /// From where the node stands through the way points, at an even pace.
    static Tween& Path(Node& node, std::vector<Vec3> points, float seconds, PathOptions options);
    static Tween& PathAtSpeed(Node& node, std::vector<Vec3> points, float unitsPerSecond, PathOptions options);
    /// By the shortest way.
    static Tween& Rotate(Node& node, Vec3 euler, float seconds);
    static Tween& RotateLocal(Node& node, Vec3 euler, float seconds);
    /// About the node's own axes, by any number of turns.
    static Tween& Spin(Node& node, Vec3 degrees, float seconds);
    static Tween& Scale(Node& node, Vec3 to, float seconds);
    static Tween& Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Wobbles the scale by a fraction per axis and settles. It replaces a punch under way without drifting.
    static Tween& Punch(Node& node, Vec3 amount, float seconds);
    /// Shakes the local position and settles. It replaces a shake under way without drifting.
    static Tween& Shake(Node& node, Vec3 reach, float seconds);
    /// Tweens a field that lives as long as `node`, such as a widget's `Opacity` or `Tint`.
    static Tween& Value(Node& node, float& field, float to, float seconds);
    static Tween& Value(Node& node, Color& field, Color to, float seconds);
    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween& Custom(Node& node, float seconds, std::function<void(float)> apply);

    /// These act on all of a node's tweens. A killed tween stays where it is and does not complete.
    static void KillAll(const Node& node);
    static void PauseAll(const Node& node, bool paused = true);

    Tween& With(Ease ease);
    Tween& Delay(float seconds);
    /// Plays `times` in all; there and back counts as two.
    Tween& Loop(int times = kForever, Looping looping = BackAndForth);
    /// Runs at time scale 0 too, as panels and buttons must.
    Tween& Unscaled();
    Tween& Then(Callback completed);
    void Kill() { Expire(); }

    std::string Describe() const override;

    // For the engine.
    static void StepAll();
    static void Sweep();

private:
    using Apply = std::function<void(float)>;
    enum class Kind { Plain, Punch, Shake };

    /// `begin` runs when the delay ends; it may change the duration.
    static Tween& Make(Node& node, float seconds, std::function<Apply(Tween&)> begin);
    static Tween& MakeWobble(Node& node, Kind kind, float seconds, std::function<Apply(Tween&)> begin);
    static Apply BeginPath(Node& node, std::vector<Vec3> points, PathOptions options, float& length);
    void Step();

    Ref<Node> node_;
    std::function<Apply(Tween&)> begin_;
    Apply apply_;
    Callback completed_;
    Kind kind_ = Kind::Plain;
    Ease ease_ = Ease::OutQuad;
    Looping looping_ = Restart;
    float seconds_ = 0;
    double elapsed_ = 0;
    int times_ = 1;
    bool unscaled_ = false;
    bool paused_ = false;
};

} // namespace chirpo
