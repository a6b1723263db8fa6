#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The maths menu "MathMenu": counting, finding the number, sums, and whack-a-mole.
void WireMathMenu(Node& scene);
/// The lesson "Math", in the mode that the menu stored.
void WireMath(Node& scene);
/// "WhackMole".
void WireWhackMole(Node& scene);

} // namespace chirpo
