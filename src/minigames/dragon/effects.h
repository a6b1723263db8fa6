#pragma once

#include "engine/scene/node.h"

/// Small motions that no rule depends on. Their speeds are per frame.
namespace chirpo::Feeding {

/// Drifts until it is within one step of its destination.
class InstanceMoveTo : public Component {
public:
    Vec2 speed, destination;

private:
    void OnFrame() override;
};

/// A puff that is gone in half a second.
class GFXExplotion : public Component {
    void OnCreate() override { Self().Destroy(0.5f); }
};

/// A label that shoots up, stops, fades and is gone.
class ScoreUp : public Component {
public:
    Vec3 speed{0, 10, 0};
    float stopTime = 0.2f, fadeOutTime = 0.4f;

private:
    void OnStart() override;
    void OnFrame() override { Self().Move(speed); }
};

/// A banner that stands for a while and then slides away.
class HighScoreBeat : public Component {
public:
    Vec3 speed{0, 2, 0};
    float timeOut = 3;

private:
    void OnStart() override { Run(Leave()); }
    Routine Leave();
};

class CameraShake : public Component {
public:
    float shake_decay_start = 0.002f, shake_intensity_start = 0.03f;

    /// Does nothing during a shake.
    void Shake();

private:
    Routine Rattle();

    RoutineId shake_ = 0;
};

/// Keeps the field of play equally wide on every screen.
class CameraAspect : public Component {
    void OnStart() override;
};

} // namespace chirpo::Feeding
