#pragma once

#include "engine/scene/node.h"

namespace chirpo::Tiles2048 {

/// A tile's value, and the look that goes with it.
class Tile : public Component {
public:
    int Value() const { return value; }
    void SetValue(int newValue);

private:
    int value = 0;
};

/// A tile's motions.
class TileAnimator : public Component {
public:
    Vec3 oldPosition, newPosition;
    bool isAnimationFinished = true;

    /// To `newPosition`, unless it is there already.
    void Slide();
    void PopIn();
    void animationFinished() { isAnimationFinished = true; }

private:
    void OnCreate() override { oldPosition = newPosition = Self().Position(); }
};

/// Of a tile at rest.
constexpr Vec3 kTileScale{1, 1, 0.1f};

} // namespace chirpo::Tiles2048
