#pragma once

#include "engine/render/font.h"
#include "engine/ui/widget.h"

namespace chirpo {

enum class Align { Left, Centre, Right };

/// Text that wraps at its widget's width and shrinks until it fits. It is centred from top to bottom.
class Label : public Widget {
public:
    /// UTF-8; colour icons may stand among the letters.
    std::string Text;
    float FontSize = 36;
    Typeface Face = Typeface::Round;
    Align Alignment = Align::Centre;
    float Outline = 0;
    Color OutlineColor = kBlack;
    /// Reads "[FF0000]red[-]" as a colour mark. Never set it for text that came from outside the app.
    bool ColourMarks = false;

    using Widget::Widget;

    void SetNumber(long long number) { Text = std::to_string(number); }
    /// The room that the text needs at its full size when wrapped at this width.
    Vec2 Measure(float width) const;
    /// After shrinking.
    float ShownFontSize() const { return Laid().fontSize; }
    /// Where the next letter would stand, in the widget's space.
    Vec2 EndOfText() const { return Laid().end; }

    void Draw(Painter& painter) override;

private:
    struct Placed {
        char32_t letter;
        std::optional<Color> color;
        Vec2 pen;
        bool emoji = false;
    };
    struct Layout {
        std::vector<Placed> letters;
        float fontSize = 0;
        Vec2 extent, end;
        bool cutAWord = false;
    };

    std::vector<Placed> Letters() const;
    Layout Lay(float fontSize, float width) const;
    const Layout& Laid() const;

    mutable Layout layout_;
    mutable std::tuple<std::string, float, Typeface, Align, Vec2> laidFor_;
};

} // namespace chirpo
