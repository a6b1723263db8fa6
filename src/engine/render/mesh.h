#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chirpo {

class Texture;

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    Vec2 uv;
};

/// Triangles that are clockwise from the front: the cross product of their first two edges points outwards.
class Mesh {
public:
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    /// Fewer triangles over the same vertices, for a view that needs less detail, such as a small reflection. Empty
    /// when the mesh has no lighter version; set before the mesh is first drawn lighter.
    std::vector<uint32_t> LighterIndices;

    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;

    void Clear();
    /// Four corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Call after any change: measures the bounds and has the GPU's copy renewed.
    void Changed();
    const Bounds& Extent() const { return extent_; }
    /// The lighter version as a mesh of its own, which follows this one's vertices as they change; null without
    /// `LighterIndices`. It lasts as long as this mesh.
    Mesh* Lighter();

    void Draw();

private:
    Bounds extent_;
    /// Counts the calls to `Changed`, so that the lighter version knows when to follow.
    uint64_t version_ = 0, lighterVersion_ = 0;
    std::unique_ptr<Mesh> lighter_;
    /// The number of vertices that `picks_` was made for.
    size_t lighterOf_ = 0;
    /// For each of the lighter version's vertices, the one of this mesh that it copies.
    std::vector<uint32_t> picks_;
    unsigned array_ = 0;
    unsigned buffers_[2] = {};
    bool uploaded_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// How a surface is drawn. Its colour is the product of the tint, the texture and the mesh's vertex colours.
struct Material {
    enum Blending { Opaque, Alpha, Additive };

    std::string name;
    Color tint;
    std::shared_ptr<Texture> texture;
    /// Light of its own, added after shading.
    Color glow = kBlack;
    /// Strength of the highlight, 0..1.
    float gloss = 0;
    bool unlit = false;
    bool twoSided = false;
    Blending blending = Opaque;
    /// Among blended surfaces, higher orders are drawn later; equal ones far to near.
    int order = 0;
    Vec2 uvOffset;
    Vec2 uvScale{1};
    /// Named switches of how the surface shows itself, read by the component that maps its picture, such as a
    /// mirror's "MIRROR_RECURSION".
    std::vector<std::string> keywords;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
};

} // namespace chirpo
