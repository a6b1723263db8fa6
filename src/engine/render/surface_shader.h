#pragma once

#include "engine/render/renderer.h"

namespace chirpo {

class Environment;

/// What every surface of one pass has in common.
struct Pass {
    Mat4 viewProjection{1};
    Mat4 view{1};
    /// Null for a pass with no lit surfaces.
    const Environment* environment = nullptr;
    Mat4 shadowMatrix{1};
    /// The width of a shadow texel, in units.
    float shadowTexel = 0;
    bool depthOnly = false;
    bool mirrored = false;
};

/// Draws items in the order given, each with the cheapest shader that its material allows.
void DrawItems(const Pass& pass, const std::vector<DrawItem>& items);

} // namespace chirpo
