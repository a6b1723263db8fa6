#pragma once

#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace chirpo {

/// Draws flat things in logical pixels, in batches. Shapes, glyphs and small pictures are rasterised once into one
/// atlas at the size they are shown, so a whole screen of widgets is usually a single draw call.
class Painter {
public:
    /// What the calls below are drawn with.
    struct Pen {
        Mat4 matrix{1};
        /// A gradient from the top of each shape to its bottom.
        Color top, bottom;
        /// Of the widget and its ancestors; it is part of `top` and `bottom` already.
        float opacity = 1;
        /// Only this share of each shape is drawn: from the left, from the bottom, and clockwise from twelve o'clock.
        float fillAcross = 1, fillUp = 1, fillAround = 1;
    } Ink;

    explicit Painter(float pixelsPerUnit);
    ~Painter();

    /// A rounded box. `softness` blurs its edge by that much either way; `ring` leaves only a rim of that width.
    void Shape(Rect box, float radius, float softness = 0, float ring = 0);
    void Picture(Rect box, const TexturePtr& picture, float radius = 0);
    /// With its origin on the baseline at `pen`. An outline draws the glyph's silhouette grown by that much.
    void Glyph(Vec2 pen, char32_t letter, Typeface face, float size, float outline = 0);
    void Emoji(Rect box, char32_t letter);

    /// In screen space; nothing means the whole screen.
    void Clip(std::optional<Rect> rect);

private:
    struct Tile;

    template <class Make> const Tile& TileFor(const std::array<int64_t, 4>& key, Make make);
    /// Draws `piece` of a shape that fills `whole`.
    void Patch(Rect piece, Rect uv, Rect whole);
    void Polygon(std::vector<Vec2> points, Rect piece, Rect uv, Rect whole);
    void Use(Texture* picture);
    void Flush();
    int Pixels(float units) const { return std::max(1, RoundToInt(units * scale_)); }

    float scale_;
    Texture* picture_ = nullptr;
};

} // namespace chirpo
