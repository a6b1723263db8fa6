/*
 * Moves labels, banners and the camera for show. Most motion is a fixed step per frame, while
 * timers decide when it stops or fades.
 */
#include "minigames/dragon/effects.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"

namespace chirpo::Feeding {

void InstanceMoveTo::OnFrame() {
    // The step is not aimed at the destination, which only decides when to stop, so `speed` must
    // already point there.
    if (Distance(Vec2(Self().Position()), destination) > Length(speed)) Self().Move({speed, 0});
}

void ScoreUp::OnStart() {
    // With the default times the label rises until 0.2 s, fades from 0.4 to 0.6 and is destroyed
    // at 0.8.
    After("Stop", stopTime, [this] { speed = {}; });
    Tween::Value(Self(), Self().Need<Label>().Opacity, 0, 0.2f).Delay(fadeOutTime);
    Self().Destroy(fadeOutTime + 0.4f);
}

Routine HighScoreBeat::Leave() {
    co_await Wait(timeOut);
    for (;;) {
        Self().Move(speed);
        co_await NextFrame();
    }
}

void CameraShake::Shake() {
    // A second shake started midway would take a shaken pose for the resting one and restore the
    // camera to it.
    if (!IsRunning(shake_)) shake_ = Run(Rattle());
}

Routine CameraShake::Rattle() {
    const Vec3 position = Self().LocalPosition();
    const Quat rotation = Self().LocalRotation();
    // With the defaults, 0.03 falling by 0.002 a frame lasts about 15 frames.
    for (float intensity = shake_intensity_start; intensity > 0; intensity -= shake_decay_start) {
        Quat shaken = rotation;
        for (int i = 0; i < 4; ++i) shaken[i] += CosmeticRandom.Range(-intensity, intensity) * 0.2f;
        Self().SetLocalPosition(position + CosmeticRandom.InsideSphere() * intensity);
        Self().SetLocalRotation(glm::normalize(shaken));
        co_await NextFrame();
    }
    Self().SetLocalPosition(position);
    Self().SetLocalRotation(rotation);
}

void CameraAspect::OnStart() { Camera::Main()->Aspect = 0.6f; }

} // namespace chirpo::Feeding
