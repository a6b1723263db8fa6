#pragma once

#include "engine/scene/node.h"

namespace chirpo::Racing {

/// "RacerMenu": the garage with its turntable, the maps and the cars. It turns the screen to landscape.
void WireRacerMenu(Node& scene);

} // namespace chirpo::Racing
