#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace chirpo {

/// The sky, the light and the haze of a place. The one enabled last lights the scene.
class Environment : public Listed<Environment> {
public:
    /// Seen 35 degrees above the horizon and higher, at the horizon, and below it.
    Color SkyTop = 0x4AA8FF, SkyHorizon = 0xD4EEFF, SkyBelow = 0xD4EEFF;

    /// Towards the sun.
    Vec3 SunDirection{-0.45f, 0.75f, -0.6f};
    Color Sun = 0xC4B8A2;
    /// What surfaces that face up and down receive.
    Color AmbientUp = 0xC6CCDA, AmbientDown = 0xB4AA9E;

    Color Fog = 0xD4EEFF;
    /// The haze grows evenly between these depths, up to `FogAmount`.
    float FogStart = 10, FogEnd = 70, FogAmount = 0.6f;

    /// Shadows fall within this distance of `ShadowCentre`, or of `ShadowFocus` if that is set. Zero means none.
    float ShadowRadius = 6;
    /// Bends the world as it is drawn, as a road seems to curve away over a hill: a point at depth d in front of the
    /// camera is shown moved by `Bend` × d² along x and y. Game code and hit tests still see the straight world.
    Vec2 Bend;
    Vec3 ShadowCentre;
    Ref<Node> ShadowFocus;

    static const Environment& Current();
};

/// Shows the scene from its node, looking along the node's z.
class Camera : public Listed<Camera> {
public:
    /// From the bottom of the view to its top, in degrees.
    float Fov = 40;
    bool Orthographic = false;
    /// Half the view's height, in units.
    float OrthoSize = 5;
    /// Fixes the view's width over its height, which is then stretched to fill the screen.
    std::optional<float> Aspect;
    float Near = 0.1f, Far = 200;
    /// An overlay keeps the picture under it. Of the other cameras only the last, by `Order` then by enabling, shows.
    bool Overlay = false;
    int Order = 0;
    LayerMask Mask = kAllLayers;
    /// The layers whose colliders get pointer events through this camera.
    LayerMask PointerMask = kAllLayers;

    /// The camera that fills the screen; null if there is none.
    static Camera* Main();
    /// The main camera, then the overlays, in drawing order.
    static std::vector<Camera*> OnScreen();

    Mat4 ViewMatrix() const;
    /// For the screen's shape, unless given another width over height.
    Mat4 Projection(std::optional<float> aspect = {}) const;
    /// Logical pixels, and as z the depth in front of the camera.
    Vec3 ToScreen(Vec3 world) const;
    Vec3 ToWorld(Vec2 pixel, float depth) const;
    Ray RayThrough(Vec2 pixel) const;
    bool Sees(const Bounds& world) const { return world.IsInView(Projection() * ViewMatrix()); }
};

struct CameraDef {
    Vec3 at;
    Vec3 lookAt;
    float fov = 40;
    /// Above zero, the camera is orthographic.
    float orthoSize = 0;
    std::string name = "Camera";
};

/// Both points are in the parent's space.
Camera& AddCamera(Node& parent, const CameraDef& def);

} // namespace chirpo
