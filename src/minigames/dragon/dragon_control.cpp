/*
 * Flies the dragon and acts it out. While `canPlay` is set, each frame turns the pointer into a
 * sideways velocity; trigger contacts feed points, extra time or a fall to the game manager. The
 * acting component never touches the rules: it listens to `Swallowed` and `Fell` and reads the
 * body's velocity to pose the model.
 */
#include "minigames/dragon/dragon_control.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/dragon/effects.h"
#include "minigames/dragon/game_manager.h"
#include "minigames/dragon/items.h"

namespace chirpo::Feeding {
namespace {

constexpr Vec2 kTakeOff{3, 0}, kSinking{0.1f, -1.5f}, kBlownDown{0.1f, -2.5f};
constexpr float kTakeOffSeconds = 0.5f, kSecondsToLosePanel = 4;
constexpr float kEagerness = 10, kGlide = 0.9f;
constexpr float kTumbleTorque = -40, kGroundLevel = -10;
constexpr float kInflation = 1.05f, kInflatedSeconds = 0.2f;

} // namespace

void DragonControl::StartGame() {
    scaleBase = Self().Scale();
    body2d->Velocity = kTakeOff;
    // For this half second the dragon drifts in at `kTakeOff`, about 1.5 units, and ignores the
    // finger; bombs and clocks do not count yet either.
    After("CanPlay", kTakeOffSeconds, [this] { canPlay = true; });
}

void DragonControl::GameOver() {
    // Cleared first, since `Steer` would otherwise overwrite the falling velocity in the next
    // frame.
    canPlay = false;
    body2d->Kind = Body2D::Dynamic;
    body2d->Velocity = kSinking;
    body2d->AddTorque(kTumbleTorque);
    // The timer sits on the game manager because this node destroys itself below `kGroundLevel`,
    // perhaps before the four seconds are up.
    gameManager->After("GameOver", kSecondsToLosePanel, &GameManager::GameOver);
    Fell.Raise();
}

void DragonControl::OnFrame() {
    if (canPlay) Steer();
    if (Self().Position().y >= kGroundLevel) return;
    Camera::Main()->Self().Need<CameraShake>().Shake();
    Self().Destroy();
}

void DragonControl::Steer() {
    const Vec3 at = Self().Position();
    float speed = body2d->Velocity.x * kGlide;
    if (Input::Held())
        speed = Clamp((Camera::Main()->ToWorld(Input::Pointer(), 0).x - at.x) * kEagerness, -speedMax, speedMax);
    // The product is positive only when moving outward. At x = 2.3 and heading right, the dragon
    // is stopped and put back at 2.2; heading left, it passes freely and cannot stick to the edge.
    if (std::abs(at.x) > spriteWidthHalf && speed * at.x > 0) {
        speed = 0;
        Self().SetPosition({Sign(at.x) * spriteWidthHalf, at.y, at.z});
    }
    body2d->Velocity = {speed, 0};
}

void DragonControl::OnTriggerEnter(Collider& other) {
    Node& item = other.Self();
    // Matches part of the name, so any name that contains "Fruit" counts as fruit.
    const auto is = [&](const char* kind) { return item.Name.find(kind) != std::string::npos; };
    // Not tied to `canPlay`: fruit touched during take-off or the fall still scores. `ScoreUp`
    // reads the fruit's sprite, so it comes before `Swallow`, which destroys the node.
    if (is("Fruit")) {
        gameManager->ScoreUp(item);
        Swallow(item);
        GameManager::SoundPlay(Self(), Random.Pick(sndDragonEat));
    } else if (canPlay && (is("Bomb") || is("Meteor"))) {
        item.Need<Bomb>().Explode();
        GameOver();
        // Must follow `GameOver`, which sets the slower `kSinking`.
        body2d->Velocity = kBlownDown;
        GameManager::SoundPlay(Self(), sndBomb);
        gameManager->DragonFallMusic();
    } else if (canPlay && is("TimeAddItem")) {
        gameManager->TimeAddUp(item);
        Swallow(item);
    }
}

void DragonControl::Swallow(Node& item) {
    item.Destroy();
    Self().SetScale(Self().Scale() * kInflation);
    // Goes back to the stored scale instead of dividing, so fruits eaten in quick succession leave
    // no lasting growth.
    After("Deflate", kInflatedSeconds, [this] { Self().SetScale(scaleBase); });
    Swallowed.Raise();
}

void DragonActing::OnStart() {
    Animator& animator = Self().Need<Animator>();
    // "tumble" lacks the Flying tag and no transition starts from it, so a fallen dragon stays in
    // it.
    animator.SetMachine({
        .states = {{.name = "idle", .tag = "Flying"},
                   {.name = "gape", .tag = "Flying"},
                   {.name = "eat", .tag = "Flying"},
                   {"tumble"}},
        .transitions = {{"#Flying", "tumble", {Is("Falling")}},
                        {.from = "#Flying", .to = "eat", .when = {Trigger("Eat")}, .fade = 0.03f},
                        {"idle", "gape", {Is("Hungry")}},
                        {"gape", "idle", {IsNot("Hungry")}},
                        {.from = "eat", .to = "idle", .exitTime = 0.9f}},
    });
    Dragon->Swallowed.Add(this, Bind(animator, &Animator::SetTrigger, "Eat"));
    Dragon->Fell.Add(this, Bind(animator, &Animator::SetBool, "Falling", true));
}

void DragonActing::OnFrame() {
    // Eases towards the share of top speed. At speed 5 of 10 and 60 frames a second, the first
    // step from rest covers a fifth of the way to 0.5, giving 0.1.
    lean_ = Lerp(lean_, Dragon->body2d->Velocity.x / Dragon->speedMax, 12 * Time::Delta());
    Self().SetLocalEuler({0, -55 * lean_, -28 * lean_});
    Self().Need<Animator>().SetBool("Hungry", SmellsFruit());
}

bool DragonActing::SmellsFruit() const {
    return std::ranges::any_of(Fruit::All(), [this](const Fruit* fruit) {
        const Vec3 way = fruit->Self().Position() - Self().Position();
        return std::abs(way.x) < 1.2f && way.y > 0 && way.y < 3;
    });
}

} // namespace chirpo::Feeding
