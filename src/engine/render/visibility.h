#pragma once

#include "engine/render/renderer.h"

namespace chirpo {

/// Tells when the renderers at and below its node come into the view of a camera, and when the last of them leaves it
/// or is switched off. It goes by their bounds late in each frame, whether or not that frame is drawn.
class Visibility : public Component {
public:
    Signal<> BecameVisible, BecameInvisible;

    bool IsVisible() const { return visible_; }

private:
    void OnLateFrame() override;

    bool visible_ = false;
};

} // namespace chirpo
