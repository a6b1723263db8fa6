/*
 * Recomputes the tube's points every late frame as a cubic curve between the two ends, and leaves
 * them as they were if an end is missing.
 */
#include "kit/hose.h"

namespace chirpo {
namespace {

constexpr int kPoints = 14;
/// How far each end runs straight before it bends.
constexpr float kLead = 0.25f;

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

} // namespace

void Hose::OnLateFrame() {
    if (!From || !To) return;
    const Vec3 start = From->ToWorld(FromAt), end = To->ToWorld(ToAt);
    // Ends 2 units apart lower both middle control points by 0.1 + 0.3 * 2 = 0.7.
    const Vec3 sag = -kUp * (Droop + DroopPerUnit * Distance(start, end));
    const Vec3 leaving = start + From->Rotation() * -kUp * kLead + sag,
               arriving = end + To->Rotation() * kUp * kLead + sag;
    // The points run along the tube's middle, so its radius is added.
    const float lowest = Floor + tube_->Radius;
    tube_->Points.clear();
    for (int i = 0; i <= kPoints; ++i) {
        Vec3 point = Bezier(start, leaving, arriving, end, static_cast<float>(i) / kPoints);
        point.y = std::max(point.y, lowest);
        tube_->Points.push_back(point);
    }
}

} // namespace chirpo
