#pragma once

#include "engine/ui/label.h"

namespace chirpo {

/// Shows one kind of plant in the farm house, and how often it has been harvested, if it ever has.
class PlantNum : public Component {
public:
    int plane_tag = 0;
    Ref<Node> plant;
    /// A badge with a label in it, which follows the plant.
    Ref<Node> uinum;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

class UIFarmHouse : public Component {
public:
    std::string LastSceneName = "SceneFarm";

    void ButtonClose();
};

} // namespace chirpo
