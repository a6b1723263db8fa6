#pragma once

#include "engine/scene/node.h"

namespace chirpo {

/// Where a ray met a collider.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A shape that rays and the pointer can hit. It follows its node, so one on a bone follows the animation.
class Collider : public Listed<Collider> {
public:
    /// In the node's own space.
    Vec3 Centre;
    bool IsTrigger = false;
    /// Of two that meet, the greater bounce and the geometric mean of the frictions hold.
    float Bounce = 0;
    float Friction = 0.4f;

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Self().Matrix()); }

    /// Nothing if the ray misses or starts inside.
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance);

protected:
    /// The same about `Centre` in the node's own space. Only the hit's distance and normal are filled.
    virtual std::optional<RayHit> CastLocal(const Ray& ray) const = 0;

    void OnEnable() override;

private:
    friend class World2D;
    friend class World3D;
    friend class ContactLedger;

    /// Each enabling gets a new one, so that contacts from before it are not told.
    uint64_t serial_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 Size;

    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {}) : Size(size) { Centre = centre; }
    Bounds LocalBounds() const override { return {Centre - Size / 2.f, Centre + Size / 2.f}; }

private:
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
};

class SphereCollider : public Collider {
public:
    float Radius;

    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {}) : Radius(radius) { Centre = centre; }
    Bounds LocalBounds() const override { return {Centre - Radius, Centre + Radius}; }

private:
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
};

/// Upright along the node's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius;
    /// From end to end.
    float Height;

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {}) : Radius(radius), Height(height) {
        Centre = centre;
    }
    Bounds LocalBounds() const override;

private:
    std::optional<RayHit> CastLocal(const Ray& ray) const override;
};

/// Triangles about the collider's `Centre`, each three indices into `points`, wound either way.
struct TriangleMesh {
    std::vector<Vec3> points;
    std::vector<uint32_t> triangles;
};

/// Scenery only, such as a road or a wall: a body cannot take it as its shape.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const TriangleMesh> Mesh;

    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : Mesh(std::move(mesh)) {}
    Bounds LocalBounds() const override;

private:
    std::optional<RayHit> CastLocal(const Ray& ray) const override;

    /// Measured again only when `Mesh` or `Centre` changes, since every ray asks.
    mutable std::shared_ptr<const TriangleMesh> measured_;
    mutable Vec3 measuredAt_;
    mutable Bounds bounds_;
};

/// Orders the physics worlds and their contacts, so that a run can be repeated.
uint64_t NextPhysicsSerial();

/// The nearest hit among the enabled colliders on those layers, ignoring any that the ray starts in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask mask = kAllLayers,
                              bool triggersToo = true);

} // namespace chirpo
