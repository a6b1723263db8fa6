#pragma once

#include <cstdint>
#include <string_view>

namespace chirpo {

/// One bit for each layer that a camera draws or a ray may hit.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~0u;

/// The number of a layer, given out when its name is first used. Layer 0 is "Default"; there are 32 in all.
int LayerNamed(std::string_view name);

inline LayerMask MaskOf(std::string_view name) { return 1u << LayerNamed(name); }
inline bool InMask(LayerMask mask, int layer) { return mask >> layer & 1; }

} // namespace chirpo
