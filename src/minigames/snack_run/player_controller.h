#pragma once

#include "engine/base/per_run.h"
#include "engine/math/math.h"
#include "minigames/snack_run/motions.h"

namespace chirpo::Snackrun {

/// The delivery car: a swipe up or down changes lane, a swipe to the right jumps (the arrow keys do the same). One
/// template per vehicle of the garage; only the copy under the road's "Traffic" node drives.
///
/// Its jump clip sends "StartJump" and "EndJump"; its "DriveOut" clip sends "Finished" and "DestroyVehicle", and its
/// drive-in clip "Finished".
class PlayerController : public Component {
public:
    /// Road speed, and lane changes a second.
    float speed = 10;
    float switchSpeed = 10;
    /// Its price in the game's wallet; 0 or less is free.
    int cost = 0;
    /// The dented picture of its body.
    std::string crashed;
    Ref<Motions> carAnimation, shadowAnimation, windAnimation;
    /// The exhaust that shows while a boost runs.
    Ref<Node> fumes;

    bool enableControls = false;
    float journey = 1;
    Vec2 startPos, endPos;
    Vec2 firstPoint, lastPoint;
    float dragDistance = 12;

    // What every road object reads.
    static inline PerRun<int> roadLane = 1;
    static inline PerRun<bool> stopPlayer = false, boost = false, isJumping = false, finishedDriveIn = false;
    static inline PerRun<float> staticSpeed = 0, staticSwitchSpeed = 0;
    static inline Ref<PlayerController> playerController;
    /// Raised by a crash, for the scene's shake and flash.
    static inline Signal<> Crashed;

    void Up();
    void Down();
    void Jump();
    void ResetSpeed();

    static void ResetPosition();
    static void EnableControls();
    static void BoostSpeed(float amount);
    static void Crash();
    static void StopSpeed();
    /// The active car drives off the menu's road.
    static void DriveOut();

    /// The car drives: it was not made as a picture for the garage's display.
    bool Drives() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ReadSwipe();
    void StartLaneChange(float dy, int lane);
    void KeepDrawingOrder();
    Routine Boost(float amount);
    Routine Winds();

    RoutineId boosting = 0, winding = 0;
    bool touching = false;
};

} // namespace chirpo::Snackrun
