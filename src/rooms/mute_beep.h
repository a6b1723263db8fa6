#pragma once

#include "engine/scene/component.h"

namespace chirpo {

/// Puts the sound output back to stereo speakers at 44100 Hz with a 512-sample buffer as the scene is made, for a
/// device that another app or a plug-in headset left otherwise.
class MuteBeep : public Component {
    void OnCreate() override;
};

} // namespace chirpo
