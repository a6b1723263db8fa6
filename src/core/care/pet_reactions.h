#pragma once

#include "core/care/player_reaction.h"
#include "engine/anim/hand_interaction.h"
#include "engine/render/camera.h"
#include "kit/pet/pet_face.h"

#include <map>

// The reactions that change the view, move the pet's hands and put it to bed.
namespace chirpo {

/// Holds a place in a list, and has no effect.
class PlayerAnimationreaction : public PlayerReaction {
    void ImmediateReaction(Component&) override {}
};

/// Swaps the room's pet and camera for a close-up pair, and shows the button that leads back. Any may be left out.
class PLayerChangeReaction : public PlayerReaction {
public:
    Ref<Node> currentplayer;
    Ref<Camera> currentcamera;
    Ref<Node> nextplayer;
    Ref<Camera> nextcamera;
    Ref<Node> buttonback;
    SoundPtr _clip;
    float delay_to_changereaction = 0;

private:
    void ImmediateReaction(Component& host) override;
    Routine ChangeLater();
};

/// Fades the whole screen in.
class PLayerEffectReaction : public PlayerReaction {
    void ImmediateReaction(Component&) override;
};

enum class Effector { RightHand, LeftHand };

/// Makes one of the pet's hands take an object.
class PLayerIkEnterReaction : public PlayerReaction {
public:
    std::map<Effector, Ref<HandInteraction>> interactionSystem;
    Ref<Node> interactionObj;
    Effector effect_type = Effector::RightHand;

private:
    void ImmediateReaction(Component&) override;
};

/// The same, for whatever object its list holds at each run.
class PLayerIkTransferReaction : public PLayerIkEnterReaction {};

/// Puts the pet to sleep or wakes it, and makes the room look the part.
class PlayerSleepReaction : public PlayerReaction {
public:
    Ref<PetEyes> randomeyes3d;
    Ref<SkinnedMesh> SkinRender;
    int EyeBlindIndex = 0;
    bool is_sleep = false;
    /// Shown by night, by day and by night. Only `light` may be left out.
    Ref<Node> hidebg, light, zzzz;
    SoundPtr _clip;

    void PlayerSleepChange();

private:
    void SpecificInit() override;
    void ImmediateReaction(Component&) override;
};

} // namespace chirpo
