/*
 * Builds and changes coloured triangle meshes, and keeps the table of names that vertices refer to
 * by number. Most operations go through Edit, which changes the vertices of a copy, or Refinished,
 * which changes the finishes of a copy. Adding meshes joins surfaces of equal finish, which keeps
 * draw calls few. The name table is shared by all threads behind one lock.
 */
#include "art/baker/mesh.h"

#include <glm/matrix.hpp>

#include <deque>
#include <mutex>

namespace chirpo::art {
namespace {

std::mutex namesLock;

// A deque does not move its elements when it grows at the end, so references from NameOf outlive
// the lock. The empty string in slot 0 makes an empty name intern as zero.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{""};
    return names;
}

} // namespace

NameId Intern(std::string_view name) {
    std::lock_guard lock(namesLock);
    // Names are not removed, so a number keeps its meaning for the whole run. A new name gets the
    // next number.
    const auto id = static_cast<size_t>(std::ranges::find(Names(), name) - Names().begin());
    if (id == Names().size()) Names().emplace_back(name);
    return static_cast<NameId>(id);
}

const std::string& NameOf(NameId id) {
    std::lock_guard lock(namesLock);
    return Names()[id];
}

NameId TwinOf(NameId id) {
    // Works on a copy, and NameOf has released the lock by the time Intern takes it. Any name that
    // ends in a capital L or R counts as one of a pair.
    std::string name = id ? NameOf(id) : "";
    if (!name.ends_with('L') && !name.ends_with('R')) return id;
    name.back() = name.back() == 'L' ? 'R' : 'L';
    return Intern(name);
}

float Skin::WeightOf(NameId bone) const {
    const auto found = std::ranges::find(bones, bone);
    return found == bones.end() ? 0 : weights[found - bones.begin()];
}

Skin Skin::Mix(const Skin& a, const Skin& b, float t) {
    std::array<std::pair<float, NameId>, 8> all;
    for (int i = 0; i < 4; ++i) {
        // The first four slots take the bones of a, moved towards their weight in b; the last four
        // take bones that only b has, so none appears twice. Halfway between bone 1 at 1 and bones
        // 1 and 2 at 0.5 each, the weights are 0.75 and 0.25.
        all[i] = {a.bones[i] ? Lerp(a.weights[i], b.WeightOf(a.bones[i]), t) : 0, a.bones[i]};
        all[i + 4] = {std::ranges::count(a.bones, b.bones[i]) ? 0 : b.weights[i] * t, b.bones[i]};
    }
    std::ranges::stable_sort(all, std::greater(), &std::pair<float, NameId>::first);
    // Only the four heaviest bones are kept, and dividing by their sum makes them add up to 1
    // again. If all are zero, the loop ends before it divides.
    const float total = all[0].first + all[1].first + all[2].first + all[3].first;
    Skin mixed;
    for (int i = 0; i < 4 && all[i].first > 0; ++i) {
        mixed.bones[i] = all[i].second;
        mixed.weights[i] = all[i].first / total;
    }
    return mixed;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Inserting a vector's own range into itself is not allowed, so a mesh added to itself is
    // copied first.
    if (&other == this) return *this += Mesh(other);
    for (const Surface& added : other.Surfaces) {
        auto same = std::ranges::find(Surfaces, added.finish, &Surface::finish);
        Surface& surface = same != Surfaces.end() ? *same : Surfaces.emplace_back(Surface{added.finish});
        const auto first = static_cast<uint32_t>(surface.vertices.size());
        surface.vertices.insert(surface.vertices.end(), added.vertices.begin(), added.vertices.end());
        // With 24 vertices already there, the added index 0 becomes 24.
        for (uint32_t index : added.indices) surface.indices.push_back(first + index);
    }
    return *this;
}

Mesh Mesh::Edit(const std::function<void(Vertex&)>& change) const {
    Mesh mesh = *this;
    for (Surface& surface : mesh.Surfaces)
        for (Vertex& vertex : surface.vertices) change(vertex);
    return mesh;
}

Mesh Mesh::Refinished(const std::function<void(Finish&)>& change) const {
    Mesh mesh = *this;
    for (Surface& surface : mesh.Surfaces) change(surface.finish);
    // Surfaces whose finishes have become equal are merged by adding them to an empty mesh.
    return Mesh() += mesh;
}

Mesh Mesh::Transformed(const Mat4& matrix) const {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // matrix must therefore have an inverse, so no scale factor may be zero.
    const Mat4 normals = glm::transpose(Inverse(matrix));
    Mesh mesh = Edit([&](Vertex& vertex) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(TransformVector(normals, vertex.normal));
    });
    // A mirroring matrix turns the triangles inside out, and reversing the indices makes them face
    // outwards again.
    if (glm::determinant(matrix) < 0)
        for (Surface& surface : mesh.Surfaces) std::ranges::reverse(surface.indices);
    return mesh;
}

Mesh Mesh::Mirrored() const {
    return *this + Scale({-1, 1, 1}).Edit([](Vertex& vertex) {
        for (NameId& bone : vertex.skin.bones) bone = TwinOf(bone);
        vertex.label = TwinOf(vertex.label);
    });
}

Mesh Mesh::Around(int count, Vec3 axis) const {
    Mesh all;
    for (int i = 0; i < count; ++i) all += Transformed(Compose({}, AngleAxis(360.f * i / count, axis), Vec3(1)));
    return all;
}

Mesh Mesh::Row(int count, Vec3 step) const {
    Mesh all;
    // Four copies sit at -1.5, -0.5, 0.5 and 1.5 steps.
    for (int i = 0; i < count; ++i) all += At(step * (i - (count - 1) / 2.f));
    return all;
}

Mesh Mesh::Paint(Color color) const {
    return Edit([color](Vertex& vertex) { vertex.color = color; });
}

Mesh Mesh::Paint(const std::function<Color(Vec3)>& color) const {
    return Edit([&](Vertex& vertex) { vertex.color = color(vertex.position); });
}

Mesh Mesh::Gradient(Color bottom, Color top) const {
    const Bounds extent = Extent();
    return Paint([&](Vec3 p) { return Lerp(bottom, top, InverseLerp(extent.min.y, extent.max.y, p.y)); });
}

Mesh Mesh::Glossy(float gloss) const {
    return Refinished([gloss](Finish& finish) { finish.gloss = gloss; });
}

Mesh Mesh::Unlit() const {
    return Refinished([](Finish& finish) { finish.unlit = true; });
}

Mesh Mesh::Glass(float opacity) const {
    // Multiplies the alpha that is there, so 0.5 becomes 0.175 at an opacity of 0.35. A later
    // Paint would replace it.
    return Edit([opacity](Vertex& vertex) { vertex.color.a *= opacity; }).Refinished([](Finish& finish) {
        finish.blended = true;
        finish.gloss = 1;
    });
}

Mesh Mesh::TwoSided() const {
    return Refinished([](Finish& finish) { finish.twoSided = true; });
}

Mesh Mesh::Named(const std::string& material) const {
    return Refinished([&](Finish& finish) { finish.name = material; });
}

Mesh Mesh::Textured(const std::string& picture) const {
    return Refinished([&](Finish& finish) { finish.picture = picture; });
}

Mesh Mesh::Tiled(const std::string& picture, float size) const {
    const auto project = [size](Vertex& vertex) {
        // With a size of 2, a point at x = 3 gets 1.5 repeats. The position is the current one, so
        // moving the mesh first shifts the picture on it. A tie between axes goes to y first.
        const Vec3 p = vertex.position / size, n = glm::abs(vertex.normal);
        vertex.uv = n.y >= std::max(n.x, n.z) ? Vec2(p.x, -p.z) : n.x > n.z ? Vec2(p.z, -p.y) : Vec2(p.x, -p.y);
    };
    return Edit(project).Textured(picture);
}

Mesh Mesh::Bound(std::string_view bone) const {
    return Edit([skin = Skin::Of(Intern(bone))](Vertex& vertex) { vertex.skin = skin; });
}

Mesh Mesh::Labelled(std::string_view label) const {
    return Edit([id = Intern(label)](Vertex& vertex) { vertex.label = id; });
}

Mesh Mesh::Warp(const std::function<Vec3(Vec3)>& move) const {
    constexpr float kNudge = 2e-3f;
    return Edit([&](Vertex& vertex) {
        // Turns right and up into two directions along the surface. Moving points a little to
        // either side shows how each direction bends, and the cross product of the two slopes is
        // the new normal. Their length does not matter, as the result is normalised.
        const Quat frame = FromToRotation(kForward, vertex.normal);
        const auto slope = [&](Vec3 axis) {
            return (move(vertex.position + frame * axis * kNudge) - move(vertex.position - frame * axis * kNudge)) /
                   kNudge;
        };
        const Vec3 normal = Normalized(Cross(slope(kRight), slope(kUp)));
        if (normal != Vec3(0)) vertex.normal = normal;
        // Comes last, because the slopes are measured around the old position.
        vertex.position = move(vertex.position);
    });
}

// For a mesh without vertices, this is a Bounds just as it is constructed.
Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Surface& surface : Surfaces)
        for (const Vertex& vertex : surface.vertices) bounds.Add(vertex.position);
    return bounds;
}

int Mesh::Triangles() const {
    size_t indices = 0;
    for (const Surface& surface : Surfaces) indices += surface.indices.size();
    return static_cast<int>(indices / 3);
}

} // namespace chirpo::art
