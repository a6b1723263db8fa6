/*
 * Turns shapes, pictures and letters into textured triangles, collected in one batch and drawn by
 * Flush. TileFor finds or rasterises a tile in the atlas, and Patch and Polygon cut the geometry
 * to the pen's fill shares and append it. A batch has a single texture and clip, so Use and Clip
 * flush before they change either; the destructor flushes the rest. The batch, the atlas and its
 * tiles are shared by all painters. Positions count up from the bottom left, texture coordinates
 * down from the top.
 */
#include "engine/render/painter.h"

#include "engine/render/gl.h"
#include "engine/render/screen.h"

#include <map>

namespace chirpo {

struct Painter::Tile {
    /// From the top left, as textures count.
    Rect uv;
    Vec2 size;
    // From the pen to the tile's top left corner, in tile pixels, with y counting up.
    Vec2 bearing;
};

namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestTile = 512;
constexpr float kLargestCorner = 128;
constexpr int kCornerSteps = 8;

// Goes first in a tile's key, so that equal numbers for different kinds don't collide.
enum TileKind { kDisc, kPicture, kGlyph, kEmoji };

Mesh batch;
GLuint atlas = 0;

/// Hands out places in rows; when none is left, the atlas starts again.
struct Shelves {
    glm::ivec2 next{0};
    int rowHeight = 0;

    std::optional<glm::ivec2> Take(int width, int height) {
        // Starts a new row below the tallest tile of this one, and resets rowHeight to 0. After
        // tiles of 100x20 and 50x30, one 1900 wide would end at 2050, past 2048, so it goes to (0,
        // 30).
        if (next.x + width > kAtlasSide) *this = {{0, next.y + rowHeight}};
        if (next.y + height > kAtlasSide) return std::nullopt;
        rowHeight = std::max(rowHeight, height);
        return std::exchange(next, {next.x + width, next.y});
    }
} shelves;

/// With a clear border, so that filtering never reads a neighbour.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.pixels.begin() + y * bitmap.width, bitmap.width,
                    &bordered.pixels[(y + 1) * bordered.width + 1]);
    // Flush blends with GL_ONE, which expects colours already multiplied by their alpha.
    return gl::Premultiplied(std::move(bordered));
}

/// A disc whose middle two rows and columns are straight, so that they can be stretched.
Bitmap Disc(int radius, int softness, int ring) {
    const int side = 2 * (radius + softness) + 2;
    if (radius + softness == 0) return Bitmap(side, side, kWhite);
    const float edge = std::max(static_cast<float>(softness), 0.6f), rim = static_cast<float>(radius);
    Bitmap disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 offset = glm::abs(Vec2(x, y) + 0.5f - static_cast<float>(side) / 2) - 1.f;
            // The distance outside the rim, negative within. With radius 4 and no softness the
            // side is 10: the corner pixel has offset (3.5, 3.5), so it is 4.95 - 4 = 0.95
            // outside, beyond the 0.6 edge, and stays clear.
            const float outside = Length(glm::max(offset, Vec2(0))) + std::min(std::max(offset.x, offset.y), 0.f) - rim;
            const float hole = ring > 0 ? SmoothStep(-edge, edge, outside + static_cast<float>(ring)) : 1;
            disc.Set(x, y, kWhite.WithAlpha(SmoothStep(edge, -edge, outside) * hole));
        }
    }
    return disc;
}

/// The part of a convex polygon on the side of a line that `normal` points to.
std::vector<Vec2> Cut(const std::vector<Vec2>& points, Vec2 through, Vec2 normal) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const float sideA = Dot(a - through, normal), sideB = Dot(b - through, normal);
        if (sideA >= 0) kept.push_back(a);
        // Adds the point where the edge crosses the line: sides of 3 and -1 put it at 3 / 4 of the
        // way from a to b. The signs differ here, so the divisor can't be 0.
        if ((sideA >= 0) != (sideB >= 0)) kept.push_back(Lerp(a, b, sideA / (sideA - sideB)));
    }
    return kept;
}

} // namespace

Painter::Painter(float pixelsPerUnit) : scale_(pixelsPerUnit) {
    glDisable(GL_DEPTH_TEST);
    if (atlas) return;
    atlas = gl::NewTexture(GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kAtlasSide, kAtlasSide);
}

Painter::~Painter() { Clip(std::nullopt); }

// `key` must hold everything that shapes the pixels, since a hit returns without calling `make`.
// The reference lasts until a later call finds the atlas full and clears the tiles, so use it
// before asking for another.
template <class Make> const Painter::Tile& Painter::TileFor(const std::array<int64_t, 4>& key, Make make) {
    static std::map<std::array<int64_t, 4>, Tile> tiles;
    Use(nullptr);
    if (const auto found = tiles.find(key); found != tiles.end()) return found->second;
    const GlyphImage image = make();
    const Bitmap bordered = Bordered(image.bitmap);
    std::optional<glm::ivec2> place = shelves.Take(bordered.width, bordered.height);
    if (!place) {
        // Triangles in the batch still point at the old places, so they must be drawn before new
        // tiles overwrite those.
        Flush();
        tiles.clear();
        shelves = {};
        place = shelves.Take(bordered.width, bordered.height).value();
    }
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());
    // Steps over the border, so that uv covers the image alone.
    const Vec2 corner = *place + 1, size(image.bitmap.width, image.bitmap.height);
    return tiles[key] = {Rect::Between(corner / float{kAtlasSide}, (corner + size) / float{kAtlasSide}), size,
                         image.bearing};
}

void Painter::Shape(Rect box, float radius, float softness, float ring) {
    if (box.IsEmpty()) return;
    // The corners must be big enough to hold the rim, because a ring leaves out the middle patch;
    // and no bigger than half the shorter side.
    radius = Clamp(std::max(radius, ring), 0, std::min(box.width, box.height) / 2);
    const float reach = std::max(radius + softness, 1 / scale_);
    // Limits a corner to about 128 pixels and stretches it: at scale 2 a reach of 100 would need
    // 200, so detail drops to 1.28.
    const float detail = std::min(scale_, kLargestCorner / reach);
    const int r = RoundToInt(radius * detail), s = RoundToInt(softness * detail), w = RoundToInt(ring * detail);
    const Tile& tile = TileFor({kDisc, r, s, w}, [&] { return GlyphImage{Disc(r, s, w)}; });

    const Rect whole = box.Grown(softness);
    // Without radius or softness the corners have no size, so eight of the nine patches are empty
    // and the middle one fills the box.
    const Vec2 corner(r + s == 0 ? 0 : reach), middle = tile.uv.Centre();
    const Vec2 edges[] = {whole.Min(), whole.Min() + corner, whole.Max() - corner, whole.Max()};
    // Both inner entries are the disc's centre, so the middle row and column stretch its straight
    // part while the four corners keep their shape.
    const Vec2 uvs[] = {tile.uv.At({0, 1}), middle, middle, tile.uv.At({1, 0})};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (ring > 0 && x == 1 && y == 1) continue;
            Patch(Rect::Between({edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}),
                  Rect::Between({uvs[x].x, uvs[y + 1].y}, {uvs[x + 1].x, uvs[y].y}), whole);
        }
    }
}

void Painter::Picture(Rect box, const TexturePtr& picture, float radius) {
    const Bitmap& pixels = picture->Pixels();
    const int w = Pixels(box.width), h = Pixels(box.height);
    Rect uv{0, 0, 1, 1};
    if (pixels.pixels.empty()) { // a render target's
        Use(picture.get());
        // A render target's rows count from the bottom, so v runs the other way.
        uv = {0, 1, 1, -1};
    } else if (picture->IsLive() || std::max({w, h, pixels.width, pixels.height}) > kLargestTile) {
        Use(picture.get());
    } else {
        // The shown size is part of the key: the same picture at two sizes takes two tiles, each
        // resized once.
        const auto key = static_cast<int64_t>(picture->Stamp());
        uv = TileFor({kPicture, key, w, h}, [&] { return GlyphImage{pixels.Resized(w, h)}; }).uv;
    }
    if (radius <= 0) return Patch(box, uv, box);
    radius = std::min({radius, box.width / 2, box.height / 2});
    std::vector<Vec2> outline;
    // Goes counterclockwise from the top right corner, a quarter turn each, which gives one convex
    // outline as Polygon needs.
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = box.Grown(-radius).At({corner == 0 || corner == 3, corner < 2});
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps) * kPi / 2;
            outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    Polygon(std::move(outline), box, uv, box);
}

void Painter::Glyph(Vec2 pen, char32_t letter, Typeface face, float size, float outline) {
    const int pixels = std::min(Pixels(size), kLargestTile), grown = outline > 0 ? Pixels(outline) : 0;
    // The face sits in the low two bits: letter 65 with face 2 gives 262. This holds for face
    // values of 0 to 3.
    const Tile& tile = TileFor({kGlyph, letter * 4 + static_cast<int>(face), pixels, grown},
                               [&] { return Font::Rasterise(letter, face, pixels, grown); });
    // Logical units per tile pixel, which undoes both the rounding and the cap on `pixels`: size
    // 10 at scale 2 gives 20 pixels of 0.5 each.
    const float unit = size / static_cast<float>(pixels);
    const Vec2 topLeft = pen + tile.bearing * unit;
    const Rect box{topLeft.x, topLeft.y - tile.size.y * unit, tile.size.x * unit, tile.size.y * unit};
    Patch(box, tile.uv, box);
}

void Painter::Emoji(Rect box, char32_t letter) {
    const int side = std::min(Pixels(box.height), Font::kEmojiPixels);
    Patch(box,
          TileFor({kEmoji, letter, side, 0}, [&] { return GlyphImage{Font::Emoji(letter).Resized(side, side)}; }).uv,
          box);
}

void Painter::Patch(Rect piece, Rect uv, Rect whole) {
    if (!piece.IsEmpty())
        Polygon({piece.At({0, 0}), piece.At({0, 1}), piece.At({1, 1}), piece.At({1, 0})}, piece, uv, whole);
}

// `points` must be convex, since they are cut and then drawn as a fan. `piece` is what uv spans;
// the gradient and the fill shares go by `whole`, so neighbouring patches agree.
void Painter::Polygon(std::vector<Vec2> points, Rect piece, Rect uv, Rect whole) {
    const auto add = [&](const std::vector<Vec2>& fan) {
        const auto first = static_cast<uint32_t>(batch.Vertices.size());
        for (Vec2 point : fan) {
            const Vec2 share = (point - piece.Min()) / piece.Size();
            batch.Vertices.push_back({.position = {Vec2(TransformPoint(Ink.matrix, {point, 0})), 0},
                                      .color = Lerp(Ink.bottom, Ink.top, (point.y - whole.y) / whole.height).Bytes(),
                                      .uv = uv.At({share.x, 1 - share.y})});
        }
        for (uint32_t i = 2; i < fan.size(); ++i)
            batch.Indices.insert(batch.Indices.end(), {first, first + i - 1, first + i});
    };
    if (Ink.fillAcross < 1) points = Cut(points, whole.At({Ink.fillAcross, 0}), {-1, 0});
    if (Ink.fillUp < 1) points = Cut(points, whole.At({0, Ink.fillUp}), {0, -1});
    if (Ink.fillAround >= 1) return add(points);
    const float angle = Ink.fillAround * 2 * kPi;
    // The side that a clock hand at this angle has already swept. At a share of 0.25 the hand
    // points right and `before` points up, which leaves the top right quarter. Beyond half a turn
    // the swept area is no longer convex, so the right half is added whole and the left half is
    // cut by itself.
    const Vec2 centre = whole.Centre(), before(-std::cos(angle), std::sin(angle));
    const std::vector<Vec2> right = Cut(points, centre, {1, 0});
    add(angle > kPi ? right : Cut(right, centre, before));
    if (angle > kPi) add(Cut(Cut(points, centre, {-1, 0}), centre, before));
}

void Painter::Clip(std::optional<Rect> rect) {
    // The scissor acts when the batch is drawn, so what came earlier must go out under the old
    // one.
    Flush();
    if (!rect) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low = glm::round(rect->Min() * scale_),
                     size = glm::round(glm::max(rect->Size(), Vec2(0)) * scale_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

// Null means the atlas. The pointer doesn't own the picture, which must live until the batch that
// uses it is flushed.
void Painter::Use(Texture* picture) {
    if (picture == picture_) return;
    Flush();
    picture_ = picture;
}

void Painter::Flush() {
    static constexpr const char* kVertex = R"(
        layout(location = 0) in vec3 aPosition;
        layout(location = 2) in vec4 aColor;
        layout(location = 3) in vec2 aUv;
        uniform vec2 uScreen;
        out vec4 vColor;
        out vec2 vUv;
        void main() {
            gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
            vColor = vec4(aColor.rgb * aColor.a, aColor.a);
            vUv = aUv;
        })";
    static constexpr const char* kFragment = R"(
        uniform sampler2D uPicture;
        in vec4 vColor;
        in vec2 vUv;
        out vec4 oColor;
        void main() { oColor = texture(uPicture, vUv) * vColor; })";
    static const GLuint program = gl::NewProgram("", kVertex, kFragment);

    if (batch.Indices.empty()) return;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "uScreen"), Screen::Size().x, Screen::Size().y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    picture_ ? picture_->Bind() : glBindTexture(GL_TEXTURE_2D, atlas);
    batch.Changed();
    batch.Draw();
    batch.Clear();
}

} // namespace chirpo
