/*
 * Decides whether a tap on a room object counts, then shows the object's text, plays its clip and
 * flies the camera if the flags ask for it. SetSpeach either shows the text at once or hands the
 * object to the card's Ask; an answer comes in through wikiInfoDelegate. A close-up saves the
 * camera's home pose and clears FirstMove, and CameraBack flies to that pose and sets FirstMove
 * again. Both flights end in FreeCamera.
 */
#include "learning/cognize_props.h"

#include "ads/mobile_ads_manager.h"
#include "core/util/ui_mask_event.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "learning/ui_cognize_info.h"
#include "platform/prefs.h"

namespace chirpo {
namespace {

// The default for a key that is not in the prefs; SetSpeach compares against it to tell a cached
// text from none.
constexpr const char* kNotCached = "null";

std::string CacheKey(const std::string& name) { return "Cognize" + name; }

bool RoomIsBusy() { return LivingRoomCameraController::isDrag || UIMaskEvent::IsFurnitureUIShow; }

// Needs no CognizeProps, so a tween that outlives its object can still let the camera go.
void FreeCamera() {
    if (UICognizeInfo* card = UICognizeInfo::Instance(); card && card->cameController)
        card->cameController->isMoving = LivingRoomCameraController::kFree;
}

} // namespace

void CognizeProps::OnCreate() { Self().Clicked.Add(this, &CognizeProps::OnTap); }

Collider* CognizeProps::Col() {
    if (!col) col = Self().Get<Collider>();
    return col.Get();
}

void CognizeProps::OnTap() {
    // While isDrag holds, a tap is dropped unless a card is up.
    if (LivingRoomCameraController::isDrag && !UIMaskEvent::IsCognizeUIShow) return;
    if (UIMaskEvent::IsMouseOverUI() || UIMaskEvent::IsFurnitureUIShow) return;
    // The widget that the press closed has gone already, so the test above cannot see it.
    if (const UICognizeInfo* card = UICognizeInfo::Instance(); card && card->ClosedThisFrame()) return;
    if (IsChangeScene) {
        // Stored before Load, while the active scene is still the one being left.
        Prefs::SetString("PreviousScene", Scenes::ActiveName());
        if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
        Scenes::Load(SceneName);
    } else SetSpeach();
    PlayAni();
    if (IsCameraMove) FlyToCloseUp();
}

void CognizeProps::SetItem() {
    if (RoomIsBusy()) return;
    SetSpeach();
    PlayAni();
    if (IsCameraMove) FlyToCloseUp();
    else if (IsChangeScene) Scenes::Load(SceneName);
}

void CognizeProps::PlayAni() {
    if (IsHaveAni && ani) ani->SetTrigger("Play");
}

void CognizeProps::SetSpeach() {
    UICognizeInfo* card = UICognizeInfo::Instance();
    if (!card) return;
    if (!IsSpeakDes) {
        card->IsSpeak = true;
        return;
    }
    // Without a preset text, Description is read afresh on each call, so a "No Data" left by a
    // failed answer does not stick and the card asks again. For "Book" the key is "CognizeBook".
    if (!IsDescriptionExit) Description = Prefs::GetString(CacheKey(ItemName), kNotCached);
    if (Description != kNotCached) {
        // Col() fills col on first use, so it has to run before col is followed. CameraBack
        // switches the collider on again.
        if (IsCollection && Col()) col->SetEnabled(false);
        card->SetDesLabel(*this, IsCollection);
    } else card->Ask(*this);
}

void CognizeProps::wikiInfoDelegate(const std::string& text) {
    if (text.find("error") != std::string::npos) Description = "No Data";
    else {
        Description = text;
        Prefs::SetString(CacheKey(ItemName), text);
    }
    if (IsCollection && Col()) col->SetEnabled(false);
    if (UICognizeInfo* card = UICognizeInfo::Instance()) card->SetDesLabel(*this, IsCollection);
}

void CognizeProps::FlyToCloseUp() {
    UICognizeInfo* card = UICognizeInfo::Instance();
    if (!card || !card->CameraControll || !LocalTrans) return;
    Node& rig = *card->CameraControll;
    // Only the first flight records the pose; a second one, started from a close-up, would
    // otherwise save that close-up as home.
    if (FirstMove) {
        defaultCameraPos = rig.Position();
        defaultCameraRot = rig.Rotation();
        FirstMove = false;
    }
    Tween::Move(rig, LocalTrans->Position(), CameraMoveTime).With(Ease::InOutSine);
    // Both tweens last CameraMoveTime, so one Then serves for the pair. The Ref is tested because
    // the object may be gone by the time the flight ends.
    Tween::RotateLocal(rig, ToEuler(LocalTrans->Rotation()), CameraMoveTime)
        .With(Ease::InOutSine)
        .Then([self = Ref<CognizeProps>(this)] { self ? self->CameraMoveEnd() : FreeCamera(); });
}

void CognizeProps::CameraMoveEnd() {
    FreeCamera();
    if (IsChangeScene) Scenes::Load(SceneName);
}

void CognizeProps::CameraBack() {
    if (col) col->SetEnabled(true);
    UICognizeInfo* card = UICognizeInfo::Instance();
    if (!card || !card->CameraControll || FirstMove) {
        // Nothing to return to: the camera is let go where it is.
        CameraMoveBackEnd();
        return;
    }
    Node& rig = *card->CameraControll;
    Tween::Move(rig, defaultCameraPos, CameraMoveTime).With(Ease::InOutSine);
    Tween::RotateLocal(rig, ToEuler(defaultCameraRot), CameraMoveTime)
        .With(Ease::InOutSine)
        .Then([self = Ref<CognizeProps>(this)] { self ? self->CameraMoveBackEnd() : FreeCamera(); });
}

// With FirstMove true again, the next flight records a fresh home pose.
void CognizeProps::CameraMoveBackEnd() {
    FreeCamera();
    FirstMove = true;
}

} // namespace chirpo
