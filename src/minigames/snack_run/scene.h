#pragma once

#include "engine/scene/node.h"

namespace chirpo::Snackrun {

/// "Snack Run": the road, its menu, the run and the end screen, with every panel of the game.
void WireScene(Node& scene);
/// "Tutorial": the first run's lesson in swiping and jumping, which leads into the game.
void WireTutorial(Node& scene);

} // namespace chirpo::Snackrun
