/*
 * Gives a tile the texture named after its value and plays its tweens: a slide to a new place and
 * a pop as it appears.
 */
#include "minigames/tiles_2048/tile.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"

namespace chirpo::Tiles2048 {
namespace {

constexpr float kSlideSeconds = 0.05f, kPopSeconds = 0.4f;

} // namespace

void Tile::SetValue(int newValue) {
    value = newValue;
    const TexturePtr look = LoadTexture("Materials/" + std::to_string(value));
    ForEachMaterial(Self(), [&](Material& material) { material.texture = look; });
}

void TileAnimator::Slide() {
    // The exchange also records the target as the old position, so a second call with
    // `newPosition` unchanged finds no way to go and leaves the flag alone.
    const Vec3 way = newPosition - std::exchange(oldPosition, newPosition);
    if (Dot(way, way) < 1e-10f) return;
    isAnimationFinished = false;
    Tween::Move(Self(), newPosition, kSlideSeconds)
        .With(Ease::OutSine)
        .Then(Bind(*this, &TileAnimator::animationFinished));
}

void TileAnimator::PopIn() {
    Self().SetScale(0);
    Tween::Scale(Self(), kTileScale, kPopSeconds).With(Ease::OutBack);
}

} // namespace chirpo::Tiles2048
