/*
 * Melts simple lumps into one distance field and turns that into a coloured, skinned mesh.
 * `Evaluate` is the core: it folds the lumps together in the order they were added and can report
 * each one's share, from which `At` derives colour and bones. `Build` nets the field, simplifies
 * the net, reads the vertices' looks back from the field, splits edges where those looks change
 * unevenly, and finishes with normals and occlusion. Since the field stays the reference
 * throughout, later steps can place new vertices on it.
 */
#include "art/baker/sculpt.h"

#include <meshoptimizer.h>

#include <map>

namespace chirpo::art {
namespace {

constexpr int kCellsAcross = 56;
constexpr int kBlock = 4;
constexpr int kRefinePasses = 5;

float Difference(Color a, Color b) { return Length(a.Rgb() - b.Rgb()); }

void Simplify(Mesh::Surface& surface, int triangles) {
    std::vector<uint32_t>& indices = surface.indices;
    std::vector<Vertex>& vertices = surface.vertices;
    // Stops at the triangle count or at an error of 5% of the mesh's extent, whichever comes
    // first, so more triangles than asked for may remain.
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                    vertices.size(), sizeof(Vertex), 3 * triangles, 0.05f, 0, nullptr));
    // Reorders the vertices by first use and drops those no triangle uses any more; the returned
    // count trims the rest.
    vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(),
                                                vertices.size(), sizeof(Vertex)));
}

} // namespace

Lump& Lump::Paint(Color color) { return color_ = color, *this; }
// `Evaluate` divides by the blend, so it is kept above zero.
Lump& Lump::Blend(float radius) { return blend_ = std::max(radius, 1e-4f), *this; }
// Kept inverted because points are brought into the lump's frame, rather than the lump turned.
Lump& Lump::Turn(float x, float y, float z) { return unturn_ = Inverse(FromEuler({x, y, z})), *this; }
Lump& Lump::Mirror() { return mirrored_ = true, *this; }
Lump& Lump::Bone(std::string_view name) { return twinBone_ = TwinOf(bone_ = Intern(name)), *this; }
Lump& Lump::Carve() { return effect_ = kCarve, *this; }
Lump& Lump::Dab() { return effect_ = kDab, *this; }

float Lump::DistanceTo(Vec3 point) const {
    const Vec3 p = unturn_ * (point - centre_);
    switch (form_) {
    case kBall: {
        // An estimate for ellipsoids that is exact for spheres: with radius 2 and a point 3 away,
        // 1.5 * 0.5 / 0.75 = 1. At the very centre the slope is zero, so the smallest radius
        // stands in.
        const float scaled = Length(p / size_), steep = Length(p / (size_ * size_));
        return steep > 0 ? scaled * (scaled - 1) / steep : -std::min({size_.x, size_.y, size_.z});
    }
    case kLimb: {
        // `size_` runs from the middle to the end, so `t` is 0 at the start and 1 at the end. A
        // limb of no length gets 0.5 and becomes a ball of the mean radius.
        const float t = Clamp01(Dot(p, size_) / std::max(2 * Dot(size_, size_), 1e-12f) + 0.5f);
        return Length(p - size_ * (2 * t - 1)) - Lerp(radius_, endRadius_, t);
    }
    case kBox: {
        const Vec3 out = glm::abs(p) - size_ + radius_;
        return Length(glm::max(out, Vec3(0))) + std::min(std::max({out.x, out.y, out.z}), 0.f) - radius_;
    }
    case kRing: return std::hypot(std::hypot(p.x, p.z) - size_.x, p.y) - radius_;
    }
    return 0;
}

Bounds Lump::Extent() const {
    // The sizes of balls and boxes already reach their surface, while limbs and rings need their
    // thickness added. The blend leaves room for the swelling where lumps melt together.
    const Vec3 half = glm::abs(size_) + (form_ == kLimb || form_ == kRing ? std::max(radius_, endRadius_) : 0) + blend_;
    Bounds extent = Bounds{-half, half}.Transformed(Compose(centre_, Inverse(unturn_), Vec3(1)));
    if (mirrored_) extent.Add(extent.Transformed(Compose({}, {}, {-1, 1, 1})));
    return extent;
}

Lump& Sculpt::Add(Lump::Form form, Vec3 centre, Vec3 size, float radius, float reach) {
    Lump& lump = lumps_.emplace_back();
    lump.form_ = form;
    lump.centre_ = centre;
    lump.size_ = size;
    lump.radius_ = radius;
    lump.reach_ = reach;
    // The sculpt's current blend is the default; a `Blend` chained onto the returned lump replaces
    // it.
    return lump.Blend(blend_);
}

Lump& Sculpt::Ball(Vec3 centre, Vec3 radii) {
    return Add(Lump::kBall, centre, radii, 0, std::max({radii.x, radii.y, radii.z}));
}

Lump& Sculpt::Limb(Vec3 from, Vec3 to, float radius, float endRadius) {
    // `reach` must cover the whole limb from its middle, or `Evaluate` would skip it at points it
    // still affects.
    Lump& limb = Add(Lump::kLimb, (from + to) / 2.f, (to - from) / 2.f, radius,
                     Distance(from, to) / 2 + std::max(radius, endRadius));
    limb.endRadius_ = endRadius;
    return limb;
}

Lump& Sculpt::Box(Vec3 centre, Vec3 size, float rounding) {
    return Add(Lump::kBox, centre, size / 2.f, rounding, Length(size) / 2);
}

Lump& Sculpt::Ring(Vec3 centre, float radius, float thickness) {
    return Add(Lump::kRing, centre, {radius, 0, radius}, thickness, radius + thickness);
}

/// `visit(lump, bone, share)` hears how much of the surface each lump claims; null means distance only.
template <class Visit> float Sculpt::Evaluate(Vec3 point, Visit visit) const {
    constexpr bool kDistanceOnly = std::is_null_pointer_v<Visit>;
    // Far enough that the first lump added takes over completely. A carve therefore cuts only what
    // was added before it.
    float distance = 1e3f;
    for (const Lump& lump : lumps_) {
        if (kDistanceOnly && lump.effect_ == Lump::kDab) continue;
        for (int side = 0; side <= lump.mirrored_; ++side) {
            const Vec3 p(side ? -point.x : point.x, point.y, point.z);
            // Once the lump's own distance exceeds this one by the blend, its share is 0 whether
            // it adds, carves or dabs, so the costlier distance can be skipped.
            const float k = lump.blend_, matters = lump.reach_ + k + std::abs(distance);
            if (Dot(p - lump.centre_, p - lump.centre_) > matters * matters) continue;
            const float own = lump.DistanceTo(p);
            float share = SmoothStep(k, -k, own);
            if (lump.effect_ != Lump::kDab) {
                const float sign = lump.effect_ == Lump::kAdd ? 1 : -1;
                // A smooth minimum, or for a carve a smooth maximum against the lump's inside. Two
                // surfaces both 0.02 away with a blend of 0.1 share 0.5 each and give 0.02 - 0.1 *
                // 0.25 = -0.005, so the joint bulges.
                share = Clamp01(0.5f + 0.5f * (sign * distance - own) / k);
                distance = share == 1 ? sign * own : Lerp(distance, sign * own, share) - sign * k * share * (1 - share);
            }
            if constexpr (!kDistanceOnly)
                if (share > 0) visit(lump, side ? lump.twinBone_ : lump.bone_, share);
        }
    }
    return distance;
}

float Sculpt::DistanceTo(Vec3 point) const { return Evaluate(point, nullptr); }

Vec3 Sculpt::NormalAt(Vec3 point, float step) const {
    Vec3 slope;
    // Four corners of a tetrahedron give the slope with four samples instead of the six of paired
    // differences; the directions sum to zero, so a constant field cancels out.
    for (Vec3 way : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)})
        slope += way * DistanceTo(point + way * step);
    return slope == Vec3(0) ? kUp : Normalized(slope);
}

Vertex Sculpt::At(Vec3 point) const {
    Vertex vertex{.position = point, .normal = NormalAt(point, 2e-3f), .color = color_};
    Evaluate(point, [&](const Lump& lump, NameId bone, float share) {
        const bool adds = lump.effect_ == Lump::kAdd;
        // Colours meet more sharply than the forms melt.
        const float tint = lump.effect_ == Lump::kDab ? share : SmoothStep(0.25f, 0.75f, share);
        // An adding lump without a colour brings back the sculpt's own, while a carve or dab
        // without one leaves the colour beneath.
        if (lump.color_ || adds) vertex.color = Lerp(vertex.color, lump.color_.value_or(color_), tint);
        if (bone) vertex.skin = Skin::Mix(vertex.skin, Skin::Of(bone), share);
    });
    return vertex;
}

Vec3 Sculpt::Hit(Vec3 from, Vec3 direction) const {
    // Steps are shortened to 0.7 because blended and ellipsoid distances are estimates that could
    // overshoot. A ray that misses is not reported: it just ends wherever 200 steps took it.
    for (int step = 0; step < 200; ++step) from += Normalized(direction) * (0.7f * std::min(DistanceTo(from), 1.f));
    return from;
}

Vec3 Sculpt::Snap(Vec3 point, float cell) const {
    // The clamp limits each step to one cell, so a poor distance estimate can't throw a vertex far
    // from its place.
    for (int step = 0; step < 2; ++step) point -= NormalAt(point, cell / 4) * Clamp(DistanceTo(point), -cell, cell);
    return point;
}

/// Surface nets: one vertex in each cell that the surface crosses, and one quad for each edge that it crosses.
Mesh::Surface Sculpt::Net(const Bounds& extent, float cell) const {
    // Rounds up to whole blocks plus a spare one, so the blocks tile the grid exactly and the
    // surface stays off its border. An extent of 1 with cells of 0.1 gives (3 + 1) * 4 = 16
    // samples.
    const glm::ivec3 size = glm::ivec3(glm::ceil(extent.Size() / (cell * kBlock)) + 1.f) * kBlock;
    const Vec3 origin = extent.Centre() - Vec3(size - 1) * (cell / 2);
    const int strides[] = {1, size.x, size.x * size.y};
    const auto index = [&](glm::ivec3 p) { return p.x + p.y * strides[1] + p.z * strides[2]; };
    const auto forEach = [](glm::ivec3 end, int step, auto visit) {
        for (int z = 0; z < end.z; z += step)
            for (int y = 0; y < end.y; y += step)
                for (int x = 0; x < end.x; x += step) visit(glm::ivec3(x, y, z));
    };

    std::vector<float> field(static_cast<size_t>(strides[2]) * size.z);
    forEach(size, kBlock, [&](glm::ivec3 block) {
        const float middle = DistanceTo(origin + (Vec3(block) + (kBlock - 1) / 2.f) * cell);
        // The block's corners lie about 2.6 cells from its middle and the limit is 5.2, so a far
        // block is taken to lie on one side of the surface. Just the sign matters there, and one
        // sample serves for all.
        const bool far = std::abs(middle) > 1.3f * kBlock * cell;
        forEach(glm::ivec3(kBlock), 1, [&](glm::ivec3 p) {
            field[index(block + p)] = far ? middle : DistanceTo(origin + Vec3(block + p) * cell);
        });
    });

    Mesh::Surface surface;
    std::vector<uint32_t> vertexOf(field.size());
    forEach(size - 1, 1, [&](glm::ivec3 p) {
        const int here = index(p);
        Vec4 crossings;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 from(corner & 1, corner >> 1 & 1, corner >> 2);
            for (int axis = 0; axis < 3; ++axis) {
                // Taking an edge only from its lower end visits the cell's 12 edges once each.
                if (from[axis]) continue;
                const float a = field[here + index(from)], b = field[here + index(from) + strides[axis]];
                if ((a < 0) == (b < 0)) continue;
                crossings += Vec4(from, 1);
                // Where the field reaches zero along the edge, taken as straight: -1 and 3 cross
                // at 0.25. `crossings.w` counts the crossings for the average below.
                crossings[axis] += a / (a - b);
            }
        }
        if (crossings.w == 0) return;
        vertexOf[here] = static_cast<uint32_t>(surface.vertices.size());
        surface.vertices.push_back({Snap(origin + (Vec3(p) + Vec3(crossings) / crossings.w) * cell, cell / 2)});
        // Only the three edges from the cell's lowest corner make quads here, so no quad is made
        // twice. The other cells around such an edge come earlier in the loop and already have
        // their vertices.
        for (int axis = 0; axis < 3; ++axis) {
            const bool inside = field[here] < 0;
            if (inside == (field[here + strides[axis]] < 0) || p[(axis + 1) % 3] == 0 || p[(axis + 2) % 3] == 0)
                continue;
            // Swapping the two directions reverses the winding, so that triangles face outwards
            // whichever end of the edge is inside.
            const int u = strides[(axis + (inside ? 1 : 2)) % 3], v = strides[(axis + (inside ? 2 : 1)) % 3];
            for (int back : {0, u, u + v, 0, u + v, v}) surface.indices.push_back(vertexOf[here - back]);
        }
    });
    return surface;
}

/// Splits the edges across which the colour or the bones change unevenly. False if there were none.
bool Sculpt::Refine(Mesh::Surface& surface, float cell, float tolerance) const {
    constexpr uint32_t kWhole = ~0u;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    const auto middleOf = [&](uint32_t from, uint32_t to) {
        // The ends are sorted so that both triangles on an edge share one answer and one new
        // vertex; otherwise the surface would crack.
        const auto [known, isNew] = middles.try_emplace({std::min(from, to), std::max(from, to)}, kWhole);
        // Copies, because adding a vertex below can move the array.
        const Vertex a = surface.vertices[from], b = surface.vertices[to];
        const float length = Distance(a.position, b.position);
        if (!isNew || length < 1.5f * cell) return known->second;
        // The points near the ends catch a change that the middle alone would miss, though the
        // split itself is made at the middle.
        for (float t : {0.5f, 0.2f, 0.8f}) {
            const Vertex truth = At(Snap(Lerp(a.position, b.position, t), cell));
            const float share = Skin::Mix(a.skin, b.skin, t).WeightOf(truth.skin.bones[0]);
            const bool bendsBadly = length > 4 * cell && (std::abs(share - truth.skin.weights[0]) > 0.15f ||
                                                          a.skin.weights[0] - b.skin.WeightOf(a.skin.bones[0]) > 0.4f);
            if (Difference(truth.color, Lerp(a.color, b.color, t)) <= tolerance && !bendsBadly) continue;
            surface.vertices.push_back(At(Snap(Lerp(a.position, b.position, 0.5f), cell)));
            return known->second = static_cast<uint32_t>(surface.vertices.size() - 1);
        }
        return kWhole;
    };

    const std::vector<uint32_t> before = std::exchange(surface.indices, {});
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        surface.indices.insert(surface.indices.end(), {a, b, c});
    };
    for (size_t i = 0; i < before.size(); i += 3) {
        std::array v{before[i], before[i + 1], before[i + 2]};
        std::array m{middleOf(v[0], v[1]), middleOf(v[1], v[2]), middleOf(v[2], v[0])};
        const auto whole = std::ranges::count(m, kWhole);
        // Turning the triangle keeps its winding and reduces the mixed cases to one layout each.
        // If only the second edge is split, one turn makes it the first.
        while (whole % 3 != 0 && (m[0] == kWhole || m[2] != kWhole)) { // the first edge split, the last whole
            std::ranges::rotate(v, v.begin() + 1);
            std::ranges::rotate(m, m.begin() + 1);
        }
        if (whole == 3) add(v[0], v[1], v[2]);
        else if (whole == 2) add(v[0], m[0], v[2]), add(m[0], v[1], v[2]);
        else if (whole == 1) add(m[0], v[1], m[1]), add(v[0], m[0], m[1]), add(v[0], m[1], v[2]);
        else add(v[0], m[0], m[2]), add(m[0], v[1], m[1]), add(m[1], v[2], m[2]), add(m[0], m[1], m[2]);
    }
    // Any split adds triangles, so a longer list means there may be more to do.
    return surface.indices.size() > before.size();
}

Mesh Sculpt::Build(const SculptDef& def) const {
    Bounds extent;
    for (const Lump& lump : lumps_)
        if (lump.effect_ == Lump::kAdd) extent.Add(lump.Extent());
    if (extent.IsEmpty()) throw std::runtime_error("a sculpt has no lumps");
    const float longest = std::max({extent.Size().x, extent.Size().y, extent.Size().z});
    const float cell = def.cell > 0 ? def.cell : longest / kCellsAcross;

    Mesh::Surface surface = Net(extent, cell);
    if (surface.indices.empty()) throw std::runtime_error("a sculpt is thinner than its cells");
    Simplify(surface, def.triangles);
    // The net has positions only, and simplifying judges by those alone, so colours, normals and
    // bones are filled in afterwards.
    for (Vertex& vertex : surface.vertices) vertex = At(vertex.position);
    // Ends at the first pass that splits nothing. Splits come on top of the triangle count that
    // simplifying aimed for.
    for (int pass = 0; pass < kRefinePasses && Refine(surface, cell, def.colorTolerance);) ++pass;

    for (Vertex& vertex : surface.vertices) {
        vertex.normal = NormalAt(vertex.position, cell * 0.6f);
        float blocked = 0;
        // Looks outwards at four distances. Over open ground the field grows as fast as the
        // offset, so nothing is blocked; where it reaches just half the offset, 1 - 0.5 / 0.85
        // gives about 0.41. The 0.85 keeps slight hollows from darkening.
        for (float share : {0.012f, 0.025f, 0.045f, 0.07f})
            blocked += Clamp01(1 - DistanceTo(vertex.position + vertex.normal * (share * longest)) /
                                       (0.85f * share * longest)) /
                       4;
        vertex.color = vertex.color.Darker(blocked * def.occlusion * 0.75f);
    }
    return {{std::move(surface)}};
}

} // namespace chirpo::art
