/*
 * Shows an apple and works the pet's mouth by timers: shut at 1 s, open to 70 at 5.5 s, shut at 6
 * s.
 */
#include "rooms/props/lion_props.h"

namespace chirpo {

void MoveAppleLion::StartTimers() {
    After("MouthClose", 1, [this] { Mouth(0); });
    After("MouthOpen", 5.5f, [this] { Mouth(70); });
    After("MouthClose", 6, [this] { Mouth(0); });
    After("HideChildItem", MoveTime, &MoveAppleLion::HideChildItem);
}

void MoveAppleLion::HideChildItem() {
    Show(ChildItem, false);
    // With a MoveTime under 5.5, the mouth would otherwise open after the end.
    CancelTimers();
    Mouth(0);
    IsMove = false;
}

void MoveAppleLion::Mouth(float weight) {
    if (BlendShapes) BlendShapes->SetBlendShape(kMouthShape, weight);
}

} // namespace chirpo
