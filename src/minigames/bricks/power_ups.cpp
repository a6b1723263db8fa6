/*
 * Lets a dropped item slide to the paddle, applies its effect there and keeps the hidden node
 * alive for what must go on. Slow motion is a routine on that node which drives the global time
 * scale, so it measures its own progress in unscaled time.
 */
#include "minigames/bricks/power_ups.h"

#include "engine/audio/sound_source.h"
#include "engine/time/time.h"
#include "minigames/bricks/pieces.h"

namespace chirpo::Bricks {

void PowerUpBase::OnFrame() { Self().Move(-kForward * DropSpeed * Time::Delta()); }

void PowerUpBase::OnTriggerEnter(Collider& other) {
    if (other.Self().Name != "Paddle") return;
    OnPickup(other.Self());
    // The collider goes off so that the same item cannot be caught twice.
    MakeIntangible(Self());
    MakeInvisible(Self());
    SoundSource& speaker = Self().Need<SoundSource>();
    speaker.Pitch = Time::Scale();
    speaker.PlayOneShot(Sound);
}

// The floor applies to each axis: a width of 0.5 less 0.15 gives 0.35, which is raised to 0.4.
void ChangeSize::OnPickup(Node& paddle) { paddle.SetScale(glm::max(paddle.Scale() + SizeIncrease, MinimalPaddleSize)); }

void ExtraBall::OnPickup(Node&) { Spawn(BallPrefab, nullptr, Self().Position()).Need<Ball>().Launch(); }

void ChangeSpeed::OnStart() { previousTime = Time::Unscaled(); }

void ChangeSpeed::OnFrame() {
    PowerUpBase::OnFrame();
    // Refreshed every frame, even while Follow waits out a pause, so the paused time is never
    // added to the effect.
    deltaTime = Time::Unscaled() - std::exchange(previousTime, Time::Unscaled());
}

void ChangeSpeed::OnPickup(Node&) {
    if (!IsEffectAlreadyInProgress) Run(SlowMotion());
}

Routine ChangeSpeed::SlowMotion() {
    const Curve hold = [](float) { return 0.f; };
    IsEffectAlreadyInProgress = true;
    co_await Follow(BeginCurve, BeginLength);
    co_await Follow(hold, EffectLength);
    co_await Follow(EndCurve, EndLength);
    // The last step of the ramp stops just short of its end, so normal speed is set exactly.
    Time::SetScale(1);
    IsEffectAlreadyInProgress = false;
}

Routine ChangeSpeed::Follow(Curve curve, float seconds) {
    for (float t = 0; t < seconds; t += deltaTime) {
        // A curve value of 0 gives the wanted scale and 1 gives normal speed; with 0.5 wanted, a
        // value of 0.5 gives 0.75.
        Time::SetScale(Lerp(WantedTimeScale, 1, curve(t / seconds)));
        co_await NextFrame();
        while (Time::Scale() == 0) co_await NextFrame();
    }
}

} // namespace chirpo::Bricks
