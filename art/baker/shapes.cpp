/*
 * Builds meshes for solid shapes and sheets, along with outlines and curves to feed them and a
 * repeatable noise function. `Flat` clips ears; the other shapes go through `Lattice`, whose
 * callback gives a position and normal for each column and row before neighbours are joined into
 * triangles. `AddTriangle` winds these by their normals and drops the ones without area, so poles,
 * tips and hard corners can be written as vertices that coincide. `Lathe` and `Extrude` first pass
 * their points through `WithNormals`, which relies on the direction in which they run. No state is
 * kept between calls.
 */
#include "art/baker/shapes.h"

#include "engine/math/random.h"

#include <numeric>

namespace chirpo::art {
namespace {

// In degrees between adjoining sides. A 20-sided circle turns 18 at each point and is shaded
// round; a square's 90 stay hard.
constexpr float kSharpCorner = 50;

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }
float Share(int i, int count) { return static_cast<float>(i) / static_cast<float>(count); }

/// Adds a triangle unless it has no area, wound to agree with its vertices' normals.
void AddTriangle(Mesh::Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = surface.vertices[a], &vb = surface.vertices[b], &vc = surface.vertices[c];
    const Vec3 area = Cross(vb.position - va.position, vc.position - va.position);
    if (Length(area) < 1e-9f) return;
    if (Dot(area, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    surface.indices.insert(surface.indices.end(), {a, b, c});
}

// Calls `vertex` row by row for one more column and row than asked. A shape that closes on itself
// thus has its seam twice, so that u can reach 1 there. Both counts must be above 0, since `Share`
// divides by them.
Mesh Lattice(int columns, int rows, const std::function<Vertex(int column, int row)>& vertex) {
    Mesh::Surface surface;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            surface.vertices.push_back(vertex(column, row));
            surface.vertices.back().uv = {Share(column, columns), 1 - Share(row, rows)};
            if (row == 0 || column == 0) continue;
            // With 8 columns a row holds 9 vertices: for `last` = 10, `below` is 1, and the quad
            // 0, 9, 10, 1 is split along 0-10.
            const auto last = static_cast<uint32_t>(surface.vertices.size() - 1), below = last - columns - 1;
            AddTriangle(surface, below - 1, last - 1, last);
            AddTriangle(surface, below - 1, last, below);
        }
    }
    return {{std::move(surface)}};
}

/// A point of a profile with its normal; a sharp corner is two.
struct Edge {
    Vec2 point, normal;
    /// Moves the point one unit in from both its sides.
    Vec2 mitre;
};

// Repeated neighbours go first, because a side without length has no direction to take a normal
// from. The ends of an open profile use the one side they have.
std::vector<Edge> WithNormals(Outline points, bool closed) {
    points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-6f; }),
                 points.end());
    const size_t count = points.size();
    const auto sideNormal = [&](size_t i) {
        const Vec2 along = Normalized(points[(i + 1) % count] - points[i]);
        // To the right of the direction of travel: going up, (0, 1), gives (1, 0). That is
        // outwards for an anticlockwise outline.
        return Vec2(along.y, -along.x);
    };
    std::vector<Edge> edges;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 after = sideNormal(closed || i + 1 < count ? i : i - 1);
        const Vec2 before = closed || i > 0 ? sideNormal((i + count - 1) % count) : after;
        // For a right angle with normals (0, -1) and (1, 0) this is (1, -1), one unit from both
        // sides. The 0.4 keeps it below 2.24 long, so the mitre of a needle-sharp corner does not
        // shoot off.
        const Vec2 mitre = (before + after) / std::max(1 + Dot(before, after), 0.4f);
        if (Dot(before, after) > std::cos(Radians(kSharpCorner)))
            edges.push_back({points[i], Normalized(before + after), mitre});
        else edges.insert(edges.end(), {{points[i], before, mitre}, {points[i], after, mitre}});
    }
    return edges;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    // Twice the signed area, negative if the outline runs clockwise.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

} // namespace

Mesh Box(Vec3 size, float bevel, int steps) {
    // A larger bevel would make `inner` negative and turn the box inside out.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 inner = size / 2.f - bevel;
    if (steps == 0 || bevel <= 0) {
        // Eight corners with flat faces between them: an octahedron of normals, spread apart.
        const Vec3 kRing[] = {kRight, kForward, -kRight, -kForward};
        // Columns come in pairs that share a corner but not a normal, so bevels and flat sides
        // alternate. Rows 0 and 5 are the centres of bottom and top, 1 and 4 their rims, 2 and 3
        // the ends of the sides.
        return Lattice(8, 5, [&](int column, int row) {
            const int quarter = column / 2 % 4;
            const Vec3 corner = kRing[quarter] + kRing[(quarter + 1) % 4] + (row < 3 ? -kUp : kUp);
            const Vec3 normal = row < 2 ? -kUp : row > 3 ? kUp : kRing[(quarter + column % 2) % 4];
            const Vec3 cap = row % 5 == 0 ? kUp : Vec3(1);
            return Vertex{corner * inner * cap + normal * bevel, normal};
        });
    }
    Mesh box;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2, lines = 2 * steps + 1;
        box += Lattice(lines, lines, [&](int column, int row) {
            Vec3 corner, normal;
            corner[axis] = normal[axis] = face % 2 ? 1.f : -1.f;
            for (auto [other, line] : {std::pair((axis + 1) % 3, column), std::pair((axis + 2) % 3, row)}) {
                corner[other] = line <= steps ? -1.f : 1.f;
                normal[other] = std::tan(Share(line <= steps ? line - steps : line - steps - 1, steps) * kPi / 4);
            }
            return Vertex{corner * inner + Normalized(normal) * bevel, Normalized(normal)};
        });
    }
    return box;
}

Mesh Ball(Vec3 radii, int sides) {
    const int rows = std::max(sides / 2, 3);
    const auto vertex = [&](int column, int row) {
        const Vec2 around = OnCircle(Share(column, sides)), up = OnCircle(Share(row, rows) / 2);
        // The sine of half a turn is not quite 0 in floats; an exact 0 makes each pole a single
        // point.
        const float level = row % rows == 0 ? 0 : up.y;
        const Vec3 normal(around.x * level, -up.x, around.y * level);
        return Vertex{normal, normal};
    };
    return Lattice(sides, rows, vertex).Scale(radii);
}

Mesh Lathe(const Outline& profile, int sides) {
    const std::vector<Edge> edges = WithNormals(profile, false);
    return Lattice(sides, static_cast<int>(edges.size()) - 1, [&](int column, int row) {
        const Vec2 around = OnCircle(Share(column, sides));
        const auto spin = [&](Vec2 v) { return Vec3(around.x * v.x, v.y, around.y * v.x); };
        const auto [point, normal, mitre] = edges[row];
        // A nearly level surface on the axis gets one vertical normal for all columns. A steeper
        // tip, such as a tall cone's, keeps its slanted ones.
        const bool dome = point.x == 0 && std::abs(normal.y) > 0.9f;
        return Vertex{spin(point), dome ? kUp * Sign(normal.y) : spin(normal)};
    });
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
    bevel = std::min({bevel, radius / 2, height / 2});
    // Half a cross-section, from the bottom's centre to the top's. Each bevel ring has the normal
    // of the cap or side it borders, so a single strip between them shades as if round.
    const Vertex rings[] = {{{0, 0, 0}, -kUp},
                            {{radius - bevel, 0, 0}, -kUp},
                            {{radius, bevel, 0}, kRight},
                            {{radius, height - bevel, 0}, kRight},
                            {{radius - bevel, height, 0}, kUp},
                            {{0, height, 0}, kUp}};
    return Lattice(sides, 5, [&](int column, int row) {
        const Quat turn = AngleAxis(-360 * Share(column, sides), kUp);
        return Vertex{turn * rings[row].position, turn * rings[row].normal};
    });
}

Mesh Cone(float radius, float height, float topRadius, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides);
}

Mesh Torus(float radius, float thickness, int sides, int tubeSides) {
    return Lattice(sides, tubeSides, [&](int column, int row) {
        const Vec2 around = OnCircle(Share(column, sides)), tube = OnCircle(Share(row, tubeSides));
        const Vec3 out(around.x, 0, around.y), normal = out * tube.x + kUp * tube.y;
        return Vertex{out * radius + normal * thickness, normal};
    });
}

Mesh Flat(Outline outline) {
    outline = Anticlockwise(std::move(outline));
    Mesh::Surface surface;
    Bounds extent;
    for (Vec2 point : outline) extent.Add(Vec3(point, 0));
    for (Vec2 point : outline) {
        const Vec2 uv(InverseLerp(extent.min.x, extent.max.x, point.x),
                      InverseLerp(extent.max.y, extent.min.y, point.y));
        surface.vertices.push_back({.position = {point, 0}, .normal = -kForward, .uv = uv});
    }
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Clips ears; after a whole round without one, any corner will do.
    for (size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto leftOf = [&](uint32_t from, uint32_t to, uint32_t p) {
            return Cross2(outline[to] - outline[from], outline[p] - outline[from]);
        };
        const auto inside = [&](uint32_t p) {
            // Compared by position, not index: `Extrude` passes sharp corners twice, and a twin at
            // the ear's own corner must not block it.
            const bool corner = outline[p] == outline[a] || outline[p] == outline[b] || outline[p] == outline[c];
            return !corner && leftOf(a, b, p) >= 0 && leftOf(b, c, p) >= 0 && leftOf(c, a, p) >= 0;
        };
        // Skips a corner that bends inwards or has another point in its triangle. Once `misses`
        // exceeds the number of points left it is clipped anyway, so the loop ends even for an
        // outline that crosses itself.
        if ((leftOf(a, b, c) < 0 || std::ranges::any_of(left, inside)) && ++misses <= left.size()) continue;
        AddTriangle(surface, a, b, c);
        left.erase(left.begin() + i);
        misses = 0;
    }
    return {{std::move(surface)}};
}

Mesh Extrude(Outline outline, float depth, float bevel) {
    bevel = std::min(bevel, depth / 2);
    const std::vector<Edge> edges = WithNormals(Anticlockwise(std::move(outline)), true);
    const int count = static_cast<int>(edges.size());
    Outline face;
    for (const Edge& edge : edges) face.push_back(edge.point - edge.mitre * bevel);
    // Rows 0 and 3 are the rims of the faces, 1 and 2 the edges of the side. A depth of 0.1 with a
    // bevel of 0.01 puts them at z = -0.05, -0.04, 0.04 and 0.05. The extra column wraps to edge 0
    // and closes the ring.
    const Mesh sides = Lattice(count, 3, [&](int column, int row) {
        const Edge& edge = edges[column % count];
        const float z = row < 2 ? -1.f : 1.f;
        if (row % 3 == 0) return Vertex{{face[column % count], z * depth / 2}, kForward * z};
        return Vertex{{edge.point, z * (depth / 2 - bevel)}, {edge.normal, 0}};
    });
    const Mesh front = Flat(face).At(0, 0, -depth / 2);
    return sides + front + front.Scale({1, 1, -1});
}

Mesh Sweep(const std::vector<Vec3>& path, float radius, float endRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1, cap = sides > 6 ? 2 : 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        const Quat before = frames.empty() ? Quat() : frames.back();
        // Turns the previous frame just enough to follow the path, instead of building each
        // afresh, so that the tube does not twist.
        frames.push_back(FromToRotation(before * kForward, path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]) *
                         before);
    }
    return Lattice(sides, last + 2 * cap, [&](int column, int row) {
        // `beyond` counts rows into a round end, and is 0 along the path. With `cap` 2 the start
        // has -2, -1, 0, which tilt the normal by -90, -45 and 0 degrees. The ends reach one
        // radius past the path.
        const int i = std::clamp(row - cap, 0, last), beyond = row - cap - i;
        const Vec2 tilt = OnCircle(Share(beyond, cap) / 4);
        const Vec3 normal =
            frames[i] * Vec3(OnCircle(Share(column, sides)) * (std::abs(beyond) == cap ? 0 : tilt.x), tilt.y);
        return Vertex{path[i] + normal * Lerp(radius, endRadius, Share(i, last)), normal};
    });
}

Mesh Sheet(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    return Lattice(columns, rows, [&](int column, int row) {
        const float u = Share(column, columns), v = Share(row, rows), du = 0.1f / columns, dv = 0.1f / rows;
        // Measured a little way inside, since a sheet may close to a point at its edge.
        const float su = Clamp(u, du, 1 - du), sv = Clamp(v, dv, 1 - dv);
        // With u along x and v along y, up crossed with across points to -z. `Lattice` winds the
        // triangles to match.
        const Vec3 across = point(su + du, sv) - point(su - du, sv), up = point(su, sv + dv) - point(su, sv - dv);
        return Vertex{point(u, v), Normalized(Cross(Normalized(up), Normalized(across)))};
    });
}

Mesh Ground(Vec2 size, int columns, int rows) {
    return Sheet(columns, rows, [size](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); });
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size()), spans = closed ? count : count - 1;
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < spans; ++i)
        for (int step = 0; step < steps; ++step)
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Share(step, steps)));
    // No span reaches its own end, so the last point is added here; for a closed curve that is the
    // first point again. Three points with 4 steps give 9 points open and 13 closed.
    curve.push_back(at(spans));
    return curve;
}

Outline Rounded(const Outline& outline, float radius, bool closed, int steps) {
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](Vec2 other) {
            // Stops short of half the side so that the roundings at its two ends cannot meet: on a
            // side of 1, a radius of 0.6 becomes 0.49, leaving 0.02 straight.
            return corner + Normalized(other - corner) * std::min(radius, Distance(corner, other) * 0.49f);
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = Share(step, steps);
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Outline CircleOutline(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(Share(i, sides)) * radius);
    return outline;
}

Outline BoxOutline(Vec2 size) {
    return {size * Vec2(-0.5f, -0.5f), size * Vec2(0.5f, -0.5f), size * 0.5f, size * Vec2(-0.5f, 0.5f)};
}

// Starts a quarter turn round, so that a tip points up. Five points make ten corners 36 degrees
// apart, alternately tips and notches.
Outline StarOutline(float radius, int points, float inner) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(OnCircle(0.25f + Share(i, 2 * points)) * radius * (i % 2 ? inner : 1));
    return outline;
}

Outline HeartOutline(float radius) {
    Outline outline;
    for (int i = 0; i < 28; ++i) {
        const auto wave = [i](int n) { return OnCircle(Share(i * n, 28)); };
        // `i` = 0 gives 7, the notch, and `i` = 14 gives -15, the lower tip. The points run
        // clockwise; `Flat` and `Extrude` reverse them.
        const float y = 13 * wave(1).x - 5 * wave(2).x - 2 * wave(3).x - wave(4).x + 2;
        outline.push_back(Vec2(std::pow(wave(1).y, 3.f), y / 16) * radius);
    }
    return outline;
}

float Noise(Vec3 point) {
    // Smoothstep is level at 0 and 1, so neighbouring cells join without a crease.
    const Vec3 cell = glm::floor(point), t = glm::smoothstep(Vec3(0), Vec3(1), point - cell);
    float sum = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = Bounds{Vec3(0), Vec3(1)}.Corner(i), weights = glm::mix(1.f - t, t, corner);
        const glm::ivec3 c = cell + corner;
        // Seeded by the corner's whole coordinates alone, so cells that share a corner agree on
        // its value. The eight weights add up to 1, which keeps the sum within -1..1.
        sum += Rng(c.x * 73856093LL ^ c.y * 19349663LL ^ c.z * 83492791LL).Range(-1, 1) * weights.x * weights.y *
               weights.z;
    }
    return sum;
}

} // namespace chirpo::art
