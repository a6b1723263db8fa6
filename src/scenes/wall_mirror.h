#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// A round mirror in a brass frame that really reflects, at `at` under `parent`, turned by `turn` from facing the
/// parent's -z.
Node& AddWallMirror(Node& parent, Vec3 at, Vec3 turn);

/// What lies on this layer is left out of the mirror's picture: the mirror's own frame and glass, and whatever a scene
/// knows to be behind it, such as the wall that it hangs on.
inline constexpr const char* kUnreflected = "Unreflected";

} // namespace chirpo
