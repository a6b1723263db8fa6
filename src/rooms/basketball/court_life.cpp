#include "rooms/basketball/court_life.h"

#include "engine/time/tween.h"
#include "kit/effects.h"

namespace chirpo {
namespace {

/// In metres a second: an impact this fast shakes as far as `HoopShake::Reach`.
constexpr float kHardImpact = 8;
constexpr float kShakeSeconds = 0.45f;
/// The pet's touch reaction that reads as "oh no".
constexpr int kSighTouch = 1;
constexpr float kGrowSeconds = 0.14f, kSettleSeconds = 0.2f;

} // namespace

void CourtView::OnEnable() {
    if (!Place) return;
    sunBefore_ = std::exchange(Place->SunDirection, SunDirection);
    focusBefore_ = std::exchange(Place->ShadowFocus, Focus);
}

void CourtView::OnDisable() {
    if (!Place) return;
    Place->SunDirection = sunBefore_;
    Place->ShadowFocus = focusBefore_;
}

void HoopShake::OnCollisionEnter(const Contact& contact) {
    if (!Part) return;
    const float strength = std::min(Length(contact.relativeVelocity) / kHardImpact, 1.f);
    Tween::Shake(*Part, Reach * strength, kShakeSeconds);
}

void BallGrip::OnFrame() {
    if (!Ball || !Look || Ball->isHolding == held_) return;
    held_ = Ball->isHolding;
    Tween::KillAll(*Look);
    if (held_) {
        Tween::Scale(*Look, Grown, kGrowSeconds).With(Ease::OutBack);
        if (Voice && Taken) Voice->PlayOneShot(Taken);
    } else {
        Tween::Scale(*Look, 1, kSettleSeconds).With(Ease::OutCubic);
    }
}

void CourtCheer::OnLateFrame() {
    if (!Ball) return;
    if (Gaze) Gaze->Target = Ball->Self().Position();
    const bool ended = Ball->goaled || Ball->failed;
    if (!ended) {
        told_ = false;
        return;
    }
    if (std::exchange(told_, true)) return;
    if (Ball->goaled) {
        if (Pet) Pet->SetTrigger("Cheer");
        if (Voice && Cheer) Voice->PlayOneShot(Cheer);
        if (Ring) Sparkle(Ring->Position(), 1.6f);
    } else if (Pet && Ball->thrown) {
        // Only a throw that missed: a ball that bounces about after a goal fails too, but that is no news.
        Pet->SetInt("TouchType", kSighTouch);
        Pet->SetTrigger("EnterTouch");
    }
}

} // namespace chirpo
