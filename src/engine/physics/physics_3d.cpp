#include "engine/physics/physics_3d.h"

#include "engine/base/ref.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <map>
#include <set>

namespace chirpo {
namespace {

using Mat3 = glm::mat3;
constexpr Vec3 kStandardGravity{0, -9.81f, 0};

struct Shape {
    Collider* collider;
    Body3D* body;
    Bounds bounds;
};

/// One collider touching or inside another, as the first of the two sees it.
struct Meeting {
    Ref<Collider> own, other;
    bool trigger;
    Vec3 point, normal, relativeVelocity;
};
using Pair = std::pair<const Collider*, const Collider*>;

struct State {
    Vec3 gravity = kStandardGravity;
    std::set<std::pair<int, int>> apart;
    std::map<Pair, Meeting> meetings, lastMeetings;
};

State& TheState() {
    static State state;
    [[maybe_unused]] static const auto kReset = Scenes::Unloaded.Add([] { state = {}; });
    return state;
}

Mat3 RotationOf(Quat rotation) { return glm::mat3_cast(rotation); }

/// The inverse of the inertia in world axes, each of the body's own axes scaled.
Mat3 InverseInertia(const Body3D& body, Vec3 inertia, Vec3 scale = Vec3(1)) {
    const Mat3 r = RotationOf(body.Self().Rotation());
    const Mat3 inverse(Vec3(scale.x / inertia.x, 0, 0), Vec3(0, scale.y / inertia.y, 0),
                       Vec3(0, 0, scale.z / inertia.z));
    return r * inverse * glm::transpose(r);
}

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

struct SphereShape {
    Vec3 centre;
    float radius;
};

SphereShape WorldSphere(const SphereCollider& sphere) {
    return {sphere.Self().ToWorld(sphere.Centre), sphere.Radius * Largest(sphere.Self().WorldScale())};
}

/// Where a sphere meets another collider: the point on the other, the normal towards the sphere, and the depth.
struct Touch {
    Vec3 point, normal;
    float depth;
};

std::optional<Touch> SphereAgainst(const SphereShape& sphere, const Collider& other) {
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&other)) {
        const SphereShape b = WorldSphere(*ball);
        const Vec3 apart = sphere.centre - b.centre;
        const float distance = Length(apart);
        if (distance >= sphere.radius + b.radius) return std::nullopt;
        const Vec3 normal = distance > 1e-6f ? apart / distance : kUp;
        return Touch{b.centre + normal * b.radius, normal, sphere.radius + b.radius - distance};
    }
    const auto* box = dynamic_cast<const BoxCollider*>(&other);
    if (!box) return std::nullopt;
    const Mat4& toWorld = box->Self().Matrix();
    const Vec3 local = TransformPoint(Inverse(toWorld), sphere.centre) - box->Centre;
    const Vec3 half = box->Size / 2.f;
    const Vec3 nearest = glm::clamp(local, -half, half);
    if (nearest != local) {
        const Vec3 point = TransformPoint(toWorld, nearest + box->Centre);
        const Vec3 apart = sphere.centre - point;
        const float distance = Length(apart);
        if (distance >= sphere.radius) return std::nullopt;
        // A centre on the surface itself has no direction out, and counts as inside.
        if (distance > 1e-5f) return Touch{point, apart / distance, sphere.radius - distance};
    }
    // The centre is inside: out through the nearest face.
    int axis = 0;
    float least = 1e30f;
    for (int i = 0; i < 3; ++i) {
        const float scale = Length(Vec3(toWorld[i]));
        const float gap = (half[i] - std::abs(local[i])) * scale;
        if (gap < least) least = gap, axis = i;
    }
    Vec3 face = local;
    face[axis] = local[axis] >= 0 ? half[axis] : -half[axis];
    Vec3 outward(0);
    outward[axis] = local[axis] >= 0 ? 1.f : -1.f;
    const Vec3 normal = Normalized(TransformVector(toWorld, outward));
    return Touch{TransformPoint(toWorld, face + box->Centre), normal, sphere.radius + least};
}

Vec3 DefaultInertia(const Body3D& body, const std::vector<Shape>& shapes) {
    Bounds around;
    const Mat4 toLocal = Inverse(body.Self().Matrix());
    for (const Shape& shape : shapes)
        if (shape.body == &body && !shape.collider->IsTrigger)
            around.Add(shape.collider->LocalBounds().Transformed(toLocal * shape.collider->Self().Matrix()));
    const Vec3 size = around.IsEmpty() ? Vec3(1) : around.Size();
    const float m = body.Mass / 12;
    return {m * (size.y * size.y + size.z * size.z), m * (size.x * size.x + size.z * size.z),
            m * (size.x * size.x + size.y * size.y)};
}

} // namespace

class World3D {
public:
    static void Step() {
        State& state = TheState();
        const float dt = Time::kPhysicsStep;
        std::vector<Shape> shapes = Gather();
        std::map<const Body3D*, Vec3> inertia;
        for (Body3D* body : Body3D::All()) {
            if (!body->IsLive()) continue;
            inertia[body] = body->Inertia.value_or(DefaultInertia(*body, shapes));
            Integrate(*body, inertia[body], dt, state.gravity);
        }
        for (Shape& shape : shapes) shape.bounds = shape.collider->WorldBounds();

        state.lastMeetings = std::exchange(state.meetings, {});
        for (const Shape& mover : shapes) {
            auto* sphere = dynamic_cast<SphereCollider*>(mover.collider);
            if (!sphere || !mover.body || mover.collider->IsTrigger) continue;
            for (const Shape& other : shapes) {
                if (other.body == mover.body || !Meet(*mover.collider, *other.collider)) continue;
                if (!other.collider->IsTrigger && other.body && other.body->Kind == Body3D::Dynamic &&
                    mover.body->Kind == Body3D::Dynamic && other.collider < mover.collider &&
                    dynamic_cast<SphereCollider*>(other.collider))
                    continue; // Each pair of moving spheres once.
                const SphereShape ball = WorldSphere(*sphere);
                if (!Overlaps(other.bounds, ball)) continue;
                const auto touch = SphereAgainst(ball, *other.collider);
                if (!touch) continue;
                if (other.collider->IsTrigger) {
                    Record(state, *other.collider, *mover.collider, true, {}, {}, {});
                    continue;
                }
                if (mover.body->Kind != Body3D::Dynamic) continue;
                const Vec3 relative = Resolve(*mover.body, other.body, *touch, inertia);
                Record(state, *mover.collider, *other.collider, false, touch->point, touch->normal, -relative);
            }
        }
        Dispatch(state);
    }

private:
    static bool Meet(const Collider& a, const Collider& b) {
        return Physics3D::LayersMeet(a.Self().Layer, b.Self().Layer);
    }

    static bool Overlaps(const Bounds& bounds, const SphereShape& ball) {
        for (int i = 0; i < 3; ++i)
            if (ball.centre[i] + ball.radius < bounds.min[i] || ball.centre[i] - ball.radius > bounds.max[i])
                return false;
        return true;
    }

    static std::vector<Shape> Gather() {
        std::vector<Shape> shapes;
        for (Collider* collider : Collider::All()) {
            if (!dynamic_cast<SphereCollider*>(collider) && !dynamic_cast<BoxCollider*>(collider)) continue;
            Body3D* body = collider->Self().GetInParents<Body3D>();
            if (body && !body->IsLive()) body = nullptr;
            shapes.push_back({collider, body, {}});
        }
        return shapes;
    }

    static void Integrate(Body3D& body, Vec3 inertia, float dt, Vec3 gravity) {
        Node& node = body.Self();
        const Vec3 offset = node.Rotation() * body.CentreOfMass;
        Vec3 centre = node.Position() + offset;
        Vec3 spin = Radians(1) * body.AngularVelocity;
        if (body.Kind == Body3D::Dynamic) {
            body.Velocity += (body.force_ / body.Mass + (body.UseGravity ? gravity : Vec3(0))) * dt;
            body.Velocity /= 1 + body.Drag * dt;
            spin += InverseInertia(body, inertia) * body.torque_ * dt;
            spin /= 1 + body.AngularDrag * dt;
        }
        body.force_ = body.torque_ = Vec3(0);
        centre += body.Velocity * dt;
        const float angle = Length(spin) * dt;
        Quat rotation = node.Rotation();
        if (angle > 1e-9f) rotation = glm::normalize(glm::angleAxis(angle, spin / Length(spin)) * rotation);
        body.AngularVelocity = Degrees(1) * spin;
        node.SetRotation(rotation);
        node.SetPosition(centre - rotation * body.CentreOfMass);
    }

    /// Pushes the sphere's body out and takes away the speed into the other. Returns the relative velocity before.
    static Vec3 Resolve(Body3D& a, Body3D* other, const Touch& touch, const std::map<const Body3D*, Vec3>& inertia) {
        Body3D* b = other && other->Kind == Body3D::Dynamic ? other : nullptr;
        const float inverseA = 1 / a.Mass, inverseB = b ? 1 / b->Mass : 0;
        const float shareA = inverseA / (inverseA + inverseB);
        a.Self().Move(touch.normal * (touch.depth * shareA));
        if (b) b->Self().Move(touch.normal * (-touch.depth * (1 - shareA)));

        const Mat3 ia = InverseInertia(a, inertia.at(&a), a.ContactSpin);
        const Mat3 ib = b ? InverseInertia(*b, inertia.at(b), b->ContactSpin) : Mat3(0);
        const Vec3 ra = touch.point - a.WorldCentreOfMass();
        const Vec3 rb = b ? touch.point - b->WorldCentreOfMass() : Vec3(0);
        const Vec3 otherVelocity = other ? other->VelocityAt(touch.point) : Vec3(0);
        const Vec3 relative = a.VelocityAt(touch.point) - otherVelocity;
        const float along = Dot(relative, touch.normal);
        if (along >= 0) return relative;

        const auto weight = [&](Vec3 direction) {
            return inverseA + inverseB + Dot(direction, Cross(ia * Cross(ra, direction), ra)) +
                   (b ? Dot(direction, Cross(ib * Cross(rb, direction), rb)) : 0);
        };
        const auto apply = [&](Vec3 impulse) {
            a.Velocity += impulse * inverseA;
            a.AngularVelocity += Degrees(1) * (ia * Cross(ra, impulse));
            if (!b) return;
            b->Velocity -= impulse * inverseB;
            b->AngularVelocity += Degrees(1) * (ib * Cross(rb, -impulse));
        };
        const float bounce = std::max(a.Bounce, other ? other->Bounce : 0.f);
        const float push = -(1 + bounce) * along / weight(touch.normal);
        apply(touch.normal * push);
        const Vec3 sliding = relative - touch.normal * along;
        const float slide = Length(sliding);
        if (slide > 1e-4f) {
            const Vec3 direction = sliding / slide;
            const float friction = other ? std::sqrt(a.Friction * other->Friction) : a.Friction;
            apply(direction * -std::min(slide / weight(direction), friction * push));
        }
        return relative;
    }

    static void Record(State& state, Collider& own, Collider& other, bool trigger, Vec3 point, Vec3 normal,
                       Vec3 relative) {
        const Pair key{&own, &other};
        if (state.meetings.contains(key)) return;
        state.meetings[key] = {own, other, trigger, point, normal, relative};
    }

    static void Dispatch(State& state) {
        std::vector<std::pair<Meeting, int>> calls;
        for (const auto& [key, meeting] : state.meetings)
            calls.push_back({meeting, state.lastMeetings.contains(key) ? 1 : 0});
        for (const auto& [key, meeting] : state.lastMeetings)
            if (!state.meetings.contains(key) && meeting.own && meeting.other) calls.push_back({meeting, 2});
        for (const auto& [meeting, stage] : calls) {
            if (!meeting.own || !meeting.other) continue;
            Tell(*meeting.own, *meeting.other, meeting, stage, false);
            Tell(*meeting.other, *meeting.own, meeting, stage, true);
        }
    }

    static void Tell(Collider& own, Collider& other, const Meeting& meeting, int stage, bool flipped) {
        static constexpr std::array kTriggers{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
        static constexpr std::array kCollisions{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
        std::vector<Ref<Component>> listeners;
        for (Component* c : own.Self().Components()) listeners.emplace_back(c);
        if (Body3D* body = own.Self().GetInParents<Body3D>(); body && &body->Self() != &own.Self())
            for (Component* c : body->Self().Components()) listeners.emplace_back(c);
        const Contact contact{own, other, meeting.point, flipped ? -meeting.normal : meeting.normal,
                              flipped ? -meeting.relativeVelocity : meeting.relativeVelocity};
        for (const Ref<Component>& listener : listeners) {
            Component* alive = listener.Get();
            if (!alive || !alive->IsLive()) continue;
            Guarded(alive, [&] {
                if (meeting.trigger) (alive->*kTriggers[static_cast<size_t>(stage)])(other);
                else (alive->*kCollisions[static_cast<size_t>(stage)])(contact);
            });
        }
    }
};

void Body3D::AddForceAt(Vec3 force, Vec3 worldPoint) {
    force_ += force;
    torque_ += Cross(worldPoint - WorldCentreOfMass(), force);
}

Vec3 Body3D::WorldCentreOfMass() const { return Self().Position() + Self().Rotation() * CentreOfMass; }

Vec3 Body3D::VelocityAt(Vec3 worldPoint) const {
    return Velocity + Cross(Radians(1) * AngularVelocity, worldPoint - WorldCentreOfMass());
}

namespace Physics3D {

void SetGravity(Vec3 gravity) { TheState().gravity = gravity; }
Vec3 Gravity() { return TheState().gravity; }

void SetLayersMeet(int first, int second, bool meet) {
    const auto pair = std::minmax(first, second);
    if (meet) TheState().apart.erase(pair);
    else TheState().apart.insert(pair);
}

bool LayersMeet(int first, int second) { return !TheState().apart.contains(std::minmax(first, second)); }

void Step() {
    if (!Body3D::All().empty()) World3D::Step();
}

} // namespace Physics3D
} // namespace chirpo
