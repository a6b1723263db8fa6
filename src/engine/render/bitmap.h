#pragma once

#include "engine/math/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chirpo {

/// A picture in memory: RGBA bytes with straight alpha, top row first. Safe on any thread.
struct Bitmap {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::array<uint8_t, 4>> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = kClear) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill.Bytes()) {}

    /// PNG or JPEG, told apart by content. Nothing if it is neither, is damaged, or has a side over `kMaxSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 85) const;

    Color At(int x, int y) const;
    void Set(int x, int y, Color color) { pixels[y * width + x] = color.Bytes(); }
    /// Lays a colour over a pixel; outside the picture it does nothing.
    void Blend(int x, int y, Color color);
    Bitmap Resized(int newWidth, int newHeight) const;
};

} // namespace chirpo
