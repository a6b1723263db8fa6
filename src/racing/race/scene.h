#pragma once

#include "engine/scene/node.h"
#include "racing/race/track.h"

namespace chirpo::Racing {

/// A race on one track: the road and its scenery, the cars on the grid, the race manager, the cameras and the race
/// screen with its pedals.
void WireRace(Node& scene, const TrackDef& track);

} // namespace chirpo::Racing
