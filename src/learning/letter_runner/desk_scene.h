#pragma once

#include "engine/scene/scenes.h"

namespace chirpo::Runner {

/// A developer's scenes that come with the runner, which no button of a child's leads to: the desk "RunnerDesk", where
/// the developer aids work on a small patch of the course, and the template's own splash ("RunnerSplash") and loading
/// ("RunnerLoading") screens. In the template's build order the splash is scene 0 and its menu scene 1; here the desk
/// stands in for that menu, and the back key on the splash leaves the developer's scenes for the runner's menu.
std::vector<SceneDef> DeskScenes();

void WireDesk(Node& scene);
void WireSplash(Node& scene);
void WireLoading(Node& scene);

} // namespace chirpo::Runner
