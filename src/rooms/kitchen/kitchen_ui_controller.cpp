/*
 * Runs the kitchen scene's screen: it shows the coin balance, hides the way out while a room is
 * held, and asks before quitting. The question stops the time scale, and both HideExitPanel and
 * Exit set it running again.
 */
#include "rooms/kitchen/kitchen_ui_controller.h"

#include "ads/mobile_ads_manager.h"
#include "core/interaction/interactable.h"
#include "core/prefs/player_prefs_key.h"
#include "core/util/ui_mask_event.h"

namespace chirpo {

void KitchenUIController::OnStart() {
    RoomHold::Held.Add(this, &KitchenUIController::HideButtons);
    RoomHold::Released.Add(this, [this](PLayerStateManager::Room room) {
        // A release in another room leaves the button as it is.
        if (room == PLayerStateManager::Room::Kitchenroom) ShowButtons();
    });
    UIMaskEvent::SetCognizeState(true);
    UIMaskEvent::SetFurnitureState(true);
    if (CoinLabel) CoinLabel->SetNumber(PlayerPrefsKey::GetGameCoins());
}

void KitchenUIController::OnFrame() {
    // Back only opens the question; pressing it again while the panel is up changes nothing.
    if (Input::KeyPressed(Key::Back)) ShowExitPanel();
}

void KitchenUIController::HideButtons() {
    if (BackOutButton) BackOutButton->SetActive(false);
}

void KitchenUIController::ShowButtons() {
    if (BackOutButton) BackOutButton->SetActive(true);
}

void KitchenUIController::BackToOutDoor() { LoadSceneAfterAd("GameScene"); }

void KitchenUIController::ShowExitPanel() {
    Time::SetScale(0);
    ExitPanel->SetActive(true);
}

void KitchenUIController::HideExitPanel() {
    Time::SetScale(1);
    ExitPanel->SetActive(false);
}

void KitchenUIController::Exit() {
    Time::SetScale(1);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->DestroyBanner();
    // Has to be stored before Quit ends the app.
    PlayerPrefsKey::SaveExitTime();
    Lifecycle::Quit();
}

} // namespace chirpo
