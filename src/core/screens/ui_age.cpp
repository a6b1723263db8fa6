/*
 * Stores the age at the centre of the carousel and starts the game, and opens the privacy text
 * from a configured link or, without one, from the bundled page.
 */
#include "core/screens/ui_age.h"

#include "engine/base/assets.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "platform/desktop.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace chirpo {
namespace {

constexpr int kAgeOfAnOlderPlayer = 2000;
constexpr float kArrived = 0.4f, kLeft = 0.6f;

} // namespace

void UIAge::StartGame() {
    const int centred = GalleryManager->CentredIndex();
    if (centred < 0) return;
    // The item's node name is the age: "7" stores 7, and a name that is no number stores 2000.
    Prefs::SetInt("PlayerAge", ParseInt(GalleryManager->Items[centred]->Self().Name).value_or(kAgeOfAnOlderPlayer));
    PlaySound(StartClip->Name()); // not on our own source, which ends with this scene
    Scenes::Load("LoadingScreen");
}

void UIAge::PrivateUrl() {
    AudioSet->PlayOneShot(StartClip);
    const std::string address = Settings::Get("links.privacy");
    address.empty() ? Desktop::Share(Assets::PathOf("data/privacy.html")) : Desktop::OpenLink(address);
}

void GalleryLevelViewAge::UpdateProgress(float value, float linearValue) {
    CarouselItem::UpdateProgress(value, linearValue);
    // Between 0.4 and 0.6 nothing changes, so an item wavering about one limit does not report
    // again. It must pass 0.6 before its next arrival counts.
    if (linearValue > kLeft) isContentVisible = false;
    else if (linearValue <= kArrived && !std::exchange(isContentVisible, true)) AgeManager->OnItemChange(levelName);
}

} // namespace chirpo
