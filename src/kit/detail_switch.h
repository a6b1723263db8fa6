#pragma once

#include "engine/scene/component.h"

namespace chirpo {

/// Shows a lighter version of a model while the main camera is far from it, and the full one when it comes near. Both
/// hang on the same bones, so the swap is not seen.
///
///     DetailSwitch& detail = animal.Add<DetailSwitch>();
///     detail.Near = body.Child("Skin"), detail.Far = body.Child("FarSkin");
///     detail.Distance = 14;
///
/// It decides after the frame's motion, before drawing; without a main camera it shows the near one.
class DetailSwitch : public Component {
public:
    Ref<Node> Near, Far;
    /// From the camera to this node, in the node's own units, so that a model shown smaller swaps nearer.
    float Distance = 14;

    bool ShowsFar() const { return far_; }

private:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;

    bool far_ = false;
};

} // namespace chirpo
