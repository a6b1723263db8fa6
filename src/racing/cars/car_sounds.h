#pragma once

#include "engine/render/particles.h"
#include "racing/cars/car_controller.h"
#include "racing/cars/sound_manager.h"

namespace chirpo::Racing {

/// How a car looks and sounds as its controller drives it: the body rolls into turns, smoke follows the pedal, the
/// engine's pitch follows the speed, and a hard knock against anything but the ground sounds a crash.
class CarBehaviour : public Component {
public:
    float MaximumCarBodyRollAngle = 12;
    int MinimalCrashSpeed = 2;
    float SmokesMultiplier = 2;
    Ref<Node> CarBody;
    Ref<Particles> Smoke;
    SoundPtr EngineSound, CrashSound;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCrash(float speed, Collider& other);

    Ref<SolidController> car_;
    Ref<SoundManager> sounds_;
    Ref<SoundSource> engine_;
    float roll_ = 0, basePitch_ = 1;
};

} // namespace chirpo::Racing
