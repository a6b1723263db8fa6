#pragma once

#include "engine/render/renderer.h"

namespace chirpo {

/// Marks a node as a puff of foam, this wide at scale 1, for `FoamRenderer`.
class FoamPuff : public Listed<FoamPuff> {
public:
    float Size;
    Color Tint;
    /// From the node, in world space: it spreads the line that a finger draws into a lather.
    Vec3 Offset;

    FoamPuff(float size, Color tint) : Size(size), Tint(tint) {}
};

/// Draws every `FoamPuff` in one call, since a keen child makes sixty a second.
class FoamRenderer : public Renderer {
public:
    explicit FoamRenderer(std::shared_ptr<Texture> picture);

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;

private:
    Mesh mesh_;
    Material material_;
};

} // namespace chirpo
