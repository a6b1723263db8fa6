/*
 * Holds a colour as four floats and mixes, shades and packs it channel by channel. The arithmetic
 * works on the sRGB values as they stand; ToLinear and ToSrgb convert a single channel where
 * linear light is needed.
 */
#pragma once

#include "engine/math/math.h"

#include <array>
#include <cstdint>

namespace chirpo {

/// An sRGB colour with straight alpha, each channel 0..1. Written as `0xFF7A66` wherever a colour is expected.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    // Bits above the lowest 24 are dropped and alpha stays 1, so 0xFF7A66 gives 1, 122 / 255 and
    // 0.4.
    constexpr Color(int rgb) : r((rgb >> 16 & 255) / 255.f), g((rgb >> 8 & 255) / 255.f), b((rgb & 255) / 255.f) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Deeper and richer rather than greyer, as a toy's shaded side is.
    constexpr Color Darker(float amount) const {
        // Weak channels lose more than strong ones, which is what enriches the colour: at amount
        // 0.5, 1 becomes 0.65 but 0.5 becomes 0.5 * 0.65 * 0.7, about 0.23.
        const auto deepen = [amount](float c) { return c * (1 - amount * 0.7f) * Lerp(1, c, amount * 1.2f); };
        return {deepen(r), deepen(g), deepen(b), a};
    }
    constexpr Color Lighter(float amount) const {
        return {Lerp(r, 1, amount), Lerp(g, 1, amount), Lerp(b, 1, amount), a};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr std::array<uint8_t, 4> Bytes() const {
        // Clamped first, as sums and products may leave 0..1, then rounded to nearest: 0.5 gives
        // 128.
        const auto byte = [](float c) { return static_cast<uint8_t>(Clamp01(c) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kClear = kWhite.WithAlpha(0);

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
inline float ToSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

} // namespace chirpo
