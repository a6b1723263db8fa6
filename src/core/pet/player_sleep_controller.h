#pragma once

#include "engine/anim/animator.h"
#include "kit/pet/pet_face.h"

namespace chirpo {

/// Keeps a pet's eyes and pose in line with the saved asleep flag, looking once a second.
class PlayerSleepController : public Component {
public:
    Ref<PetEyes> randomeyes3d;
    Ref<SkinnedMesh> SkinRender;
    int EyeBlindIndex = 4;
    Ref<Animator> PlayerAni;

private:
    void OnEnable() override { Every("CheckSleep", 0.1f, 1, &PlayerSleepController::CheckSleep); }
    void OnDisable() override { CancelTimers(); }
    void CheckSleep();
};

} // namespace chirpo
