/*
 * Declares two wiring functions, each taking a scene's node by reference.
 */
#pragma once

#include "engine/scene/node.h"

namespace chirpo {

void WireSceneFarm(Node& scene);
void WireSceneFarmHouse(Node& scene);

} // namespace chirpo
