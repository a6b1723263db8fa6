#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The funfair from which every mini-game is opened.
void WireSmallGamesScene(Node& scene);

} // namespace chirpo
