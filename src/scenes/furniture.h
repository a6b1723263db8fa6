#pragma once

#include "core/interaction/ui_furniture_button.h"

namespace chirpo {

struct VariantDef {
    static constexpr int kVideo = -1;

    std::string name;
    /// A model with a picture of the same name; for a piece with one `model`, the picture to dress that in.
    std::string art;
    /// In coins, or `kVideo`.
    int price = 0;
};

struct PieceDef {
    std::string name, room;
    Vec3 at;
    float yaw = 0;
    /// What a finger can touch, in the piece's space. Its button floats at `button`.
    Bounds touch;
    Vec3 button;
    bool castsShadow = true;
    /// The first stands in the room until the child picks another.
    std::vector<VariantDef> variants;
    std::string model;
};

/// The picker and the home of the floating buttons. A scene with furniture needs one, outside its rooms.
UIFurnitureButtonCollection& AddFurniturePicker(Node& scene);
/// Makes a tap on a node with a collider run the list that this returns.
ReactionCollection& MakeInteractable(Node& thing);
/// A piece that opens the picker when it is tapped.
Node& AddFurniture(Node& room, const PieceDef& def);

} // namespace chirpo
