/*
 * Passes the dressing room's buttons to the carousel, then rereads it for the name and the worn
 * mark.
 */
#include "rooms/dress_up/ui_dress_up.h"

#include "ads/mobile_ads_manager.h"
#include "core/prefs/player_prefs_key.h"

namespace chirpo {

void UIDressUp::OnStart() {
    ShowBanner(Anchor::UpperCenter);
    // The carousel sets its tag in its own start, so this waits rather than depend on which starts
    // first.
    After("ChangeUI", 0.5f, [this] { ChangeUI(); });
}

void UIDressUp::ChangeUI() {
    downpanel->SetActive(true);
    dress_name->Text = playerdress->GetDressName();
    const bool worn = playerdress->GetIsCurrentDress();
    current->SetActive(worn);
    sure->SetActive(!worn);
}

void UIDressUp::ButtonLeft() {
    playerdress->ChangeDressLeft();
    ChangeUI();
}

void UIDressUp::ButtonRight() {
    playerdress->ChangeDressRight();
    ChangeUI();
}

void UIDressUp::ButtonSure() {
    playerdress->ChangeDressSure();
    ChangeUI();
}

void UIDressUp::ButtonClose() {
    HideBanners();
    // Trying an outfit on leaves this name alone; confirming one can change it.
    LoadSceneAfterAd(PlayerPrefsKey::LoadSceneName());
}

} // namespace chirpo
