/*
 * Works out the longer pieces of the maths: smoothing, rotations, matrices, boxes and rays.
 * LookRotation's fallback and the Slerp of vectors both rest on FromToRotation, and that on
 * AngleAxis, so a change to either reaches them all. Degrees are turned into radians only at the
 * trigonometry.
 */
#include "engine/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace chirpo {

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of 0 from dividing by zero; it then all but jumps to the
    // target.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    // This is the spring's exact solution, not a small-step estimate, so one long frame lands
    // where several short ones would, up to rounding. It needs the old velocity, hence its place
    // before the update.
    const float push = (velocity + omega * (from - to)) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    return to + (from - to + push) * decay;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int i = 0; i < 3; ++i) from[i] = SmoothDamp(from[i], to[i], velocity[i], smoothTime, deltaTime);
    return from;
}

// Unlike an arc cosine, this stays accurate for nearly parallel vectors and needs no unit lengths.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // A vector of no length has no direction to turn from or to.
    if (Length(from) < 1e-6f || Length(to) < 1e-6f) return Lerp(from, to, t);
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Gives `b` at 0 and `c` at 1; `a` and `d` only shape the slopes there, (c - a) / 2 and (d -
    // b) / 2.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where forward ends up, and this is the length of its horizontal part.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    if (level < 1e-4f) angles = {angles.x, std::atan2(-m[0].z, m[0].x), 0}; // straight up or down: roll is yaw
    for (int i = 0; i < 3; ++i) {
        const float degrees = Degrees(angles[i]);
        // Tiny angles snap to 0 first, or rounding noise of -0.00001 would come out as almost 360.
        // A true -90 becomes 270.
        angles[i] = std::abs(degrees) < 1e-4f ? 0 : degrees < 0 ? degrees + 360 : degrees;
    }
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Length(axis) > 1e-9f ? glm::angleAxis(Radians(degrees), Normalized(axis)) : Quat();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Cross(up, forward);
    // Looking along `up` leaves no sideways direction to build the axes from.
    if (Length(right) < 1e-6f) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(Normalized(right), Cross(forward, Normalized(right)), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite vectors have no cross product yet need a half turn, so an axis square to `from` is
    // made with whichever of two directions is not nearly parallel to it.
    if (Length(axis) < 1e-6f && Dot(from, to) < 0)
        axis = Cross(from, std::abs(Normalized(from).x) < 0.9f ? kRight : kForward);
    return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter way, 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    // Things pop in from scale 0; whatever is mapped into such a space lands on its origin, not on NaN.
    return glm::determinant(matrix) == 0 ? Compose({}, {}, Vec3(0)) : glm::inverse(matrix);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    const Vec3 centre = TransformPoint(matrix, Centre());
    Vec3 reach(0);
    // Taking absolute values finds the furthest corner without visiting all eight: a box of size 2
    // turned 45 degrees about y reaches 1.41 along x and z.
    for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * (Size()[i] / 2);
    return {centre - reach, centre + reach};
}

bool Bounds::IsInView(const Mat4& viewProjection) const {
    if (IsEmpty()) return false;
    // One bit for each clip plane, which survives only if all eight corners are outside that same
    // plane. A box beyond two planes at once may thus still count as in view.
    unsigned outsideAll = ~0u;
    for (int i = 0; i < 8; ++i) {
        const Vec4 p = viewProjection * Vec4(Corner(i), 1);
        outsideAll &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
                      (p.z > p.w) << 5;
    }
    return outsideAll == 0;
}

std::optional<Vec3> Ray::OnPlane(Vec3 point, Vec3 normal) const {
    const float slope = Dot(direction, normal);
    if (std::abs(slope) < 1e-6f) return std::nullopt;
    const float distance = Dot(point - origin, normal) / slope;
    return distance < 0 ? std::nullopt : std::optional(At(distance));
}

} // namespace chirpo
