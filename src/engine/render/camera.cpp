/*
 * Turns a camera's node pose and lens settings into matrices, and converts points both ways
 * between the world and logical pixels. Choosing which cameras show rests on the order of the list
 * of enabled ones, so ties in `Order` are settled by position there.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace chirpo {

const Environment& Environment::Current() {
    static const Environment kDaylight{};
    return All().empty() ? kDaylight : *All().back();
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    // The `>=` lets a later camera win a tie: with orders 0, 2, 2 the third is chosen.
    for (Camera* camera : All())
        if (!camera->Overlay && (!main || camera->Order >= main->Order)) main = camera;
    return main;
}

std::vector<Camera*> Camera::OnScreen() {
    std::vector<Camera*> cameras = All();
    std::erase_if(cameras, [](Camera* camera) { return !camera->Overlay; });
    // The sort must be stable, so that overlays of equal `Order` keep their place in the list.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Order < b->Order; });
    if (Camera* main = Main()) cameras.insert(cameras.begin(), main);
    return cameras;
}

Mat4 Camera::ViewMatrix() const { return Inverse(Compose(Self().Position(), Self().Rotation(), Vec3(1))); }

Mat4 Camera::Projection(std::optional<float> aspect) const {
    const float wide = Aspect.value_or(aspect.value_or(Screen::Size().x / Screen::Size().y));
    if (!Orthographic) return glm::perspectiveLH_NO(Radians(Fov), wide, Near, Far);
    return glm::orthoLH_NO(-OrthoSize * wide, OrthoSize * wide, -OrthoSize, OrthoSize, Near, Far);
}

Vec3 Camera::ToScreen(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = Projection() * view;
    // After the division the view spans -1 to 1, so 0 lands at half the screen. A `w` of zero, a
    // point level with a perspective camera, is replaced to avoid dividing by it.
    return {(Vec2(clip) / (clip.w == 0 ? 1e-6f : clip.w) + 1.f) * Screen::Size() / 2.f, view.z};
}

Vec3 Camera::ToWorld(Vec2 pixel, float depth) const {
    // With `Fov` 40 and depth 10 this is 10 × tan 20°, about 3.64 units.
    const float halfHeight = Orthographic ? OrthoSize : depth * std::tan(Radians(Fov) / 2);
    const Vec2 shape(Aspect.value_or(Screen::Size().x / Screen::Size().y), 1);
    const Vec2 across = (2.f * pixel / Screen::Size() - 1.f) * shape * halfHeight;
    return Self().Position() + Self().Rotation() * Vec3(across, depth);
}

Ray Camera::RayThrough(Vec2 pixel) const {
    // At depth 0 a perspective view shrinks to the camera's own position, while an orthographic
    // one still spreads over its plane, which gives parallel rays.
    const Vec3 origin = ToWorld(pixel, 0);
    return {origin, Normalized(ToWorld(pixel, 10) - origin)};
}

Camera& AddCamera(Node& parent, const CameraDef& def) {
    Node& node = parent.AddChild(def.name, def.at);
    node.SetLocalRotation(LookRotation(def.lookAt - def.at));
    Camera& camera = node.Add<Camera>();
    camera.Fov = def.fov;
    camera.Orthographic = def.orthoSize > 0;
    if (camera.Orthographic) camera.OrthoSize = def.orthoSize;
    return camera;
}

} // namespace chirpo
