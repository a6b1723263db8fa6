#pragma once

#include "engine/physics/physics_3d.h"
#include "rooms/basketball/ball_control.h"

namespace chirpo {

/// Lets the child pick up the basketball and flick it: the higher the finger ends above where it took the ball, the
/// harder the throw, and a sideways flick sends it sideways. The throw is one step's force. Five seconds after it, the
/// ball is back at its start, floating until it is taken again.
class ThrowControl : public Component {
public:
    Vec3 ResetPos;
    /// Sideways, up and ahead.
    Vec3 sensivity{8, 100, 1};
    float speed = 5;
    float resetBallAfterSeconds = 5;
    float lerpTimeFactorOnTouch = 7;
    /// A held ball floats this many times the camera's near distance in front of it.
    float cameraNearClipPlaneFactor = 7.5f;
    bool isThrowBackAvailable = false;
    /// The whole stroke from where the ball was taken counts, rather than only the last movement.
    bool isFullPathThrow = true;

    Vec3 direction, inputPositionCurrent, inputPositionPivot, inputPositionDifference, newBallPosition;
    Ref<BallControl> ballControl;
    Ref<Body> rigidbody;
    std::optional<RayHit> raycastHit;
    bool isThrown = false, isHolding = false, isInputBegan = false, isInputEnded = false, isInputLast = false;
    float EnterTime = 0;

    void Reset();
    /// For text fields: each takes a decimal number, and anything else leaves the value as it was.
    void OnSpeedChanged(const std::string& value);
    void OnSensivityYChanged(const std::string& value);
    void OnSensivityZChanged(const std::string& value);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    void Throw(Vec2 end);
};

} // namespace chirpo
