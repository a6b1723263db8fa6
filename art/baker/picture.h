#pragma once

#include "art/baker/shapes.h"
#include "engine/render/bitmap.h"

namespace chirpo::art {

/// A flat shape, as the distance to its edge: negative inside.
struct Figure {
    std::function<float(Vec2)> distance;

    Figure operator+(const Figure& other) const;
    Figure operator-(const Figure& other) const;
    Figure Within(const Figure& other) const;
    Figure Grown(float by) const;
    /// A line of that width along its edge.
    Figure Outlined(float width) const;
    Figure At(float x, float y) const;
    /// Anticlockwise.
    Figure Turn(float degrees) const;
    Figure Around(int count) const;
};

Figure Disc(float radius);
Figure Slab(Vec2 size, float rounding = 0);
Figure Polygon(Outline outline);
/// A line with round ends through the points.
Figure Stroke(Outline points, float width);
/// Degrees run anticlockwise from the right.
Figure Arc(float radius, float from, float to, float width);

/// A picture to paint on. Its coordinates run from -1 to 1 along its height, y up, with the origin in the middle.
class Picture {
public:
    Bitmap Pixels;

    Picture(int width, int height, Color background = kClear) : Pixels(width, height, background) {}
    Picture(Bitmap bitmap) : Pixels(std::move(bitmap)) {}

    /// `softness` blurs the edge by that much either way.
    Picture& Fill(const Figure& figure, Color color, float softness = 0);
    Picture& Fill(const Figure& figure, Color top, Color bottom);
    /// Without this, a bottom colour written as a number would be taken for a softness.
    Picture& Fill(const Figure& figure, Color top, int bottom) { return Fill(figure, top, Color(bottom)); }
    /// Lays a colour for each point over what is there.
    Picture& Paint(const std::function<Color(Vec2)>& color);
    /// Lays another picture over this one, `height` high.
    Picture& Stamp(const Picture& other, Vec2 centre, float height);
};

struct PhotoDef {
    int width = 192, height = 192;
    /// How the model is turned before it is seen along +z: something that faces +z wants a yaw near 180.
    float yaw = 25, pitch = 15;
    /// The part of the model to fill the picture with; by default all of it.
    std::optional<Bounds> frame;
};

/// A lit picture of a mesh on a clear background, for a button or a card. Pictures on its surfaces are left out.
Picture Photo(const Mesh& mesh, const PhotoDef& def = {});

} // namespace chirpo::art
