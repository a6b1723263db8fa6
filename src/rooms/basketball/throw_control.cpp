/*
 * Turns a one-finger swipe into a throw. OnFrame takes hold of the ball as a finger lands on it,
 * draws it after the finger and calls Throw on the lift, which tells BallControl, turns gravity on
 * and pushes the body. A timer then calls Reset, which puts the ball back at ResetPos. Until then
 * isThrown keeps further touches from taking or throwing it.
 */
#include "rooms/basketball/throw_control.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr float kSettleSeconds = 0.5f, kReach = 100;

/// A text field's number, or the old value if the text is not one.
void Parse(const std::string& text, float& into, std::string_view what) {
    if (const auto value = ParseFloat(text)) into = *value;
    else Log::Warn("The {} \"{}\" is not a number, so it stays {}", what, text, into);
}

} // namespace

void ThrowControl::OnStart() {
    rigidbody = Self().Get<Body>();
    ballControl = Self().Get<BallControl>();
    Reset();
}

void ThrowControl::OnEnable() {
    EnterTime = Time::Now();
    // The body is looked up in OnStart, which resets the ball itself, so an enable before that has
    // nothing to do here.
    if (rigidbody) Reset();
}

void ThrowControl::Reset() {
    // Drops a reset still due from an earlier throw, which would otherwise cut the next one short.
    CancelTimer("Reset");
    Self().SetPosition(ResetPos);
    newBallPosition = ResetPos;
    isThrown = isHolding = false;
    // Without gravity the ball hangs in place until Throw turns it back on.
    rigidbody->GravityScale = 0;
    rigidbody->Velocity = rigidbody->AngularVelocity = {};
    Self().SetRotation({1, 0, 0, 0});
}

void ThrowControl::OnFrame() {
    if (Time::Now() - EnterTime < kSettleSeconds) return;
    const std::vector<Touch> touches = Input::Touches();
    const Camera* camera = Camera::Main();
    // With no finger or several, the whole frame is skipped, and the hold and the pivot stay as
    // they were.
    if (touches.size() != 1 || !camera) return;
    const Touch& touch = touches[0];
    isInputBegan = touch.phase == Touch::Began;
    isInputEnded = touch.phase == Touch::Ended;
    inputPositionCurrent = Vec3(touch.position, 0);

    if (isHolding) {
        newBallPosition = camera->ToWorld(touch.position, camera->Near * cameraNearClipPlaneFactor);
        // Capped at 1, so that a slow frame reaches the target instead of overshooting it.
        const float share = std::min(1.f, Time::Delta() * lerpTimeFactorOnTouch);
        Self().SetLocalPosition(Lerp(Self().LocalPosition(), newBallPosition, share));
    }
    if (isThrown) return;
    if (isInputBegan) {
        raycastHit = Raycast(camera->RayThrough(touch.position), kReach);
        if (raycastHit && &raycastHit->collider->Self() == &Self()) {
            isHolding = true;
            if (isFullPathThrow) inputPositionPivot = inputPositionCurrent;
        }
    }
    if (isInputEnded && (isThrowBackAvailable || inputPositionCurrent.y > inputPositionPivot.y)) Throw(touch.position);
    // Has to come after the throw, or the pivot would already be the finger's own place and the
    // swipe would measure 0. Here only the movement since the last frame counts; a full-path throw
    // measures from where the ball was taken.
    if (!isFullPathThrow) inputPositionPivot = inputPositionCurrent;
    inputPositionDifference = inputPositionCurrent - inputPositionPivot;
    isInputLast = touch.IsDown();
}

void ThrowControl::Throw(Vec2 end) {
    if (ballControl) ballControl->SetThrown();
    rigidbody->GravityScale = 1;
    const Vec2 screen = Screen::Size();
    const float dy = sensivity.y * (end.y - inputPositionPivot.y) / screen.y;
    const float across = (end.x - inputPositionPivot.x) / screen.x;
    // Squares the sideways share but keeps its sign, so a small slip hardly counts: 0.1 becomes
    // 0.01 and -0.5 becomes -0.25, before sensivity.x.
    const float dx = sensivity.x * across * std::abs(across);
    direction = Camera::Main()->Self().Rotation() * Vec3(dx, 0, sensivity.z);
    // dy scales the whole push, so a longer swipe throws both higher and farther, and a swipe that
    // ends below its pivot turns the push round.
    rigidbody->AddForce(dy * speed * (direction + kUp));
    isThrown = true;
    isHolding = false;
    // The name is what lets Reset cancel this timer.
    After("Reset", resetBallAfterSeconds, &ThrowControl::Reset);
}

void ThrowControl::OnSpeedChanged(const std::string& value) { Parse(value, speed, "throw's speed"); }
void ThrowControl::OnSensivityYChanged(const std::string& value) { Parse(value, sensivity.y, "upward sensitivity"); }
void ThrowControl::OnSensivityZChanged(const std::string& value) { Parse(value, sensivity.z, "forward sensitivity"); }

} // namespace chirpo
