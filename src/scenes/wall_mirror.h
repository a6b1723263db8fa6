#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// A round mirror in a brass frame that really reflects, at `at` under `parent`, turned by `turn` from facing the
/// parent's -z.
Node& AddWallMirror(Node& parent, Vec3 at, Vec3 turn);

} // namespace chirpo
