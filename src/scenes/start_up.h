#pragma once

#include "engine/scene/node.h"

namespace chirpo {

void WireAgeGate(Node& scene);
void WireLoadingScreen(Node& scene);

} // namespace chirpo
