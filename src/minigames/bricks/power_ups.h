#pragma once

#include "engine/audio/sound.h"
#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"

namespace chirpo::Bricks {

/// Slides down the table until the paddle catches it. It then stays on, unseen, for its sound and its effect.
class PowerUpBase : public Component {
public:
    float DropSpeed = 5;
    SoundPtr Sound;

protected:
    void OnFrame() override;
    virtual void OnPickup(Node& /*paddle*/) {}

private:
    void OnTriggerEnter(Collider& other) override;
};

class ChangeSize : public PowerUpBase {
public:
    Vec3 SizeIncrease;
    Vec3 MinimalPaddleSize{0.4f, 1, 0.4f};

private:
    void OnPickup(Node& paddle) override;
};

class ExtraBall : public PowerUpBase {
public:
    Template BallPrefab;

private:
    void OnPickup(Node&) override;
};

/// Slow motion, timed in real seconds. It waits while the game is paused, and only one runs at a time.
class ChangeSpeed : public PowerUpBase {
public:
    using Curve = std::function<float(float)>;

    static inline PerRun<bool> IsEffectAlreadyInProgress;

    float WantedTimeScale = 0.5f;
    float BeginLength = 0.8f, EffectLength = 2, EndLength = 0.4f;
    /// From a share of the ramp to a share of the way from slow to normal.
    Curve BeginCurve = [](float t) { return SmoothStep(1, 0, t); };
    Curve EndCurve = [](float t) { return SmoothStep(0, 1, t); };

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPickup(Node&) override;

    Routine SlowMotion();
    Routine Follow(Curve curve, float seconds);

    float deltaTime = 0, previousTime = 0;
};

} // namespace chirpo::Bricks
