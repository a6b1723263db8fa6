#pragma once

#include "art/baker/model.h"

namespace chirpo::art::posing {

/// What a pet does on the letter runner's road: leaps, rolls, falls, crashes, bumps and flies, all on the spot.
void WriteRunner(Model& script);

} // namespace chirpo::art::posing
