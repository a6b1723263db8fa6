/*
 * Keeps each variant's selection and ownership in the saved preferences and dresses a piece in a
 * variant, by overwriting materials or by switching objects on and off. InitVariants loads the
 * saved state and then shows the selection. Showing a variant saves nothing, so the picker can try
 * one out and return with ShowSelecttagObj; SelectCurrentTag is what makes a choice last.
 */
#include "core/interaction/furniture.h"

#include "core/interaction/ui_furniture_button.h"
#include "engine/render/renderer.h"
#include "platform/prefs.h"

namespace chirpo {

void FurnitureData::Init() {
    // The marker is 0 until the first run has been through here. After that the saved selection
    // replaces the one filled in.
    if (Prefs::GetInt(SaveName() + s_isfirst) != 0) {
        GetFurnitreIsSelect();
    } else {
        Prefs::SetInt(SaveName() + s_isfirst, 1);
        SetFurnitreIsSelect(furniture_is_slelect);
        // The initial choice is already in the room, so it counts as owned whatever its price.
        if (furniture_is_slelect) SetFurntureIsBuy();
    }
    // Runs at every load, so a variant with price 0 that is not earned by video is owned without
    // being bought.
    if (furniture_price <= 0 && !furniture_is_video) SetFurntureIsBuy();
}

void FurnitureData::SetFurnitreIsSelect(bool selected) {
    furniture_is_slelect = selected;
    Prefs::SetInt(SaveName(), selected);
}

bool FurnitureData::GetFurnitreIsSelect() { return furniture_is_slelect = Prefs::GetInt(SaveName()) == 1; }

void FurnitureData::SetFurntureIsBuy() {
    furniture_is_buy = true;
    Prefs::SetInt(OwnedKey(), 1);
}

bool FurnitureData::GetFurnitreIsBuy() { return furniture_is_buy = Prefs::GetInt(OwnedKey()) == 1; }

void FurnitureVariants::InitVariants() {
    for (const auto& variant : furnituredatas) variant->Init();
    ShowSelecttagObj();
}

// Searches from the end, so with 0 and 2 both selected it gives 2. That agrees with
// ShowSelecttagObj, which shows them in rising order and so ends on the last.
int FurnitureVariants::SelectedTag() const {
    for (int i = std::ssize(furnituredatas) - 1; i > 0; --i)
        if (furnituredatas[i]->furniture_is_slelect) return i;
    return 0;
}

void FurnitureVariants::ShowSelecttagObj() {
    for (int i = 0; i < std::ssize(furnituredatas); ++i)
        if (furnituredatas[i]->furniture_is_slelect) ShowCurrentTagObj(i);
}

void FurnitureVariants::ShowCurrentTagObj(int index) {
    const FurnitureData* shown = furnituredatas.at(index).get();
    if (const auto* finish = dynamic_cast<const FurnitureMetialData*>(shown))
        ForEachMaterial(Piece(), [finish](Material& material) { material = finish->furniture_material; });
    const auto* model = dynamic_cast<const FurnitureModelData*>(shown);
    if (!model || model->IsLoad) return;
    // Compares the objects and not the variants, so an object shared by two variants stays on.
    for (const auto& variant : furnituredatas)
        if (const auto* other = dynamic_cast<const FurnitureModelData*>(variant.get()))
            other->furniture_object->SetActive(other->furniture_object == model->furniture_object);
}

void FurnitureVariants::SelectCurrentTag(int index) {
    // Writes every variant, clearing the old choice along with setting the new one.
    for (int i = 0; i < std::ssize(furnituredatas); ++i) furnituredatas[i]->SetFurnitreIsSelect(i == index);
}

void ReplacFurnitureReaction::SpecificInit() {
    uifurnitureinfo = Find<UIFurnitureInfo>();
    InitVariants();
    if (uifurniturebutton_source) InitFurnitureButton();
}

void ReplacFurnitureReaction::ImmediateReaction() {
    if (uifurnitureinfo) uifurnitureinfo->ShowFurnitureInfo(*this);
}

void ReplacFurnitureReaction::InitFurnitureButton() {
    Node& buttons = Find<UIFurnitureButtonCollection>()->Self();
    Spawn(uifurniturebutton_source, &buttons).Need<UIFurnitureButton>().InitFurnitureButton(*this);
}

} // namespace chirpo
