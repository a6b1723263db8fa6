/*
 * Animates Body against its node: WalkIn moves the model in local space while the node stays put,
 * whereas Face turns the node itself. walkingIn_ is true from the call of WalkIn until its walk
 * has ended.
 */
#include "rooms/zoo/zoo_animal.h"

#include "engine/audio/sound_source.h"
#include "engine/time/tween.h"

namespace chirpo {
namespace {

constexpr float kTurnSeconds = 0.35f;

} // namespace

Ref<Animator> ZooAnimal::AnimatorOf() const { return Body->Need<Animator>(); }

void ZooAnimal::WalkIn(Vec3 from, float seconds) {
    walkingIn_ = true;
    Body->SetLocalPosition(from);
    // The walk ends at the local origin, so the way there is -from: a start at {0, 0, -2} points
    // along +z, a yaw of 0.
    const Vec3 way = -from;
    Body->SetLocalRotation(FromEuler({0, Degrees(std::atan2(way.x, way.z)), 0}));
    AnimatorOf()->SetBool("Walk", true);
    Tween::MoveLocal(*Body, {}, seconds).With(Ease::Linear).Then([this] {
        AnimatorOf()->SetBool("Walk", false);
        Tween::RotateLocal(*Body, {}, kTurnSeconds).With(Ease::OutBack);
        AnimatorOf()->SetTrigger("Eat");
        if (Munch) Self().Need<SoundSource>().PlayOneShot(Munch);
        walkingIn_ = false;
    });
}

void ZooAnimal::Face(Vec3 point, float seconds) {
    // Only x and z count, so a higher or lower point does not tilt the animal.
    const Vec3 way = point - Self().Position();
    Tween::Rotate(Self(), {0, Degrees(std::atan2(way.x, way.z)), 0}, seconds).With(Ease::OutBack);
}

void ZooAnimal::Answer() {
    AnimatorOf()->SetTrigger("Tap");
    if (Voice) Self().Need<SoundSource>().PlayOneShot(Voice);
}

} // namespace chirpo
