/*
 * Scales `Distance` by the node's world size along x: at scale 0.5 the default 14 swaps beyond 7
 * units.
 */
#include "kit/detail_switch.h"

#include "engine/render/camera.h"

namespace chirpo {

void DetailSwitch::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const float scale = Self().WorldScale().x;
    far_ = camera && scale > 0 && Length(camera->Self().Position() - Self().Position()) > Distance * scale;
    if (Near) Near->SetActive(!far_);
    if (Far) Far->SetActive(far_);
}

} // namespace chirpo
