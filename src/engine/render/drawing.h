#pragma once

#include "engine/base/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"

namespace chirpo {

class Camera;

/// One look at the scene.
struct View {
    Mat4 view;
    Mat4 projection;
    LayerMask mask = kAllLayers;
    /// What the target is cleared to; by default the sky.
    std::optional<Color> background;
    /// Keeps the picture under it.
    bool overlay = false;
    /// For a reflected view, whose triangles turn the other way.
    bool mirrored = false;
    /// Draws the lighter version of each mesh that has one, for a view that shows the scene small.
    bool lighter = false;

    static View Of(const Camera& camera, std::optional<float> aspect = {});
};

/// The forward renderer. Every call but `WarmUp` needs an open display.
namespace Drawing {

struct Counts {
    int drawCalls;
    int triangles;
};
/// Of the last frame drawn. Draw calls include the shadow pass's; triangles are those of the picture.
inline Counts Counted;

/// Raised before the cameras draw, with shadows ready: the moment to draw into a texture.
inline Signal<> Preparing;

/// The cameras, then the widgets.
void DrawFrame(RenderTarget& target);
/// One view with its shadows, counted as a frame of its own.
void DrawScene(const View& view, RenderTarget& target);
/// One more view of the frame being drawn.
void DrawView(const View& view, RenderTarget& target);

/// Lets the frames drawn from now on compile the shaders, one a frame after its picture, rather than at their first
/// use; a loading screen asks for it, so that the cost falls behind its bar and outside the game's logic.
void WarmUpLater();

} // namespace Drawing
} // namespace chirpo
