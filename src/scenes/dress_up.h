#pragma once

#include "kit/pet/pet_rig.h"
#include "platform/product.h"

namespace chirpo {

void WireSceneDressUp(Node& scene);

/// Has a room's pet wear the outfit that was chosen in the dressing room.
void AddStoredOutfit(const PetRig& pet, const std::string& species = Product::Pet());

} // namespace chirpo
