/*
 * Numbers layer names by their place in a list that only grows, so a number once given stays with
 * its name.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace chirpo {

int LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto layer = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // With 32 names stored, a new one would be number 32, beyond the mask's last bit, and is
    // refused before it is added.
    if (layer == 8 * sizeof(LayerMask)) throw std::length_error("no layer is left for " + std::string(name));
    if (layer == names.size()) names.emplace_back(name);
    return static_cast<int>(layer);
}

} // namespace chirpo
