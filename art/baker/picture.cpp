/*
 * Paints flat shapes and renders meshes into bitmaps. Figures are distance functions wrapped in
 * one another, and `Picture` turns the distance at each pixel's centre into coverage. `Photo`
 * takes a separate path: it turns the mesh, fits it to an enlarged bitmap, rasterises it against a
 * depth buffer with `Lit` colouring the pixels, and shrinks the result to smooth its edges.
 */
#include "art/baker/picture.h"

namespace chirpo::art {
namespace {

constexpr int kOversampling = 3;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    return Distance(p, Lerp(a, b, Dot(p - a, b - a) / std::max(Dot(b - a, b - a), 1e-12f)));
}

/// The app's daylight, without shadows.
Color Lit(const Finish& finish, Color color, Vec3 normal) {
    if (finish.unlit) return color;
    // Squaring the colour roughly undoes its gamma, so that light multiplies something near
    // linear; the square root below puts it back.
    const Vec3 sun = Normalized(Vec3(-0.45f, 0.65f, -0.7f)), base = color.Rgb() * color.Rgb();
    const Vec3 ambient = Lerp(Vec3(0.46f, 0.42f, 0.38f), Vec3(0.6f, 0.64f, 0.72f), normal.y * 0.5f + 0.5f);
    // Sunlight wraps past the edge of shadow: a surface side-on to the sun still gets 0.3 / 1.3,
    // about 0.23, and it fades out at a dot product of -0.3.
    const Vec3 light = ambient + Vec3(0.6f, 0.54f, 0.43f) * Clamp01((Dot(normal, sun) + 0.3f) / 1.3f);
    const float shine = finish.gloss * 0.6f * std::pow(Clamp01(Dot(normal, Normalized(sun - kForward))), 64.f);
    const Vec3 lit = glm::sqrt(base * light) + shine;
    return {lit.r, lit.g, lit.b, finish.blended ? color.a : 1};
}

void Rasterise(const Mesh::Surface& surface, Bitmap& bitmap, std::vector<float>& depths) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        const Vertex &a = surface.vertices[surface.indices[i]], &b = surface.vertices[surface.indices[i + 1]],
                     &c = surface.vertices[surface.indices[i + 2]];
        const float area = side(a.position, b.position, c.position);
        // A zero area would be divided by below. A negative one is a back face, drawn only for
        // two-sided finishes.
        if (area == 0 || (area < 0 && !surface.finish.twoSided)) continue;
        const glm::ivec3 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), Vec3(0));
        const glm::ivec3 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = low.y; y <= std::min(high.y, bitmap.height - 1); ++y) {
            for (int x = low.x; x <= std::min(high.x, bitmap.width - 1); ++x) {
                const Vec2 p = Vec2(x, y) + 0.5f;
                // Dividing by the signed area makes the three weights positive inside the triangle
                // for either winding, and they add up to 1.
                const Vec3 w = Vec3(side(b.position, c.position, p), side(c.position, a.position, p),
                                    side(a.position, b.position, p)) /
                               area;
                const float depth = Dot(w, {a.position.z, b.position.z, c.position.z});
                if (w.x < 0 || w.y < 0 || w.z < 0 || depth > depths[y * bitmap.width + x]) continue;
                // Blended surfaces are hidden by nearer opaque ones but leave no depth, so they
                // don't hide one another.
                if (!surface.finish.blended) depths[y * bitmap.width + x] = depth;
                const Vec4 color = a.color.Rgba() * w.x + b.color.Rgba() * w.y + c.color.Rgba() * w.z;
                const Vec3 normal = Normalized(a.normal * w.x + b.normal * w.y + c.normal * w.z) * Sign(area);
                bitmap.Blend(x, y, Lit(surface.finish, {color.r, color.g, color.b, color.a}, normal));
            }
        }
    }
}

} // namespace

Figure Figure::operator+(const Figure& other) const {
    // The operands' functions are captured by copy, so the new figure does not depend on them
    // staying alive.
    return {[a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); }};
}

Figure Figure::operator-(const Figure& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }};
}

Figure Figure::Within(const Figure& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), b(p)); }};
}

Figure Figure::Grown(float by) const {
    return {[a = distance, by](Vec2 p) { return a(p) - by; }};
}

Figure Figure::Outlined(float width) const {
    return {[a = distance, width](Vec2 p) { return std::abs(a(p)) - width / 2; }};
}

Figure Figure::At(float x, float y) const {
    return {[a = distance, offset = Vec2(x, y)](Vec2 p) { return a(p - offset); }};
}

Figure Figure::Turn(float degrees) const {
    return {[a = distance, back = AngleAxis(-degrees, kForward)](Vec2 p) { return a(back * Vec3(p, 0)); }};
}

Figure Figure::Around(int count) const {
    Figure all = *this;
    for (int i = 1; i < count; ++i) all = all + Turn(360.f * i / count);
    return all;
}

Figure Disc(float radius) {
    return {[radius](Vec2 p) { return Length(p) - radius; }};
}

Figure Slab(Vec2 size, float rounding) {
    return {[size, rounding](Vec2 p) {
        // `size` includes the rounding: the box is shrunk by it here and the distance reduced by
        // it below. For size (1, 0.5) and rounding 0.1, the point (0.5, 0) gives 0.1 - 0.1 = 0, on
        // the edge.
        const Vec2 out = glm::abs(p) - size / 2.f + rounding;
        return Length(glm::max(out, Vec2(0))) + std::min(std::max(out.x, out.y), 0.f) - rounding;
    }};
}

Figure Polygon(Outline outline) {
    return {[outline](Vec2 p) {
        float nearest = 1e9f, sign = 1;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            nearest = std::min(nearest, DistanceToSegment(p, a, b));
            // Each edge crossed by a ray to the right flips the sign, so an odd count means
            // inside, whichever way the outline winds. The uneven comparison counts a shared
            // corner once and passes over level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) sign = -sign;
        }
        return nearest * sign;
    }};
}

Figure Stroke(Outline points, float width) {
    return {[points, width](Vec2 p) {
        float nearest = 1e9f;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, points[i - 1], points[i]));
        return nearest - width / 2;
    }};
}

Figure Arc(float radius, float from, float to, float width) {
    Outline points;
    // With 24 straight pieces, even a full circle strays less than 1% of its radius from the true
    // curve.
    for (int i = 0; i <= 24; ++i) points.push_back(AngleAxis(Lerp(from, to, i / 24.f), kForward) * kRight * radius);
    return Stroke(points, width);
}

Picture& Picture::Paint(const std::function<Color(Vec2)>& color) {
    // Both axes are divided by the height, so units stay square: in a 200 by 100 picture, x runs
    // from -1.99 to 1.99 at the pixel centres.
    for (int y = 0; y < Pixels.height; ++y)
        for (int x = 0; x < Pixels.width; ++x)
            Pixels.Blend(
                x, y,
                color(Vec2(2 * x + 1 - Pixels.width, Pixels.height - 2 * y - 1) / static_cast<float>(Pixels.height)));
    return *this;
}

Picture& Picture::Fill(const Figure& figure, Color color, float softness) {
    // A pixel is 2 / height units, so the least edge fades over 0.65 pixels either way, enough to
    // hide the steps.
    const float edge = std::max(softness, 1.3f / static_cast<float>(Pixels.height));
    return Paint([&](Vec2 p) { return color.WithAlpha(color.a * SmoothStep(edge, -edge, figure.distance(p))); });
}

Picture& Picture::Fill(const Figure& figure, Color top, Color bottom) {
    const float edge = 1.3f / static_cast<float>(Pixels.height);
    return Paint([&](Vec2 p) {
        // The gradient spans the picture, not the figure: one from y = -0.5 to 0.5 shows just its
        // middle half.
        return Lerp(bottom, top, (p.y + 1) / 2) * kWhite.WithAlpha(SmoothStep(edge, -edge, figure.distance(p)));
    });
}

Picture& Picture::Stamp(const Picture& other, Vec2 centre, float height) {
    const float unit = static_cast<float>(Pixels.height) / 2;
    const int high = RoundToInt(height * unit);
    const Bitmap sized = other.Pixels.Resized(high * other.Pixels.width / other.Pixels.height, high);
    const int left = (Pixels.width - sized.width) / 2 + RoundToInt(centre.x * unit);
    const int top = (Pixels.height - sized.height) / 2 - RoundToInt(centre.y * unit);
    for (int y = 0; y < sized.height; ++y)
        for (int x = 0; x < sized.width; ++x) Pixels.Blend(left + x, top + y, sized.At(x, y));
    return *this;
}

Picture Photo(const Mesh& mesh, const PhotoDef& def) {
    const Mat4 turn = Compose({}, FromEuler({-def.pitch, 0, 0}) * FromEuler({0, def.yaw, 0}), Vec3(1));
    const Mesh turned = mesh.Transformed(turn);
    Bounds frame = turned.Extent();
    if (def.frame) {
        // Only the frame's centre is turned. Its size is kept as given, so the zoom stays the same
        // at any yaw or pitch.
        const Vec3 centre = TransformPoint(turn, def.frame->Centre());
        frame = {centre - def.frame->Size() / 2.f, centre + def.frame->Size() / 2.f};
    }
    Bitmap bitmap(def.width * kOversampling, def.height * kOversampling);
    const Vec2 size(bitmap.width, bitmap.height), room = size / Vec2(frame.Size());
    // The tighter axis decides, and 0.96 leaves a margin of 2% on each side.
    const float scale = 0.96f * std::min(room.x, room.y);
    const Mesh placed = turned.Edit([&](Vertex& vertex) {
        vertex.position = (vertex.position - frame.Centre()) * Vec3(scale, -scale, 1) + Vec3(size / 2.f, 0);
    });
    std::vector<float> depths(bitmap.pixels.size(), 1e30f);
    // Opaque surfaces go first, so that their depths are complete when the blended ones are
    // tested.
    for (bool blended : {false, true})
        for (const Mesh::Surface& surface : placed.Surfaces)
            if (surface.finish.blended == blended) Rasterise(surface, bitmap, depths);
    return bitmap.Resized(def.width, def.height);
}

} // namespace chirpo::art
