/*
 * Hands meshes and sprites to the cameras as draw items, and measures or recolours whole node
 * trees. Submit adds pointers to meshes and materials instead of copies, so their owners must keep
 * them in place until the view is drawn.
 */
#include "engine/render/renderer.h"

namespace chirpo {
namespace {

// One unit wide and centred, built on first use and shared by all sprites, which scale it through
// their matrix.
Mesh& UnitQuad() {
    static Mesh quad;
    if (quad.Vertices.empty()) {
        const auto corner = [](float u, float v) {
            return Vertex{.position = {u - 0.5f, 0.5f - v, 0}, .normal = -kForward, .uv = {u, v}};
        };
        quad.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
        quad.Changed();
    }
    return quad;
}

} // namespace

Bounds MeshRenderer::LocalBounds() const {
    Bounds bounds;
    for (const Surface& surface : Surfaces) bounds.Add(surface.mesh->Extent());
    return bounds;
}

void MeshRenderer::Submit(std::vector<DrawItem>& items, Quat) {
    for (const Surface& surface : Surfaces) items.push_back({surface.mesh.get(), &surface.material, Self().Matrix()});
}

Sprite::Sprite(std::shared_ptr<Texture> picture, Vec2 size) : Size(size) {
    Look.texture = std::move(picture);
    CastsShadow = false;
}

Bounds Sprite::WorldBounds() const {
    // The viewer's rotation isn't known here, so half the diagonal is taken in every direction: a
    // 3x4 sprite reaches 2.5 each way.
    const Vec3 half = FacesCamera ? Vec3(Length(Size) / 2) : Vec3(Size / 2.f, 0);
    return Bounds{-half, half}.Transformed(Self().Matrix());
}

void Sprite::Submit(std::vector<DrawItem>& items, Quat viewer) {
    // Facing the camera swaps the node's rotation for the viewer's, but keeps its position and
    // scale.
    const Mat4 place = FacesCamera ? Compose(Self().Position(), viewer, Self().WorldScale()) : Self().Matrix();
    items.push_back({&UnitQuad(), &Look, place * Compose({}, {}, {Size, 1})});
}

// Each child's box is brought into its parent's space on the way up; the transform of `node`
// itself is not applied. Sprites and particles add nothing.
Bounds BoundsOf(const Node& node) {
    Bounds bounds;
    if (const auto* renderer = node.Get<MeshRenderer>()) bounds = renderer->LocalBounds();
    for (const Node* child : node.Children())
        bounds.Add(
            BoundsOf(*child).Transformed(Compose(child->LocalPosition(), child->LocalRotation(), child->Scale())));
    return bounds;
}

// Each renderer holds its materials by value, so other nodes with the same mesh keep theirs.
void ForEachMaterial(Node& node, const std::function<void(Material&)>& change, std::string_view name) {
    for (MeshRenderer* renderer : node.AllInChildren<MeshRenderer>(true))
        for (auto& surface : renderer->Surfaces)
            if (name.empty() || surface.material.name == name) change(surface.material);
}

void Tint(Node& node, Color tint, std::string_view material) {
    ForEachMaterial(
        node, [tint](Material& changed) { changed.tint = tint; }, material);
}

} // namespace chirpo
