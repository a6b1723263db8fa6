#pragma once

#include "scenes/rooms.h"

namespace chirpo {

/// Gives a model with a clip "play" a machine that plays it once on the trigger "Play", and stands still otherwise.
Animator& PlayOnTrigger(Node& model);

/// The yard props of some species: the labrador's stone, the dalmatian's food pot and the seal's pile of boxes.
void AddSpeciesYardToys(const Room& yard, const PetRig& pet);

} // namespace chirpo
