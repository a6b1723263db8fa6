#pragma once

#include "engine/scene/node.h"

namespace chirpo::GameMath {

/// The maths quiz, in an owl's classroom.
void WireScene(Node& scene);

} // namespace chirpo::GameMath
