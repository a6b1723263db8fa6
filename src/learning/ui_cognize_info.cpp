/*
 * Drives the information card: Ask opens it with a loading text, Fetch waits for the article and
 * passes it to the prop, and SetDesLabel fills in the final text. A collection item also locks the
 * card to itself and brings up the back button. StopSpeak closes just the card and leaves that
 * lock in place, while BackState ends the collection too and gives the camera back.
 */
#include "learning/ui_cognize_info.h"

#include "core/util/ui_mask_event.h"
#include "engine/scene/scenes.h"
#include "platform/encyclopedia.h"
#include "rooms/kitchen/kitchen_ui_controller.h"

namespace chirpo {
namespace {

constexpr const char* kDelayTimer = "SpeakDelayDes";
constexpr int kParagraphs = 1;

void SetCameraLookAt(LivingRoomCameraController* camera, bool on) {
    if (camera) camera->SetCameraState(on);
}

} // namespace

UICognizeInfo* UICognizeInfo::Instance() {
    // A scene of several rooms has a card in each; the one of the room on show counts.
    if (!instance || !instance->Self().IsActive()) instance = Find<UICognizeInfo>();
    return instance.Get();
}

// Reads the stored card directly, so asking neither searches the scene nor changes which card is
// current.
bool CardIsBusy() { return UICognizeInfo::instance && UICognizeInfo::instance->IsSpeak; }

void UICognizeInfo::OnCreate() {
    instance = this;
    IsSpeak = false;
}

void UICognizeInfo::OnEnable() { instance = this; }

void UICognizeInfo::ShowText(const std::string& text) {
    if (DescriptionLabel) DescriptionLabel->Text = text;
    if (textList) textList->ScrollTo(0);
    if (ScrollSet) ScrollSet->ScrollTo(0);
}

void UICognizeInfo::EnterCollection(CognizeProps& prop, bool IsCol) {
    // The lock lets the first collection item in and holds until BackState. SetDesLabelWait and
    // SetDesLabel may both come here for one item, and the second call then changes nothing.
    if (!IsCol || IsCollectionLock) return;
    IsCollectionLock = true;
    tempProp = prop;
    if (BackButton) BackButton->SetActive(true);
    SetCameraLookAt(cameController, true);
    if (KitchenUIController::Instance) KitchenUIController::Instance->HideButtons();
}

void UICognizeInfo::SetDesLabel(CognizeProps& prop, bool IsCol) {
    if (LoadingSet) LoadingSet->SetActive(false);
    UIMaskEvent::SetCognizeState(false);
    if (UISinglePanel) UISinglePanel->SetActive(true);
    if (NameLabel) NameLabel->Text = prop.ItemName;
    ShowText(prop.Description);
    EnterCollection(prop, IsCol);
    tempCommonProp = prop;
    // A description still pending from an earlier name must not start over the new text.
    CancelTimer(kDelayTimer);
    IsSpeak = true;
}

void UICognizeInfo::SetDesLabelWait(CognizeProps& prop, bool IsCol) {
    UIMaskEvent::SetCognizeState(false);
    if (LoadingSet) LoadingSet->SetActive(true);
    if (UISinglePanel) UISinglePanel->SetActive(true);
    if (NameLabel) NameLabel->Text = prop.ItemName;
    if (DescriptionLabel) DescriptionLabel->Text = kLoading;
    if (textList) textList->ScrollTo(0);
    EnterCollection(prop, IsCol);
}

void UICognizeInfo::ReleaseMaskUnlessCollection() {
    // A visible back button means a collection is still open, so the mask state is left for
    // BackState to restore.
    if (!BackButton || !BackButton->IsActiveSelf()) UIMaskEvent::SetCognizeState(true);
}

void UICognizeInfo::StopSpeak() {
    closedOnFrame_ = Time::Frame();
    CancelTimer(kDelayTimer);
    if (UISinglePanel) UISinglePanel->SetActive(false);
    ReleaseMaskUnlessCollection();
    IsSpeak = false;
}

void UICognizeInfo::BackState() {
    closedOnFrame_ = Time::Frame();
    CancelTimer(kDelayTimer);
    if (IsShown()) UISinglePanel->SetActive(false);
    if (KitchenUIController::Instance) KitchenUIController::Instance->ShowButtons();
    IsCollectionLock = false;
    UIMaskEvent::SetCognizeState(true);
    SetCameraLookAt(cameController, false);
    if (BackButton) BackButton->SetActive(false);
    // Without a remembered prop, because none was set or it is gone, nothing else would free the
    // camera here.
    if (tempProp) tempProp->CameraBack();
    else if (cameController) cameController->isMoving = LivingRoomCameraController::kFree;
    tempProp = nullptr;
    IsSpeak = false;
}

void UICognizeInfo::SpeakEnd(const std::string& id) {
    // This id leaves the card and IsSpeak as they are. "Name" keeps the card open and sets the
    // description to follow after half a second; other ids close it.
    if (id == "JustTitle") return;
    if (id == "Name") {
        if (IsShown()) After(kDelayTimer, 0.5f, &UICognizeInfo::SpeakDelayDes);
    } else {
        if (IsShown()) UISinglePanel->SetActive(false);
        ReleaseMaskUnlessCollection();
    }
    IsSpeak = false;
}

void UICognizeInfo::Ask(CognizeProps& prop) {
    if (Encyclopedia::IsBusy()) return;
    SetDesLabelWait(prop, prop.IsCollection);
    Run(Fetch(prop));
}

// The prop may be destroyed during the wait, so it is held as a Ref and tested again afterwards.
// If it was the locked collection item, tempProp is empty as well and the whole collection is
// closed; otherwise closing the card is enough.
Routine UICognizeInfo::Fetch(Ref<CognizeProps> prop) {
    const std::string title = prop->ItemName, language = prop->locale.empty() ? "en" : prop->locale.front();
    std::string text;
    co_await Encyclopedia::Extract(title, language, kParagraphs, text);
    if (prop) prop->wikiInfoDelegate(text);
    else if (IsCollectionLock && !tempProp) BackState();
    else StopSpeak();
}

} // namespace chirpo
