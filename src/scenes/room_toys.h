#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// The yard props of some species: the labrador's stone, the dalmatian's food pot and the seal's pile of boxes.
void AddSpeciesYardToys(const Room& yard, const PetRig& pet);

} // namespace chirpo
