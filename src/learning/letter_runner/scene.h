#pragma once

#include "engine/scene/node.h"

namespace chirpo::Runner {

/// The letter runner, "EnglishLetterRunner": the pet runs down a winding road gathering the letters of the alphabet.
void WireScene(Node& scene);

} // namespace chirpo::Runner
