#pragma once

#include "engine/render/texture.h"

namespace chirpo {

/// Letters that a face lacks come from the CJK font, and then from the colour icons.
enum class Typeface {
    Round,
    /// Letter shapes as children learn to write them.
    Teaching,
};

struct GlyphImage {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner.
    Vec2 bearing;
};

/// The app's fonts. Main thread only.
namespace Font {

constexpr int kEmojiPixels = 128;
/// Shares of the font size.
constexpr float kLineHeight = 1.22f, kCapHeight = 0.7f;

/// As a share of the font size.
float Advance(char32_t letter, Typeface face);
bool IsEmoji(char32_t letter, Typeface face);
/// White, with the glyph as its alpha.
GlyphImage Rasterise(char32_t letter, Typeface face, int pixels, int outline);
/// Square. One that the font lacks is logged and is blank.
Bitmap Emoji(char32_t letter);

} // namespace Font

/// A line of text as a picture for a `Sprite` or a material.
TexturePtr TextTexture(std::string_view text, int pixels, Color color = kWhite, Typeface face = Typeface::Round);

} // namespace chirpo
