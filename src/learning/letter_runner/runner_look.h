#pragma once

#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace chirpo::Runner {

/// Ties the headband of runner character `index` (0 .. 5) round a pet's head, in that character's colour.
void WearHeadband(Node& pet, int index);

/// The meadow's sky, sun and haze, the same in the menu and on the road.
Environment& AddMeadowLight(Node& scene);
/// One of the three looks of a piece of the road and its verges, 30 long. Only what stands on it casts a shadow.
Node& AddRoadPiece(Node& parent, int look, const ModelDef& def);

/// The screen shown while the run or the menu loads, hidden at first.
Node& AddLoadingScreen(Node& scene);

} // namespace chirpo::Runner
