/*
 * Draws what a mirror shows into a texture and fits that texture to the glass. As drawing is
 * prepared, the glass script measures the part of the screen it covers, hands this to the camera
 * script as ViewRect, and has it render the scene reflected in the plane of the camera script's
 * node. The glass then rewrites its texture coordinates from the same rectangle. In recursion mode
 * a flipped view from that node's own pose is shown whole instead.
 */
#include "rooms/mirror/mirror_script.h"

#include "engine/base/log.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace chirpo {
namespace {

constexpr int kWaterLayer = 4;
/// The texture's size is checked whenever the fixed-step clock reaches a multiple of this.
constexpr float kResizeSeconds = 6;
// Adding 0.5 before the cut rounds to the nearest step: a quotient of 299.9 gives 300, not 299.
constexpr int64_t kResizeSteps = static_cast<int64_t>(kResizeSeconds / Time::kPhysicsStep + 0.5f);
constexpr const char* kRecursion = "MIRROR_RECURSION";

/// Narrows a projection to the part of its picture given as a centre and half size in -1..1.
Mat4 Crop(Vec4 rect) {
    // Stretches the rectangle to fill -1..1. For centre 0.5 and half size 0.25, x = 0.75 becomes
    // 0.75 * 4 - 2 = 1, and x = 0.25 becomes -1. The offset sits in the column that w multiplies,
    // so it still holds after the divide.
    Mat4 crop(1);
    crop[0][0] = 1 / rect.z;
    crop[1][1] = 1 / rect.w;
    crop[3][0] = -rect.x / rect.z;
    crop[3][1] = -rect.y / rect.w;
    return crop;
}

// Holds the flag for one scope, so each way out of it clears the flag again.
struct Guard {
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    bool& flag_;
};

} // namespace

// The reflection camera.

void MirrorCameraScript::OnStart() {
    mirrorScript = Self().GetInParents<MirrorScript>();
    cameraObject = Self().Get<Camera>();
    if (MirrorObject) mirrorRenderer = MirrorObject->Get<MeshRenderer>();
    if (mirrorRenderer && !mirrorRenderer->Surfaces.empty()) {
        // Its own material, so that two mirrors never share a picture.
        Material& own = mirrorRenderer->Surfaces.front().material;
        own.unlit = true;
        // Points into the renderer's own surface, so it is valid only while that surface stays in
        // place.
        mirrorMaterial = &own;
    }
    started_ = true;
    CreateRenderTexture();
}

void MirrorCameraScript::OnEnable() {
    // Before OnStart there is no material to take the texture; later this brings back what
    // OnDisable released.
    if (started_ && mirrorMaterial) CreateRenderTexture();
}

void MirrorCameraScript::OnDisable() {
    reflectionTexture.reset();
    oldReflectionTextureSize = 0;
    if (mirrorMaterial) mirrorMaterial->texture.reset();
}

void MirrorCameraScript::OnFrame() {
    // Several frames can fall on the same step. The repeated check costs little, as a texture of
    // the right size is kept.
    if (Time::PhysicsSteps() % kResizeSteps == 0) CreateRenderTexture();
}

void MirrorCameraScript::CreateRenderTexture() {
    if (!mirrorScript || !mirrorMaterial || !gl::IsOpen()) return;
    const int size = mirrorScript->TextureSize;
    if (!reflectionTexture || oldReflectionTextureSize != size) {
        reflectionTexture = std::make_unique<RenderTarget>(size, size);
        reflectionTexture->Name = "MirrorRenderTexture_" + std::to_string(Id().slot);
        oldReflectionTextureSize = size;
    }
    mirrorMaterial->texture = reflectionTexture->Picture();
}

void MirrorCameraScript::UpdateCameraProperties(const Camera& src, Camera& dest) const {
    dest.Orthographic = src.Orthographic;
    dest.OrthoSize = src.OrthoSize;
    dest.Fov = src.Fov;
    dest.Near = src.Near;
    // A positive ratio on the mirror wins, then the viewer's own, then the screen's.
    const float aspect = mirrorScript && mirrorScript->AspectRatio > 0
                             ? mirrorScript->AspectRatio
                             : src.Aspect.value_or(Screen::Size().x / Screen::Size().y);
    dest.Aspect = aspect;
}

void MirrorCameraScript::RenderMirror(const Camera* viewer) {
    // The display may open after the scene starts.
    if (!reflectionTexture && IsEnabled()) CreateRenderTexture();
    // The flag renderingMirror turns away a call that arrives while this mirror is being drawn.
    if (renderingMirror || !IsEnabled() || !viewer || !mirrorRenderer || !mirrorMaterial || !mirrorScript ||
        !cameraObject || !reflectionTexture || !mirrorRenderer->IsEnabled())
        return;
    const Guard drawing(renderingMirror);
    const MirrorScript& settings = *mirrorScript;
    Camera& lens = *cameraObject;
    UpdateCameraProperties(*viewer, lens);
    const LayerMask mask = settings.ReflectLayers & ~(1u << kWaterLayer);

    // The reflection is a small part of the screen, where the lighter versions of meshes look the same.
    View view{.mask = mask, .mirrored = true, .lighter = true};
    if (settings.MirrorRecursion) {
        // A flipped view from the camera's own pose, which the glass shows whole.
        mirrorMaterial->EnableKeyword(kRecursion);
        view.view = lens.ViewMatrix();
        // The negative scale reverses handedness, as the reflection matrix does in the other
        // branch, so both views count as mirrored.
        view.projection = lens.Projection() * glm::scale(Mat4(1), Vec3(-1, 1, 1));
    } else {
        mirrorMaterial->DisableKeyword(kRecursion);
        Node& eye = Self();
        const Vec3 p = eye.Position();
        const Vec3 n = settings.NormalIsForward ? eye.Forward() : eye.Up();
        // Solves n·x + d = 0 for a plane through p, moved along the normal by ClipPlaneOffset.
        const float d = -Dot(n, p) - settings.ClipPlaneOffset;
        reflectionMatrix = CalculateReflectionMatrix({n, d});
        view.view = viewer->ViewMatrix() * reflectionMatrix;
        const Vec4 clip = CameraSpacePlane(view.view, p, n, 1);
        // The clip plane goes into the projection first; Crop then spends the whole texture on the
        // part of the screen that the glass covers.
        view.projection = Crop(ViewRect) * CalculateObliqueMatrix(viewer->Projection(lens.Aspect), clip);
    }
    Drawing::DrawView(view, *reflectionTexture);
    reflectionTexture->Resolve();
}

Mat4 MirrorCameraScript::CalculateReflectionMatrix(Vec4 plane) {
    // The normal must have unit length. For the plane z = 2.1, given as (0, 0, 1, -2.1), a point
    // at z = 3.1 lands at -3.1 + 4.2 = 1.1, as far behind the plane as it was in front.
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    // Columns, as glm keeps them, of the rows (1 - 2a², -2ab, -2ac, -2ad), ...
    return Mat4(Vec4(1 - 2 * a * a, -2 * a * b, -2 * a * c, 0), Vec4(-2 * a * b, 1 - 2 * b * b, -2 * b * c, 0),
                Vec4(-2 * a * c, -2 * b * c, 1 - 2 * c * c, 0), Vec4(-2 * a * d, -2 * b * d, -2 * c * d, 1));
}

Vec4 MirrorCameraScript::CameraSpacePlane(const Mat4& worldToCamera, Vec3 pos, Vec3 normal, float sideSign) const {
    const float offset = mirrorScript ? mirrorScript->ClipPlaneOffset : 0;
    const Vec3 cp = TransformPoint(worldToCamera, pos + normal * offset);
    Vec3 cn = TransformVector(worldToCamera, normal);
    const float length = Length(cn);
    // A normal with almost no length becomes zero instead of being divided by it.
    cn = length > 0.00001f ? cn / length * sideSign : Vec3(0);
    return {cn, -Dot(cp, cn)};
}

Mat4 MirrorCameraScript::CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane) {
    // Here q is a far corner of the view, taken back into camera space, and c is scaled so that
    // its product with q is 2. The new depth is c·v - w: a point on the plane gets -w, the near
    // limit, and q, whose w is 1, gets 2 - 1 = 1, the far limit. Near clipping thus cuts off what
    // lies behind the plane.
    const Vec4 q = glm::inverse(projection) * Vec4(Sign(clipPlane.x), Sign(clipPlane.y), 1, 1);
    const Vec4 c = clipPlane * (2 / glm::dot(clipPlane, q));
    // The third row becomes c minus the fourth; glm indexes columns first.
    for (int column = 0; column < 4; ++column) projection[column][2] = c[column] - projection[column][3];
    return projection;
}

// The glass.

void MirrorReflectionScript::OnStart() {
    if (const Node* parent = Self().Parent()) childScript = parent->GetInChildren<MirrorCameraScript>(true);
    if (!childScript) {
        Log::Error("Child script (MirrorCameraScript) should be in sibling object");
        return;
    }
    // Subscribes only once the camera script is found, because Prepare uses it without a check.
    Drawing::Preparing.Add(this, &MirrorReflectionScript::Prepare);
}

void MirrorReflectionScript::Prepare() {
    const Camera* viewer = Camera::Main();
    const auto* glass = Self().Get<MeshRenderer>();
    // A hidden glass, or one out of the view, costs nothing.
    if (!viewer || !glass || !glass->IsEnabled() || !Self().IsActive() || !viewer->Sees(glass->WorldBounds())) return;
    const Mat4 toScreen = viewer->Projection() * viewer->ViewMatrix() * Self().Matrix();
    const Vec4 rect = Measure(toScreen);
    // Must be set before RenderMirror, which crops the picture to it.
    childScript->ViewRect = rect;
    childScript->RenderMirror(viewer);
    const Material* shown = childScript->mirrorMaterial;
    // RenderMirror has just set or cleared the keyword, so the mapping suits the picture it drew.
    if (shown && shown->IsKeywordEnabled(kRecursion)) MapPictureFlat();
    else MapPicture(toScreen, rect);
}

Vec4 MirrorReflectionScript::Measure(const Mat4& toScreen) const {
    // The limits start reversed, so the first vertex replaces both.
    Vec2 low(1), high(-1);
    for (const MeshRenderer::Surface& surface : Self().Get<MeshRenderer>()->Surfaces)
        for (const Vertex& vertex : surface.mesh->Vertices) {
            const Vec4 clip = toScreen * Vec4(vertex.position, 1);
            // Clamping keeps the rectangle on the screen: corners at x = -0.5 and 1.8 give
            // -0.5..1, so centre 0.25 and half size 0.75.
            const Vec2 at = glm::clamp(Vec2(clip) / clip.w, Vec2(-1), Vec2(1));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    // The minimum keeps Crop and MapPicture from dividing by zero when the glass is seen edge on.
    const Vec2 half = glm::max((high - low) / 2.f, Vec2(0.01f));
    return {(low + high) / 2.f, half};
}

void MirrorReflectionScript::MapPicture(const Mat4& toScreen, Vec4 rect) {
    const Vec2 centre(rect.x, rect.y), half(rect.z, rect.w);
    for (MeshRenderer::Surface& surface : Self().Get<MeshRenderer>()->Surfaces) {
        for (Vertex& vertex : surface.mesh->Vertices) {
            const Vec4 clip = toScreen * Vec4(vertex.position, 1);
            // Undoes the crop for each vertex: with centre 0.25 and half size 0.75, x = -0.5 maps
            // to 0 and x = 1 to 1.
            vertex.uv = (Vec2(clip) / clip.w - centre) / half * 0.5f + 0.5f;
        }
        surface.mesh->Changed();
    }
}

void MirrorReflectionScript::MapPictureFlat() {
    for (MeshRenderer::Surface& surface : Self().Get<MeshRenderer>()->Surfaces) {
        const Bounds& extent = surface.mesh->Extent();
        // Uses the mesh's own x and y, so the picture stays fixed to the glass: with x from -2 to
        // 2, a vertex at 1 gets (1 + 2) / 4 = 0.75. The minimum size avoids dividing by zero on a
        // mesh without width or height.
        const Vec2 low(extent.min), size = glm::max(Vec2(extent.max) - low, Vec2(1e-4f));
        for (Vertex& vertex : surface.mesh->Vertices) vertex.uv = (Vec2(vertex.position) - low) / size;
        surface.mesh->Changed();
    }
}

} // namespace chirpo
