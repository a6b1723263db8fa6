#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/physics_2d.h"
#include "minigames/rope/rope_line.h"

/// The rope-cutting puzzle's ropes, the swipe that cuts them, and the ball. All of it acts only while the game is
/// under way, except the ropes, which are drawn whatever the state.
namespace chirpo::Rope {

/// True when the cut from `p0` to `p1` crosses the rope from `p2` (its anchor) to `p3` (what hangs on it), within
/// two units beyond either end of the rope. `intersection` is where the two lines meet.
bool CheckIntersection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& intersection);

/// One rope: from a fixed anchor, as a stiff rod, catching the ball when it comes near, or holding dynamite.
class AnchorPoint : public Component {
public:
    bool fixedJoint = false;
    bool detectionJoint = false;
    /// Its connected body is what hangs.
    Ref<Joint2D> joint;
    /// A rod's box, on a child node.
    Ref<BoxCollider2D> collider;
    bool linked = true;
    bool linkedToDynamite = false;
    Ref<RopeLine> rope;
    float detectionRadius = 2;
    LayerMask playerLayer = 0;
    /// The ring that shows the catch radius.
    Ref<Node> detectionSprite;
    /// For the look: the rope was cut, or caught the ball.
    Signal<> Cut, Caught;

    /// What hangs on it, or nothing.
    Body2D* Holding() const;
    void BreakJoint();
    void LinkTo(Body2D& body, bool colliderState);

private:
    void OnStart() override;
    void OnFrame() override;
    void SetColliderPosition();
};

class PlayerController;

/// Cuts ropes with a swipe: the line follows the finger, and on release every rope that it crosses is cut.
class Scissors : public Component {
public:
    Ref<PlayerController> playerController;
    LayerMask clickWallLayer = 0;
    Ref<Node> mainCamera;
    Vec3 clickedPos, currentPos, intersection;
    bool clicked = false;
    /// The cut line's two points.
    Ref<Tube> cutLine;
    /// A picture of scissors that follows the finger.
    Ref<Node> scissors;
    Ref<SoundSource> cutSound;
    /// For the look: a rope was cut there.
    Signal<Vec3> Snipped;

private:
    void OnFrame() override;
    std::optional<Vec3> PointerOnWall() const;
    void Release();
    void ShowLine(bool shown);
};

/// The ball: it knocks the cubes it meets, is thrown by springs, sets off dynamite and fails the level by leaving.
class PlayerController : public Component {
public:
    Ref<AnchorPoint> currentAnchor;
    Ref<Body2D> rig;
    float explosionForce = 150;
    float springForce = 350;
    Ref<SoundSource> hitSound;

    void Detach();
    void Reset();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace chirpo::Rope
