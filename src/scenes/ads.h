#pragma once

#include "engine/scene/node.h"

/// The wiring of ads and cross-promotion: one call for each scene that has any.
namespace chirpo {

/// For the first scene.
void AddAdsManager(Node& scene);

} // namespace chirpo
