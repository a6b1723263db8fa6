/*
 * Decides from what the ball touches whether a throw is a goal or a miss. A goal is the ring's
 * trigger, then the net's, and it counts as the ball leaves the net. The net without the ring, a
 * dead zone, a second bounce on the floor, sinking below the ring or coming to rest is a miss. The
 * first result stands until OnFrame clears the flags on a later frame, so other components can
 * still read them in the frame that set them.
 */
#include "rooms/basketball/ball_control.h"

#include "core/pet/player_state_manager.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "rooms/basketball/audio_control.h"

namespace chirpo {
namespace {

/// In metres a second: the loudest impact, and how impacts sound.
constexpr float kLoudest = 15, kPitchDrop = 50, kVolumePerSpeed = 0.125f, kHighestPitch = 1.15f;
/// A ball that falls this far below the ring, slower than this upwards, has missed.
constexpr float kBelowRing = 2, kRisingSpeed = 3;
// The farthest that the hoop moves along x, to either side of its spot.
constexpr float kHoopReach = 2.5f;

} // namespace

void BallControl::OnCreate() {
    if (ballRenderer && !ballRenderer->Surfaces.empty()) col = ballRenderer->Surfaces[0].material.tint;
    if (!audioSource) audioSource = Self().Get<SoundSource>();
    if (!thisRigidbody) thisRigidbody = Self().Get<Body>();
}

void BallControl::ResetBall() {
    thrown = floored = passed1 = passed2 = failed = goaled = false;
    // Only a touch of the ring turns this off, and SetGoaled passes it on.
    clear = true;
    col.a = 1;
    if (ballRenderer)
        for (auto& surface : ballRenderer->Surfaces) surface.material.tint = surface.material.tint.WithAlpha(1);
}

void BallControl::OnFrame() {
    // Without the frame test a result could be wiped in the frame that set it, before CourtCheer
    // reads it in OnLateFrame.
    if ((failed || goaled) && endedFrame_ < Time::Frame()) ResetBall();
    if (thrown && !failed && thisRigidbody && thisRigidbody->IsResting()) SetFailed();
}

void BallControl::SetThrown() {
    thrown = true;
    OnThrow.Raise();
    if (audioSource && !whoosh.empty()) audioSource->PlayOneShot(Random.Pick(whoosh), 1);
}

void BallControl::SetFailed() {
    if (failed || goaled) return;
    failed = true;
    endedFrame_ = Time::Frame();
    OnFail.Raise();
}

void BallControl::SetGoaled() {
    // While the flags stand, a goal can neither turn into a miss nor count twice.
    if (failed || goaled) return;
    goaled = true;
    endedFrame_ = Time::Frame();
    if (AudioControl::data) AudioControl::data->PlayGoal();
    Run(MoveHoop());
    if (PLayerStateManager::instance) PLayerStateManager::instance->ChangeValueHappy(kHappiness, true);
    OnGoal.Raise(clear);
}

void BallControl::OnTriggerEnter(Collider& other) {
    const Node& node = other.Self();
    if (node.Name == "RingTrigger") {
        // A ball from above meets the ring before the net, so the ring counts only while the net
        // has not been passed.
        if (!passed2) passed1 = true;
    } else if (node.Name == "NetTrigger") {
        if (AudioControl::data) Impact(AudioControl::data->ballImpactNet, Length(thisRigidbody->Velocity));
        passed2 = true;
        // The net holds the ball back a little on its way through.
        if (passed1) thisRigidbody->Drag = Length(thisRigidbody->Velocity) / 2;
        else SetFailed();
    } else if (node.Tag == "deadZone") {
        SetFailed();
    }
}

void BallControl::OnTriggerExit(Collider& other) {
    if (other.Self().Name != "NetTrigger") return;
    // Ends the net's hold whatever the result, or the ball would go on being slowed.
    thisRigidbody->Drag = 0;
    if (passed1) SetGoaled();
}

void BallControl::OnTriggerStay(Collider& other) {
    if (other.Self().Name != "PlayZone" || !thrown || goaled || passed2 || !ring) return;
    // A throw may start below the limit, so a ball that rises at 3 or more is spared. With the
    // ring at a height of 3, a sinking ball fails under 1.
    const bool sinking = thisRigidbody->Velocity.y < kRisingSpeed;
    if (sinking && Self().Position().y < ring->Position().y - kBelowRing) SetFailed();
}

void BallControl::OnCollisionEnter(const Contact& contact) {
    const AudioControl* bank = AudioControl::data.Get();
    if (!bank) return;
    const std::string& tag = contact.other.Self().Tag;
    const float speed = Length(contact.relativeVelocity);
    if (tag == "GameTag2") {
        clear = false;
        Impact(bank->ballImpactRing, speed);
    } else if (tag == "GameTag5") {
        // The first bounce only sets the flag; the second finds it set and fails the throw.
        if (std::exchange(floored, true)) SetFailed();
        Impact(bank->ballImpactFloor, speed);
    } else if (tag == "GameTag1") {
        Impact(bank->ballImpactSheet, speed);
    } else if (tag == "GameTag4") {
        Impact(bank->ballImpactPole, speed);
    } else if (tag == "GameTag3") {
        Impact(bank->ballImpactNet, speed);
    }
}

void BallControl::Impact(const std::vector<SoundPtr>& sounds, float speed) {
    if (sounds.empty() || !audioSource) return;
    // Harder hits sound louder and deeper: a speed of 5 gives volume 0.625 and pitch 1.05, and
    // from 15 up they stay at 1.875 and 0.85.
    const float s = std::min(speed, kLoudest);
    audioSource->PlayOneShot(Random.Pick(sounds), s * kVolumePerSpeed, kHighestPitch - s / kPitchDrop);
}

Routine BallControl::MoveHoop() {
    if (!BaketballHoop) co_return;
    Node& hoop = *BaketballHoop;
    co_await Wait(0.5f);
    const Vec3 from = hoop.Position();
    // Measured from the fixed spot and not from where the hoop stands, so goals in a row cannot
    // carry it away: with the spot's first value, x stays between -30.7 and -25.7.
    const Vec3 to(BaketballHoopPos->x + Random.Range(-kHoopReach, kHoopReach), from.y, from.z);
    Tween::Move(hoop, to, 0.5f).With(Ease::Linear);
    // Longer than the half second of the move, so the turn starts once the hoop stands still.
    co_await Wait(1);
    // It turns about its upright only, to face the thrower.
    const Vec3 toward = Vec3(kThrower.x, 0, kThrower.z) - Vec3(to.x, 0, to.z);
    Tween::Rotate(hoop, {0, Degrees(std::atan2(toward.x, toward.z)), 0}, 0.3f).With(Ease::Linear);
}

} // namespace chirpo
