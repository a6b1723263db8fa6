/*
 * Picks one of five skies by the hour at start, and applies its colours, sun and ornaments to the
 * scene's environment. The hour is not looked at again.
 */
#include "core/view/sky_manager.h"

#include "engine/render/renderer.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr std::array<size_t, 24> kSkyOfHour{0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 0, 0};

} // namespace

size_t SkyOfHour(int hour) { return kSkyOfHour.at(static_cast<size_t>(hour) % kSkyOfHour.size()); }

void SkyManager::OnStart() {
    // Ranges from 0 to 4, so both lists need five entries.
    const size_t index = SkyOfHour(Calendar::Now().hour);
    Tint(*BlackRender, BlackColors[index]);
    ChangeSkybox(SkyMaterials[index]);
}

void SkyManager::ChangeSkybox(const Sky& material) {
    Environment& place = Self().Need<Environment>();
    place.SkyTop = material.top;
    place.SkyHorizon = place.SkyBelow = place.Fog = material.horizon;
    place.Sun = material.sun;
    place.AmbientUp = material.ambientUp;
    place.AmbientDown = material.ambientDown;
    // Hiding comes first, so ornaments shared by two skies still end up shown.
    for (const Sky& sky : SkyMaterials)
        if (sky.ornaments) sky.ornaments->SetActive(false);
    if (material.ornaments) material.ornaments->SetActive(true);
}

} // namespace chirpo
