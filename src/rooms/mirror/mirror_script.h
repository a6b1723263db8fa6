#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

/// A room mirror with a live reflection. Three components make one mirror:
///
///     Node& mirror = room.AddChild("Mirror");               // MirrorScript: the settings
///     Node& glass = mirror.AddChild("Glass");               // MeshRenderer and MirrorReflectionScript
///     Node& eye = mirror.AddChild("ReflectionCamera");      // Camera, disabled, and MirrorCameraScript
///     eye.Need<MirrorCameraScript>().MirrorObject = glass;
///
/// Before the cameras draw, the glass asks its camera for the view that the main camera would see mirrored in it, drawn
/// into a square texture that the glass shows where the main camera sees each point of it. The glass's first material
/// becomes its own, unlit, showing the texture. A mirror seen in a mirror shows that mirror's last picture.
///
/// With `MirrorRecursion` the glass's material carries the keyword "MIRROR_RECURSION", and the glass shows the whole
/// flipped picture over its face instead.
namespace chirpo {

class MirrorScript : public Component {
public:
    /// The number of lights shaded per pixel while the reflection is drawn. Our renderer shades every light per vertex,
    /// so this has no effect.
    int MaximumPerPixelLights = 2;
    /// Width and height of the reflection, in pixels.
    int TextureSize = 768;
    /// How far the reflecting plane and the clip plane sit out along the normal.
    float ClipPlaneOffset = 0.07f;
    float FarClipPlane = 1000;
    /// The layers that the reflection shows; layer 4 is always left out.
    LayerMask ReflectLayers = kAllLayers;
    /// The mirror's normal is the camera object's forward axis; else its up axis.
    bool NormalIsForward = true;
    /// Width over height of the reflection; 0 or less takes the viewer's.
    float AspectRatio = 0;
    /// The simple way for a mirror seen in a mirror: a flipped view from the reflection camera's own pose.
    bool MirrorRecursion = false;
    /// A lens-flare layer on the reflection camera. Our renderer draws no lens flares, so this has no effect.
    bool AddFlareLayer = false;
};

class MirrorCameraScript : public Component {
public:
    /// The glass.
    Ref<Node> MirrorObject;
    Ref<MeshRenderer> mirrorRenderer;
    /// The glass's own copy of its first material.
    Material* mirrorMaterial = nullptr;
    Ref<MirrorScript> mirrorScript;
    /// Disabled, so that it never draws to the screen: it only holds the reflection's lens.
    Ref<Camera> cameraObject;
    std::unique_ptr<RenderTarget> reflectionTexture;
    Mat4 reflectionMatrix{1};
    int oldReflectionTextureSize = 0;
    /// Some mirror is being drawn now.
    static inline bool renderingMirror = false;
    /// The part of the viewer's picture that the glass covers, as its centre and half size in -1..1. The reflection is
    /// drawn for that part alone, so it leaves out all that the glass cannot show.
    Vec4 ViewRect{0, 0, 1, 1};

    /// Draws the reflection that `viewer` sees. Skipped while another mirror draws, or when a part is missing.
    void RenderMirror(const Camera* viewer);
    void CreateRenderTexture();
    void UpdateCameraProperties(const Camera& src, Camera& dest) const;

    static Mat4 CalculateReflectionMatrix(Vec4 plane);
    Vec4 CameraSpacePlane(const Mat4& worldToCamera, Vec3 pos, Vec3 normal, float sideSign) const;
    static Mat4 CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane);
    static float Sign(float a) { return a > 0 ? 1.f : a < 0 ? -1.f : 0.f; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool started_ = false;
};

/// On the glass: before each frame's cameras draw, it has its sibling camera draw the reflection, and maps the
/// reflection onto itself as the main camera sees it.
class MirrorReflectionScript : public Component {
public:
    Ref<MirrorCameraScript> childScript;

private:
    void OnStart() override;
    void Prepare();
    /// The glass's corners as the viewer sees them, and its picture laid over them.
    Vec4 Measure(const Mat4& toScreen) const;
    void MapPicture(const Mat4& toScreen, Vec4 rect);
    /// The whole picture over the glass's face, for a mirror drawn from its own camera's pose.
    void MapPictureFlat();
};

} // namespace chirpo
