/*
 * Gathers the listed foam puffs into one mesh of squares that face the viewer, so they cost a
 * single draw. The mesh is rebuilt at each submit from the nodes' current positions and scales, so
 * growing and shrinking need no extra work here.
 */
#include "core/care/foam_renderer.h"

namespace chirpo {
namespace {

/// A puff sits on a collider, which may lie under the fur, so it is drawn this much nearer.
constexpr float kLift = 0.22f;

} // namespace

FoamRenderer::FoamRenderer(std::shared_ptr<Texture> picture)
    : material_{.texture = std::move(picture), .unlit = true, .twoSided = true, .blending = Material::Alpha} {
    CastsShadow = false;
}

Bounds FoamRenderer::WorldBounds() const {
    Bounds bounds;
    for (const FoamPuff* puff : FoamPuff::All()) {
        // The reach is the full width, though a square's corner lies only about 0.71 widths from
        // its middle. With the lift added, the box holds the puff whichever way the viewer turns
        // it.
        const Vec3 at = puff->Self().Position() + puff->Offset, reach = puff->Size * puff->Self().Scale() + kLift;
        bounds.Add(Bounds{at - reach, at + reach});
    }
    return bounds;
}

void FoamRenderer::Submit(std::vector<DrawItem>& items, Quat viewer) {
    if (FoamPuff::All().empty()) return;
    mesh_.Clear();
    for (const FoamPuff* puff : FoamPuff::All()) {
        // Subtracting the view direction moves the puff towards the viewer.
        const Vec3 at = puff->Self().Position() + puff->Offset - viewer * kForward * kLift;
        const float size = puff->Size * puff->Self().Scale().x;
        // Turns texture coordinates into a corner: (0, 0) gives (-0.5, 0.5) times the size, the
        // upper left as the viewer sees it.
        const auto corner = [&](float u, float v) {
            return Vertex{.position = at + viewer * Vec3(u - 0.5f, 0.5f - v, 0) * size,
                          .color = puff->Tint.Bytes(),
                          .uv = {u, v}};
        };
        mesh_.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
    mesh_.Changed();
    // The vertices are already in world space, hence the identity matrix. The item points at
    // members, so this renderer must outlive its use.
    items.push_back({&mesh_, &material_, Mat4(1)});
}

} // namespace chirpo
