/*
 * Shows, hides and places the buttons that float over furniture. Each button joins the collection
 * on its parent, which then handles them as a group.
 */
#include "core/interaction/ui_furniture_button.h"

#include "core/interaction/interactable.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"

namespace chirpo {

void UIFurnitureButton::InitFurnitureButton(ReplacFurnitureReaction& piece) {
    replacefurniture = piece;
    Self().Parent()->Need<UIFurnitureButtonCollection>().AddFurnitureButton(*this);
    HideFurnitureButton();
}

void UIFurnitureButton::ShowFurnitureButton() {
    Self().SetActive(true);
    // Ends a running animation first, so that a repeated show starts again from 0.3 with no older
    // tween pulling at the scale.
    Tween::KillAll(Self());
    Self().SetScale(0.3f);
    Tween::Scale(Self(), 1, 0.35f).With(Ease::OutBack).Unscaled();
}

void UIFurnitureButton::OnLateFrame() {
    // Projects the piece's middle to the screen anew each late frame, so the button follows as the
    // camera pans.
    if (const Camera* camera = Camera::Main())
        Self().SetPosition({Vec2(camera->ToScreen(replacefurniture->Middle())), 0});
}

void UIFurnitureButtonCollection::ShowFurnitureButton() {
    for (const auto& button : furniturebutton) button->ShowFurnitureButton();
}

void UIFurnitureButtonCollection::ToggleFurnitureButton() {
    Self().GetInChildren<UIFurnitureButton>() ? PutAway() : ShowFurnitureButton();
}

void UIFurnitureButtonCollection::PutAway() {
    for (const auto& button : furniturebutton) button->HideFurnitureButton();
}

void UIFurnitureButtonCollection::HideFurnitureButton() {
    PutAway();
    uifurnitureinfo->HideFurnitureInfo();
    // Needed here because HideFurnitureInfo does not release the room itself.
    ReleaseRoom();
}

} // namespace chirpo
