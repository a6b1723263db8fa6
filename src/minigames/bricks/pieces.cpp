/*
 * Moves the ball, paddle and blocks and turns their collisions into points, coins and drops. A
 * ball touching a block first triggers the drop and the coin; as it leaves, the block scores and
 * starts to break. The multiplier lives in GameBreakManager's static fields: blocks raise it, and
 * a hit on a node with EmitParticlesOnHit, here the paddle, clears it.
 */
#include "minigames/bricks/pieces.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/visibility.h"
#include "engine/time/time.h"
#include "minigames/bricks/game_break_manager.h"

namespace chirpo::Bricks {
namespace {

constexpr int kBlockPoints = 5;
constexpr float kFallSpeed = 30, kShortestAim = 0.00001f;
constexpr const char* kWobbleClip = "Woggle";

/// Where the pointer is, at the height of a node.
std::optional<Vec3> PointerBeside(const Node& node) {
    // Casts the pointer's ray onto the level plane through the node; empty when the ray misses it.
    return Camera::Main()->RayThrough(Input::Pointer()).OnPlane(node.Position(), kUp);
}

} // namespace

void MakeIntangible(Node& node) { node.Need<Collider>().SetEnabled(false); }

void MakeInvisible(Node& node) {
    for (Renderer* renderer : node.AllInChildren<Renderer>()) renderer->SetEnabled(false);
}

void Ball::Launch() {
    const auto target = PointerBeside(Self());
    const Vec2 aim =
        target ? Physics2D::Flatten(*target - Self().Position()) : Vec2{Random.Range(-1, 1), Random.Value()};
    // An aim this short has no usable direction, so the ball goes straight up the table.
    const Vec2 direction = Length(aim) < kShortestAim ? Vec2(0, 1) : Normalized(aim);
    // The sign of y is dropped: an aim of (3, -4) becomes (0.6, 0.8), and at speed 25 the velocity
    // is (15, 20).
    Self().Need<Body2D>().Velocity = Vec2(direction.x, std::abs(direction.y)) * MinimumSpeed;
    hasBeenLaunched = true;
}

void Ball::OnFrame() {
    // A ball waiting for its serve must be left alone, or the lower speed limit would apply to it
    // too.
    if (!hasBeenLaunched) return;
    Vec2& velocity = Self().Need<Body2D>().Velocity;
    const float speed = Length(velocity);
    Vec2 direction = Normalized(velocity);
    // With the default 0.1, a direction of about (0.999, 0.05) becomes (0.9, 0.1). The signs are
    // kept, so the ball does not turn back.
    if (std::abs(direction.y) < MinimumVerticalMovement) {
        direction = {Sign(direction.x) * (1 - MinimumVerticalMovement), Sign(direction.y) * MinimumVerticalMovement};
        velocity = direction * speed;
    }
    if (speed < MinimumSpeed || speed > MaximumSpeed) velocity = direction * Clamp(speed, MinimumSpeed, MaximumSpeed);
}

void Ball::OnTriggerEnter(Collider& other) {
    // Goes by the name that the scene gives its trigger below the paddle. The round fails once no
    // ball is left.
    if (other.Self().Name == "Bottom") Self().Destroy();
}

void Paddle::OnFrame() {
    Vec3 at = Self().Position();
    // The serving press is held without moving the paddle. The flag is cleared last, so the frame
    // of that release does not move it either.
    if (Input::Held() && !isFirstTap) at.x = PointerBeside(Self()).value_or(at).x;
    Self().SetPosition({Clamp(at.x, -freedom, freedom), at.y, at.z});
    if (Input::Released()) isFirstTap = false;
}

void Block::OnCreate() {
    // Break never sets the flag itself, and the round completes only when every block has it. A
    // block still falling in view therefore keeps the round open.
    Self().Need<Visibility>().BecameInvisible.Add(this, [this] {
        BlockIsDestroyed = true;
        velocity = {};
    });
}

void Block::OnFrame() {
    if (velocity != Vec3(0)) Self().Move(velocity * Time::Delta());
}

void Block::OnCollisionExit(const Contact& contact) {
    if (!contact.other.Self().Get<Ball>()) return;
    // In an unbroken run the hits give 5, 5, 10, 15 points: the first finds no run, and the second
    // multiplies by a count of 1.
    const int points = GameBreakManager::is_touched ? kBlockPoints * GameBreakManager::touch_count : kBlockPoints;
    GameBreakManager::is_touched = true;
    GameBreakManager::touch_count += 1;
    GameBreakManager::instance->SetScore(points);
    Scored.Raise(points);
    Run(Break(contact.relativeVelocity));
}

Routine Block::Break(Vec3 knock) {
    // Comes before the wait, so that a wobbling block cannot be hit and scored again. The ball has
    // already bounced, since this starts on the collision's exit.
    MakeIntangible(Self());
    Animator& animator = Self().Need<Animator>();
    animator.Play(kWobbleClip);
    co_await Wait(animator.ClipSeconds(kWobbleClip));
    if (FallDown) {
        // The knock is scaled by 1 to 2, and a steady 30 down the table is added; OnFrame then
        // carries the block along.
        velocity = knock * Random.Range(1, 2) - kForward * kFallSpeed;
    } else {
        MakeInvisible(Self());
        Vanished.Raise();
    }
}

void DropPowerUpOnHit::OnCollisionEnter(const Contact&) {
    GameBreakManager::instance->SetCoin(1);
    Spawn(effect_obj, nullptr, Self().Position());
}

void EmitParticlesOnHit::OnCollisionEnter(const Contact&) {
    Self().Need<Particles>().Emit(NumberOfParticles);
    GameBreakManager::touch_count = 0;
    GameBreakManager::is_touched = false;
}

} // namespace chirpo::Bricks
