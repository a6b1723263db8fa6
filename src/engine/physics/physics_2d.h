#pragma once

#include "engine/physics/contact.h"

namespace chirpo {

/// Moves its node in the plane of the 2D world, with the 2D colliders at and below that node as its shape.
///
///     Node& ball = scene.AddChild("Ball", {0, 4, 0});
///     ball.Add<CircleCollider2D>(0.5f).Bounce = 0.8f;
///     ball.Add<Body2D>().Velocity = {3, 0};
///
/// Any field, and the node's pose and scale, may be changed at any time: the next step takes them as they stand.
/// Lengths are in the scene's units.
class Body2D : public Listed<Body2D> {
public:
    /// A kinematic body moves by its velocity or its node alone, and nothing pushes it.
    enum Motion { Dynamic, Kinematic };

    Motion Kind;
    Vec2 Velocity;
    /// Degrees a second, anticlockwise.
    float Spin = 0;
    float Mass = 1;
    float GravityScale = 1;
    /// Per second; they may exceed 1.
    float Drag = 0, SpinDrag = 0;
    bool FixedRotation = false;
    /// No body passes through scenery or kinematic bodies, however fast. This one misses no dynamic body either.
    bool Continuous = false;

    explicit Body2D(Motion kind = Dynamic) : Kind(kind) {}

    /// A force or a torque lasts one step.
    void AddForce(Vec2 force) { force_ += force; }
    void AddTorque(float torque) { torque_ += torque; }
    void AddImpulse(Vec2 impulse) { Velocity += impulse / Mass; }

private:
    friend class World2D;

    void OnEnable() override;

    Vec2 force_;
    float torque_ = 0;
    uint64_t serial_ = 0;
};

/// A convex shape in the plane of the 2D world. Without a `Body2D` at or above its node it is scenery.
///
/// Contacts go to the components on its node and on its body's. Solid colliders meet if one has a dynamic body; a
/// trigger meets any collider if one of the two has a body. Disabling it raises no exit; enabling it raises enter
/// again.
class Collider2D : public Collider {
public:
    Bounds LocalBounds() const override;

protected:
    /// About `Centre`: the corners of a polygon, or no corners and a radius.
    struct Form {
        std::vector<Vec2> corners;
        float radius = 0;
    };
    virtual Form LocalForm() const = 0;

private:
    friend class World2D;

    std::optional<RayHit> CastLocal(const Ray& ray) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius;

    explicit CircleCollider2D(float radius = 0.5f) : Radius(radius) {}

private:
    Form LocalForm() const override { return {.radius = Radius}; }
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size;

    explicit BoxCollider2D(Vec2 size = Vec2(1)) : Size(size) {}

private:
    Form LocalForm() const override;
};

class PolygonCollider2D : public Collider2D {
public:
    /// Three to eight, anticlockwise and convex.
    std::vector<Vec2> Corners;

    explicit PolygonCollider2D(std::vector<Vec2> corners) : Corners(std::move(corners)) {}

private:
    Form LocalForm() const override { return {.corners = Corners}; }
};

/// Ties another body to its node: to the body at or above its node, or, without one, to the point of the scenery
/// where its node stands, which may move.
///
///     Joint2D& rope = hook.Add<Joint2D>();          // a hook of the scenery holds the ball on a rope
///     rope.Connected = ball.Get<Body2D>();
///     rope.Length = Distance(hook.Position(), ball.Position());
///
/// A rope holds the connected body's centre within `Length` of the node, a rod holds it at exactly that, and a hinge
/// pins the connected body where it stands to the node, free to turn. Disabling the joint or emptying `Connected` lets
/// go at the next step.
class Joint2D : public Listed<Joint2D> {
public:
    enum Kind { Rope, Rod, Hinge };

    Kind Type = Rope;
    Ref<Body2D> Connected;
    /// In the scene's units; a hinge has none.
    float Length = 1;

    explicit Joint2D(Kind type = Rope) : Type(type) {}

private:
    friend class World2D;

    void OnEnable() override;

    uint64_t serial_ = 0;
};

namespace Physics2D {

/// Where the world's second axis lies: up a wall (y), or away along a table (z).
enum class Plane { Upright, Table };

struct WorldDef {
    Plane plane = Plane::Upright;
    Vec2 gravity{0, -9.81f};
    /// Choose it so that moving things are 0.1 to 10 metres across. Nothing goes faster than 100 metres a second.
    float unitsPerMetre = 1;
};

/// Begins the scene's world afresh; call it while wiring. A scene change returns to the defaults.
void Configure(const WorldDef& def);
void SetGravity(Vec2 gravity);
/// All layers meet until told otherwise, or until the scene changes.
void SetLayersMeet(int first, int second, bool meet);

/// Between the scene's space and the world's plane.
Vec2 Flatten(Vec3 vector);
Vec3 Lift(Vec2 vector);

/// For the engine: one step, then its contacts.
void Step();

} // namespace Physics2D
} // namespace chirpo
