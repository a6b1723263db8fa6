#pragma once

#include "engine/physics/contact.h"

namespace chirpo {

/// Moves its node in 3D, with the sphere colliders at and below that node as its shape. Box and sphere colliders
/// without a body are scenery; triggers of either kind hear it pass.
///
///     Node& car = scene.AddChild("Car", {0, 1, 0});
///     car.Add<SphereCollider>(0.8f);
///     Body3D& body = car.Add<Body3D>();
///     body.Mass = 1000;
///     body.CentreOfMass = {0, -0.5f, 0};
///     body.AddForceAt(car.Forward() * 500.f, wheel);     // lasts one step, and wakes the body
///
/// The fields are the truth: each step reads them and the node's pose, integrates, resolves contacts and writes them
/// back. Angles are degrees; drag is per second and may exceed 1.
class Body3D : public Listed<Body3D> {
public:
    /// A kinematic body moves by its velocity alone, and nothing pushes it.
    enum Motion { Dynamic, Kinematic };

    Motion Kind;
    Vec3 Velocity;
    /// Degrees a second about each world axis.
    Vec3 AngularVelocity;
    float Mass = 1;
    float Drag = 0, AngularDrag = 0.05f;
    bool UseGravity = true;
    /// Where the mass is centred, in the node's own space.
    Vec3 CentreOfMass;
    /// About the centre of mass along the node's own axes. By default that of a solid box round its colliders.
    std::optional<Vec3> Inertia;
    /// Of its contacts with scenery and other bodies.
    float Bounce = 0.1f, Friction = 0.2f;
    /// How far contacts turn it about each of its own axes: (0, 1, 0) lets a knock only swing it round, as a car
    /// that meets a wall should, and never roll it over.
    Vec3 ContactSpin{1};

    explicit Body3D(Motion kind = Dynamic) : Kind(kind) {}

    // Each lasts one step.
    void AddForce(Vec3 force) { force_ += force; }
    void AddForceAt(Vec3 force, Vec3 worldPoint);
    /// In newton metres about world axes.
    void AddTorque(Vec3 torque) { torque_ += torque; }
    /// A change of velocity that ignores the mass, this step.
    void AddAcceleration(Vec3 acceleration) { force_ += acceleration * Mass; }
    void AddAccelerationAt(Vec3 acceleration, Vec3 worldPoint) { AddForceAt(acceleration * Mass, worldPoint); }
    void AddImpulse(Vec3 impulse) { Velocity += impulse / Mass; }

    Vec3 WorldCentreOfMass() const;
    /// Of a point fixed to the body.
    Vec3 VelocityAt(Vec3 worldPoint) const;
    /// Stops it dead, as when it is put back somewhere.
    void Halt() { Velocity = AngularVelocity = Vec3(0); }

private:
    friend class World3D;

    Vec3 force_, torque_;
};

namespace Physics3D {

/// (0, -9.81, 0) until set; a scene change returns it there.
void SetGravity(Vec3 gravity);
Vec3 Gravity();
/// All layers meet until told otherwise, or until the scene changes.
void SetLayersMeet(int first, int second, bool meet);
bool LayersMeet(int first, int second);

/// For the engine: one step, then its contacts and triggers.
void Step();

} // namespace Physics3D
} // namespace chirpo
