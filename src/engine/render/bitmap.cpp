/*
 * Turns PNG or JPEG bytes into eight-bit RGBA pixels and back, and reads, blends and resizes them.
 * Pixels lie row by row without padding, so stb can take the array as one block.
 */
#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace chirpo {
namespace {

void Append(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<char*>(bytes), count);
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // The header alone gives the size, so a side over the limit is refused before any pixels are
    // decoded.
    if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w > kMaxSide || h > kMaxSide) return std::nullopt;
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded) return std::nullopt;
    Bitmap bitmap(w, h);
    std::memcpy(bitmap.pixels.data(), decoded, bitmap.pixels.size() * 4);
    stbi_image_free(decoded);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    stbi_write_png_to_func(Append, &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string bytes;
    stbi_write_jpg_to_func(Append, &bytes, width, height, 4, pixels.data(), quality);
    return bytes;
}

// Does not check its range; Blend does so before calling it.
Color Bitmap::At(int x, int y) const {
    const auto& p = pixels[y * width + x];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Bitmap::Blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || color.a <= 0) return;
    const Color under = At(x, y);
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour's share is 0.5
    // / 0.75, two thirds.
    const float alpha = color.a + under.a * (1 - color.a);
    Set(x, y, Lerp(under, color, color.a / alpha).WithAlpha(alpha));
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap resized(newWidth, newHeight);
    if (pixels.empty() || resized.pixels.empty()) return resized;
    // Naming channel 3 as alpha weights colours by it, so clear pixels do not tint their
    // neighbours.
    stbir_resize_uint8_generic(pixels[0].data(), width, height, 0, resized.pixels[0].data(), newWidth, newHeight, 0, 4,
                               3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

} // namespace chirpo
