#pragma once

#include "engine/render/bitmap.h"

namespace chirpo {

enum class Orientation { Portrait, Landscape };

/// The logical screen: 720 × 1280, or 1280 × 720 in landscape, from its bottom left, whatever the window's size.
namespace Screen {

constexpr Vec2 kPortrait{720, 1280};
constexpr Vec2 kLandscape{1280, 720};

Vec2 Size();
/// It carries over scene changes.
void SetOrientation(Orientation orientation);
Orientation CurrentOrientation();

/// Draws the present state at the logical size times `scale`. Nothing if there is no GPU to draw with.
std::optional<Bitmap> Capture(float scale = 1, bool antiAliased = true);
/// The same at a size of its own in pixels, stretched to it where its shape is not the screen's.
std::optional<Bitmap> Capture(glm::ivec2 pixels, bool antiAliased = true);

} // namespace Screen
} // namespace chirpo
