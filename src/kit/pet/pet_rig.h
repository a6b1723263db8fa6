#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/full_body_ik.h"
#include "engine/anim/hand_interaction.h"
#include "engine/anim/hit_reaction.h"
#include "kit/pet/pet_face.h"
#include "kit/pet/pet_machine.h"

namespace chirpo {

struct PetDef {
    Vec3 at;
    /// 180 faces the usual camera, which looks along +z.
    float yaw = 180;
    float scale = 1;
    /// One of `Product::kPets`; by default this run's own.
    std::string species;
    std::string name = "Pet";
    /// The state of `PetMachine` that it starts in whenever it is activated: "enter", "idle", "brush", "sleep"...
    std::string start = "enter";
};

struct PetSounds {
    /// One for each of the states action1 .. action5, in step with its clip.
    std::vector<SoundPtr> bigActions;
    /// Head, belly, left foot, right foot, swipe, greeting.
    std::vector<SoundPtr> touchActions;
    SoundPtr yum, cheer;
    /// Loops.
    SoundPtr snore;
};

/// The parts of a pet that scenes wire up. The animator, voice, eyes, mouth, hand and hit reaction are on the root.
struct PetRig {
    Ref<Node> root;
    Ref<Animator> animator;
    Ref<SkinnedMesh> skin;
    Ref<SoundSource> voice;
    Ref<PetEyes> eyes;
    Ref<PetMouth> mouth;
    /// The head bone, and a marker at the lips that follows it.
    Ref<Node> head, lips;
    /// Keeps its feet on the colliders of the layer "Ground", and does nothing on a flat floor. It is enabled.
    Ref<FullBodyIk> body;
    /// Turns the head. It is on a node of its own, and disabled until needed.
    Ref<AimIk> aim;
    /// The right one.
    Ref<HandInteraction> hand;
    Ref<HitReaction> hitReaction;
    PetSounds sounds;
};

/// A living pet, about 1.6 tall with its feet at `def.at`: it breathes, blinks and moves its mouth to its voice.
///
///     PetRig pet = AddPet(room, {.at = {0, 0, 1}, .start = "idle"});
///     pet.animator->SetTrigger("Cheer");
///     pet.voice->Play(pet.sounds.cheer);
///
/// Its colliders "Head", "Belly", "LeftFeet", "RightFeet" and "Body" follow its bones, on the layer "AniPlayer" and
/// with the tag "Player". No clip moves the root.
PetRig AddPet(Node& parent, PetDef def = {});

/// For a pet that no controller looks after, such as the one on the first screen or at the farm: a tap on its head,
/// belly or feet plays that part's touch and voice, and one on the rest of it the belly's.
void AnswerTaps(const PetRig& pet);

} // namespace chirpo
