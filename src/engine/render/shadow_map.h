#pragma once

#include "engine/render/surface_shader.h"

namespace chirpo {

/// The sun's view of the scene. Still scenery is drawn into a map of its own, which each frame starts from.
class ShadowMap {
public:
    void Update(const Environment& light, LayerMask mask);
    /// Binds the map and fills the pass's shadow fields.
    void ApplyTo(Pass& pass) const;

private:
    struct Layer {
        unsigned texture = 0, framebuffer = 0;

        void Bind();
    };

    void Draw(const std::vector<DrawItem>& items) const;

    Layer still_, all_;
    std::vector<std::pair<const Mesh*, Mat4>> stillDrawn_;
    Mat4 matrix_{1};
    float texel_ = 0;
};

} // namespace chirpo
