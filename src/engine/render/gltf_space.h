#pragma once

#include "engine/math/math.h"

/// glTF is right-handed. Mirroring x converts either way, and keeps a model facing +z.
namespace chirpo::gltf {

inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
inline Mat4 Mirror(const Mat4& m) { return Compose({}, {}, {-1, 1, 1}) * m * Compose({}, {}, {-1, 1, 1}); }

} // namespace chirpo::gltf
