/*
 * Turns swipes and arrow keys into lane changes and jumps, and holds the road speed that
 * everything on the road reads. One car registers itself in `playerController` on start and the
 * static methods act through it, while speed, lane and the jump, boost and stop flags are shared
 * statics. Input counts after EnableControls() and while `stopPlayer` is off. Crash() and
 * StopSpeed() set both speeds to 0, and ResetSpeed() brings them back, except after a crash.
 */
#include "minigames/snack_run/player_controller.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "minigames/snack_run/game.h"
#include "minigames/snack_run/road.h"
#include "minigames/snack_run/screens.h"
#include "minigames/snack_run/services.h"
#include "minigames/snack_run/spawn.h"

namespace chirpo::Snackrun {
namespace {

constexpr float kBoostSteps = 10, kBoostSeconds = 3;

} // namespace

// A copy under another parent, such as the lesson's "Lesson" node, is a mere picture.
bool PlayerController::Drives() const { return Self().Parent() && Self().Parent()->Name == "Traffic"; }

void PlayerController::OnCreate() {
    Handle("StartJump", [] { isJumping = true; });
    Handle("EndJump", [] { isJumping = false; });
    Handle("Finished", [] { finishedDriveIn = true; });
    Handle("DestroyVehicle", [this] { Self().Destroy(); });
    if (Drives()) return;
    // A picture of the car in the garage's display.
    SetEnabled(false);
    if (carAnimation) carAnimation->SetEnabled(false);
}

void PlayerController::OnStart() {
    playerController = this;
    // 1280 / 100 is 12.8, rounded to 13: a swipe must go further than 13 along one axis to count.
    dragDistance = std::round(1280.f / 100);
    finishedDriveIn = boost = stopPlayer = isJumping = false;
    Pause::pauseGame = false;
    Game::crashed = false;
    enableControls = false;
    roadLane = 1;
    journey = 1;
    KeepDrawingOrder();
    staticSpeed = speed;
    staticSwitchSpeed = switchSpeed;
    endPos = Self().LocalPosition();
}

void PlayerController::OnFrame() {
    if (!enableControls || stopPlayer) return;
    // At a switch speed of 10 the move takes 0.1 s. Swipes are not read meanwhile, and clearing
    // `touching` drops one begun before, so the car reaches `endPos` before the next change
    // starts.
    if (journey < 1) {
        journey = std::min(journey + Time::Delta() * staticSwitchSpeed, 1.f);
        const Vec2 at = Lerp(startPos, endPos, journey);
        Self().SetLocalPosition({at, Self().LocalPosition().z});
        touching = false;
    } else {
        ReadSwipe();
    }
    if (journey >= 1) KeepDrawingOrder();
}

void PlayerController::ReadSwipe() {
    // The arrow keys swipe for a child at a keyboard.
    if (Input::KeyPressed(Key::Up) && roadLane > 0) return Up();
    if (Input::KeyPressed(Key::Down) && roadLane < 2) return Down();
    if (Input::KeyPressed(Key::Right) && !isJumping) return Jump();

    const std::vector<Touch> touches = Input::Touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches[0];
    if (touch.phase == Touch::Began) {
        firstPoint = lastPoint = touch.position;
        touching = true;
        return;
    }
    if (!touching) return;
    lastPoint = touch.position;
    if (touch.phase != Touch::Ended) return;
    touching = false;
    const float dx = std::abs(lastPoint.x - firstPoint.x), dy = std::abs(lastPoint.y - firstPoint.y);
    if (dx <= dragDistance && dy <= dragDistance) return;
    // The longer axis decides, and a tie counts as sideways. A swipe to the left does nothing.
    if (dx < dy) {
        if (lastPoint.y > firstPoint.y) {
            if (roadLane > 0) Up();
        } else if (roadLane <= 1) {
            Down();
        }
    } else if (lastPoint.x > firstPoint.x && !isJumping) {
        Jump();
    }
}

// The lane number changes at once, before the car has moved, so the collision checks of the road's
// objects already use the new lane. Up() adds 45 to y but takes 1 from the lane, as lanes count
// from the top.
void PlayerController::StartLaneChange(float dy, int lane) {
    startPos = Self().LocalPosition();
    endPos = startPos + Vec2(0, dy);
    journey = 0;
    GameSounds::Play(Initialization::data->sounds.carSwitchLane);
    roadLane = lane;
}

void PlayerController::Up() { StartLaneChange(kLaneGap, roadLane - 1); }

void PlayerController::Down() { StartLaneChange(-kLaneGap, roadLane + 1); }

void PlayerController::Jump() {
    if (carAnimation) carAnimation->Play("Jump");
    if (shadowAnimation) shadowAnimation->Play("ShadowJump");
    GameSounds::Play(Initialization::data->sounds.carJump);
}

// The lanes' groups are the first children of "Traffic", so lane 1 gives index 2: after the groups
// of lanes 0 and 1 and before that of lane 2.
void PlayerController::KeepDrawingOrder() { Self().SetSiblingIndex(roadLane + 1); }

void PlayerController::ResetPosition() {
    if (!playerController) return;
    PlayerController& car = *playerController;
    Tween::KillAll(car.Self()); // a drive-in still under way
    // Set by hand, because a drive-in that was killed no longer sends "Finished".
    finishedDriveIn = true;
    car.Self().SetLocalPosition({0, 0, car.Self().LocalPosition().z});
    car.endPos = {};
    car.journey = 1;
}

void PlayerController::EnableControls() {
    if (!playerController) return;
    playerController->enableControls = true;
    playerController->ResetSpeed();
}

void PlayerController::ResetSpeed() {
    if (Game::crashed) return; // a crashed car waits for the scene to reload
    staticSpeed = speed + SpawnTraffic::increaseSpeed;
    staticSwitchSpeed = switchSpeed;
    // StopSpeed() leaves `playing` false and the tweens paused; this undoes both.
    if (stopPlayer || (carAnimation && !carAnimation->playing)) {
        stopPlayer = false;
        if (carAnimation) carAnimation->playing = true;
        Tween::PauseAll(Self(), false);
    }
}

void PlayerController::BoostSpeed(float amount) {
    if (!playerController) return;
    PlayerController& car = *playerController;
    car.StopRoutine(car.boosting);
    car.boosting = car.Run(car.Boost(amount));
}

// With an amount of 10, the speed climbs by 1 ten times in 0.1 s, stays up for 3 s and falls again
// in 0.5 s. `boost` stays on 0.5 s longer, so a hit just after still knocks things aside. The
// factor 0.1 belongs to kBoostSteps being 10: change both together.
Routine PlayerController::Boost(float amount) {
    boost = true;
    if (fumes) fumes->SetActive(true);
    StopRoutine(winding);
    winding = Run(Winds());
    for (int i = 0; i < kBoostSteps; ++i) {
        staticSpeed += amount * 0.1f;
        co_await Wait(0.01f);
    }
    co_await Wait(kBoostSeconds);
    if (fumes) fumes->SetActive(false);
    for (int i = 0; i < kBoostSteps; ++i) {
        staticSpeed -= amount * 0.1f;
        co_await Wait(0.05f);
    }
    co_await Wait(0.5f);
    boost = false;
}

// Runs until the fumes are hidden. A clip of 0.5 s is replayed every 0.3 s; the floor of 0.1 s
// keeps the loop waiting when no length is known.
Routine PlayerController::Winds() {
    while (fumes && fumes->IsActive()) {
        if (windAnimation) windAnimation->Play("Winds");
        const float length = windAnimation ? windAnimation->Length("Winds") : 0;
        co_await Wait(std::max(length - 0.2f, 0.1f));
    }
    if (windAnimation) windAnimation->Stop();
}

void PlayerController::Crash() {
    staticSpeed = staticSwitchSpeed = 0;
    stopPlayer = true;
    Game::crashed = true;
    if (PlayerController* car = playerController.Get()) {
        if (Node* body = car->Self().FindChild("Vehicle/Body")) {
            if (Image* picture = body->Get<Image>(); picture && !car->crashed.empty()) picture->Show(car->crashed);
            if (Motions* idle = body->Get<Motions>()) idle->Stop();
        }
        if (Node* smokes = car->Self().FindChild("Vehicle/Smokes")) smokes->SetActive(true);
        // The jump lands at once.
        if (car->carAnimation) car->carAnimation->Play("JumpReset");
        if (car->shadowAnimation) car->shadowAnimation->Play("ShadowJumpReset");
        // "JumpReset" ends the jump without sending "EndJump", so the flag is cleared here.
        isJumping = false;
    }
    Crashed.Raise();
    Game::Dead();
}

void PlayerController::StopSpeed() {
    if (!playerController) return;
    PlayerController& car = *playerController;
    // The routines go first: a boost left running would go on changing `staticSpeed` after it is
    // set to 0.
    car.StopRoutine(car.boosting);
    car.StopRoutine(car.winding);
    if (car.fumes) car.fumes->SetActive(false);
    if (car.windAnimation) car.windAnimation->Stop();
    staticSpeed = staticSwitchSpeed = 0;
    stopPlayer = true;
    boost = false;
    if (car.carAnimation) car.carAnimation->playing = false;
    Tween::PauseAll(car.Self());
}

void PlayerController::DriveOut() {
    if (playerController && playerController->carAnimation) playerController->carAnimation->Play("DriveOut");
}

} // namespace chirpo::Snackrun
