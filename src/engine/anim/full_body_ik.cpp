#include "engine/anim/full_body_ik.h"

#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kEaseInSeconds = 0.25f;
/// How quickly a foot takes up a new height of the ground, per second: quick, but not a jump.
constexpr float kFollowRate = 40;
/// A leg that moves less than this, in units and in degrees, keeps the clip's pose exactly.
constexpr float kStillRise = 1e-4f, kStillTilt = 0.05f;
const Quat kNoTurn(1, 0, 0, 0);
/// How short a leg with a knee may fold, as a share of its length.
constexpr float kFolded = 0.3f;

/// How far its foot may go up before a leg folds past its limit, or would swing up to its side, and how far down
/// before it is at full stretch.
std::pair<float, float> SpanOf(const Limb& leg) {
    const Vec3 hip = leg.Upper->Position(), ankle = leg.End->Position();
    const float length = leg.Lower ? Distance(hip, leg.Lower->Position()) + Distance(leg.Lower->Position(), ankle)
                                   : Distance(hip, ankle);
    const float drop = hip.y - ankle.y, aside = Length(Vec2(ankle.x - hip.x, ankle.z - hip.z));
    const float longest = length * std::max(leg.Stretch, 1.f);
    return {std::max(drop - length * (leg.Lower ? kFolded : std::min(leg.Squash, 1.f)), 0.f),
            std::max(std::sqrt(std::max(longest * longest - aside * aside, 0.f)) - drop, 0.f)};
}

} // namespace

void FullBodyIk::OnEnable() {
    easedIn_ = 0;
    footings_.clear();
}

FullBodyIk::Footing FullBodyIk::GroundUnder(Vec3 sole) const {
    const float level = Self().Position().y;
    const Ray down{{sole.x, level + Reach, sole.z}, -kUp};
    if (const std::optional<RayHit> hit = Raycast(down, 2 * Reach, Ground, false))
        return {hit->point.y - level, hit->normal};
    return {};
}

void FullBodyIk::OnIk() {
    easedIn_ += Time::Delta();
    FitLegs(Clamp01(Weight) * SmoothStep(0, kEaseInSeconds, easedIn_));
    Hand.Reach(HandTarget, HandWeight);
    if (Head) AimBone(*Head, HeadOrigin, kForward, LookTarget, MaxLook, LookWeight);
}

void FullBodyIk::FitLegs(float weight) {
    const float follow = 1 - std::exp(-kFollowRate * Time::Delta());
    footings_.resize(Legs.size());
    // The hips go as low as the lower foot needs, and higher where the other leg cannot fold so far.
    std::optional<float> lowest;
    float low = -Reach, high = Reach;
    for (size_t i = 0; i < Legs.size(); ++i) {
        const Leg& leg = Legs[i];
        if (!leg.Bones.Upper || !leg.Bones.End) continue;
        const Footing ground = GroundUnder(leg.Bones.End->ToWorld(leg.Sole));
        Footing& footing = footings_[i];
        footing.rise = Lerp(footing.rise, ground.rise, follow);
        footing.normal = Normalized(Lerp(footing.normal, ground.normal, follow));
        lowest = std::min(lowest.value_or(footing.rise), footing.rise);
        std::tie(footing.up, footing.down) = SpanOf(leg.Bones);
        low = std::max(low, footing.rise * weight - footing.up);
        high = std::min(high, footing.rise * weight + footing.down);
    }
    if (!lowest || weight <= 0) return;
    const float hips = low <= high ? Clamp(*lowest * weight, low, high) : (low + high) / 2;
    if (Hips) Hips->Move(kUp * hips);

    for (size_t i = 0; i < Legs.size(); ++i) {
        const Leg& leg = Legs[i];
        if (!leg.Bones.Upper || !leg.Bones.End) continue;
        Node& foot = *leg.Bones.End;
        const Footing& footing = footings_[i];
        const float lift = Clamp(footing.rise * weight - hips, -footing.down, footing.up);
        const Quat tilt = Slerp(kNoTurn, RotateTowards(kNoTurn, FromToRotation(kUp, footing.normal), MaxTilt), weight);
        if (std::abs(lift) < kStillRise && Angle(kNoTurn, tilt) < kStillTilt) continue;
        const Vec3 sole = foot.ToWorld(leg.Sole);
        const Quat turned = tilt * foot.Rotation();
        leg.Bones.Reach(sole + kUp * lift + tilt * (foot.Position() - sole));
        foot.SetRotation(turned);
    }
}

} // namespace chirpo
