/*
 * Ties sounds, tint and spin to collisions and to the time scale. The music rereads the scale
 * every frame, so a slow motion bends a tune already playing, while a hit sound takes its pitch
 * once, as it starts. The components that sound use the source on their own node, so that node
 * must carry one.
 */
#include "minigames/bricks/effects.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

namespace chirpo::Bricks {

void PlayMusic::OnStart() {
    SoundSource& speaker = Self().Need<SoundSource>();
    speaker.Loop = true;
    speaker.Play(BackgroundMusic);
}

void PlayMusic::OnFrame() { Self().Need<SoundSource>().Pitch = Time::Scale(); }

void PlaySoundOnHit_Simple::OnCollisionEnter(const Contact&) {
    Self().Need<SoundSource>().PlayOneShot(Sound, 1, Time::Scale());
}

void PlaySoundOnHit_Pitch::OnCollisionEnter(const Contact&) {
    // With the defaults the hits climb 1.05, 1.1, 1.15, and the one that would pass 1.3 plays at
    // 1.
    pitch += PitchStep;
    if (pitch > MaxPitch) pitch = 1;
    Self().Need<SoundSource>().PlayOneShot(Sound, 1, pitch);
}

void PlayClipOnHit::OnCollisionEnter(const Contact&) { Self().Need<Animator>().Play(Clip); }

void RandomColor::OnStart() { Tint(Self(), {CosmeticRandom.Value(), CosmeticRandom.Value(), CosmeticRandom.Value()}); }

void Rolling::OnFrame() {
    const Vec3 travel = Physics2D::Lift(Self().GetInParents<Body2D>()->Velocity) * Time::Delta();
    // Without travel the cross product is zero and normalising it would spoil the rotation for
    // good.
    if (travel == Vec3(0)) return;
    // Arc over radius gives the angle: 0.7 units on a radius of 1.4 is half a radian, about 29
    // degrees.
    const Quat roll = AngleAxis(Degrees(Length(travel) / Radius), Normalized(Cross(kUp, travel)));
    Self().SetLocalRotation(glm::normalize(roll * Self().LocalRotation()));
}

} // namespace chirpo::Bricks
