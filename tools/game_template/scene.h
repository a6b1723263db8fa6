/*
 * Declares the call that builds the whole game under a node.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo::TemplateGame {

void WireScene(Node& scene);

} // namespace chirpo::TemplateGame
