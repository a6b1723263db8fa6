/*
 * Turns touches and physics contacts into the balloon run's events. A drag sets a target for the
 * shield, the next physics step gives the shield the velocity to reach it, and the contacts that
 * follow knock obstacles out of their scroll. An obstacle that touches the balloon pops it once
 * and hands the run over to `MainController`, whose static state also gates dragging, scrolling
 * and launches. Obstacles scroll themselves, while a group root carries down whatever is still its
 * child.
 */
#include "minigames/balloon/pieces.h"

#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "minigames/balloon/main_controller.h"
#include "platform/prefs.h"

namespace chirpo::Floatwise {
namespace {

constexpr float kPopDieDelay = 0.5f;
constexpr float kFallGravity = 0.6f;

Vec2 ClampTo(Vec2 at, Vec2 limit) { return {Clamp(at.x, -limit.x, limit.x), Clamp(at.y, -limit.y, limit.y)}; }

bool IsObstacle(const Collider& collider) { return collider.Self().Tag == kObstacleTag; }

int SelectedSkin() { return Prefs::GetInt("player_type"); }

} // namespace

// The balloon.

void MyPlayer::UpdateSprite() {
    const int skin = SelectedSkin();
    // A stored skin past the last child falls back to the first: with 3 children, skin 5 shows
    // child 0.
    for (int i = 0; i < icon->ChildCount(); ++i)
        icon->ChildAt(i).SetActive(i == skin || (skin >= icon->ChildCount() && i == 0));
}

void MyPlayer::OnTriggerEnter(Collider& other) {
    if (IsObstacle(other)) Hit();
}

void MyPlayer::OnCollisionEnter(const Contact& contact) {
    if (IsObstacle(contact.other)) Hit();
}

void MyPlayer::Hit() {
    if (broken || !MainController::IsPlaying() || !MainController::instance) return;
    // Set before anything else, so a second contact during the same pop returns at the guard
    // above.
    broken = true;
    MainController::instance->CollideWithObstacle();
    MainController::instance->CheckAndShowContinue();
    icon->SetActive(false);
    bubble->SetActive(false);
    for (const Ref<Node>& part : bubbleParts) part->SetActive(true);
    Sound::Play(Sound::Break);
    After("Die", kPopDieDelay, [] { Sound::Play(Sound::Die); });
    SpawnIcon();
    Broke.Raise();
}

void MyPlayer::SpawnIcon() {
    if (!playerIconPrefab) return;
    // Made under the balloon's parent, not under `icon`, which `Hit` has just switched off.
    Node& loose = playerIconPrefab(*Self().Parent(), SelectedSkin());
    loose.SetPosition(icon->Position());
    loose.SetScale(0.5f);
}

void MyPlayer::Reset() {
    broken = false;
    // A reset within half a second of the pop would otherwise still be followed by the die sound.
    CancelTimer("Die");
    icon->SetActive(true);
    bubble->SetActive(true);
    for (const Ref<Node>& part : bubbleParts) part->SetActive(false);
    UpdateSprite();
}

// The shield.

void Protection::RemoveVelocity() {
    if (!rb) return;
    rb->Velocity = {};
    rb->Spin = 0;
}

void Protection::MoveTo(Vec2 position) { target = position; }

void Protection::ToRest() {
    // A target left over from a drag would pull the shield away from its rest position in the next
    // physics step.
    target.reset();
    Self().SetLocalPosition(Vec3(restPosition, 0));
    RemoveVelocity();
}

void Protection::OnPhysicsStep() {
    if (!rb) return;
    // A kinematic move: the body sweeps to the finger in one step, so it pushes what lies on the way.
    if (target) {
        const Vec2 at(Self().LocalPosition());
        // With a step of 0.02 s, a target 0.5 units away gives 25 units a second, which covers the
        // gap in that one step.
        rb->Velocity = (*target - at) / Time::Delta();
        if (Length(*target - at) < 0.001f) target.reset();
    } else {
        RemoveVelocity();
    }
}

void Protection::OnCollisionEnter(const Contact& contact) {
    if (!IsObstacle(contact.other)) return;
    // Drops only the push from the contact; `target` stays, so a drag in progress resumes in the
    // next step.
    RemoveVelocity();
    Bumped.Raise();
}

void Protection::OnTriggerEnter(Collider& other) {
    if (other.Self().Tag != kRubyTag) return;
    other.Self().Tag.clear(); // counted once, even if another trigger reports it before it goes
    CurrencyController::CreditBalance(1);
    Collected.Raise();
    other.Self().DestroyNow();
}

// The drag surface.

Vec2 ProtectionController::PointerWorld(Vec2 pixel) const {
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->ToWorld(pixel, 10)) : pixel / 100.f;
}

Vec2 ProtectionController::ShieldAt() const { return Vec2(protection->Self().LocalPosition()); }

void ProtectionController::OnPointerDown(const Touch&) {
    // A touch alone starts nothing: `BeginDrag` waits for the first movement, so a tap does not
    // start a challenge run.
    began = false;
    Touched.Raise();
}

void ProtectionController::BeginDrag(const Touch& touch) {
    began = true;
    if (!MainController::IsClassicMode() && MainController::IsLoaded() && MainController::instance)
        MainController::instance->StartGame();
    if (!MainController::IsPlaying()) return;
    // The finger's place before this first movement, so that the movement itself already counts.
    lastMousePosition = PointerWorld(touch.position - touch.delta);
    // A target not yet reached is the better anchor, since the shield's own position still lags
    // behind it.
    lastPos = protection->target.value_or(ShieldAt());
}

void ProtectionController::OnDrag(const Touch& touch) {
    if (!began) BeginDrag(touch);
    if (!MainController::IsPlaying() || !protection) return;
    const Vec2 pointer = PointerWorld(touch.position);
    const Vec2 wanted = lastPos + pointer - lastMousePosition;
    const Vec2 clamped = ClampTo(wanted, limitSize);
    protection->MoveTo(clamped);
    // At the edge the anchor moves along with the finger. With a limit of 2.7 and a wanted x of
    // 3.5, the shield stops at 2.7, and moving the finger back by 0.2 brings it to 2.5 at once
    // instead of first using up the extra 0.8.
    if (clamped.x != wanted.x || clamped.y != wanted.y) {
        lastMousePosition = pointer;
        lastPos = clamped;
    }
}

// Catches a shield that physics, not the drag, has carried past the limit.
void ProtectionController::OnFrame() {
    if (!protection || !protection->Self().IsActive()) return;
    const Vec2 at = ShieldAt();
    const Vec2 clamped = ClampTo(at, limitSize);
    if (clamped == at) return;
    protection->Self().SetLocalPosition(Vec3(clamped, 0));
    protection->target.reset();
    protection->RemoveVelocity();
}

// Obstacles.

void Obstacle::OnStart() {
    rigid = Self().Get<Body2D>();
    // Taken out of its group, which scrolls too; as a child of it the obstacle would get both
    // moves and sink at 4 units a second instead of 2.
    if (MainController::instance && MainController::instance->spawnRegion)
        Self().SetParent(MainController::instance->spawnRegion.Get());
}

bool Obstacle::IsScrolling() const { return rigid && (noGravity || rigid->Kind == Body2D::Kinematic); }

void Obstacle::OnFrame() {
    if (MainController::IsPlaying() && IsScrolling()) Self().Move({0, -kWorldSpeed * Time::Delta(), 0});
    const Vec3 at = Self().Position();
    if (at.y < kBottomEdge || std::abs(at.x) > kSideEdge) Self().Destroy();
}

void Obstacle::OnCollisionEnter(const Contact& contact) {
    const std::string& tag = contact.other.Self().Tag;
    if (tag == kObstacleTag || tag == kShieldTag) StartFall(true);
}

void Obstacle::StartFall(bool hasCollision) {
    if (!rigid) return;
    // `Knocked` is raised only on the change from scrolling to loose, so later knocks stay silent.
    // Without a collision, a `noGravity` obstacle goes on scrolling and raises nothing.
    const bool wasStill = IsScrolling();
    rigid->Kind = Body2D::Dynamic;
    if (hasCollision && noGravity) {
        noGravity = false;
        rigid->GravityScale = kFallGravity;
    }
    if (wasStill && !IsScrolling()) Knocked.Raise();
}

void MoveObstacle::OnStart() {
    Obstacle::OnStart();
    isMoveObs = true;
}

void MoveObstacle::OnCollisionEnter(const Contact& contact) {
    if (!staticUntilMove) Obstacle::OnCollisionEnter(contact);
}

void MoveObstacle::OnFrame() {
    Obstacle::OnFrame();
    if (!rigid) return;
    const float y = Self().Position().y;
    // The timer starts once, even while the run is not playing; only the launch below waits for
    // play.
    if (fallInTime && !timeStart && y < startTimingPosY) {
        timeStart = true;
        startTime = CUtils::GetCurrentTimeInMills();
    }
    // A body already knocked loose is dynamic, so it never launches, and a launch cannot repeat.
    if (rigid->Kind != Body2D::Kinematic || !MainController::IsPlaying()) return;
    const bool byPlace = fallInPos && y < startFallPosY;
    // The clock is in milliseconds and `startFallTime` in seconds: 1.5 means a wait of 1500.
    const bool byTime = fallInTime && timeStart && CUtils::GetCurrentTimeInMills() - startTime > startFallTime * 1000;
    if (byPlace || byTime) Launch();
}

void MoveObstacle::Launch() {
    rigid->Kind = Body2D::Dynamic;
    if (autoRotate) rigid->AddTorque(clockwiseRotate ? -rotateForce : rotateForce);
    if (hasLeftForce) rigid->AddForce({-leftForce, 0});
    if (hasUpForce) rigid->AddForce({0, upForce});
    Knocked.Raise();
}

void RotateStaticObstacle::OnFrame() {
    Obstacle::OnFrame();
    // Stops turning the node once it is knocked loose, when the spin belongs to physics.
    if (!MainController::IsPlaying() || !IsScrolling() || Self().Position().y >= startPosY) return;
    Self().Rotate({0, 0, (clockwise ? -rotateForce : rotateForce) * Time::Delta()});
}

void GroupObstacle::OnFrame() {
    if (MainController::IsPlaying()) Self().Move({0, -kWorldSpeed * Time::Delta(), 0});
    // Whatever is still a child goes with the root; obstacles that moved to the spawn region do
    // not.
    if (Self().Position().y < kBottomEdge) Self().Destroy();
}

void SpecialGroupObstacle::OnStart() {
    Every("Launch", 0, 1, [this] {
        if (!obstaclePrefab) return;
        Node& thrown = obstaclePrefab(Self());
        thrown.SetLocalPosition({-4, 0, 0});
        if (Body2D* body = thrown.Get<Body2D>()) {
            // Forces move only a dynamic body, so the kind is set before the throw.
            body->Kind = Body2D::Dynamic;
            body->AddForce({force, 0});
        }
    });
}

void Ruby::OnFrame() {
    // Has no movement of its own, since the group it sits in carries it down.
    if (Self().Position().y < kBottomEdge) Self().Destroy();
}

} // namespace chirpo::Floatwise
