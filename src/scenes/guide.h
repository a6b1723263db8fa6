#pragma once

#include "engine/math/math.h"

namespace chirpo {

class Node;
class UIOutDoor;

/// The five scenes of the first-run guide, one for each room.
void WireSceneGuideOutDoor(Node& scene);
void WireSceneGuideKitchen(Node& scene);
void WireSceneGuideLivingRoom(Node& scene);
void WireSceneGuideBathroom(Node& scene);
void WireSceneGuideBedRoom(Node& scene);

/// The yard's help button, which opens the guide and beckons until the guide has been finished once.
void AddHelpButton(Node& menu, Vec2 at);

} // namespace chirpo
