#pragma once

#include "engine/math/color.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Recipes build in the app's space: x right, y up, z away from the usual camera, and a pet 1.6 tall.
/// Scenery is modelled as that camera sees it; whatever walks or drives faces +z.
namespace chirpo::art {

/// A name kept as a number, cheap enough to store on every vertex. Zero is no name.
using NameId = uint16_t;
NameId Intern(std::string_view name);
const std::string& NameOf(NameId id);
/// The name of the twin across x: "ArmL" for "ArmR" and back. Other names are their own twins.
NameId TwinOf(NameId id);

/// The bones that move a vertex, heaviest first.
struct Skin {
    std::array<NameId, 4> bones{};
    std::array<float, 4> weights{};

    static Skin Of(NameId bone) { return bone ? Skin{{bone}, {1}} : Skin{}; }
    static Skin Mix(const Skin& a, const Skin& b, float t);
    float WeightOf(NameId bone) const;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
    Skin skin;
    /// For blend shapes to pick vertices by.
    NameId label = 0;
};

/// What a surface is made of. Each distinct finish of a part costs a draw call.
struct Finish {
    /// For `Tint(node, colour, name)` at run time.
    std::string name;
    float gloss = 0;
    bool unlit = false;
    bool blended = false;
    bool twoSided = false;
    /// A picture recipe's name; it repeats.
    std::string picture;

    bool operator==(const Finish&) const = default;
};

/// Coloured triangles. Every operation returns a changed copy, so that they chain:
///
///     Mesh stool = Cylinder(0.3f, 0.08f).Paint(kCoral).At(0, 0.5f, 0) + Cylinder(0.04f, 0.5f).At(0.2f, 0,
///     0).Around(3);
class Mesh {
public:
    struct Surface {
        Finish finish;
        std::vector<Vertex> vertices;
        /// The cross product of a triangle's first two edges points outwards.
        std::vector<uint32_t> indices;
    };
    std::vector<Surface> Surfaces;

    Mesh& operator+=(const Mesh& other);
    Mesh operator+(const Mesh& other) const { return Mesh(*this) += other; }

    // Placing, about the origin.
    Mesh At(Vec3 offset) const { return Transformed(Compose(offset, {}, Vec3(1))); }
    Mesh At(float x, float y, float z) const { return At({x, y, z}); }
    Mesh Turn(float x, float y, float z) const { return Transformed(Compose({}, FromEuler({x, y, z}), Vec3(1))); }
    Mesh Scale(Vec3 factors) const { return Transformed(Compose({}, {}, factors)); }
    Mesh Scale(float factor) const { return Scale(Vec3(factor)); }
    Mesh Transformed(const Mat4& matrix) const;
    /// With its twin across x.
    Mesh Mirrored() const;
    /// Copies evenly spaced about an axis, or in a row that is centred on this one.
    Mesh Around(int count, Vec3 axis = kUp) const;
    Mesh Row(int count, Vec3 step) const;

    // Colour and finish.
    Mesh Paint(Color color) const;
    Mesh Paint(const std::function<Color(Vec3 position)>& color) const;
    /// From its lowest point to its highest.
    Mesh Gradient(Color bottom, Color top) const;
    Mesh Glossy(float gloss = 0.8f) const;
    Mesh Unlit() const;
    Mesh Glass(float opacity = 0.35f) const;
    Mesh TwoSided() const;
    Mesh Named(const std::string& material) const;
    /// Projects a picture along each vertex's main axis, one repeat every `size` units.
    Mesh Tiled(const std::string& picture, float size) const;
    /// Uses the texture coordinates that it has.
    Mesh Textured(const std::string& picture) const;

    // Rigging.
    Mesh Bound(std::string_view bone) const;
    Mesh Labelled(std::string_view label) const;

    Mesh Edit(const std::function<void(Vertex&)>& change) const;
    /// Moves every vertex, and works the normals out anew.
    Mesh Warp(const std::function<Vec3(Vec3)>& move) const;

    Bounds Extent() const;
    int Triangles() const;

private:
    Mesh Refinished(const std::function<void(Finish&)>& change) const;
};

} // namespace chirpo::art
