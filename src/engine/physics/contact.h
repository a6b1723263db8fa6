#pragma once

#include "engine/physics/collider.h"

namespace chirpo {

/// Two solid colliders touching, as one of them sees it. Good only during the callback that is given it.
struct Contact {
    Collider& own;
    Collider& other;
    /// At an exit, these two are from the last step in which they touched. The normal points away from `other`.
    Vec3 point;
    Vec3 normal;
    /// The other's velocity less our own: before the bounce at an enter, else after the step.
    Vec3 relativeVelocity;
};

} // namespace chirpo
