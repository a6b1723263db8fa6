#pragma once

#include "engine/scene/scenes.h"

namespace chirpo {

class PLayerStateManager;

/// Puts foam on the pet as it is soaped. Washing all of it off makes the pet quite clean.
class FoamFactory : public Component {
public:
    std::vector<Template> foam;
    /// Oldest first. They all go when the factory is disabled.
    std::vector<Ref<Node>> foam_list;
    Ref<PLayerStateManager> playerstatemanager;
    /// The cleanliness that each foam is worth.
    float add_cleanstate_value = 0;
    /// The scale that a foam grows to.
    float start_scal = 1.5f;

    void ProductFoam(Node& parent, Vec3 point);
    /// Washes off the oldest foam that lies near `position` in world z, if there is one.
    void DestoryFoam(Vec3 position);

private:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace chirpo
