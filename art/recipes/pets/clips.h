#pragma once

#include "art/baker/model.h"

namespace chirpo::art {

/// Adds every clip that `PetMachine` plays, fitted to the pet's own bones. Call it once the skeleton is whole.
void AddPetClips(Model& pet, const std::string& species);

} // namespace chirpo::art
