/*
 * Finds a font file for each letter, measures it and turns it into pixels with FreeType. The
 * letter's own typeface is asked first and then the fallbacks, and the same choice serves both
 * measuring and drawing, so widths match what is drawn. Faces and advances are cached in statics
 * at first use. `TextTexture` puts these together into one line of text.
 */
#include "engine/render/font.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>

namespace chirpo {
namespace {

// The order must match `kFiles`, which is indexed by these values.
enum File { kRound, kTeaching, kCjk, kEmoji, kFileCount };
constexpr const char* kFiles[] = {"fonts/round.ttf", "fonts/teaching.ttf", "fonts/cjk.ttc", "fonts/emoji.ttf"};
constexpr float kEmojiAdvance = 1.15f;

FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

/// Opened at first use; null if the file is missing or damaged.
FT_Face Face(File file) {
    static std::optional<FT_Face> faces[kFileCount];
    if (!faces[file]) {
        const std::string path = Assets::PathOf(kFiles[file]);
        // `emplace` stores a null face before the attempt, so a file that fails is logged once and
        // not tried again.
        if (FT_New_Face(Library(), path.c_str(), 0, &faces[file].emplace()) != 0)
            Log::Error("cannot load the font {}", path);
    }
    return *faces[file];
}

// FreeType uses index 0 for a letter the font lacks, and a missing file gives the same answer, so
// callers just move on to the next font.
FT_UInt IndexIn(File file, char32_t letter) { return Face(file) ? FT_Get_Char_Index(Face(file), letter) : 0; }

File FileWith(char32_t letter, Typeface face) {
    const File own = face == Typeface::Round ? kRound : kTeaching;
    const bool pictorial = letter >= 0x1F000 || (letter >= 0x2300 && letter < 0x2C00);
    // The emoji font is asked only for pictorial ranges: U+1F600 tries its own face, then emoji,
    // then CJK. If no font has the letter, its own face is returned and draws its missing-glyph
    // shape.
    for (File file : {own, pictorial ? kEmoji : kTeaching, kCjk})
        if (IndexIn(file, letter)) return file;
    return own;
}

} // namespace

bool Font::IsEmoji(char32_t letter, Typeface face) { return FileWith(letter, face) == kEmoji; }

float Font::Advance(char32_t letter, Typeface face) {
    static std::map<std::pair<char32_t, Typeface>, float> advances;
    // A new entry starts with the emoji width, which also stays for a letter whose font did not
    // load. A known letter skips both the font search and the measuring.
    const auto [known, isNew] = advances.try_emplace({letter, face}, kEmojiAdvance);
    const File file = isNew ? FileWith(letter, face) : kEmoji;
    if (file != kEmoji && Face(file)) {
        FT_Fixed units = 0;
        FT_Get_Advance(Face(file), IndexIn(file, letter), FT_LOAD_NO_SCALE, &units);
        // Font units over units per em give a width for size 1: 1100 of 2000 is 0.55, which
        // callers multiply by their pixel size.
        known->second = static_cast<float>(units) / Face(file)->units_per_EM;
    }
    return known->second;
}

GlyphImage Font::Rasterise(char32_t letter, Typeface typeface, int pixels, int outline) {
    const File file = FileWith(letter, typeface);
    const FT_Face face = Face(file);
    FT_Glyph glyph = nullptr;
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
        FT_Load_Glyph(face, IndexIn(file, letter), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The strength is in 64ths of a pixel, so this adds a 32nd of the size: 2 pixels at 64.
    if (file == kCjk) FT_Outline_Embolden(&face->glyph->outline, pixels * 2); // to match the bold Latin faces
    // Copies the glyph out of the face's slot, which the next load overwrites. From here on it
    // must be freed.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Library(), &stroker);
        // The radius too is in 64ths of a pixel, so an outline of 3 becomes 192.
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    GlyphImage image;
    // On success the outline glyph is freed and replaced by the bitmap one, so the single
    // `FT_Done_Glyph` below is right either way.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = {Bitmap(static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows)),
                 {drawn->left, drawn->top}};
        // Only the alpha is filled, from FreeType's coverage. Rows are `pitch` bytes apart, which
        // may be more than the width.
        for (int y = 0; y < image.bitmap.height; ++y)
            for (int x = 0; x < image.bitmap.width; ++x)
                image.bitmap.pixels[y * image.bitmap.width + x][3] = drawn->bitmap.buffer[y * drawn->bitmap.pitch + x];
    }
    FT_Done_Glyph(glyph);
    return image;
}

Bitmap Font::Emoji(char32_t letter) {
    const FT_Face face = Face(kEmoji);
    const FT_UInt index = IndexIn(kEmoji, letter);
    Bitmap square(kEmojiPixels, kEmojiPixels);
    // A zero index also covers a font that did not load, so the null face is never used.
    if (!index || FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        Log::Error("there is no colour icon U+{:X}", static_cast<unsigned>(letter));
        return square;
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    // Centres the icon across: one 8 pixels wider than the square loses 4 columns on each side,
    // and one 8 narrower is moved in by 4. `Blend` ignores whatever falls outside.
    const int width = static_cast<int>(source.width), margin = (width - kEmojiPixels) / 2;
    for (int y = 0; y < static_cast<int>(source.rows); ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgra = source.buffer + y * source.pitch + 4 * x;
            const float alpha = bgra[3];
            // FreeType's colours are already multiplied by alpha, so dividing restores them: 64 at
            // alpha 128 becomes 0.5. Clear pixels are skipped, as they would divide by zero.
            if (alpha > 0)
                square.Blend(x - margin, y, {bgra[2] / alpha, bgra[1] / alpha, bgra[0] / alpha, alpha / 255});
        }
    }
    return square;
}

TexturePtr TextTexture(std::string_view text, int pixels, Color color, Typeface face) {
    const std::u32string letters = DecodeUtf8(text);
    const auto size = static_cast<float>(pixels);
    float width = 0;
    for (char32_t letter : letters) width += Font::Advance(letter, face) * size;
    // The extra quarter of the size leaves an eighth on each side: 8 pixels at size 64.
    Bitmap bitmap(RoundToInt(width + size / 4), RoundToInt(size * Font::kLineHeight));
    // Sets the baseline so that capitals sit in the middle: with a line height of 1.2 and capitals
    // of 0.7 it lies at 0.95, leaving 0.25 above and below.
    Vec2 pen(size / 8, size * (Font::kLineHeight + Font::kCapHeight) / 2);
    for (char32_t letter : letters) {
        const GlyphImage glyph = Font::Rasterise(letter, face, pixels, 0);
        // The pen keeps its fraction and only the drawing position is rounded, so rounding errors
        // do not add up along the line.
        const int left = RoundToInt(pen.x + glyph.bearing.x), top = RoundToInt(pen.y - glyph.bearing.y);
        for (int y = 0; y < glyph.bitmap.height; ++y)
            for (int x = 0; x < glyph.bitmap.width; ++x) bitmap.Blend(left + x, top + y, glyph.bitmap.At(x, y) * color);
        pen.x += Font::Advance(letter, face) * size;
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

} // namespace chirpo
