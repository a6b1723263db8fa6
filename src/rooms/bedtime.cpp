/*
 * Moves the bedroom's toy by taps and leads the bedtime steps. The toy's status decides what a tap
 * does: 0 becomes 1, 1 becomes 2 and sends it to its target, and at 2 taps do nothing. The steps
 * advance through ButtonNext alone, whose counter picks B, C or D; B hides the button, so the call
 * that leads on to C has to come from elsewhere.
 */
#include "rooms/bedtime.h"

#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kUnitsPerSecond = 1, kHandsSeconds = 2;
constexpr const char* kPulse = "Scale";

} // namespace

void ToyBeforeSleepAction::OnButtonClicked() {
    if (status == 1) {
        // Halts a flight home that is still under way, which would otherwise pull against the path
        // to the target.
        Tween::PauseAll(Self());
        status = 2;
        if (anim) anim->SetBool(kPulse, false);
        SendToPlace();
    } else if (status == 0) {
        status = 1;
        if (isMoving) {
            Tween::PauseAll(Self());
            SendHome();
        }
        if (isLighting && LightObject) LightObject->SetActive(false);
    }
}

void ToyBeforeSleepAction::SendToPlace() {
    if (!target) return;
    const Vec3 s = Self().Position(), t = target->Position();
    // From x = 0 to x = 3 with both ends at y = 0, the path runs through (1, 0.3) and (2.4, 0.4):
    // a rise, then a steeper drop.
    const std::vector<Vec3> path{s,
                                 {s.x + (t.x - s.x) / 3, s.y + 0.3f, s.z + (t.z - s.z) / 3},
                                 {t.x + (s.x - t.x) / 5, t.y + 0.4f, t.z + (s.z - t.z) / 5},
                                 t};
    Tween::PathAtSpeed(Self(), path, kUnitsPerSecond, {.curved = true}).With(Ease::Linear);
}

void ToyBeforeSleepAction::SendHome() {
    // Home is the parent's origin in world space, or the world's origin if there is no parent.
    Tween::MoveAtSpeed(Self(), Self().Parent() ? Self().Parent()->ToWorld({}) : Vec3(0), kUnitsPerSecond)
        .With(Ease::Linear)
        .Then([self = Ref<ToyBeforeSleepAction>(this)] {
            if (self && self->anim) self->anim->SetBool(kPulse, true);
        });
}

void UIPreDinnerhabit::OnStart() {
    current_step = 0;
    Show(UIstepA, true);
    Show(buttonNext, true);
}

void UIPreDinnerhabit::Show(Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void UIPreDinnerhabit::ButtonNext() {
    ++current_step;
    if (current_step == 1) StepB();
    else if (current_step == 2) StepC();
    else if (current_step == 3) StepD();
}

void UIPreDinnerhabit::StepB() {
    Show(UIstepA, false);
    Show(stepB, true);
    Show(buttonNext, false);
}

void UIPreDinnerhabit::StepC() {
    const auto& [left, right] = interactionSystem;
    if (left && interactionObjLeft) left->Start(*interactionObjLeft);
    if (right && interactionObjRight) right->Start(*interactionObjRight);
    // The button stays hidden for these two seconds, while the hands reach their things.
    After("StepC", kHandsSeconds, [this] {
        Show(stepB, false);
        Show(UIstepC, true);
        Show(stepC, true);
        Show(buttonNext, true);
    });
}

void UIPreDinnerhabit::StepD() {
    Show(UIstepC, false);
    Show(stepC, true);
    Show(buttonNext, false);
}

} // namespace chirpo
