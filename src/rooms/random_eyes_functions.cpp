/*
 * Moves a marker with the finger and gives it to the pet's eyes as their target while the touch
 * lasts. The marker is placed every frame, but the eyes are written to only when trackSet asks for
 * it.
 */
#include "rooms/random_eyes_functions.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace chirpo {

void RandomEyesFunctions::OnStart() {
    if (!randomEyes3D) randomEyes3D = Find<PetEyes>();
    if (!mainCam) mainCam = Camera::Main();
    if (target) targetPosHome = target->Position();
}

void RandomEyesFunctions::FollowPointer() {
    const Vec3 eye = mainCam->Self().Position();
    // The depth is measured from the camera to the marker's home: a camera at z -10 and a home at
    // z 2 give 12.
    const Vec3 point = mainCam->ToWorld(Input::Pointer(), targetPosHome.z - eye.z);
    targetPos = {point.x, point.y, targetPosHome.z};
    target->SetPosition(targetPos);
}

void RandomEyesFunctions::OnFrame() {
    if (!target || !randomEyes3D) return;
    if (Input::Pressed()) track = trackSet = true;
    else if (Input::Released() || Input::Cancelled()) {
        track = false;
        trackSet = true;
        target->SetPosition(targetPosHome);
    } else if (track && Input::Held() && mainCam) FollowPointer();
    else target->SetPosition(targetPosHome);
    if (!trackSet) return;
    randomEyes3D->Target = track ? target : Ref<Node>();
    trackSet = false;
}

} // namespace chirpo
