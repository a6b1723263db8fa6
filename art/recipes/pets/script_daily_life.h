#pragma once

#include "art/baker/model.h"

namespace chirpo::art::posing {

/// The entrance, idling, talking, and being cared for.
void WriteDailyLife(Model& script);

} // namespace chirpo::art::posing
