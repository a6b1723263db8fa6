#pragma once

#include "engine/scene/node.h"

namespace chirpo::Memory {

/// One card on the table.
class CardProperties : public Component {
public:
    /// Shared with the card that matches it.
    int pair = 0;
    bool solved = false, selected = false;

    /// The front is mounted back to back with the back, so it reads right after half a turn.
    Ref<Node> Front, Back;
    /// Optional. It lies under all cards, so it is not this card's child.
    Ref<Node> Shadow;

    /// Turns the card about the vertical: 0 is face down and 180 face up.
    void SetAngle(float degrees) {
        const bool faceUp = degrees >= 90 && degrees < 270;
        Front->SetActive(faceUp);
        Back->SetActive(!faceUp);
        Self().SetLocalEuler({0, degrees, 0});
        if (Shadow) Shadow->SetLocalEuler({0, degrees, 0});
    }
};

} // namespace chirpo::Memory
