#pragma once

#include "engine/anim/animator.h"

namespace chirpo {

/// The chest on the yard's lawn. A press opens it, holds the camera still and shows the toys.
class TouchBox : public Component {
public:
    Ref<Animator> BoxAni;

    void CloseBox();

private:
    void OnCreate() override { Self().Pressed.Add(this, &TouchBox::OnPress); }
    void OnPress();
};

} // namespace chirpo
