/*
 * Runs the level's pieces: cubes that pass a knock on, springs, dynamite whose blast sets off its
 * neighbours, pieces that move by themselves, and the backdrop's colours. Every knock on a cube
 * ends in `Cube::Hit`, which pushes it, marks it and asks the game controller whether the level is
 * complete. `CollidersWithin` finds what a blast reaches, and serves the ball and the catching
 * ropes as well.
 */
#include "minigames/rope/pieces.h"

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "minigames/rope/game_controller.h"

namespace chirpo::Rope {
namespace {

/// A hit cube's knock on itself and on the cubes it meets: frame time × 500 × 100, radius 1.
constexpr float kChainForce = 500 * 100, kChainRadius = 1;
constexpr float kPadPush = 5000;
constexpr float kBumpSeconds = 1;

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

} // namespace

// The distance runs to the nearest point of the bounds, not to their middle. A box from x = 1 to 3
// is found from x = 0 with a radius of 1.5, though its middle is 2 away. A centre inside the
// bounds is at distance 0.
std::vector<Collider*> CollidersWithin(Vec3 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    for (Collider* collider : Collider::All()) {
        if (!InMask(layers, collider->Self().Layer)) continue;
        const Bounds bounds = collider->WorldBounds();
        const Vec2 nearest = glm::clamp(Flat(centre), Flat(bounds.min), Flat(bounds.max));
        if (Distance(nearest, Flat(centre)) <= radius) found.push_back(collider);
    }
    return found;
}

void AddExplosionForce(Body2D& body, float force, Vec3 from, float radius) {
    const Vec2 away = Flat(body.Self().Position()) - Flat(from);
    const float apart = Length(away);
    // A body right at the source has no direction to be pushed in, and dividing by its distance
    // would fail. Otherwise the push falls off evenly: a force of 100 with radius 2 gives 75 at a
    // distance of 0.5.
    if (apart < 1e-4f || radius <= 0 || apart >= radius) return;
    body.AddForce(away / apart * force * (1 - apart / radius));
}

// Cubes.

void Cube::Wake() {
    if (rig) rig->Kind = Body2D::Dynamic;
}

void Cube::Hit(float force, Vec3 position, float radius) {
    Wake();
    if (rig) AddExplosionForce(*rig, force, position, radius);
    if (renderer) Tint(*renderer, hitMaterial);
    // Set before the signal and the check, so that both find this cube already marked.
    hit = true;
    WasHit.Raise();
    if (GameController::instance) GameController::instance->CheckForLevelComplete();
}

void Cube::OnCollisionEnter(const Contact& contact) {
    // Only a cube that has been struck passes the knock on; cubes that merely touch do not count.
    if (!hit) return;
    Node& other = contact.other.Self();
    Cube* cube = other.GetInParents<Cube>();
    if (other.Tag != kPlayerTag && !cube) return;
    const float force = Time::Delta() * kChainForce;
    Hit(force, Self().Position(), kChainRadius);
    if (cube) cube->Hit(force, Self().Position(), kChainRadius);
}

// Springs and dynamite.

void Spring::Bump() {
    Play("Bump");
    // A second bump within the second starts the wait again, so the earlier timer cannot end it
    // early.
    CancelTimer("Idle");
    After("Idle", kBumpSeconds, [this] { Play("Idle"); });
}

void Spring::Play(const std::string& state) {
    animator = state;
    StatePlayed.Raise(state);
}

void Dynamite::Explode() {
    // The mark goes up before anything else. Two dynamites in reach of each other would otherwise
    // set each other off without end.
    if (std::exchange(exploded, true)) return;
    if (renderer) renderer->SetActive(false);
    if (collider) collider->SetEnabled(false);
    if (Body2D* body = Self().Get<Body2D>()) body->Remove();
    if (sparklesParticles) sparklesParticles->SetActive(false);
    const Vec3 at = Self().Position();
    Exploded.Raise(at);
    const float force = explosionForce * Time::Delta() * 100;
    for (Collider* near : CollidersWithin(at, detectionRadius)) {
        Node& node = near->Self();
        if (Cube* cube = node.GetInParents<Cube>(); cube && node.Tag == kCubeTag && cube->rig) {
            cube->Wake();
            cube->Hit(force, at, detectionRadius);
        } else if (Dynamite* other = node.GetInParents<Dynamite>(); other && other != this) {
            // The neighbour's whole blast runs inside this one, in the same frame.
            other->Explode();
        }
    }
    Self().Destroy(3);
}

void Dynamite::OnCollisionEnter(const Contact& contact) {
    Node& other = contact.other.Self();
    if (other.Tag != kPadTag || exploded) return;
    if (Spring* spring = other.GetInParents<Spring>()) spring->Bump();
    if (Body2D* body = Self().Get<Body2D>()) body->AddForce(Flat(other.Up()) * kPadPush * Time::Delta());
}

// Pieces that move.

void Moving::OnStart() {
    initialPos = Self().Position();
    startTime = Time::Now();
}

void Moving::OnFrame() {
    const float wave = std::sin((Time::Now() - startTime) * frequency);
    // Worked out from the start position each time, so no error builds up. Both axes share one
    // wave, so the path is a straight line along the piece's own axes: magnitudes 3 and 4 carry it
    // 5 each way.
    Self().SetPosition(initialPos + Self().Right() * xMagnitude * wave + Self().Up() * yMagnitude * wave);
}

void Rotate::OnFrame() { Self().SetRotation(AngleAxis(rotationSpeed * Time::Delta(), kForward) * Self().Rotation()); }

void Balance::OnStart() {
    if (!rotate) return;
    // A steadily turning plank is turned by `OnFrame` alone, so its body goes.
    if (Body2D* body = Self().Get<Body2D>()) body->Remove();
}

void Balance::OnFrame() {
    if (rotate) Self().SetRotation(AngleAxis(rotationSpeed * Time::Delta(), kForward) * Self().Rotation());
}

// The backdrop.

void BackgroundManager::ChangeBackgroundColor() {
    if (!colors.empty()) Show(Random.Pick(colors));
}

void BackgroundManager::Show(const ColorGradient& gradient) {
    if (!renderer) return;
    for (MeshRenderer::Surface& surface : renderer->Surfaces) {
        if (!surface.mesh) continue;
        for (Vertex& vertex : surface.mesh->Vertices) {
            // The first texture coordinate is the share of the outer colour: 0.25 is a quarter of
            // the way out from the middle one.
            const Color mixed = Lerp(gradient.colorMiddle, gradient.colorOut, vertex.uv.x);
            vertex.color = mixed.Bytes();
        }
        surface.mesh->Changed();
    }
}

} // namespace chirpo::Rope
