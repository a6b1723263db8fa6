#pragma once

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace chirpo {

/// Makes the view of the camera on its node taller on a screen that is taller than the one it was framed for.
class CameraAdjust : public Component {
public:
    float width = 480, height = 800;
    /// Also scales this backdrop.
    bool IsSetBg = false;
    Ref<Node> BgTrans;

    /// As they were before adjusting.
    float startFOV = 60;
    Vec3 BgScale{1};

private:
    void OnStart() override {
        const float rate1 = height / width, rate2 = Screen::Size().y / Screen::Size().x;
        Camera& CurrentCamera = Self().Need<Camera>();
        float& view = CurrentCamera.Orthographic ? CurrentCamera.OrthoSize : CurrentCamera.Fov;
        startFOV = std::exchange(view, view * rate2 / rate1);
        if (!IsSetBg) return;
        BgScale = BgTrans->Scale();
        BgTrans->SetScale(BgScale * (rate2 / rate1));
    }
};

} // namespace chirpo
