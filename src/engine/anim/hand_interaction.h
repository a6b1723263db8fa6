#pragma once

#include "engine/anim/ik.h"

namespace chirpo {

/// Reaches for an object, picks it up and carries it to the mouth.
///
///     pet.hand->PickedUp.Add(this, [](Node& food) { food.Destroy(1.2f); });
///     pet.hand->Start(apple);
///
/// From the pick-up on the object is a child of the hand, and it is also sent the message "OnPickUp". One that lies out
/// of reach hops into the hand. Removing it is the caller's job; the arm goes back when it is gone or has been held.
class HandInteraction : public Component {
public:
    Limb Arm;
    Ref<Node> Mouth;
    float ReachSeconds = 0.4f, CarrySeconds = 0.7f, HoldSeconds = 0.5f;
    /// Both with the object.
    Signal<Node&> PickedUp, ReachedMouth;

    /// Interrupts any interaction under way.
    void Start(Node& object);
    bool IsBusy() const { return step_ != Step::Rest; }

private:
    enum class Step { Rest, Reach, Carry, Hold };

    void OnIk() override;
    void OnDisable() override;
    void Begin(Step step);
    void Carry(float share);

    Ref<Node> object_;
    Step step_ = Step::Rest;
    float seconds_ = 0, weight_ = 0;
    Vec3 handAt_, takenFrom_;
};

} // namespace chirpo
