#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/hand_interaction.h"

namespace chirpo {

/// The bedroom's toy: it pulses where it lies until it is tapped, then flies along a curve to its place for the night.
/// A start `status` of 0 means it is away and lit: the first tap brings it home and puts its light out.
class ToyBeforeSleepAction : public Component {
public:
    /// 1 at rest, 2 sent to its place.
    int status = 1;
    /// Its bool "Scale" is the idle pulsing.
    Ref<Animator> anim;
    Ref<Node> target;
    bool isMoving = false, isLighting = false;
    Ref<Node> LightObject;

    void OnButtonClicked();

private:
    void SendToPlace();
    void SendHome();
};

/// The bedtime steps in the bedroom: A asks, B waits for a scene event (the toy put away), C has the pet take two
/// things in its hands, D leaves the lamp to the child.
class UIPreDinnerhabit : public Component {
public:
    Ref<Node> buttonNext;
    int current_step = 0;
    Ref<Node> UIstepA, stepB, UIstepC, stepC;
    /// The pet's left and right hands.
    std::array<Ref<HandInteraction>, 2> interactionSystem;
    Ref<Node> interactionObjLeft, interactionObjRight;

    void ButtonNext();

private:
    void OnStart() override;
    void Show(Ref<Node>& node, bool shown);
    void StepB();
    void StepC();
    void StepD();
};

} // namespace chirpo
