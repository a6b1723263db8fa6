/*
 * Runs the ropes' anchors, the swipe that cuts them and the ball. What an anchor holds is its
 * joint's connected body; `LinkTo` and `BreakJoint` change it, and keep the drawn rope, the
 * collider and `linked` in step with it. The scissors follow a stroke from press to release and
 * only then break the anchors whose ropes it crosses. The ball wakes and knocks cubes, bumps
 * springs, sets off dynamite, and ends the game when it meets the border.
 */
#include "minigames/rope/ropes.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/rope/game_controller.h"
#include "minigames/rope/pieces.h"

namespace chirpo::Rope {
namespace {

/// The slope that stands for a vertical rope.
constexpr float kSteep = 5000000;
/// How far beyond a rope's ends a cut still counts.
constexpr float kCutMargin = 2;
constexpr float kRayLength = 100;
/// The cut line rests out of sight.
constexpr Vec3 kParked{500, 0, 0};
/// Cubes near the ball wake; those within the knock radius of a ball that meets one are hit.
constexpr float kWakeRadius = 1.5f, kKnockRadius = 2;

/// The angle in degrees from the x axis to the direction from `from` to `to`, negated when `to` lies below.
float AngleTo(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float length = std::hypot(way.x, way.y);
    if (length < 1e-6f) return 0;
    // The arc cosine gives only 0 to 180, so the sign has to tell below from above: a direction of
    // (0, -2) gives 90, returned as -90. The clamp keeps rounding from pushing the ratio past 1,
    // where the result would not be a number.
    const float degrees = Degrees(std::acos(std::clamp(way.x / length, -1.f, 1.f)));
    return to.y < from.y ? -degrees : degrees;
}

} // namespace

// Takes the stroke as `p0` to `p1` and the rope as `p2` to `p3`, finds where their endless lines
// meet, then checks that the point lies on both. A stroke from (0, 0) to (2, 2) and a rope from
// (0, 2) to (2, 0) have slopes 1 and -1 and offsets 0 and 2, so x = 2 / 2 = 1 and they meet at (1,
// 1). `intersection` may be written even when the answer is false.
bool CheckIntersection(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3& intersection) {
    const float m2 = p2.x == p3.x ? kSteep : (p3.y - p2.y) / (p3.x - p2.x);
    const float b2 = p2.y - p2.x * m2;
    if (p0.x == p1.x) {
        // A vertical stroke, common with a mouse, meets the rope's line at its own x.
        intersection = {p0.x, b2 + m2 * p0.x, 0};
    } else {
        const float m1 = (p1.y - p0.y) / (p1.x - p0.x);
        // Parallel lines never meet, and the division below would be by zero.
        if (m1 == m2) return false;
        const float b1 = p0.y - p0.x * m1;
        const float x = (b2 - b1) / (m1 - m2);
        intersection = {x, b1 + m1 * x, 0};
    }
    const Vec3 i = intersection;
    const float cut = Distance(p0, p1), rope = Distance(p2, p3) + kCutMargin;
    // A point on the line but beyond one end is farther from the other end than the length, so two
    // distances for each line are enough. The rope's margin lets the point lie up to 2 past either
    // end. A tap that did not move has no length and cuts nothing.
    return cut * cut >= 1e-10f && Distance(p3, i) <= rope && Distance(p2, i) <= rope && Distance(p1, i) <= cut &&
           Distance(p0, i) <= cut;
}

// Anchors.

Body2D* AnchorPoint::Holding() const { return joint ? joint->Connected.Get() : nullptr; }

void AnchorPoint::OnStart() {
    // Remembered because the dynamite's body goes when it explodes, after which the joint cannot
    // tell what it held.
    if (Body2D* held = Holding(); held && held->Self().Get<Dynamite>()) linkedToDynamite = true;
    if (fixedJoint) SetColliderPosition();
    // A catching anchor starts untied, with its rope hidden and both ends at the anchor.
    if (detectionJoint) {
        linked = false;
        if (detectionSprite) {
            detectionSprite->SetScale(detectionRadius * 4);
            detectionSprite->SetActive(true);
        }
        if (rope) {
            rope->SetPosition(0, Self().Position());
            rope->SetPosition(1, Self().Position());
            rope->Show(false);
        }
    }
}

void AnchorPoint::OnFrame() {
    if (fixedJoint && linked) SetColliderPosition();
    Body2D* held = Holding();
    if (held && rope) {
        rope->SetPosition(0, Self().Position());
        rope->SetPosition(1, held->Self().Position());
    }
    if (detectionJoint && !held) {
        for (Collider* near : CollidersWithin(Self().Position(), detectionRadius, playerLayer))
            if (Body2D* body = near->Self().GetInParents<Body2D>()) {
                // This also clears `detectionJoint`, so the search ends for good, and the collider
                // stays off.
                LinkTo(*body, false);
                Caught.Raise();
                // Without this, another collider in reach would tie the rope and raise `Caught`
                // again.
                break;
            }
    }
    // Lets go of the rope, its collider and `linked` once the dynamite's body is gone.
    if (linkedToDynamite && linked && !held) BreakJoint();
}

void AnchorPoint::SetColliderPosition() {
    Body2D* held = Holding();
    if (!collider || !held) return;
    const Vec3 a = Self().Position(), b = held->Self().Position(), middle = (a + b) / 2.f;
    Node& box = collider->Self();
    box.SetPosition(middle);
    collider->Size = {Distance(a, middle) * 4, 0.5f};
    box.SetRotation(AngleAxis(AngleTo(a, b), kForward));
}

// The joint itself stays and only its connection goes, so `LinkTo` can tie the anchor again.
// Calling this on a free anchor does no harm.
void AnchorPoint::BreakJoint() {
    if (joint) joint->Connected = nullptr;
    if (rope) rope->Show(false);
    if (collider) collider->SetEnabled(false);
    linked = false;
}

void AnchorPoint::LinkTo(Body2D& body, bool colliderState) {
    linked = true;
    if (detectionSprite) detectionSprite->SetActive(false);
    detectionJoint = false;
    if (joint) {
        joint->Connected = body;
        // The rope becomes as long as the gap at the moment of tying.
        joint->Length = Distance(Self().Position(), body.Self().Position());
    }
    if (rope) {
        rope->SetPosition(0, Self().Position());
        rope->SetPosition(1, body.Self().Position());
        // The ends and the length must be set before `Show`, which lays the chain straight between
        // them and, for a length of 0, takes their distance instead.
        rope->length = joint ? joint->Length : 0;
        rope->Show(true);
    }
    if (collider) collider->SetEnabled(colliderState);
}

// The scissors.

std::optional<Vec3> Scissors::PointerOnWall() const {
    const Camera* camera = mainCamera ? mainCamera->Get<Camera>() : nullptr;
    if (!camera) return std::nullopt;
    const auto hit = Raycast(camera->RayThrough(Input::Pointer()), kRayLength, clickWallLayer);
    if (!hit) return std::nullopt;
    // The depth is dropped so that the distances in `CheckIntersection`, whose meeting point has z
    // = 0, stay in the level's plane.
    return Vec3(hit->point.x, hit->point.y, 0);
}

void Scissors::ShowLine(bool shown) {
    if (cutLine) cutLine->SetEnabled(shown);
    if (scissors) scissors->SetActive(shown);
}

void Scissors::OnFrame() {
    if (!GameController::Playing()) {
        // When play stops in the middle of a stroke, the stroke is dropped without cutting.
        if (clicked) {
            clicked = false;
            ShowLine(false);
        }
        return;
    }
    if (Input::Pressed() && !Input::IsOverWidget()) {
        clicked = true;
        if (const auto at = PointerOnWall()) {
            clickedPos = currentPos = *at;
            if (cutLine) cutLine->Points = {*at, *at};
            ShowLine(true);
            if (scissors) scissors->SetPosition(*at);
        }
    } else if (clicked && Input::Held()) {
        // While the pointer is off the wall, the stroke keeps its last end.
        if (const auto at = PointerOnWall()) {
            currentPos = *at;
            if (cutLine && cutLine->Points.size() == 2) cutLine->Points[1] = *at;
            if (scissors) {
                scissors->SetPosition(*at);
                scissors->SetRotation(AngleAxis(AngleTo(clickedPos, *at), kForward));
            }
        }
    }
    // Tested apart from the branches above, so a press and release in one frame still ends the
    // stroke. A cancelled one ends the same way.
    if (clicked && (Input::Released() || Input::Cancelled())) Release();
}

// One stroke can cut several ropes. Only the straight line between its first and last points
// counts, not the path the pointer took, and each rope is tested as a straight line from anchor to
// body, however much it sags on the screen.
void Scissors::Release() {
    for (AnchorPoint* anchor : FindAll<AnchorPoint>()) {
        const Body2D* held = anchor->Holding();
        if (!anchor->linked || !held) continue;
        if (!CheckIntersection(clickedPos, currentPos, anchor->Self().Position(), held->Self().Position(),
                               intersection))
            continue;
        anchor->BreakJoint();
        anchor->Cut.Raise();
        Snipped.Raise(intersection);
        if (cutSound && cutSound->Clip) cutSound->PlayOneShot(cutSound->Clip);
    }
    if (cutLine) cutLine->Points = {kParked, kParked};
    ShowLine(false);
    clicked = false;
}

// The ball.

void PlayerController::OnStart() {
    if (!rig) rig = Self().Get<Body2D>();
}

void PlayerController::OnFrame() {
    if (!GameController::Playing()) return;
    // Waking comes before contact, so that a cube is already free to move when the ball reaches
    // it.
    for (Collider* near : CollidersWithin(Self().Position(), kWakeRadius))
        if (Cube* cube = near->Self().GetInParents<Cube>(); cube && near->Self().Tag == kCubeTag) cube->Wake();
}

void PlayerController::OnCollisionEnter(const Contact& contact) {
    Node& other = contact.other.Self();
    if (other.Tag == kCubeTag) {
        const float force = explosionForce * Time::Delta() * 100;
        // Each cube in reach is hit, not just the one touched, and the sound plays once for each.
        for (Collider* near : CollidersWithin(Self().Position(), kKnockRadius)) {
            Cube* cube = near->Self().GetInParents<Cube>();
            if (!cube || near->Self().Tag != kCubeTag) continue;
            cube->Wake();
            cube->Hit(force, Self().Position(), kKnockRadius);
            if (hitSound && hitSound->Clip) hitSound->PlayOneShot(hitSound->Clip);
        }
    } else if (other.Tag == kPadTag) {
        if (Spring* spring = other.GetInParents<Spring>()) spring->Bump();
        if (rig) {
            const Vec3 up = other.Up();
            // The push follows the pad's own up, so a tilted spring throws the ball sideways.
            rig->AddForce(Vec2(up.x, up.y) * (springForce * 100 * Time::Delta()));
        }
        if (hitSound && hitSound->Clip) hitSound->PlayOneShot(hitSound->Clip);
    }
    // Stands outside the tag tests, so dynamite goes off whatever tag it carries.
    if (Dynamite* dynamite = other.GetInParents<Dynamite>()) dynamite->Explode();
}

void PlayerController::OnTriggerEnter(Collider& other) {
    // Only a game in play can be lost, so a ball that leaves after the end changes nothing.
    if (other.Self().Tag == kBorderTag && GameController::Playing() && GameController::instance)
        GameController::instance->SetGameover();
}

void PlayerController::Detach() {
    if (currentAnchor) currentAnchor->BreakJoint();
}

// Only stops the ball; its place and its rope are left as they are.
void PlayerController::Reset() {
    if (!rig) return;
    rig->Velocity = {};
    rig->Spin = 0;
}

} // namespace chirpo::Rope
