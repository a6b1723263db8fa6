#pragma once

#include "art/baker/model.h"

namespace chirpo::art::posing {

/// Walking, running and dancing, all on the spot.
void WriteSteps(Model& script);

} // namespace chirpo::art::posing
