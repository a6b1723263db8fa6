#pragma once

#include "engine/scene/scenes.h"

#include <string>

/// The records of the road-crossing scene's data: lanes and what drops on them, timed power-ups, what a trigger block
/// asks of whom, and the shop's characters.
namespace chirpo::RoadCrossing::Types {

/// One kind of lane, with its weight in the bag that lanes are drawn from.
struct Lane {
    Template laneObject;
    /// How many slots of the bag it takes; 0 leaves it out.
    int laneChance = 1;
    /// How far along x the next lane begins.
    float laneWidth = 1;
    /// The chance of a drop on this lane.
    float itemChance = 1;
};

struct ObjectDrop {
    Template droppedObject;
    int dropChance = 1;
};

/// A timed power-up. Each named function is a controller operation that takes its parameter.
struct Powerup {
    std::string startFunctionA = "SetScoreMultiplier";
    float startParamaterA = 2;
    std::string startFunctionB = "SetScoreMultiplier";
    float startParamaterB = 2;
    /// Seconds left while it runs; at the scene's start it moves into `durationMax`.
    float duration = 10;
    float durationMax = 0;
    std::string endFunctionA = "SetScoreMultiplier";
    float endParamaterA = 1;
    std::string endFunctionB = "SetScoreMultiplier";
    float endParamaterB = 1;
    /// On the screen while it runs, with a child "FillAmount" that empties as it does.
    Ref<Node> icon;
};

/// What a trigger block asks when it is touched: of the toucher itself with the block as the argument when
/// `targetTag` is "TouchTarget", else of the node with that tag.
struct TouchFunction {
    std::string functionName = "CancelMove";
    std::string targetTag = "Player";
    float functionParameter = 0;
};

/// A character of the shop, in the order of the controller's characters.
struct ShopItem {
    /// Its button, with a child label "TextPrice".
    Ref<Node> itemButton;
    /// Above 0: owned.
    int lockState = 0;
    int costToUnlock = 100;
    std::string playerPrefsName = "FroggyUnlock";
};

} // namespace chirpo::RoadCrossing::Types
