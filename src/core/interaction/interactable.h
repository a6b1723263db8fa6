#pragma once

#include "core/interaction/reactions.h"
#include "core/pet/player_state_manager.h"

namespace chirpo {

/// A room object that the child can tap. The scene binds its tap, or a button, to `Interact`.
class Interactable : public Component {
public:
    /// A button is itself a widget, so the tests that keep widgets' taps from the room are skipped.
    bool IsClickByButton = false;
    Ref<ReactionCollection> defaultReactionCollection;

    /// Runs the reactions. If they open the furniture picker, the room is held until that closes.
    void Interact();
};

/// Puts the room's buttons away, marks the furniture picker as open and holds the camera still.
void HoldRoom();
/// Undoes `HoldRoom`. Taps on the room stay off for another half second.
void ReleaseRoom();

/// What `HoldRoom` and `ReleaseRoom` tell the rooms' own screens, which put their buttons away and back: the second
/// with the room on show.
struct RoomHold {
    static inline Signal<> Held;
    static inline Signal<PLayerStateManager::Room> Released;
};

} // namespace chirpo
