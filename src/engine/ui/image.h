#pragma once

#include "engine/render/texture.h"
#include "engine/ui/widget.h"

namespace chirpo {

/// A rounded box, a picture or a colour icon, of which a share can be filled.
class Image : public Widget {
public:
    enum Filling { Across, Up, Around };

    /// Of the corners; half the shorter side or more makes a disc or a pill.
    float Radius = 0;
    /// For a box: blurs its edge, as for a shadow or a glow.
    float Softness = 0;
    /// For a box: leaves only a rim of this width.
    float Ring = 0;
    /// Makes a gradient from `Tint` at the top.
    std::optional<Color> TintBelow;
    Filling FillKind = Across;
    /// Otherwise a picture is fitted inside with its shape kept.
    bool Stretches = false;

    using Widget::Widget;

    /// A colour icon such as "🍎", or the name of a baked picture such as "icons/back". Empty makes it a box.
    void Show(const std::string& picture);
    void Show(TexturePtr picture);
    /// The name last shown.
    const std::string& Shown() const { return name_; }

    /// Clamped to 0..1.
    void SetFill(float amount) { fill_ = Clamp01(amount); }
    float Fill() const { return fill_; }

    void Draw(Painter& painter) override;

private:
    Rect Fitted(Vec2 shape) const;
    void DrawBox(Painter& painter) const;

    std::string name_;
    TexturePtr picture_;
    char32_t emoji_ = 0;
    float fill_ = 1;
};

} // namespace chirpo
