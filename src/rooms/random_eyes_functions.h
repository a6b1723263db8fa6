#pragma once

#include "engine/render/camera.h"
#include "kit/pet/pet_face.h"

namespace chirpo {

/// The pet's eyes follow the child's finger: while the screen is touched a marker moves under the finger and the eyes
/// watch it; when the finger lifts the marker goes home and the eyes wander again. The mouse is finger 0, and a held
/// button follows just as a finger that stays down does.
class RandomEyesFunctions : public Component {
public:
    /// By default the scene's first.
    Ref<PetEyes> randomEyes3D;
    Ref<Camera> mainCam;
    /// What the eyes look at. It keeps the depth of its home, in front of the pet's face.
    Ref<Node> target;
    bool track = false;
    /// The eyes' target must be written.
    bool trackSet = true;
    Vec3 targetPosHome, targetPos;

private:
    void OnStart() override;
    void OnFrame() override;
    void FollowPointer();
};

} // namespace chirpo
