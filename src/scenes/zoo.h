#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// The zoo's yard, where food is bought and a visitor comes.
void WireSceneZoo(Node& scene);
/// The animal park, with a pen for each animal that has come.
void WireSceneZooAnimal(Node& scene);

} // namespace chirpo
