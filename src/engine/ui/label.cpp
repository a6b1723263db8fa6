/*
 * Turns the text into placed letters and draws them. `Letters` strips marks and invisible
 * characters, `Lay` breaks and aligns the lines at one font size, and `Laid` tries smaller sizes
 * until the result fits, keeping it for later calls. `Draw` and the header's getters all read that
 * kept layout, while `Measure` lays the text out afresh at full size.
 */
#include "engine/ui/label.h"

#include "engine/base/text.h"
#include "engine/render/painter.h"

#include <charconv>

namespace chirpo {
namespace {

constexpr float kSmallestFont = 8;

// Covers the zero-width joiner and the variation selectors, which shape emoji but have no picture
// of their own.
bool IsInvisible(char32_t letter) {
    return (letter < ' ' && letter != '\n') || letter == 0x200D || (letter >= 0xFE00 && letter <= 0xFE0F);
}

// The range holds Chinese and Japanese characters, which are written without spaces. Korean
// syllables start at 0xAC00 and break at spaces instead.
bool MayBreakAfter(char32_t letter) { return letter == ' ' || letter == '-' || (letter >= 0x2E80 && letter < 0xAC00); }

std::optional<Color> MarkAt(std::u32string_view text) {
    if (text.size() < 8 || text[0] != '[' || text[7] != ']') return std::nullopt;
    const std::string digits = EncodeUtf8(text.substr(1, 6));
    unsigned rgb = 0;
    const char* end = digits.data() + digits.size();
    // The parse must reach the end, so one character that is not a hex digit makes the whole mark
    // plain text.
    return std::from_chars(digits.data(), end, rgb, 16).ptr == end ? std::optional<Color>(static_cast<int>(rgb))
                                                                   : std::nullopt;
}

} // namespace

std::vector<Label::Placed> Label::Letters() const {
    const std::u32string text = DecodeUtf8(Text);
    std::vector<Placed> letters;
    std::optional<Color> color;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::u32string_view rest = std::u32string_view(text).substr(i);
        if (ColourMarks && (MarkAt(rest) || rest.starts_with(U"[-]"))) {
            color = MarkAt(rest);
            // The loop adds one more, which skips 8 characters for a colour and 3 for "[-]". Marks
            // do not nest: "[-]" goes back to the tint, not to the colour before.
            i += color ? 7 : 2;
        } else if (!IsInvisible(text[i])) {
            letters.push_back(
                {.letter = text[i], .color = color, .emoji = text[i] > 0x7F && Font::IsEmoji(text[i], Face)});
        }
    }
    return letters;
}

Label::Layout Label::Lay(float fontSize, float width) const {
    Layout layout{.letters = Letters(), .fontSize = fontSize};
    std::vector<Placed>& letters = layout.letters;
    const auto advance = [&](size_t i) {
        return letters[i].letter == '\n' ? 0 : Font::Advance(letters[i].letter, Face) * fontSize;
    };
    const float share = static_cast<float>(Alignment) / 2, lineHeight = fontSize * Font::kLineHeight;
    size_t start = 0;
    // Runs once even for an empty text, which so gets the height of one line and an end position.
    do {
        size_t end = start, lastBreak = start;
        for (float used = 0; end < letters.size(); ++end) {
            used += advance(end);
            // Spaces may hang over the edge. The first letter of a line is taken however wide it
            // is, or the loop would never move on.
            if (used > width + 0.01f && letters[end].letter != ' ' && end > start) {
                layout.cutAWord |= lastBreak == start;
                if (lastBreak > start) end = lastBreak;
                break;
            }
            if (MayBreakAfter(letters[end].letter)) lastBreak = end + 1;
            if (letters[end].letter == '\n' && ++end) break;
        }
        float x = 0, inked = 0;
        for (size_t i = start; i < end; ++i) {
            letters[i].pen = {x, -layout.extent.y};
            x += advance(i);
            if (letters[i].letter > ' ') inked = x;
        }
        // Uses the width up to the last visible letter, so trailing spaces don't shift the line.
        // With 60 of 100 inked and centred, it starts at -30.
        const float left = (width - inked) * share - width / 2;
        for (size_t i = start; i < end; ++i) letters[i].pen.x += left;
        layout.end = {left + x, -layout.extent.y};
        layout.extent = {std::max(layout.extent.x, inked), layout.extent.y + lineHeight};
        start = end;
    } while (start < letters.size());

    // Moves the block's middle to zero: two lines of 40 get their middles at 20 and -20. Pens go
    // half a capital's height lower, onto the baseline, while `end` stays at the line's middle.
    const float firstMiddle = (layout.extent.y - lineHeight) / 2;
    for (Placed& placed : letters) placed.pen.y += firstMiddle - fontSize * Font::kCapHeight / 2;
    layout.end.y += firstMiddle;
    return layout;
}

const Label::Layout& Label::Laid() const {
    if (laidFor_ == std::tie(Text, FontSize, Face, Alignment, Size)) return layout_;
    laidFor_ = {Text, FontSize, Face, Alignment, Size};
    // From 36 the sizes run 34, 32, 30 and so on. A cut word is accepted only from half the full
    // size down, and at the smallest font the layout is taken even if it doesn't fit.
    for (float size = FontSize;; size = std::floor(size * 0.95f)) {
        layout_ = Lay(size, Size.x);
        const bool fits =
            layout_.extent.y - size * (Font::kLineHeight - 1) <= Size.y && layout_.extent.x <= Size.x + 0.01f;
        const bool sparesWords = !layout_.cutAWord || size <= FontSize / 2;
        if ((fits && sparesWords) || size <= kSmallestFont) return layout_;
    }
}

Vec2 Label::Measure(float width) const { return Lay(FontSize, width).extent; }

void Label::Draw(Painter& painter) {
    const Layout& layout = Laid();
    const float size = layout.fontSize;
    const auto ink = [&](Color color) {
        painter.Ink.top = painter.Ink.bottom = color * kWhite.WithAlpha(painter.Ink.opacity);
    };
    ink(OutlineColor * kWhite.WithAlpha(Tint.a));
    // All outlines come first, so that none covers the letter beside it. They shrink with the
    // font: 4 at size 36 becomes 2 at 18.
    for (const Placed& placed : layout.letters)
        if (Outline > 0 && placed.letter > ' ' && !placed.emoji)
            painter.Glyph(placed.pen, placed.letter, Face, size, Outline * size / FontSize);
    for (const Placed& placed : layout.letters) {
        // An emoji keeps its own colours and takes only the tint's alpha.
        ink((placed.emoji ? kWhite : placed.color.value_or(Tint)).WithAlpha(Tint.a));
        if (placed.emoji)
            painter.Emoji({placed.pen.x + size * 0.05f, placed.pen.y - size * 0.18f, size * 1.05f, size * 1.05f},
                          placed.letter);
        else if (placed.letter > ' ') painter.Glyph(placed.pen, placed.letter, Face, size);
    }
}

} // namespace chirpo
