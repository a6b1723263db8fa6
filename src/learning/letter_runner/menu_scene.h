#pragma once

#include "engine/scene/node.h"

namespace chirpo::Runner {

/// The letter runner's own main menu, "StudyEnglishMain": play, the store of upgrades, missions, runner characters,
/// credits, settings and the way out.
void WireMenuScene(Node& scene);

} // namespace chirpo::Runner
