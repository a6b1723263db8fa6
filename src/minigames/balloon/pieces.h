#pragma once

#include "engine/physics/physics_2d.h"
#include "engine/ui/controls.h"

/// The physical side of the balloon rise: the balloon that pops, the shield that the child drags, the obstacles that
/// scroll down with the world until something knocks them loose, and the rubies. Obstacles carry "GameTag1", rubies
/// "GameTag3", and the shield "GameTag2", which knocks obstacles loose as they do each other.
namespace chirpo::Floatwise {

constexpr const char *kObstacleTag = "GameTag1", *kShieldTag = "GameTag2", *kRubyTag = "GameTag3";
/// World units a second, as the background's 200 UI units.
constexpr float kWorldSpeed = 2;
/// Below this, or this far to either side, what left the play area goes.
constexpr float kBottomEdge = -20, kSideEdge = 10;

/// The balloon: it stays where it is and pops when an obstacle touches it.
class MyPlayer : public Component {
public:
    /// The balloon's face and body, one child of `icon` for each skin.
    Ref<Node> icon, bubble;
    std::vector<Ref<Node>> bubbleParts;
    /// A loose copy of the face, which floats away after the pop.
    std::function<Node&(Node& parent, int skin)> playerIconPrefab;
    /// For the scene's look and sound.
    Signal<> Broke;

    bool IsBroken() const { return broken; }
    void UpdateSprite();
    void Reset();

private:
    void OnStart() override { UpdateSprite(); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;
    void Hit();
    void SpawnIcon();

    bool broken = false;
};

/// The round shield, a body that pushes obstacles and never drifts after a push.
class Protection : public Component {
public:
    Ref<Body2D> rb;
    /// Where the shield waits when a run begins.
    Vec2 restPosition;
    /// Where the drag wants it; it goes there in the next step.
    std::optional<Vec2> target;
    Signal<> Bumped, Collected;

    void RemoveVelocity();
    void MoveTo(Vec2 position);
    void ToRest();

private:
    void OnStart() override { rb = Self().Get<Body2D>(); }
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

/// The full-screen surface that moves the shield by the finger's movement, within the play area.
class ProtectionController : public Control {
public:
    Ref<Protection> protection;
    /// The play area, in the shield's parent's space: its half size.
    Vec2 areaHalfSize{3.6f, 6.4f};
    float shieldRadius = 0.9f;
    Vec2 lastMousePosition, lastPos, limitSize;
    /// As the finger lands, so that it is answered at once.
    Signal<> Touched;

private:
    bool TakesDrags() const override { return true; }
    void OnStart() override { limitSize = areaHalfSize - Vec2(shieldRadius); }
    void OnPointerDown(const Touch&) override;
    void OnDrag(const Touch& touch) override;
    void OnFrame() override;
    void BeginDrag(const Touch& touch);
    Vec2 PointerWorld(Vec2 pixel) const;
    Vec2 ShieldAt() const;

    bool began = false;
};

/// Something in the balloon's way.
class Obstacle : public Component {
public:
    Ref<Body2D> rigid;
    bool isMoveObs = false;
    /// Scrolls with the world though its body is dynamic, until the first knock.
    bool noGravity = false;
    Signal<> Knocked;

    void StartFall(bool hasCollision);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    bool IsScrolling() const;
};

class StaticObstacle : public Obstacle {};

/// Launches itself once it has scrolled low enough, or some time after that.
class MoveObstacle : public Obstacle {
public:
    bool autoRotate = false, clockwiseRotate = false;
    float rotateForce = 0;
    bool hasLeftForce = false;
    float leftForce = 0;
    bool hasUpForce = false;
    float upForce = 0;
    bool fallInPos = false;
    float startFallPosY = 0;
    bool fallInTime = false;
    float startTimingPosY = 0, startFallTime = 0;
    /// A knock does not launch it; only its own condition does.
    bool staticUntilMove = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Launch();

    double startTime = 0;
    bool timeStart = false;
};

/// Spins in place once it has scrolled below `startPosY`.
class RotateStaticObstacle : public Obstacle {
public:
    bool clockwise = false;
    /// Degrees a second.
    float rotateForce = 90;
    float startPosY = 12;

private:
    void OnFrame() override;
};

/// The root of one group: it carries what stays in it, such as rubies, down with the world.
class GroupObstacle : public Component {
private:
    void OnFrame() override;
};

/// A group that keeps throwing one obstacle to the right, once a second.
class SpecialGroupObstacle : public GroupObstacle {
public:
    std::function<Node&(Node& parent)> obstaclePrefab;
    float force = 1000;

private:
    void OnStart() override;
};

class Ruby : public Component {
private:
    void OnFrame() override;
};

} // namespace chirpo::Floatwise
