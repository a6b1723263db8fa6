/*
 * Eases its node towards a target, or back to its default place, and then aims up to two chains at
 * it in the late frame.
 */
#include "core/pet/aim_boxing.h"

#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kFollowRate = 5, kArrived = 0.01f;

} // namespace

void AimBoxing::OnFrame() {
    // A frame of 0.02 seconds gives a share of 0.1, a tenth of the way.
    const float share = Time::Delta() * kFollowRate;
    if (IsBack) {
        Self().SetLocalPosition(Slerp(Self().LocalPosition(), DefaultPos, share));
        // Each step covers just a share of what is left, so arrival is judged by closeness. Hide
        // then disables this component too, which ends the updates.
        if (Distance(Self().LocalPosition(), DefaultPos) <= kArrived) Hide();
    } else if (TargetPos) {
        Self().SetPosition(Slerp(Self().Position(), TargetPos->Position(), share));
    }
}

void AimBoxing::OnLateFrame() {
    for (AimIk* chain : {aimIK.Get(), aimIK2.Get()}) {
        if (!chain) continue;
        if (pin) chain->Self().LookAt(pin->Position());
        chain->Target = Self().Position();
    }
}

void AimBoxing::Hide() {
    if (aimIK) aimIK->SetEnabled(false);
    if (aimIK2) aimIK2->SetEnabled(false);
    SetEnabled(false);
}

} // namespace chirpo
