/*
 * Declares the call that builds the zigzag scene under `scene`.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::Zigzag {

void WireScene(Node& scene);

} // namespace chirpo::Zigzag
