/*
 * Checks the renderers against each camera's mask and view late in the frame, and raises a signal
 * only when the answer differs from the last one.
 */
#include "engine/render/visibility.h"

#include "engine/render/camera.h"

namespace chirpo {
namespace {

bool IsSeen(const Renderer* renderer) {
    return renderer->IsLive() && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return InMask(camera->Mask, renderer->Self().Layer) && camera->Sees(renderer->WorldBounds());
           });
}

} // namespace

void Visibility::OnLateFrame() {
    const bool seen = std::ranges::any_of(Self().AllInChildren<Renderer>(), IsSeen);
    // Visible_ is updated before the signal, so handlers already read the new state.
    if (seen != std::exchange(visible_, seen)) (seen ? BecameVisible : BecameInvisible).Raise();
}

} // namespace chirpo
