/*
 * Declares the function that wires this mini-game's scene onto a given node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::GameDrawLine {

void WireScene(Node& scene);

} // namespace chirpo::GameDrawLine
