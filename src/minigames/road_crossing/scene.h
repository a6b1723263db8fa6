#pragma once

#include "engine/scene/node.h"

namespace chirpo::RoadCrossing {

/// The hopper's menu, with its character shop and the way into a run.
void WireScene(Node& scene);
/// A run across the strip.
void WireRun(Node& scene);

} // namespace chirpo::RoadCrossing
