#pragma once

#include "art/recipes/palette.h"

/// Round, hand-drawn numerals for toys. Each is 1 high, and they stand `kDigitPitch` apart, centred on the origin.
namespace chirpo::art {

constexpr float kDigitPitch = 0.84f;

/// Points along part of an ellipse; degrees run anticlockwise from the right.
Outline Bow(Vec2 centre, Vec2 radii, float from, float to);

Figure NumberFigure(int number, float lineWidth = 0.22f);
/// Bent from a tube, facing -z.
Mesh NumberMesh(int number, float radius = 0.12f);

} // namespace chirpo::art
