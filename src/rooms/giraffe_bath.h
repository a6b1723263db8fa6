#pragma once

#include "engine/scene/component.h"

/// The giraffe chats while it bathes. Put this on an object that comes and goes with the bathroom: as the object
/// shows, the chat panel opens with the chat waiting; as it hides while the bathroom is still the current room, the
/// panel closes and the chat stops. Leaving the bathroom sets the new room before it hides the bathroom's objects, so
/// the room switch, not this hook, ends the chat then.
///
///     room.stateTrigger->Add<GiraffeBath>();
///
/// It reaches the chat through `ChatControl::Instance` and reads the room from `PLayerStateManager::instance`; without
/// either it does nothing. Main thread.
namespace chirpo {

class GiraffeBath : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace chirpo
