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

void AimIk::OnIk() {
    if (!Bone) return;
    easedIn_ += Time::Delta();
    const Quat posed = Bone->Rotation();
    const Quat aimed = FromToRotation(posed * Axis, Target - Bone->ToWorld(Origin)) * posed;
    const float weight = Clamp01(Weight) * SmoothStep(0, kEaseInSeconds, easedIn_);
    Bone->SetRotation(Slerp(posed, RotateTowards(posed, aimed, MaxAngle), weight));
}

void Limb::Reach(Vec3 target, float weight) const {
    if (!Upper || !Lower || !End || weight <= 0) return;
    const Vec3 shoulder = Upper->Position();
    const auto lengths = [&] {
        return Vec2(Distance(shoulder, Lower->Position()), Distance(Lower->Position(), End->Position()));
    };
    const Vec2 rest = lengths();
    const float distance = Distance(shoulder, target);
    if (std::min({rest.x, rest.y, distance}) < 1e-5f) return;

    const float stretch = Clamp(distance / (rest.x + rest.y), 1, Stretch);
    const Vec2 bone = rest * stretch;
    const float span = Clamp(distance, std::max(std::abs(bone.x - bone.y), 1e-4f), bone.x + bone.y);
    const float along = (bone.x * bone.x - bone.y * bone.y + span * span) / (2 * span);
    const Vec3 line = (target - shoulder) / distance, side = Upper->Parent()->Rotation() * Elbow;
    const Vec3 elbow =
        shoulder + line * along +
        Normalized(side - line * Dot(side, line)) * std::sqrt(std::max(bone.x * bone.x - along * along, 0.f));

    const Quat upper = Upper->LocalRotation(), lower = Lower->LocalRotation();
    const Vec3 upperBone = Lower->LocalPosition(), lowerBone = End->LocalPosition();
    Lower->SetLocalPosition(upperBone * stretch);
    PointAt(*Upper, *Lower, elbow);
    PointAt(*Lower, *End, target);

    Upper->SetLocalRotation(Slerp(upper, Upper->LocalRotation(), Clamp01(weight)));
    Lower->SetLocalRotation(Slerp(lower, Lower->LocalRotation(), Clamp01(weight)));
    Lower->SetLocalPosition(upperBone * Lerp(1, stretch, weight));
    End->SetLocalPosition(lowerBone * Lerp(1, stretch, weight));
}

} // namespace chirpo
