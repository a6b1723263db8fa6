#pragma once

#include "kit/round.h"

namespace chirpo {

/// A lesson's round: it is always under way, and the back key or button leaves it for `leaveTo`.
Round& AddLessonRound(Node& scene, const std::string& leaveTo, bool byAd);

/// The maths menu "MathMenu": counting, finding the number, sums, and whack-a-mole.
void WireMathMenu(Node& scene);
/// The lesson "Math", in the mode that the menu stored.
void WireMath(Node& scene);
/// "WhackMole".
void WireWhackMole(Node& scene);

} // namespace chirpo
