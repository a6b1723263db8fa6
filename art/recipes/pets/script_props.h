#pragma once

#include "art/baker/model.h"
#include "art/recipes/pets/species.h"

namespace chirpo::art::posing {

/// The big actions that a species plays with its props, in place of the common ones of the same number, and the drink
/// at a trough, "action4_1", that every pet has. Each keeps time with its prop's sequence in the yard.
void WritePropTricks(Model& script, const pets::Species& species);

} // namespace chirpo::art::posing
