#pragma once

#include "art/recipes/pets/species.h"

namespace chirpo::art::pets {

/// Adds the bones from "Root" to "Neck", the limbs' and the tail's.
void AddBodyBones(Model& pet);

/// Everything below the head, in an A-pose, bound to those bones.
Mesh Body(const Species& species);

} // namespace chirpo::art::pets
