/*
 * Draws a texture, an emoji or a rounded box, whichever the last `Show` left set. `Draw` first
 * puts the gradient and the filled share into the painter's ink, which all three then use.
 */
#include "engine/ui/image.h"

#include "engine/base/text.h"
#include "engine/render/painter.h"

namespace chirpo {

void Image::Show(const std::string& picture) {
    const char32_t first = DecodeUtf8(picture)[0];
    // Picture names start with an ASCII character; anything above is an icon, of which only the
    // first code point is kept.
    const bool baked = first > 0 && first < 0x80;
    Show(baked ? LoadTexture(picture) : nullptr);
    emoji_ = baked ? 0 : first;
    name_ = picture;
}

void Image::Show(TexturePtr picture) {
    picture_ = std::move(picture);
    emoji_ = 0;
    name_.clear();
}

Rect Image::Fitted(Vec2 shape) const {
    if (Stretches || shape.x <= 0) return LocalRect();
    // A square shape in a 200 by 100 widget becomes 100 by 100, around the middle.
    const Vec2 half = shape * std::min(Size.x / shape.x, Size.y / shape.y) / 2.f;
    return Rect::Between(-half, half);
}

void Image::Draw(Painter& painter) {
    if (fill_ <= 0) return;
    if (TintBelow) painter.Ink.bottom = *TintBelow * kWhite.WithAlpha(painter.Ink.opacity);
    (FillKind == Across ? painter.Ink.fillAcross
     : FillKind == Up   ? painter.Ink.fillUp
                        : painter.Ink.fillAround) = fill_;
    if (picture_) painter.Picture(Fitted(picture_->Size()), picture_, Radius);
    else if (emoji_) painter.Emoji(Fitted({1, 1}), emoji_);
    else DrawBox(painter);
}

void Image::DrawBox(Painter& painter) const {
    Rect box = LocalRect();
    if (FillKind == Across && fill_ < 1) { // a bar keeps its round end
        box.width = std::max(Size.x * fill_, std::min({2 * Radius, Size.x, Size.y}));
        // The share is now of the shortened box. At 100 by 20 with radius 10, a fill of 0.1 draws
        // a box 20 wide, half filled.
        painter.Ink.fillAcross = Size.x * fill_ / box.width;
    }
    painter.Shape(box, Radius, Softness, Ring);
    if (FillKind != Around || Ring <= 0 || fill_ >= 1) return;
    painter.Ink.fillAround = 1;
    for (float angle : {0.f, fill_ * 2 * kPi}) { // and an arc has round caps
        // Angles run clockwise from the top, along the middle of the rim.
        const Vec2 cap = (Size - Ring) / 2.f * Vec2(std::sin(angle), std::cos(angle));
        painter.Shape(Rect::Between(cap - Ring / 2, cap + Ring / 2), Ring);
    }
}

} // namespace chirpo
