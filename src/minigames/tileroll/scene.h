/*
 * Offers the one call that builds the rolling-block game under a node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Tileroll {

void WireScene(Node& scene);

} // namespace chirpo::Tileroll
