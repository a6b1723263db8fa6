#pragma once

#include "art/recipes/pets/species.h"

namespace chirpo::art {

/// Adds every clip that `PetMachine` plays, fitted to the pet's own bones. Call it once the skeleton is whole.
void AddPetClips(Model& pet, const pets::Species& species);

} // namespace chirpo::art
