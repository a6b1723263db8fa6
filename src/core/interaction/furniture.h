#pragma once

#include "core/interaction/reactions.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"

namespace chirpo {

class UIFurnitureInfo;

/// One variant of a piece of furniture. Whether it is owned and selected is saved for each scene apart.
class FurnitureData {
public:
    std::string furniture_name, room_name;
    /// The picker leaves its buttons as they are for a locked variant.
    bool furniture_is_unlock = true;
    bool furniture_is_buy = false;
    /// As filled in, it is the choice of the first run.
    bool furniture_is_slelect = false;
    /// Earned by a video instead of bought.
    bool furniture_is_video = false;
    int furniture_price = 100;
    std::string s_isfirst = "IsFirst", s_isbuy = "IsBuy";
    /// What the picker shows of it.
    std::string picture;

    virtual ~FurnitureData() = default;

    /// Reads the saved selection, or on the first run writes this one.
    void Init();
    std::string SaveName() const { return Scenes::ActiveName() + room_name + furniture_name; }

    void SetFurnitreIsSelect(bool selected);
    bool GetFurnitreIsSelect();
    void SetFurntureIsBuy();
    bool GetFurnitreIsBuy();
    const std::string& GetFurnitureName() const { return furniture_name; }
    int GetFurnitrePrice() const { return furniture_price; }
    bool GetFurnitreIsUnlock() const { return furniture_is_unlock; }
    void SetFurnitreIsUnlock() { furniture_is_unlock = true; }

private:
    std::string OwnedKey() const { return SaveName() + furniture_name + s_isbuy; }
};

class FurnitureModelData : public FurnitureData {
public:
    Ref<Node> furniture_object;
    /// Showing this variant switches no objects.
    bool IsLoad = false;
};

class FurnitureMetialData : public FurnitureData {
public:
    Material furniture_material;
};

/// The variants of one piece, in the picker's order, and the showing of them.
class FurnitureVariants {
public:
    std::vector<std::shared_ptr<FurnitureData>> furnituredatas;

    /// The last one that is selected; 0 if none is.
    int SelectedTag() const;
    void ShowSelecttagObj();
    void ShowCurrentTagObj(int index);
    void SelectCurrentTag(int index);

protected:
    ~FurnitureVariants() = default;

    void InitVariants();
    /// The node whose meshes take a material variant.
    virtual Node& Piece() const = 0;
};

/// Opens the furniture picker on a piece.
class ReplacFurnitureReaction : public Reaction, public FurnitureVariants {
public:
    Ref<UIFurnitureInfo> uifurnitureinfo;
    Ref<Node> replacefurnitureparent;
    /// Where its button floats and its sparkles start, in the piece's space.
    Vec3 middle;
    /// Builds a `UIFurnitureButton`, under the scene's `UIFurnitureButtonCollection`.
    Template uifurniturebutton_source;

    void ImmediateReaction() override;
    Vec3 Middle() const { return replacefurnitureparent->ToWorld(middle); }
    /// Floats a button over the piece.
    void InitFurnitureButton();

private:
    void SpecificInit() override;
    Node& Piece() const override { return *replacefurnitureparent; }
};

/// Dresses its node in the selected one of some material variants, with no picker of its own.
class FurnitureDataCollection : public Component, public FurnitureVariants {
    void OnStart() override { InitVariants(); }
    Node& Piece() const override { return Self(); }
};

} // namespace chirpo
