#pragma once

#include "engine/physics/physics_2d.h"
#include "engine/render/renderer.h"

/// The rope-cutting puzzle's level pieces: the cubes that the ball must knock, dynamite, springs, and the pieces that
/// move, turn or tilt. They act on their own and tell the game controller when a cube is hit.
namespace chirpo::Rope {

/// Tags of the level's things, which the ball and the pieces tell apart by.
inline constexpr const char* kSoundTag = "GameTag1";
inline constexpr const char* kBorderTag = "GameTag2";
inline constexpr const char* kCubeTag = "GameTag3";
inline constexpr const char* kPadTag = "GameTag4";
inline constexpr const char* kPlayerTag = "Player";

/// The enabled colliders, on those layers, whose bounds come within `radius` of `centre` in the level's plane.
std::vector<Collider*> CollidersWithin(Vec3 centre, float radius, LayerMask layers = kAllLayers);

/// A push away from `from` that fades to nothing at `radius`, lasting one physics step.
void AddExplosionForce(Body2D& body, float force, Vec3 from, float radius);

/// A target: it hangs still until the ball comes near, and counts once the ball, a blast or a hit cube has struck it.
class Cube : public Component {
public:
    Ref<Body2D> rig;
    Ref<Node> renderer;
    Color hitMaterial = 0xFFC94A;
    bool hit = false;
    /// For the look: each hit, the first one included.
    Signal<> WasHit;

    void Hit(float force, Vec3 position, float radius);
    /// Lets physics move it.
    void Wake();

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// A pad of a spring, on a child of the spring, tagged `kPadTag`: it bumps what lands on it.
class Spring : public Component {
public:
    /// "Idle" or "Bump", for the look.
    std::string animator = "Idle";
    Signal<std::string> StatePlayed;

    void Bump();

private:
    void Play(const std::string& state);
};

class Dynamite : public Component {
public:
    Ref<Collider2D> collider;
    Ref<Node> renderer;
    Ref<Node> sparklesParticles;
    float detectionRadius = 3;
    float explosionForce = 150;
    /// For the look: the blast, where it went off.
    Signal<Vec3> Exploded;

    bool HasExploded() const { return exploded; }
    void Explode();

private:
    void OnCollisionEnter(const Contact& contact) override;

    bool exploded = false;
};

/// Sways to and fro about where it started, on the level's own clock, so that every visit to a level starts the sway
/// alike.
class Moving : public Component {
public:
    float xMagnitude = 0, yMagnitude = 0, frequency = 1;
    Vec3 initialPos;
    float startTime = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

class Rotate : public Component {
public:
    /// Degrees a second, about the view axis.
    float rotationSpeed = 45;

private:
    void OnFrame() override;
};

/// A plank on a pin: it tilts as things land on it or, with `rotate`, turns steadily without a body.
class Balance : public Component {
public:
    bool rotate = false;
    float rotationSpeed = 30;

private:
    void OnStart() override;
    void OnFrame() override;
};

class PlayerController;

/// The root of a level: where the ball starts and the rope that first holds it.
class Level : public Component {
public:
    Vec3 playerInitialPos;
    Ref<Node> initialJoint;
    Ref<PlayerController> playerController;
    Ref<Node> mainCamera;
};

/// The two colours of the backdrop's glow: its middle and its edge.
struct ColorGradient {
    Color colorMiddle, colorOut;
};

/// Gives the backdrop another of its gradients. Each vertex of its mesh keeps in its first texture coordinate how far
/// out it lies, 0 in the middle and 1 at the edge.
class BackgroundManager : public Component {
public:
    Ref<MeshRenderer> renderer;
    std::vector<ColorGradient> colors;

    void ChangeBackgroundColor();
    void Show(const ColorGradient& gradient);
};

} // namespace chirpo::Rope
