#pragma once

#include "engine/ui/label.h"
#include "rooms/dress_up/player_dress.h"

namespace chirpo {

/// The dressing room's buttons and name plate.
class UIDressUp : public Component {
public:
    Ref<PlayerDressUp> playerdress;
    Ref<Node> downpanel;
    Ref<Label> dress_name;
    /// The mark on the outfit that is worn, and the button that any other has in its place.
    Ref<Node> current, sure;

    void ButtonLeft();
    void ButtonRight();
    void ButtonSure();
    void ButtonClose();
    void ChangeUI();

private:
    void OnStart() override;
};

} // namespace chirpo
