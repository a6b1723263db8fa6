#pragma once

#include "engine/render/camera.h"

#include <array>

namespace chirpo {

/// A sky and the light that it sheds.
struct Sky {
    Color top, horizon;
    Color sun, ambientUp, ambientDown;
    /// What shows only under this sky, such as the moon and the stars.
    Ref<Node> ornaments;
};

/// Which of the five skies belongs to this hour of the local day, from the dead of night (0) to noon (4).
size_t SkyOfHour(int hour);

/// Chooses the sky of the `Environment` on its node by the hour at which it starts.
class SkyManager : public Component {
public:
    /// From the dead of night to noon.
    std::array<Sky, 5> SkyMaterials;
    /// Tints `BlackRender`, which is unlit and would otherwise glare at night.
    std::array<Color, 5> BlackColors;
    Ref<Node> BlackRender;

    void ChangeSkybox(const Sky& material);

private:
    void OnStart() override;
};

} // namespace chirpo
