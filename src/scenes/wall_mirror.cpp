#include "scenes/wall_mirror.h"

#include "engine/render/model.h"
#include "rooms/mirror/mirror_script.h"

namespace chirpo {
namespace {

constexpr int kRings = 8, kSides = 28;
constexpr float kRadius = 0.4f;
/// The glass has a cool tint, and a faint shine of its own.
constexpr Color kGlass = 0xE8F6FF;

/// A flat disc facing -z, in rings, so that its picture can be mapped finely.
MeshPtr Disc(float radius) {
    auto disc = std::make_shared<Mesh>();
    const auto at = [&](int ring, int side) {
        const float r = radius * static_cast<float>(ring) / kRings, turn = 2 * kPi * static_cast<float>(side) / kSides;
        return Vertex{.position = {r * std::cos(turn), r * std::sin(turn), 0}, .normal = -kForward};
    };
    for (int ring = 0; ring < kRings; ++ring)
        for (int side = 0; side < kSides; ++side)
            disc->AddQuad(at(ring, side), at(ring, side + 1), at(ring + 1, side + 1), at(ring + 1, side));
    disc->Changed();
    return disc;
}

} // namespace

Node& AddWallMirror(Node& parent, Vec3 at, Vec3 turn) {
    Node& mirror = parent.AddChild("Mirror", at);
    mirror.SetLocalEuler(turn);
    MirrorScript& settings = mirror.Add<MirrorScript>();
    // The glass is a small part of the screen, so a small picture is as sharp.
    settings.TextureSize = 256;
    settings.ReflectLayers = ~MaskOf(kUnreflected);
    AddModel(mirror, "props/mirror_frame", {.at = {0, 0, -0.01f}}).SetLayerOfAll(LayerNamed(kUnreflected));
    Node& glass = mirror.AddChild("Glass");
    glass.Layer = LayerNamed(kUnreflected);
    glass.Add<MeshRenderer>().Surfaces.push_back({Disc(kRadius), {.name = "Glass", .tint = kGlass}});
    glass.Get<MeshRenderer>()->CastsShadow = false;
    glass.Add<MirrorReflectionScript>();
    // Its forward axis is the mirror's normal, out into the room.
    Node& eye = mirror.AddChild("ReflectionCamera");
    eye.SetLocalEuler({0, 180, 0});
    eye.Add<Camera>().SetEnabled(false);
    eye.Add<MirrorCameraScript>().MirrorObject = glass;
    return mirror;
}

} // namespace chirpo
