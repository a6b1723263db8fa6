#pragma once

#include "engine/audio/sound_source.h"

namespace chirpo {

/// Returns the bathroom from a close-up to its main view.
class BathRoomUIControl : public Component {
public:
    static inline Ref<BathRoomUIControl> instance;

    Ref<SoundSource> source;
    /// Hidden on every return; started afresh on a return with the fade.
    std::vector<Ref<Node>> HideObj, ShowObj;
    /// Active while a close-up is shown.
    Ref<Node> buttonback;

    void BackToMainCamera() { BackToMainCameraposition(true); }
    void BackToMainCameraposition(bool is_show_fade);

private:
    void OnCreate() override { instance = this; }
};

} // namespace chirpo
