/*
 * Offers the one call that builds the balloon game under a scene node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Floatwise {

void WireScene(Node& scene);

} // namespace chirpo::Floatwise
