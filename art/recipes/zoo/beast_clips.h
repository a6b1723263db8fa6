#pragma once

#include "art/recipes/zoo/beasts.h"

namespace chirpo::art::zoo {

/// Adds "idle", "walk", "eat" and "tap", fitted to the animal's proportions.
void AddBeastClips(Model& model, const Beast& beast);

} // namespace chirpo::art::zoo
