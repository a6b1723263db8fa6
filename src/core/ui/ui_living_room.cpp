/*
 * Shows and hides the living room's buttons as a room is held and released, and leads to the small
 * games.
 */
#include "core/ui/ui_living_room.h"

#include "ads/mobile_ads_manager.h"
#include "core/interaction/interactable.h"
#include "platform/prefs.h"

namespace chirpo {

void UILivingRoom::OnCreate() {
    Instance = this;
    RoomHold::Held.Add(this, &UILivingRoom::HideButtons);
    // Any hold hides the buttons, but only the living room's release brings them back, so they
    // stay hidden in other rooms.
    RoomHold::Released.Add(this, [this](PLayerStateManager::Room room) {
        if (room == PLayerStateManager::Room::LivingRoom) ShowButtons();
    });
}

void UILivingRoom::ShowButtons() {
    for (const auto& button : Buttons) button->SetActive(true);
}

void UILivingRoom::HideButtons() {
    for (const auto& button : Buttons) button->SetActive(false);
    ButtonsHidden.Raise();
}

void UILivingRoom::GoToSmallGame() {
    Prefs::SetString("PreviousScene", Scenes::ActiveName());
    LoadSceneAfterAd("SmallGamesScene");
}

} // namespace chirpo
