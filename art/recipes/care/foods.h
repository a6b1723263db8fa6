#pragma once

#include "art/recipes/palette.h"

/// Foods that other places serve too. Each stands on y = 0 and is about a third of a unit across.
namespace chirpo::art {

Mesh Apple();
Mesh Strawberry();
Mesh Carrot();
Mesh Banana();
Mesh Watermelon();
Mesh Fish();

} // namespace chirpo::art
