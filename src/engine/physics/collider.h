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

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Self().Matrix()); }

    /// Nothing if the ray misses or starts inside.
    std::optional<RayHit> Cast(const Ray& ray, float maxDistance);

protected:
    /// The same about `Centre` in the node's own space. Only the hit's distance and normal are filled.
    virtual std::optional<RayHit> CastLocal(const Ray& ray) const = 0;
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

/// The nearest hit among the enabled colliders on those layers, ignoring any that the ray starts in.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask mask = kAllLayers,
                              bool triggersToo = true);

} // namespace chirpo
