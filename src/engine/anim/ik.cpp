/*
 * Bends bones after the animation has posed them, either aiming one bone or bringing a limb's end
 * to a point. `Limb::Reach` finds where the elbow must lie, turns each bone with `PointAt` and
 * then blends from the saved pose by weight.
 */
#include "engine/anim/ik.h"

#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kEaseInSeconds = 0.2f;

/// Turns a bone so that its child lies towards a world point. In the parent's space, which may be squashed.
void PointAt(Node& bone, const Node& child, Vec3 point) {
    const Node& parent = *bone.Parent();
    const Vec3 from = parent.ToLocal(child.Position()) - bone.LocalPosition();
    bone.SetLocalRotation(FromToRotation(from, parent.ToLocal(point) - bone.LocalPosition()) * bone.LocalRotation());
}

} // namespace

void AimBone(Node& bone, Vec3 origin, Vec3 axis, Vec3 target, float maxAngle, float weight) {
    if (weight <= 0) return;
    const Quat posed = bone.Rotation();
    // The cap is applied before the weight: a target 90 degrees off, with a limit of 35 and a
    // weight of 0.5, turns the bone 17.5 degrees.
    const Quat aimed = FromToRotation(posed * axis, target - bone.ToWorld(origin)) * posed;
    bone.SetRotation(Slerp(posed, RotateTowards(posed, aimed, maxAngle), Clamp01(weight)));
}

void AimIk::OnIk() {
    if (!Bone) return;
    easedIn_ += Time::Delta();
    AimBone(*Bone, Origin, Axis, Target, MaxAngle, Clamp01(Weight) * SmoothStep(0, kEaseInSeconds, easedIn_));
}

void Limb::Reach(Vec3 target, float weight) const {
    if (!Upper || !End || weight <= 0) return;
    if (!Lower) {
        const Vec3 from = Upper->Position();
        const float rest = Distance(from, End->Position()), distance = Distance(from, target);
        if (std::min(rest, distance) < 1e-5f) return;
        const Quat turn = Upper->LocalRotation();
        const Vec3 along = End->LocalPosition();
        PointAt(*Upper, *End, target);
        Upper->SetLocalRotation(Slerp(turn, Upper->LocalRotation(), Clamp01(weight)));
        // Sliding the end covers what turning cannot: at twice the rest length with a `Stretch` of
        // 1.2, it stops at 1.2.
        End->SetLocalPosition(along * Lerp(1, Clamp(distance / rest, std::min(Squash, 1.f), Stretch), weight));
        return;
    }
    const Vec3 shoulder = Upper->Position();
    const auto lengths = [&] {
        return Vec2(Distance(shoulder, Lower->Position()), Distance(Lower->Position(), End->Position()));
    };
    const Vec2 rest = lengths();
    const float distance = Distance(shoulder, target);
    if (std::min({rest.x, rest.y, distance}) < 1e-5f) return;

    const float stretch = Clamp(distance / (rest.x + rest.y), 1, Stretch);
    const Vec2 bone = rest * stretch;
    // Outside this range the two bones and the span could not form a triangle.
    const float span = Clamp(distance, std::max(std::abs(bone.x - bone.y), 1e-4f), bone.x + bone.y);
    // By the law of cosines, bones of 3 and 4 with a span of 5 put the elbow 1.8 along the line
    // and 2.4 to its side.
    const float along = (bone.x * bone.x - bone.y * bone.y + span * span) / (2 * span);
    const Vec3 line = (target - shoulder) / distance, side = Upper->Parent()->Rotation() * Elbow;
    const Vec3 elbow =
        shoulder + line * along +
        Normalized(side - line * Dot(side, line)) * std::sqrt(std::max(bone.x * bone.x - along * along, 0.f));

    const Quat upper = Upper->LocalRotation(), lower = Lower->LocalRotation();
    const Vec3 upperBone = Lower->LocalPosition(), lowerBone = End->LocalPosition();
    Lower->SetLocalPosition(upperBone * stretch);
    PointAt(*Upper, *Lower, elbow);
    // This has to follow the upper bone's turn, which moves the lower joint.
    PointAt(*Lower, *End, target);

    Upper->SetLocalRotation(Slerp(upper, Upper->LocalRotation(), Clamp01(weight)));
    Lower->SetLocalRotation(Slerp(lower, Lower->LocalRotation(), Clamp01(weight)));
    // Scales the saved offset, since the current one is already stretched: a stretch of 1.2 at
    // half weight gives 1.1.
    Lower->SetLocalPosition(upperBone * Lerp(1, stretch, weight));
    End->SetLocalPosition(lowerBone * Lerp(1, stretch, weight));
}

} // namespace chirpo
