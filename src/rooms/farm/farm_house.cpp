/*
 * Shows each plant's stored harvest count on a badge that follows it on the screen, and leaves the
 * house for the named scene.
 */
#include "rooms/farm/farm_house.h"

#include "core/prefs/player_prefs_key.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace chirpo {

void PlantNum::OnStart() {
    const int count = PlayerPrefsKey::GetFameFieldPlantNum(plane_tag);
    uinum->GetInChildren<Label>()->SetNumber(count);
    plant->SetActive(count > 0);
    uinum->SetActive(count > 0);
}

void PlantNum::OnLateFrame() {
    // A count of 0 hid the badge in OnStart, so there is nothing to place.
    if (!uinum->IsActive() || !Camera::Main()) return;
    const Vec3 at = Camera::Main()->ToScreen(plant->Position());
    uinum->SetPosition({at.x, at.y, 0});
}

void UIFarmHouse::ButtonClose() { Scenes::Load(LastSceneName); }

} // namespace chirpo
