#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

/// Space is left-handed: x right, y up, z away, and a positive yaw turns right. Angles are degrees.
namespace chirpo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// -1 below zero, else 1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// Half to even.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// As `InverseLerp`, easing in and out.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
/// Wraps into 0..length.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }
/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

/// Moves by at most `step` and stops exactly on the target.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// A critically damped spring that arrives in about `smoothTime`; the caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// Zero stays zero.
inline Vec2 Normalized(Vec2 v) { return Dot(v, v) > 1e-20f ? v / Length(v) : Vec2(0); }
inline Vec3 Normalized(Vec3 v) { return Dot(v, v) > 1e-20f ? v / Length(v) : Vec3(0); }
float Angle(Vec3 a, Vec3 b);
/// Turns one vector towards the other while its length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// The point at `t` (0..1) between `b` and `c` on a smooth curve through all four.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

/// Applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat q) { return {q.w, -q.x, -q.y, -q.z}; }
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float degrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

/// From its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return At({0.5f, 0.5f}); }
    /// The point at fractions of the width and height.
    Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    Rect Overlap(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    Rect Grown(float margin) const { return Between(Min() - margin, Max() + margin); }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{1e30f}, max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Corner(int i) const { return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z}; }
    void Add(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Add(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds Transformed(const Mat4& matrix) const;
    /// False only if the box lies wholly outside what a view-projection matrix shows.
    bool IsInView(const Mat4& viewProjection) const;
};

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the plane through `point`, if it does.
    std::optional<Vec3> OnPlane(Vec3 point, Vec3 normal) const;
};

} // namespace chirpo
