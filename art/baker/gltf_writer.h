#pragma once

#include "art/baker/model.h"

namespace chirpo::art {

/// The bytes of a `.glb` file. `pngOf` gives those of each picture that a finish names, to embed.
std::string EncodeGlb(const Model& model, const std::function<std::string(const std::string&)>& pngOf);

} // namespace chirpo::art
