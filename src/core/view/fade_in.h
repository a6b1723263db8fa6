#pragma once

#include "engine/ui/image.h"

namespace chirpo {

/// Fades a colour or a picture out over the whole screen. It draws with the `Image` on its node.
class FadeIn : public Component {
public:
    TexturePtr BackGround;
    /// Removes this component when the fade ends. Clear it on one that is restarted.
    bool AutoDestroy = true;
    bool IsStartToPlay = true;
    Color BaseColor = kBlack;
    float Duration = 2;
    bool Done = false;
    float EndTime = 0;

    void StartFadeIn(float duration);

private:
    void OnStart() override;
    void OnLateFrame() override;
};

} // namespace chirpo
