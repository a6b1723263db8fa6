#pragma once

#include "engine/physics/contact.h"

namespace chirpo {

/// Moves its node under gravity, forces and contacts, with the 3D colliders at and below that node as its shape.
///
///     Node& ball = scene.AddChild("Ball", {0, 2, 0});
///     ball.Add<SphereCollider>(0.12f).Bounce = 0.8f;
///     ball.Add<Body>().Mass = 0.6f;
///
/// Any field, and the node's pose and scale, may be changed at any time: the next step takes them as they stand.
/// Lengths are metres. A body meets others by the layer of its own node; its first solid collider gives the bounce
/// and the friction of all of them. A collider without a body is scenery, which may be moved by its node.
class Body : public Listed<Body> {
public:
    /// A kinematic body moves by its velocities or its node alone, and nothing pushes it.
    enum Motion { Dynamic, Kinematic };

    Motion Kind;
    Vec3 Velocity;
    /// About that world axis, by its length in degrees a second; a positive one about y turns right.
    Vec3 AngularVelocity;
    float Mass = 1;
    float GravityScale = 1;
    /// Per second; they may exceed 1.
    float Drag = 0, AngularDrag = 0;
    /// In the node's own space: the point about which the body turns and where gravity and `AddForce` act.
    Vec3 CentreOfMass;
    /// No fast body passes through a thin one between two steps.
    bool Continuous = false;

    explicit Body(Motion kind = Dynamic) : Kind(kind) {}

    /// A force or a torque lasts one step and wakes the body at once.
    void AddForce(Vec3 force) {
        force_ += force;
        resting_ = false;
    }
    /// At a point in the world, so that it turns the body too.
    void AddForceAt(Vec3 force, Vec3 point);
    void AddTorque(Vec3 torque) {
        torque_ += torque;
        resting_ = false;
    }
    void AddImpulse(Vec3 impulse) {
        Velocity += impulse / Mass;
        resting_ = false;
    }

    Vec3 WorldCentreOfMass() const { return Self().ToWorld(CentreOfMass); }
    /// It has come to rest and sleeps until something touches or wakes it.
    bool IsResting() const { return resting_; }

private:
    friend class World3D;

    void OnEnable() override;

    Vec3 force_, torque_;
    uint64_t serial_ = 0;
    bool resting_ = false;
};

namespace Physics3D {

/// Downwards at 9.81 metres a second squared until told otherwise, or until the scene changes.
void SetGravity(Vec3 gravity);
Vec3 Gravity();
/// All layers meet until told otherwise, or until the scene changes.
void SetLayersMeet(int first, int second, bool meet);

/// For the engine: one step, then its contacts.
void Step();

} // namespace Physics3D
} // namespace chirpo
