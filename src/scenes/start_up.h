#pragma once

#include "engine/scene/node.h"

namespace chirpo {

void WireAgeGate(Node& scene);
void WireLoadingScreen(Node& scene);
/// Into the racing game, turning the screen to landscape, and back to the pet's hub in portrait.
void WireLoadingRacer(Node& scene);
void WireLoadingBack(Node& scene);

} // namespace chirpo
