#pragma once

#include "engine/scene/scenes.h"

#include <string>

/// The records of the zigzag car's scene data.
namespace chirpo::Zigzag::Types {

/// One entry of the items drawn for the road's pieces; an empty template is a piece with nothing on it.
struct ItemDrop {
    Template droppedObject;
    /// How many times it enters the list that items are drawn from.
    int dropChance = 1;
};

/// What a touch object asks of whom.
struct TouchFunction {
    std::string functionName = "ChangeScore";
    std::string targetTag = "GameController";
    int functionParameter = 100;
};

struct ShopItem {
    Ref<Node> button;
    /// 1 unlocked.
    int lockState = 0;
    std::string lockStateKey = "Van1Unlock";
    int costToUnlock = 10000;
};

} // namespace chirpo::Zigzag::Types
