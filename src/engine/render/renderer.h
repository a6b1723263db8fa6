#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace chirpo {

/// One mesh to draw in one view. What it points at must last until that view is drawn.
struct DrawItem {
    Mesh* mesh;
    const Material* material;
    Mat4 matrix;
};

/// Something that cameras draw. Disable it to hide it.
class Renderer : public Listed<Renderer> {
public:
    bool CastsShadow = true;
    /// Scenery that seldom moves: its shadow is drawn once, and again only when it changes.
    bool Still = false;
    /// Casts its shadow with the lighter version of each mesh that has one: for something that is always seen from
    /// afar, whose shadow no one looks at closely.
    bool LighterShadow = false;

    virtual Bounds WorldBounds() const = 0;
    /// Adds what it shows to a viewer with this rotation. Drawing must change nothing that game code reads.
    virtual void Submit(std::vector<DrawItem>& items, Quat viewer) = 0;
};

/// Draws meshes at its node.
class MeshRenderer : public Renderer {
public:
    struct Surface {
        MeshPtr mesh;
        Material material;
    };
    std::vector<Surface> Surfaces;

    Bounds LocalBounds() const;
    Bounds WorldBounds() const override { return LocalBounds().Transformed(Self().Matrix()); }
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;
};

/// A flat, unlit picture in the world, seen from its node's -z side.
class Sprite : public Renderer {
public:
    Material Look{.unlit = true, .twoSided = true, .blending = Material::Alpha};
    /// In units.
    Vec2 Size;
    bool FacesCamera = false;

    Sprite(std::shared_ptr<Texture> picture, Vec2 size);

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;
};

/// The box around every mesh at and below a node, in that node's own space.
Bounds BoundsOf(const Node& node);

/// Changes the materials of the meshes at and below a node: all of them, or those of one name.
void ForEachMaterial(Node& node, const std::function<void(Material&)>& change, std::string_view name = {});
void Tint(Node& node, Color tint, std::string_view material = {});

} // namespace chirpo
