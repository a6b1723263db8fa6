#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The settings of a scene, and the button on `canvas` that opens them, so far from the top right corner.
void AddSettingsPanel(Node& scene, Node& canvas, Vec2 fromCorner);

} // namespace chirpo
