#pragma once

#include "art/recipes/pets/species.h"

namespace chirpo::art::pets {

/// The share of its triangles that a pet's coat keeps in its lighter version, which a mirror shows.
constexpr float kLighterShare = 0.2f;

/// The middle of the skull, in the pet's space.
Vec3 HeadCentre(const Species& species);

/// Adds the head's bones under "Neck", then the part "Skin": the head and `body` together, with the face's blend
/// shapes and a lighter version. 1 saddens the brows and 2 raises them; 4 and the species' `sleepShape` shut the eyes;
/// 5 and 8 open the mouth.
void AddHeadAndSkin(Model& pet, const Species& species, const Mesh& body);

} // namespace chirpo::art::pets
