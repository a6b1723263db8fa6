#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Puts this build's pet under its node, at the world's origin.
class LoadPlayer : public Component {
public:
    /// Builds the pet of a species, such as "Poodle".
    std::function<Node&(Node& parent, const std::string& species)> MakePet;

    /// The first species, in alphabetical order, that a product name holds.
    static std::optional<std::string> SpeciesIn(std::string_view productName);

private:
    void OnStart() override;
};

} // namespace chirpo
