#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace chirpo {

/// A round hose, rope or cord through points in world space, lit like the rest of the scene. Set `Points` whenever
/// they move; the tube bends smoothly through them.
///
///     Tube& hose = node.Add<Tube>();
///     hose.Look.tint = kCoral;
///     hose.Points = {tap, sag, nozzle};
class Tube : public Renderer {
public:
    std::vector<Vec3> Points;
    float Radius = 0.02f;
    int Sides = 8;
    /// Pieces between two points, on a curve through them all.
    int Smoothness = 4;
    /// Above zero, a texture's height repeats once every this much of the tube's length, so that a pattern keeps its
    /// size however the tube stretches; else once a piece.
    float TextureLength = 0;
    Material Look;

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;

private:
    Mesh mesh_;
};

/// A flat ribbon that its node leaves behind as it moves, such as a skid mark, fading out over `Seconds`. It lies
/// square to `Facing`, flat on the ground by default. While not `Emitting` it adds nothing, and the next mark starts
/// apart from the last.
class Trail : public Renderer {
public:
    float Width = 0.2f;
    float Seconds = 3;
    /// A new point once the node has moved this far.
    float Spacing = 0.15f;
    Color Tint = Color(0x3A3A3A).WithAlpha(0.6f);
    Vec3 Facing = kUp;
    bool Emitting = true;

    Trail();
    int PointCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

    Bounds WorldBounds() const override;
    void Submit(std::vector<DrawItem>& items, Quat viewer) override;

private:
    struct Point {
        Vec3 position;
        float age;
        /// No ribbon joins it to the point before.
        bool starts;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    std::deque<Point> points_;
    bool wasEmitting_ = false;
    Mesh mesh_;
    Material look_;
};

} // namespace chirpo
