/*
 * Sets the marks that input handlers test, and clears three of them when a scene unloads.
 */
#include "core/util/ui_mask_event.h"

#include "engine/scene/scenes.h"

namespace chirpo {
namespace {

[[maybe_unused]] const auto kClearWithScene = Scenes::Unloaded.Add([] {
    UIMaskEvent::IsCognizeUIShow = false;
    UIMaskEvent::IsFurnitureUIShow = false;
    UIMaskEvent::IsDanceShow = false;
});

} // namespace

void UIMaskEvent::SetCognizeState(bool isShow) { IsCognizeUIShow = !isShow; }

void UIMaskEvent::SetFurnitureState(bool isShow) {
    IsFurnitureUIShow = !isShow;
    // True means closing here, so this is when `PanelJustClosed` starts counting.
    if (isShow) UIHideTime = Time::Now();
}

} // namespace chirpo
