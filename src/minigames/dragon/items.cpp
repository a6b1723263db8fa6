/*
 * Creates what falls and clears it away again. Each spawner waits, drops a random item in a random
 * lane and repeats; the items then set their own look, spin and velocity, and are destroyed once
 * below the view.
 */
#include "minigames/dragon/items.h"

#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "minigames/dragon/game_manager.h"

namespace chirpo::Feeding {
namespace {

constexpr int kLanesEachSide = 8;
constexpr float kLaneWidth = 0.25f, kWarningDelay = 0.1f;

} // namespace

void Spawner::ResetDelay() { delay = Random.Range(delayRange.x, delayRange.y); }

Routine Spawner::Drop() {
    while (!gameManager->GameIsOver) {
        co_await Wait(delay);
        // Drawn before the `enable` test, so a switched-off spawner keeps its rhythm. Only the
        // first wait uses the preset `delay`.
        ResetDelay();
        if (!enable) continue;
        // A draw of 3 shifts the item 0.75 to the right, and -8 shifts it 2 to the left.
        const float shift = static_cast<float>(Random.Int(-kLanesEachSide, kLanesEachSide)) * kLaneWidth;
        Spawn(Random.Pick(Items), nullptr, Self().Position() + kRight * shift);
    }
}

void Fruit::OnCreate() {
    shown_ = Random.Pick(sprites);
    Sprite& sprite = Self().Need<Sprite>();
    sprite.Look.texture = LoadTexture("dragon/" + shown_);
    Self().Need<CircleCollider2D>().Radius = sprite.Size.x / 2;
}

void InstanceRotator::OnCreate() { Self().Need<Body2D>().AddTorque(Random.Range(torque.x, torque.y)); }

void Bomb::OnCreate() {
    // The override replaces the base's version, so without this call the bomb would not spin.
    InstanceRotator::OnCreate();
    Self().Need<Body2D>().Velocity = speed;
    After("Warn", kWarningDelay, [this] { GameManager::SoundPlay(Self()); });
}

void Bomb::Explode() {
    Spawn(Explosion, nullptr, Self().Position());
    Self().Destroy();
}

// Set again at each physics step, so gravity cannot build up speed.
void InstanceSpeed::OnPhysicsStep() { Self().Need<Body2D>().Velocity = speed; }

void DestroyOffScreen_Down::OnFrame() {
    const float topEdge = Camera::Main()->ToWorld(Screen::Size(), 0).y;
    // Takes the bottom edge as the mirror of the top, which holds for a camera centred on y = 0.
    // With the top at 5 and a gap of 1, items go below -6.
    if (Self().Position().y < -(topEdge + gap)) Self().Destroy();
}

} // namespace chirpo::Feeding
