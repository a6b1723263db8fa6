#pragma once

#include "engine/anim/ik.h"

namespace chirpo {

/// The moving point that the pet's head aims at. Enable it with a `TargetPos` to follow; set `IsBack` to let it return
/// to `DefaultPos` and switch itself and its chains off.
class AimBoxing : public Component {
public:
    Ref<AimIk> aimIK, aimIK2;
    /// What each chain's own node is turned to look at.
    Ref<Node> pin;
    Ref<Node> TargetPos;
    /// A local position.
    Vec3 DefaultPos;
    bool IsBack = false;

    void Hide();

private:
    void OnFrame() override;
    void OnLateFrame() override;
};

} // namespace chirpo
