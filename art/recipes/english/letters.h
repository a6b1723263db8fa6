#pragma once

#include "art/recipes/palette.h"

/// Round capital letters for toys, drawn with the same pen as the numerals: each is 1 high about the origin, facing -z.
namespace chirpo::art {

Mesh LetterMesh(char letter, float radius = 0.12f);
/// A letter's own colour, so that each is known by its colour too.
Color LetterColor(char letter);

} // namespace chirpo::art
