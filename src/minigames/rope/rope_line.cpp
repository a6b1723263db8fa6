#include "minigames/rope/rope_line.h"

#include "engine/time/time.h"

namespace chirpo::Rope {
namespace {

constexpr float kGravity = 14, kDamping = 0.985f;
constexpr int kIterations = 40;
constexpr float kTaut = 0.985f;

} // namespace

void RopeLine::SetPosition(int end, Vec3 at) { ends.at(static_cast<size_t>(end)) = at; }

void RopeLine::Show(bool shown_) {
    shown = shown_;
    if (tube) tube->SetEnabled(shown);
    if (shown) Straighten();
}

void RopeLine::Straighten() {
    const size_t count = static_cast<size_t>(std::max(links, 2)) + 1;
    points.resize(count);
    for (size_t i = 0; i < count; ++i)
        points[i] = Lerp(ends[0], ends[1], static_cast<float>(i) / static_cast<float>(count - 1));
    before = points;
    if (length <= 0) length = Distance(ends[0], ends[1]);
}

void RopeLine::OnLateFrame() {
    if (!shown || !tube) return;
    if (points.empty()) Straighten();
    // Verlet links: each point keeps its motion, falls, and is pulled back to its neighbours' distance.
    const float dt = Time::Delta();
    // A taut rope lies straight; only a slack one hangs and swings.
    if (Distance(ends[0], ends[1]) >= length * kTaut) {
        Straighten();
        tube->Points = points;
        return;
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 was = points[i];
        points[i] += (points[i] - before[i]) * kDamping + Vec3(0, -kGravity * dt * dt, 0);
        before[i] = was;
    }
    points.front() = ends[0];
    points.back() = ends[1];
    // A rope pulled past its length by the physics' give stretches rather than drags its ends.
    const float link = std::max(length, Distance(ends[0], ends[1])) / static_cast<float>(points.size() - 1);
    for (int pass = 0; pass < kIterations; ++pass)
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Vec3& a = points[i];
            Vec3& b = points[i + 1];
            const Vec3 between = b - a;
            const float apart = Length(between);
            if (apart < 1e-6f) continue;
            const Vec3 fix = between * ((apart - link) / apart);
            const bool aFixed = i == 0, bFixed = i + 1 == points.size() - 1;
            if (!aFixed && !bFixed) {
                a += fix * 0.5f;
                b -= fix * 0.5f;
            } else if (!aFixed) {
                a += fix;
            } else if (!bFixed) {
                b -= fix;
            }
        }
    for (Vec3& point : points) point.z = ends[0].z;
    tube->Points = points;
}

} // namespace chirpo::Rope
