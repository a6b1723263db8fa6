#include "racing/cars/car_sounds.h"

#include "engine/scene/layers.h"
#include "engine/time/time.h"

namespace chirpo::Racing {

void CarBehaviour::OnStart() {
    car_ = Self().Get<SolidController>();
    sounds_ = SoundManager::Of(Self());
    if (car_) car_->Collided.Add(this, &CarBehaviour::OnCrash);
    if (EngineSound && sounds_) {
        engine_ = sounds_->PlayLoop(EngineSound, Self());
        if (engine_) {
            basePitch_ = engine_->Pitch;
            engine_->Volume = 0;
        }
    }
}

void CarBehaviour::OnFrame() {
    if (!car_) return;
    const float dt = Time::Delta();
    const float steering = car_->CurrentSteeringAmount, speed = car_->NormalizedSpeed();
    roll_ += (steering - roll_) * Clamp01(dt);
    if (CarBody) CarBody->SetLocalEuler({0, 0, -roll_ * MaximumCarBodyRollAngle * std::abs(speed)});
    if (engine_) {
        engine_->Volume = std::max(0.f, std::abs(speed) + 0.1f - std::abs(steering * 0.5f)) * 0.6f;
        // Never silent in pitch, so the engine idles rather than stops.
        engine_->Pitch = std::max(0.5f, basePitch_ * (std::abs(speed * 3) + std::abs(steering * 2)) * 0.5f);
    }
    if (Smoke && car_->IsGrounded)
        Smoke->Def.rate = std::abs(car_->CurrentGasPedalAmount()) * SmokesMultiplier * 6 * (0.3f + speed);
    else if (Smoke) Smoke->Def.rate = 0;
}

void CarBehaviour::OnCrash(float speed, Collider& other) {
    if (!CrashSound || !sounds_ || other.Self().Layer == LayerNamed("Ground")) return;
    if (speed < static_cast<float>(MinimalCrashSpeed)) return;
    sounds_->PlaySound(CrashSound, Self().Position(), true);
}

void CarBehaviour::OnDestroy() {
    if (engine_) engine_->Stop();
}

} // namespace chirpo::Racing
