#include "engine/anim/hand_interaction.h"

#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kReturnSeconds = 0.3f;
/// The share of the carry in which the object closes the gap to the hand, and in which it leaves it for the mouth.
constexpr float kHandOver = 0.4f;

} // namespace

void HandInteraction::Start(Node& object) {
    object_ = object;
    if (weight_ == 0) handAt_ = object.Position();
    Begin(Step::Reach);
}

void HandInteraction::Begin(Step step) {
    step_ = step;
    seconds_ = 0;
}

void HandInteraction::OnDisable() {
    Begin(Step::Rest);
    weight_ = 0;
}

void HandInteraction::Carry(float share) {
    const Vec3 mouth = Mouth->Position(), shoulder = Arm.Upper->Position();
    // The hand stops short of the mouth, on its own side, so that it does not sink into the face.
    const Vec3 underChin = Lerp(mouth, shoulder, 0.15f) - kUp * (0.2f * Distance(mouth, shoulder));
    handAt_ = shoulder + Slerp(takenFrom_ - shoulder, underChin - shoulder, SmoothStep(0.15f, 1, share));
    Arm.Reach(handAt_);
    const Vec3 inHand = Lerp(takenFrom_, Arm.End->Position(), SmoothStep(0, kHandOver, share));
    object_->SetPosition(Lerp(inHand, mouth, SmoothStep(1 - kHandOver, 1, share)));
}

void HandInteraction::OnIk() {
    seconds_ += Time::Delta();
    if (!object_) step_ = Step::Rest;
    switch (step_) {
    case Step::Rest:
        weight_ = MoveTowards(weight_, 0, Time::Delta() / kReturnSeconds);
        return Arm.Reach(handAt_, SmoothStep(0, 1, weight_));
    case Step::Reach:
        weight_ = std::max(weight_, InverseLerp(0, ReachSeconds, seconds_));
        handAt_ = Lerp(handAt_, object_->Position(), InverseLerp(0, ReachSeconds, seconds_));
        Arm.Reach(handAt_, SmoothStep(0, 1, weight_));
        if (seconds_ < ReachSeconds) return;
        takenFrom_ = object_->Position();
        object_->SetParent(Arm.End.Get());
        Begin(Step::Carry);
        object_->Send("OnPickUp");
        if (object_) PickedUp.Raise(*object_);
        return;
    case Step::Carry:
        Carry(InverseLerp(0, CarrySeconds, seconds_));
        if (seconds_ < CarrySeconds) return;
        Begin(Step::Hold);
        return ReachedMouth.Raise(*object_);
    case Step::Hold:
        Carry(1);
        if (seconds_ >= HoldSeconds) Begin(Step::Rest);
        return;
    }
}

} // namespace chirpo
