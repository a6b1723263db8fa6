/*
 * Turns a tap on an instrument into a drum stroke. OnFrame casts a ray through the pointer, Strike
 * sets the matching hand or the belly to MovingThere, and Step carries its target to the pose and
 * back to Idle. Each hand and the belly keep their own state and elapsed time, so their strokes
 * can overlap. The sound comes when the target arrives, not at the tap.
 */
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
constexpr int kCentreDrum = 4;

void Approach(Node& target, const Node& pose, float share) {
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product turns the shorter way.
    const Quat from = target.Rotation(), to = pose.Rotation();
    // The share is of the way still left, not of the whole way from a start pose: two calls with
    // 0.5 cover 0.75 of it.
    target.SetPosition(Lerp(target.Position(), pose.Position(), share));
    target.SetRotation(glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share));
}

} // namespace

void DrumControl::OnEnable() {
    EnterTime = Time::Now();
    // A stroke that was cut short must not sound when the kit comes out again.
    LeftHandState = RightHandState = CenterDrumState = Idle;
    timeLeftElapsed = timeRightElapsed = timeCenterElapsed = 0;
    LeftMoveTarget = LeftHandPos[0];
    RightMoveTarget = RightHandPos[0];
    // A share of 1 puts the target on its resting pose at once.
    Approach(*LeftHandTarget, *LeftHandPos[0], 1);
    Approach(*RightHandTarget, *RightHandPos[0], 1);
    Approach(*BellyTarget, *BellyPos[0], 1);
}

void DrumControl::OnFrame() {
    if (Time::Now() - EnterTime < kSettleSeconds) return;
    if (Input::Pressed() && Camera::Main())
        if (const auto hit = Raycast(Camera::Main()->RayThrough(Input::Pointer()), kReach, MaskOf(kLayer)))
            Strike(hit->collider->Self().Name);
    StepHand(Left());
    StepHand(Right());
    StepBelly();
}

void DrumControl::Strike(std::string_view instrument) {
    // The comparison doubles as the index, 0 for a hand's first drum and 1 for its second, so
    // kInstruments[3] is index 1 of the right hand and takes its pose 2.
    if (instrument == kInstruments[0] || instrument == kInstruments[1]) Strike(Left(), instrument == kInstruments[1]);
    else if (instrument == kInstruments[2] || instrument == kInstruments[3])
        Strike(Right(), instrument == kInstruments[3]);
    else if (instrument == kInstruments[kCentreDrum] && Accepts(CenterDrumState, timeCenterElapsed)) {
        timeCenterElapsed = 0;
        CenterDrumState = MovingThere;
    }
}

void DrumControl::Strike(Hand hand, int index) {
    if (!Accepts(hand.state, hand.elapsed)) return;
    hand.elapsed = 0;
    hand.state = MovingThere;
    hand.index = index;
    hand.moveTarget = hand.poses[static_cast<size_t>(1 + index)];
}

bool DrumControl::Accepts(int state, float elapsed) const {
    // A stroke still on its way there cannot be restarted. With a lerpMoveDuration of 0.4, one on
    // its way back can be after 0.1 s.
    return state == Idle || (state == MovingBack && elapsed >= lerpMoveDuration * kRecoverShare);
}

void DrumControl::StepHand(Hand hand) {
    if (!Step(hand.state, hand.elapsed, *hand.target, *hand.moveTarget)) return;
    // Step returns true once in a stroke, on arrival, so the way home is set and the drum sounds
    // just once.
    hand.moveTarget = hand.poses[0];
    Sound(hand.drum + hand.index);
}

void DrumControl::StepBelly() {
    const Node& goal = *BellyPos[CenterDrumState == MovingBack ? 0 : 1];
    if (Step(CenterDrumState, timeCenterElapsed, *BellyTarget, goal)) Sound(kCentreDrum);
}

bool DrumControl::Step(int& state, float& elapsed, Node& target, const Node& goal) {
    if (state == Idle) return false;
    const float duration = state == MovingThere ? lerpMoveDuration : lerpBackDuration;
    if (elapsed <= duration + timeAdd) {
        // During timeAdd the share is clamped to 1, so the target rests on the goal before the
        // stage ends.
        Approach(target, goal, Clamp01(elapsed / duration));
        elapsed += Time::Delta();
        return false;
    }
    elapsed = 0;
    const bool arrived = state == MovingThere;
    state = arrived ? MovingBack : Idle;
    return arrived;
}

void DrumControl::Sound(int instrument) {
    AudioSet->PlayOneShot(InsClips[static_cast<size_t>(instrument)]);
    InsAnimators[static_cast<size_t>(instrument)]->SetTrigger("Play");
}

} // namespace chirpo
