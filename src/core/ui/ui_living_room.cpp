#include "core/ui/ui_living_room.h"

#include "ads/mobile_ads_manager.h"
#include "platform/prefs.h"

namespace chirpo {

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
