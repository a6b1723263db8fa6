#include "rooms/toy_box/drum_control.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kSettleSeconds = 0.5f, kReach = 100;
/// Of the move's duration: how long a hand must have been on its way back before it strikes again.
constexpr float kRecoverShare = 0.25f;

void Approach(Node& target, const Node& pose, float share) {
    const Quat from = target.Rotation(), to = pose.Rotation();
    target.SetPosition(Lerp(target.Position(), pose.Position(), share));
    target.SetRotation(glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share));
}

} // namespace

void DrumControl::OnEnable() {
    EnterTime = Time::Now();
    // A stroke that was cut short must not sound when the kit comes out again.
    strokes_ = {};
    Approach(*LeftHandTarget, *LeftHandPos[0], 1);
    Approach(*RightHandTarget, *RightHandPos[0], 1);
    Approach(*BellyTarget, *BellyPos[0], 1);
}

void DrumControl::OnFrame() {
    if (Time::Now() - EnterTime < kSettleSeconds) return;
    if (Input::Pressed() && Camera::Main())
        if (const auto hit = Raycast(Camera::Main()->RayThrough(Input::Pointer()), kReach, MaskOf(kLayer)))
            for (int i = 0; i < std::ssize(kInstruments); ++i)
                if (hit->collider->Self().Name == kInstruments[i]) Strike(i);
    Step(strokes_[0], *LeftHandTarget, LeftHandPos);
    Step(strokes_[1], *RightHandTarget, RightHandPos);
    Step(strokes_[2], *BellyTarget, BellyPos);
}

void DrumControl::Strike(int instrument) {
    Stroke& stroke = strokes_[instrument / 2];
    const bool recovered = stroke.state == Stroke::Returning && stroke.elapsed >= lerpMoveDuration * kRecoverShare;
    if (stroke.state == Stroke::Idle || recovered) stroke = {Stroke::Striking, 0, 1 + instrument % 2, instrument};
}

void DrumControl::Step(Stroke& stroke, Node& target, const std::vector<Ref<Node>>& poses) {
    if (stroke.state == Stroke::Idle) return;
    const bool striking = stroke.state == Stroke::Striking;
    const float duration = striking ? lerpMoveDuration : lerpBackDuration;
    if (stroke.elapsed <= duration + timeAdd) {
        Approach(target, *poses[stroke.pose], Clamp01(stroke.elapsed / duration));
        stroke.elapsed += Time::Delta();
        return;
    }
    if (striking) {
        AudioSet->PlayOneShot(InsClips[stroke.instrument]);
        InsAnimators[stroke.instrument]->SetTrigger("Play");
    }
    stroke = {striking ? Stroke::Returning : Stroke::Idle};
}

} // namespace chirpo
