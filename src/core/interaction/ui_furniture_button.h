#pragma once

#include "core/interaction/ui_furniture_info.h"

namespace chirpo {

/// A button that floats over a piece of furniture, wherever the camera pans, and opens the picker on it.
class UIFurnitureButton : public Component {
public:
    Ref<ReplacFurnitureReaction> replacefurniture;

    /// Joins the collection on its parent, hidden.
    void InitFurnitureButton(ReplacFurnitureReaction& piece);
    void ButtonClick() { replacefurniture->ImmediateReaction(); }
    ReplacFurnitureReaction* GetReplaceFurnitureReaction() const { return replacefurniture; }
    void ShowFurnitureButton();
    void HideFurnitureButton() { Self().SetActive(false); }

private:
    void OnLateFrame() override;
};

/// The parent of the floating buttons.
class UIFurnitureButtonCollection : public Component {
public:
    Ref<UIFurnitureInfo> uifurnitureinfo;
    std::vector<Ref<UIFurnitureButton>> furniturebutton;

    void AddFurnitureButton(UIFurnitureButton& button) { furniturebutton.push_back(button); }
    void ShowFurnitureButton();
    void ToggleFurnitureButton();
    /// Only the floating buttons.
    void PutAway();
    /// Closes everything: the floating buttons and the picker. The room is free again.
    void HideFurnitureButton();
};

} // namespace chirpo
