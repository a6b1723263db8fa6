#pragma once

#include "art/baker/model.h"

namespace chirpo::art::posing {

/// Answers to a touch, and the big actions. They keep time with the sounds of voices.cpp.
void WriteTricks(Model& script);

} // namespace chirpo::art::posing
