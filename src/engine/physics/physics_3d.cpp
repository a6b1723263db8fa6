// The components are the truth: each step mirrors them into Bullet, solves, and copies the result back. Game code can
// therefore change or destroy anything at any time, contact callbacks included.

#include "engine/physics/physics_3d.h"

#include "engine/base/log.h"
#include "engine/physics/scene_world.h"
#include "engine/time/time.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <map>

namespace chirpo {
namespace {

/// In metres. A shape that changes by less is not rebuilt, and none is thinner.
constexpr float kShapeTolerance = 1e-5f, kThinnest = 0.002f;
/// In metres a second: anything slower comes to rest.
constexpr float kSlowestBounce = 1;
/// Below these, for two seconds, a body falls asleep: metres and radians a second.
constexpr float kSleepySpeed = 0.05f, kSleepySpin = 0.1f;
/// Contact points further apart than this are not touching.
constexpr float kTouching = 0.005f;

btVector3 Raw(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 Cooked(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last and `Quat` takes it first, so the parts must be named one by one.
btQuaternion Raw(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Cooked(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Raw(Vec3 position, Quat rotation) { return btTransform(Raw(rotation), Raw(position)); }

// The bouncier side decides: a ball of 0.8 on a floor of 0 bounces at 0.8, where Bullet's own
// rule, the product, would give 0.
btScalar GreaterBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

// The geometric mean: 0.4 on 0.9 gives 0.6, and anything on 0 slides freely.
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::sqrt(a->getFriction() * b->getFriction());
}

} // namespace

// Owns the Bullet world, and a rig for each body and each collider of the scenery. Solid shapes
// are in the solver, while triggers are probes outside it that are tested by hand after the solve.
// Every step runs from mirroring to the ledger's report, which must be last because its callbacks
// may change or destroy any component.
class World3D {
public:
    Vec3 Gravity{0, -9.81f, 0};
    LayerTable Layers;

    World3D() {
        // These two are globals of Bullet, so they hold for all its worlds in the program.
        gCalculateCombinedRestitutionCallback = GreaterBounce;
        gCalculateCombinedFrictionCallback = MeanFriction;
        dispatcher_.setNearCallback(NearCallback);
        solver_.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
        // The solver itself pulls nothing; `CopyMotion` gives each dynamic body its own gravity,
        // scaled for it.
        solver_.setGravity({0, 0, 0});
    }

    // The solver outlives the rigs and still refers to their objects, so each is taken out before
    // it is freed.
    ~World3D() {
        for (auto& [serial, rig] : rigs_) Drop(rig);
    }

    void Step() {
        Mirror();
        // Where the continuous bodies stand after mirroring and before the solve. The rig pointers
        // hold because nothing is added to or erased from `rigs_` until the next step.
        std::vector<std::pair<Rig*, btTransform>> continuous;
        for (auto& [serial, rig] : rigs_)
            if (rig.body && rig.kind == Body::Dynamic && rig.body->Continuous && rig.solid && rig.inWorld)
                continuous.emplace_back(&rig, rig.solid->getWorldTransform());
        // With no substeps Bullet advances by exactly the time it is given, and neither saves up a
        // remainder nor interpolates.
        solver_.stepSimulation(Time::kPhysicsStep, 0, Time::kPhysicsStep);
        // Before the copy back, so that the node gets the held position and not the one past the
        // wall.
        for (auto& [rig, from] : continuous) HoldAtFirstHit(*rig, from);
        for (auto& [serial, rig] : rigs_) {
            if (rig.body && rig.kind == Body::Dynamic) CopyBack(rig);
            // The probes must stand where the solve has left the bodies before `FindTriggers`
            // reads them.
            PlaceProbes(rig);
        }
        FindContacts();
        FindTriggers();
        ledger_.Report({.velocity =
                            [](const Collider& collider) {
                                const Body* body = BodyOf(collider);
                                return body ? body->Velocity : Vec3(0);
                            },
                        .node = [](const Collider& collider) -> const Node* {
                            const Body* body = collider.Self().GetInParents<Body>();
                            return body ? &body->Self() : nullptr;
                        }});
    }

private:
    enum class Shape { Box, Sphere, Capsule, Mesh };

    /// A collider in its rig's space, in metres, with the node's scale applied.
    struct Piece {
        Ref<Collider> collider;
        uint64_t serial;
        Shape shape;
        /// Half the box; the radius in x; for a capsule, the radius in x and half its straight part in y.
        Vec3 size;
        // Measured from the rig's node; the centre of mass is taken off only where a shape is
        // placed.
        Vec3 offset;
        Quat turn;
        // Compared by address, so a new mesh object brings a rebuild, and new points inside the
        // same one do not.
        std::shared_ptr<const TriangleMesh> mesh;
        float bounce, friction;
        bool trigger;

        // Compares with what the shapes were built from, so small drifts add up until they pass
        // the tolerance and bring one rebuild.
        bool operator==(const Piece& other) const {
            const auto traits = [](const Piece& p) {
                return std::tie(p.serial, p.shape, p.mesh, p.bounce, p.friction, p.trigger);
            };
            return traits(*this) == traits(other) && Distance(size, other.size) < kShapeTolerance &&
                   Distance(offset, other.offset) < kShapeTolerance && Angle(turn, other.turn) < kShapeTolerance;
        }
    };

    /// A body with its colliders, or one collider of the scenery.
    struct Rig {
        Ref<Node> node;
        Ref<Body> body;
        std::vector<Piece> pieces, wanted;
        /// A body's `btRigidBody`, or the scenery's solid piece.
        std::unique_ptr<btCollisionObject> solid;
        std::unique_ptr<btCompoundShape> compound;
        // One for each piece, null where none could be made, so that an index means the same here,
        // in `pieces` and in `probes`.
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        /// By piece, where triggers look for it. The scenery's solid piece is its own.
        std::vector<btCollisionObject*> probes;
        // These are never added to the solver, so nothing bumps into them.
        std::vector<std::unique_ptr<btCollisionObject>> ownProbes;
        /// By child of the compound shape.
        std::vector<size_t> solidPieces;
        // Bullet's triangle array only points into these two, so they must not change while
        // `triangles` exists.
        std::vector<btScalar> vertices;
        std::vector<int> corners;
        std::unique_ptr<btTriangleIndexVertexArray> triangles;
        /// The node's pose when it last agreed with the solver, and the centre of mass in the node's scaled space.
        std::optional<Mat4> pose;
        Vec3 origin;
        Body::Motion kind = Body::Dynamic;
        // As last given to Bullet; -1 asks `CopyMotion` to work out mass and inertia again.
        float mass = -1;
        Vec3 gravity;
        /// As last copied back, and as the step began.
        Vec3 velocity, spin, startVelocity;
        int layer = 0;
        LayerMask ignored = 0;
        bool present = false, inWorld = false;
    };

    // The pointer holds because a `std::map` does not move its elements; every object that is
    // tested must have had it set.
    static Rig& RigOf(const btCollisionObject* object) { return *static_cast<Rig*>(object->getUserPointer()); }

    static Body* BodyOf(const Collider& collider) {
        Body* body = collider.Self().GetInParents<Body>();
        return body && body->IsLive() ? body : nullptr;
    }

    static bool Meet(const Rig& a, const Rig& b) { return !InMask(a.ignored, b.layer); }

    // Keeps pairs whose layers ignore each other from being tested. A pair that was touching when
    // its layers were changed still has contact points, and unless these are cleared the solver
    // would go on pushing with them.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (Meet(RigOf(a), RigOf(b))) return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        if (!pair.m_algorithm) return;
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }

    // Into the solver.

    void Mirror() {
        // Bodies are claimed first, since a collider looks its body's rig up with `at`, which
        // throws if there is none.
        for (Body* body : Body::All()) Claim(body->serial_, body->Self()).body = body;
        for (Collider* collider : Collider::All()) {
            if (!IsOurs(*collider)) continue;
            const Body* body = BodyOf(*collider);
            Rig& rig = body ? rigs_.at(body->serial_) : Claim(collider->serial_, collider->Self());
            rig.wanted.push_back(Measure(*collider, *rig.node));
        }
        for (auto it = rigs_.begin(); it != rigs_.end();) {
            Rig& rig = it->second;
            if (!std::exchange(rig.present, false)) {
                Drop(rig);
                it = rigs_.erase(it);
                continue;
            }
            // The layer is that of the rig's node, so a body's colliders share the body's layer,
            // whatever their own nodes say.
            rig.layer = rig.node->Layer;
            rig.ignored = Layers.Ignored(rig.layer);
            // Must come before `CopyPose`, which then carries the move to the solver in this same
            // step.
            if (rig.body && rig.body->Kind == Body::Kinematic) Glide(*rig.body);
            // A new body without colliders has equal, empty lists, hence the test for `solid`. A
            // change of kind needs a rebuild because `Assemble` sets the flags for it.
            if (rig.wanted != rig.pieces || (rig.body && (!rig.solid || rig.body->Kind != rig.kind))) Reshape(rig);
            rig.wanted.clear();
            // After `Reshape`, which clears the pose to have it sent again, and before
            // `CopyMotion`, whose inertia depends on the centre of mass that is stored here.
            CopyPose(rig);
            if (rig.body) CopyMotion(*rig.body, rig);
            ++it;
        }
    }

    // The list of colliders is shared with the 2D world, whose shapes must be passed over.
    static bool IsOurs(const Collider& collider) {
        return dynamic_cast<const BoxCollider*>(&collider) || dynamic_cast<const SphereCollider*>(&collider) ||
               dynamic_cast<const CapsuleCollider*>(&collider) || dynamic_cast<const MeshCollider*>(&collider);
    }

    // Only finds or makes the entry; the solver's object waits for `Reshape`, when the pieces are
    // known.
    Rig& Claim(uint64_t serial, Node& node) {
        Rig& rig = rigs_[serial];
        rig.node = node;
        rig.present = true;
        return rig;
    }

    // Gathers the transforms from the collider's node up to the owner, then adds the owner's world
    // scale but not its pose, which `CopyPose` sends separately. Bullet's shapes take no shear, so
    // only the lengths and directions of the axes are kept. `owner` must be at or above the
    // collider's node.
    static Piece Measure(Collider& collider, const Node& owner) {
        Mat4 toRig(1);
        for (const Node* node = &collider.Self(); node != &owner; node = node->Parent())
            toRig = Compose(node->LocalPosition(), node->LocalRotation(), node->Scale()) * toRig;
        toRig = Compose({}, {}, owner.WorldScale()) * toRig;
        const Vec3 x = TransformVector(toRig, kRight), y = TransformVector(toRig, kUp);
        const Vec3 z = TransformVector(toRig, kForward), scale(Length(x), Length(y), Length(z));
        Piece piece{.collider = collider,
                    .serial = collider.serial_,
                    .shape = Shape::Box,
                    .offset = TransformPoint(toRig, collider.Centre),
                    .turn = LookRotation(z, y),
                    .bounce = collider.Bounce,
                    .friction = collider.Friction,
                    .trigger = collider.IsTrigger};
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            // Bullet wants half sizes: a box 2 long under a scale of 3 gives 3.
            piece.size = glm::max(box->Size * scale / 2.f, Vec3(kThinnest));
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
            piece.shape = Shape::Sphere;
            // A sphere cannot be stretched one way, so the greatest scale wins: radius 0.5 under
            // (1, 2, 1) becomes 1.
            piece.size.x = std::max(sphere->Radius * std::max({scale.x, scale.y, scale.z}), kThinnest);
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
            piece.shape = Shape::Capsule;
            piece.size.x = std::max(capsule->Radius * std::max(scale.x, scale.z), kThinnest);
            // `Height` includes the round ends: height 2 with radius 0.5 leaves 0.5 for half the
            // straight part. A capsule lower than its two radii gets 0 and is a sphere.
            piece.size.y = std::max(capsule->Height * scale.y / 2 - piece.size.x, 0.f);
        } else {
            piece.shape = Shape::Mesh;
            piece.mesh = static_cast<const MeshCollider&>(collider).Mesh;
            piece.size = scale;
        }
        return piece;
    }

    void Reshape(Rig& rig) {
        // Everything is made anew, because objects, shapes and buffers point at one another and
        // cannot be exchanged singly.
        Drop(rig);
        rig.pieces = rig.wanted;
        rig.pose.reset();
        // No real centre of mass is here, so `CopyPose` sees a change and shifts the new
        // compound's children into place.
        rig.origin = Vec3(1e30f);
        rig.mass = -1;
        for (const Piece& piece : rig.pieces) rig.shapes.push_back(MakeShape(piece, rig));
        // A body gets a solver object even without a solid piece, so that it can still move.
        // Scenery has exactly one piece, and a trigger there gets no solver object, only a probe.
        if (rig.body) Assemble(rig);
        else if (!rig.pieces[0].trigger && rig.shapes[0]) {
            rig.solid = std::make_unique<btCollisionObject>();
            rig.solid->setCollisionShape(rig.shapes[0].get());
            rig.solid->setRestitution(rig.pieces[0].bounce);
            rig.solid->setFriction(rig.pieces[0].friction);
        }
        for (size_t i = 0; i < rig.pieces.size(); ++i) {
            if (!rig.shapes[i]) {
                rig.probes.push_back(nullptr);
            } else if (!rig.body && rig.solid) {
                rig.probes.push_back(rig.solid.get());
            } else {
                // A body's pieces share one solver object, so each gets a probe of its own by
                // which it can be tested alone.
                auto& probe = rig.ownProbes.emplace_back(std::make_unique<btCollisionObject>());
                probe->setCollisionShape(rig.shapes[i].get());
                probe->setUserPointer(&rig);
                rig.probes.push_back(probe.get());
            }
        }
        if (!rig.solid) return;
        rig.solid->setUserPointer(&rig);
        if (auto* body = btRigidBody::upcast(rig.solid.get())) {
            const bool solid = !rig.solidPieces.empty();
            // With nothing solid the mask is 0, so the body falls and glides but meets nothing.
            solver_.addRigidBody(body, btBroadphaseProxy::DefaultFilter, solid ? btBroadphaseProxy::AllFilter : 0);
        } else {
            // Scenery is not paired with scenery, which cannot move into it.
            solver_.addCollisionObject(rig.solid.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        }
        rig.inWorld = true;
    }

    static std::unique_ptr<btCollisionShape> MakeShape(const Piece& piece, Rig& rig) {
        switch (piece.shape) {
        case Shape::Box: return std::make_unique<btBoxShape>(Raw(piece.size));
        case Shape::Sphere: return std::make_unique<btSphereShape>(piece.size.x);
        case Shape::Capsule: return std::make_unique<btCapsuleShape>(piece.size.x, 2 * piece.size.y);
        case Shape::Mesh: break;
        }
        // The null keeps the piece's place in the lists. The piece itself stays in `pieces`, so
        // the error comes once for each rebuild and not at every step.
        if (rig.body) {
            Log::Error("{}: a mesh collider is scenery, and a body cannot take it", piece.collider->Describe());
            return nullptr;
        }
        // A rig has one set of buffers, and filling them again would move what an earlier shape
        // reads.
        if (!piece.mesh || !rig.vertices.empty()) return nullptr;
        // The scale goes into the points themselves, so the shape needs none.
        for (const Vec3& point : piece.mesh->points)
            for (int axis = 0; axis < 3; ++axis) rig.vertices.push_back(point[axis] * piece.size[axis]);
        const auto& corners = piece.mesh->triangles;
        // Corners left over after the last full three are ignored, and a triangle that names a
        // missing point is dropped: with 4 points, (0, 1, 4) goes.
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            if (std::max({corners[i], corners[i + 1], corners[i + 2]}) < piece.mesh->points.size())
                rig.corners.insert(rig.corners.end(), corners.begin() + i, corners.begin() + i + 3);
        if (rig.corners.empty()) return nullptr;
        rig.triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(rig.corners.size() / 3), rig.corners.data(), 3 * sizeof(int),
            static_cast<int>(rig.vertices.size() / 3), rig.vertices.data(), 3 * sizeof(btScalar));
        return std::make_unique<btBvhTriangleMeshShape>(rig.triangles.get(), true);
    }

    /// A body's solid pieces become one compound shape about its centre of mass.
    static void Assemble(Rig& rig) {
        rig.compound = std::make_unique<btCompoundShape>();
        for (size_t i = 0; i < rig.pieces.size(); ++i) {
            if (rig.pieces[i].trigger || !rig.shapes[i]) continue;
            // Placed about the node for now; `CopyPose` moves the children about the centre of
            // mass later in the same step.
            rig.compound->addChildShape(Raw(rig.pieces[i].offset, rig.pieces[i].turn), rig.shapes[i].get());
            rig.solidPieces.push_back(i);
        }
        // The mass of 1 only makes the body one that can move; `CopyMotion` sets a dynamic body's
        // true mass and inertia before the solve.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, rig.compound.get());
        if (!rig.solidPieces.empty()) {
            // A Bullet object has one bounce and one friction, so the first solid piece speaks for
            // all: with pieces of 0.2 and 0.9 the body bounces at 0.2.
            info.m_restitution = rig.pieces[rig.solidPieces[0]].bounce;
            info.m_friction = rig.pieces[rig.solidPieces[0]].friction;
        }
        auto body = std::make_unique<btRigidBody>(info);
        // Keeps the world's gravity of zero from replacing the body's own.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setSleepingThresholds(kSleepySpeed, kSleepySpin);
        rig.kind = rig.body->Kind;
        if (rig.kind == Body::Kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Kept awake, since game code may move it at any step and what rests on it must feel
            // that.
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        rig.solid = std::move(body);
    }

    // Takes the object out of the solver while it is still whole, then frees users before what
    // they use: objects before shapes, and the triangle array before its buffers. On an empty rig
    // it does nothing.
    void Drop(Rig& rig) {
        if (rig.inWorld) {
            if (auto* body = btRigidBody::upcast(rig.solid.get())) solver_.removeRigidBody(body);
            else solver_.removeCollisionObject(rig.solid.get());
        }
        rig.inWorld = false;
        rig.probes.clear();
        rig.ownProbes.clear();
        rig.solid.reset();
        rig.compound.reset();
        rig.shapes.clear();
        rig.solidPieces.clear();
        rig.triangles.reset();
        rig.vertices.clear();
        rig.corners.clear();
    }

    /// A kinematic body moves by its own velocities.
    static void Glide(Body& body) {
        Node& node = body.Self();
        const float step = Time::kPhysicsStep;
        if (body.Velocity != Vec3(0)) node.Move(body.Velocity * step);
        // The vector's length is the speed in degrees a second: at 90, a step of a fiftieth would
        // turn the node by 1.8. The test for zero is needed because a zero vector gives no axis.
        if (body.AngularVelocity != Vec3(0))
            node.SetRotation(AngleAxis(Length(body.AngularVelocity) * step, body.AngularVelocity) * node.Rotation());
    }

    // Sends the node's pose to the solver if something other than `CopyBack` has changed it, or if
    // the centre of mass has moved. Otherwise the body is left alone, and may sleep on.
    void CopyPose(Rig& rig) {
        const Vec3 origin = rig.body ? rig.body->CentreOfMass * rig.node->WorldScale() : Vec3(0);
        if (rig.pose == rig.node->Matrix() && origin == rig.origin) return;
        rig.pose = rig.node->Matrix();
        if (rig.body && origin != rig.origin) {
            for (int i = 0; i < rig.compound->getNumChildShapes(); ++i) {
                const Piece& piece = rig.pieces[rig.solidPieces[i]];
                // Bullet turns a body about its shape's origin, so the centre of mass must lie
                // there: a piece at (0, 1, 0) with the centre at (0, 0.4, 0) goes to (0, 0.6, 0).
                // The `false` puts the bounds off until all children are placed.
                rig.compound->updateChildTransform(i, Raw(piece.offset - origin, piece.turn), false);
            }
            rig.compound->recalculateLocalAabb();
            // The inertia was about the old centre, so it must be worked out again.
            rig.mass = -1;
        }
        rig.origin = origin;
        if (!rig.solid) return;
        const Quat rotation = rig.node->Rotation();
        // The solver's position is that of the centre of mass, not of the node; `CopyBack` takes
        // the same arm off again.
        const btTransform frame = Raw(rig.node->Position() + rotation * origin, rotation);
        if (rig.body) {
            rig.solid->setWorldTransform(frame);
            // Bullet gets a kinematic body's velocity from the way between its interpolation pose
            // and its new one, and pushes others by it. The old pose must therefore stay for that
            // kind.
            if (rig.kind == Body::Dynamic) rig.solid->setInterpolationWorldTransform(frame);
            rig.solid->activate(true);
        } else {
            const Piece& piece = rig.pieces[0];
            rig.solid->setWorldTransform(frame * Raw(piece.offset, piece.turn));
            WakeNear(*rig.solid);
        }
        if (rig.inWorld) solver_.updateSingleAabb(rig.solid.get());
    }

    /// Scenery that has been moved wakes the bodies near it.
    void WakeNear(const btCollisionObject& moved) {
        btVector3 low, high;
        moved.getCollisionShape()->getAabb(moved.getWorldTransform(), low, high);
        for (auto& [serial, rig] : rigs_) {
            if (!rig.body || !rig.solid) continue;
            btVector3 otherLow, otherHigh;
            rig.solid->getCollisionShape()->getAabb(rig.solid->getWorldTransform(), otherLow, otherHigh);
            // Boxes that overlap are near enough; a body woken for nothing just falls asleep
            // again.
            if (TestAabbAgainstAabb2(low, high, otherLow, otherHigh)) rig.solid->activate(true);
        }
    }

    void CopyMotion(Body& body, Rig& rig) const {
        auto& solid = *btRigidBody::upcast(rig.solid.get());
        // Noted before the return below, because contacts with kinematic bodies report it too.
        rig.startVelocity = body.Velocity;
        // `Glide` and `CopyPose` have already moved this kind, and forces or mass mean nothing to
        // it.
        if (rig.kind == Body::Kinematic) return;
        if (rig.mass != body.Mass) {
            rig.mass = body.Mass;
            btVector3 inertia(0, 0, 0);
            if (rig.solidPieces.size() == 1) {
                const Piece& piece = rig.pieces[rig.solidPieces[0]];
                rig.shapes[rig.solidPieces[0]]->calculateLocalInertia(body.Mass, inertia);
                const Vec3 arm = piece.offset - rig.origin;
                // The parallel axis rule, for a piece that is not at the centre of mass: mass 2
                // with an arm of (0, 3, 0) adds (18, 0, 18), and nothing about the axis along the
                // arm.
                inertia += Raw(body.Mass * (Vec3(Dot(arm, arm)) - arm * arm));
            } else if (!rig.solidPieces.empty()) {
                // Bullet takes a compound's inertia from its bounding box, which is why a single
                // piece is worked out by itself above.
                rig.compound->calculateLocalInertia(body.Mass, inertia);
            } else {
                // There is no shape to measure, and an inertia of zero would leave the body deaf
                // to torque.
                inertia.setValue(body.Mass, body.Mass, body.Mass);
            }
            solid.setMassProps(body.Mass, inertia);
            solid.updateInertiaTensor();
            solid.activate(true);
        }
        const Vec3 gravity = Gravity * body.GravityScale;
        // A sleeper ignores a change of gravity, so it has to be woken. The exchange stores the
        // new value for the next step's comparison.
        if (std::exchange(rig.gravity, gravity) != gravity) solid.activate(true);
        solid.setGravity(Raw(gravity));
        if (body.Continuous) {
            const float thinnest = ThinnestSolid(rig);
            solid.setCcdMotionThreshold(thinnest / 2);
            solid.setCcdSweptSphereRadius(thinnest / 2);
        } else {
            // A threshold of 0 turns Bullet's continuous motion off for the body.
            solid.setCcdMotionThreshold(0);
        }
        // `rig.velocity` and `rig.spin` are what `CopyBack` last wrote, so a difference means that
        // game code has set the field. This has to come before `moving` is read.
        if (body.Velocity != rig.velocity || body.AngularVelocity != rig.spin) solid.activate(true);
        const float step = Time::kPhysicsStep;
        const bool moving = solid.isActive();
        // Dividing slows a body without ever turning it back, however great the drag: with drag 50
        // and a step of a fiftieth, 10 becomes 5.
        solid.setLinearVelocity(Raw(moving ? body.Velocity / (1 + step * body.Drag) : body.Velocity));
        const Vec3 spin = body.AngularVelocity * Radians(1);
        solid.setAngularVelocity(Raw(moving ? spin / (1 + step * body.AngularDrag) : spin));
        if (body.force_ != Vec3(0) || body.torque_ != Vec3(0)) {
            solid.activate(true);
            // Emptied as it is applied, so a force lasts one step. The body is woken first because
            // Bullet does not move a sleeper.
            solid.applyCentralForce(Raw(std::exchange(body.force_, Vec3(0))));
            solid.applyTorque(Raw(std::exchange(body.torque_, Vec3(0))));
        }
    }

    /// The solver sweeps only a body of one convex shape, and ours are compounds, so a continuous body is swept here:
    /// a ball of a quarter of its thinnest size from where the step began to where it ended, held where it first
    /// meets something solid that it moves well into. The next step's contact then turns it back. The small ball and
    /// the allowance keep a body that rolls along the floor, or rests on it, from catching on it.
    void HoldAtFirstHit(Rig& rig, const btTransform& from) {
        btTransform& to = rig.solid->getWorldTransform();
        const btVector3 motion = to.getOrigin() - from.getOrigin();
        const float radius = ThinnestSolid(rig) / 4;
        // Short moves are left to the ordinary contacts: with a thinnest size of 0.4 the radius is
        // 0.1, and a move of 0.08 is not swept.
        if (motion.length() <= radius) return;

        struct FirstHit : btCollisionWorld::ClosestConvexResultCallback {
            const Rig* me;
            btVector3 motion;
            FirstHit(const Rig* self, const btTransform& a, const btTransform& b)
                : ClosestConvexResultCallback(a.getOrigin(), b.getOrigin()), me(self),
                  motion(b.getOrigin() - a.getOrigin()) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                // Passes over the body itself, whatever gives no contact response, and layers that
                // do not meet; the base class then applies the filter groups.
                return other->getUserPointer() != me && other->hasContactResponse() && Meet(*me, RigOf(other)) &&
                       ClosestConvexResultCallback::needsCollision(proxy);
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
                const btVector3 normal = normalInWorldSpace ? hit.m_hitNormalLocal
                                                            : hit.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                                  hit.m_hitNormalLocal;
                // The dot is how far the step goes into the surface, in metres. A motion of (1,
                // -0.01, 0) over a floor gives -0.01 and is ignored, while a wall that faces it
                // gives -1 and counts. Returning without the base class leaves the closest hit as
                // it was.
                if (normal.dot(motion) >= -kSweepAllowance) return 1;
                return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
            }
        } hit(&rig, from, to);
        const btSphereShape ball(radius);
        btTransform start(btQuaternion::getIdentity(), from.getOrigin()),
            end(btQuaternion::getIdentity(), to.getOrigin());
        solver_.convexSweepTest(&ball, start, end, hit);
        // Only the position is held: a move of 3 metres with a hit at fraction 0.4 ends after 1.2,
        // with turn and velocity as solved.
        if (hit.hasHit()) to.setOrigin(from.getOrigin() + motion * hit.m_closestHitFraction);
    }

    // In metres for one step, not a speed.
    static constexpr float kSweepAllowance = 0.04f;

    // The smallest full width among the solid pieces, from half sizes and radii: a box of half
    // sizes (0.5, 0.1, 0.5) gives 0.2. Meshes need no case, since a body cannot have one. Without
    // solid pieces it is `kThinnest`.
    static float ThinnestSolid(const Rig& rig) {
        float thinnest = 1e30f;
        for (const size_t i : rig.solidPieces) {
            const Piece& piece = rig.pieces[i];
            thinnest =
                std::min(thinnest, piece.shape == Shape::Box ? 2 * std::min({piece.size.x, piece.size.y, piece.size.z})
                                                             : 2 * piece.size.x);
        }
        return thinnest < 1e30f ? thinnest : kThinnest;
    }

    // Out of it.

    static void CopyBack(Rig& rig) {
        const auto& solid = *btRigidBody::upcast(rig.solid.get());
        Body& body = *rig.body;
        body.resting_ = solid.getActivationState() == ISLAND_SLEEPING;
        // Kept in the rig as well, for `CopyMotion` to tell a change by game code from the
        // solver's own.
        body.Velocity = rig.velocity = Cooked(solid.getLinearVelocity());
        body.AngularVelocity = rig.spin = Cooked(solid.getAngularVelocity()) * Degrees(1);
        // The node of a resting body is not written, so rounding cannot shift it and make
        // `CopyPose` wake the body.
        if (body.resting_) return;
        const Quat rotation = Cooked(solid.getWorldTransform().getRotation());
        rig.node->SetRotation(rotation);
        // From the centre of mass back to the node; the rotation must be the new one, as the arm
        // turns with the body.
        rig.node->SetPosition(Cooked(solid.getWorldTransform().getOrigin()) - rotation * rig.origin);
        // Without this the next `CopyPose` would take the solver's own move for one by game code.
        rig.pose = rig.node->Matrix();
    }

    static void PlaceProbes(Rig& rig) {
        if (rig.ownProbes.empty()) return;
        // A body's frame is at its centre of mass, which is why `origin` is taken off below; for
        // scenery it is the node's, and `origin` is zero.
        const btTransform frame =
            rig.solid && rig.body ? rig.solid->getWorldTransform() : Raw(rig.node->Position(), rig.node->Rotation());
        for (size_t i = 0; i < rig.pieces.size(); ++i) {
            if (!rig.probes[i] || rig.probes[i] == rig.solid.get()) continue;
            const Piece& piece = rig.pieces[i];
            rig.probes[i]->setWorldTransform(frame * Raw(piece.offset - rig.origin, piece.turn));
        }
    }

    /// The piece that a contact point names: a body's by its child shape, the scenery's its only one.
    static const Piece* PieceAt(const Rig& rig, int child) {
        if (!rig.body) return &rig.pieces[0];
        if (rig.solidPieces.empty()) return nullptr;
        // An index that names no child falls back to the first solid piece, so the contact is
        // still told.
        const size_t index = child >= 0 && static_cast<size_t>(child) < rig.solidPieces.size() ? child : 0;
        return &rig.pieces[rig.solidPieces[index]];
    }

    // Reads the points that the solver worked with in this step. Of each manifold only the first
    // point that is close enough and names two living colliders is told.
    void FindContacts() {
        btDispatcher& dispatcher = *solver_.getDispatcher();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            const Rig &a = RigOf(manifold.getBody0()), &b = RigOf(manifold.getBody1());
            if (!Meet(a, b)) continue;
            for (int i = 0; i < manifold.getNumContacts(); ++i) {
                const btManifoldPoint& point = manifold.getContactPoint(i);
                if (point.getDistance() > kTouching) continue;
                const Piece *first = PieceAt(a, point.m_index0), *second = PieceAt(b, point.m_index1);
                if (!first || !second || !first->collider || !second->collider) continue;
                // The velocity from before the bounce, since `CopyBack` has already put the solved
                // one into the body.
                const auto velocity = [](const Rig& rig) { return rig.body ? rig.startVelocity : Vec3(0); };
                // Bullet's normal on B points towards A, so away from the second collider, as the
                // ledger wants it; it needs no turning here.
                ledger_.Note(*first->collider, *second->collider, false, Cooked(point.getPositionWorldOnB()),
                             Cooked(point.m_normalWorldOnB), velocity(b) - velocity(a));
                break;
            }
        }
    }

    // The solver pairs no scenery with kinematic bodies, nor sleeping bodies with each other, so triggers are found
    // here, among every pair of which at least one has a body. Each step measures every piece's bounds once, and a
    // trigger of the scenery looks only at the pieces of bodies.
    void FindTriggers() {
        struct Touch : btCollisionWorld::ContactResultCallback {
            bool touched = false;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                // Only real overlap counts, not mere nearness.
                touched = touched || point.getDistance() <= 0;
                return 0;
            }
        };
        struct Probe {
            Rig* rig;
            size_t piece;
            btVector3 low, high;
        };
        std::vector<Probe> all, ofBodies;
        for (auto& [serial, rig] : rigs_) {
            for (size_t j = 0; j < rig.pieces.size(); ++j) {
                btCollisionObject* probe = rig.probes[j];
                if (!probe || !rig.pieces[j].collider) continue;
                Probe& measured = all.emplace_back(Probe{&rig, j, {}, {}});
                probe->getCollisionShape()->getAabb(probe->getWorldTransform(), measured.low, measured.high);
                // Copied, not pointed at, because `all` may move its elements as it grows.
                if (rig.body) ofBodies.push_back(measured);
            }
        }
        for (const Probe& trigger : all) {
            Rig& rig = *trigger.rig;
            if (!rig.pieces[trigger.piece].trigger) continue;
            for (const Probe& other : rig.body ? all : ofBodies) {
                // A body's trigger does not meet the body's own pieces.
                if (other.rig == &rig || !Meet(rig, *other.rig)) continue;
                if (!TestAabbAgainstAabb2(trigger.low, trigger.high, other.low, other.high)) continue;
                Touch touch;
                solver_.contactPairTest(rig.probes[trigger.piece], other.rig->probes[other.piece], touch);
                // Two triggers that overlap are found from both sides; the ledger keeps the first
                // note and drops the second.
                if (touch.touched)
                    ledger_.Note(*rig.pieces[trigger.piece].collider, *other.rig->pieces[other.piece].collider, true);
            }
        }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraints_;
    // Uses the four parts above it, so it must be declared after them and before `rigs_`: members
    // are destroyed from the last to the first.
    btDiscreteDynamicsWorld solver_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
    std::map<uint64_t, Rig> rigs_;
    ContactLedger ledger_;
};

namespace {
using Current = SceneWorld<World3D>;
} // namespace

// A new serial at each enabling gives the body a fresh rig, with no speed or contact left over in
// the solver.
void Body::OnEnable() {
    Listed::OnEnable();
    serial_ = NextPhysicsSerial();
}

void Body::AddForceAt(Vec3 force, Vec3 point) {
    AddForce(force);
    // A force off the centre also turns the body: (0, 10, 0) applied 2 to the right of it adds a
    // torque of (0, 0, 20).
    AddTorque(Cross(point - WorldCentreOfMass(), force));
}

namespace Physics3D {

void SetGravity(Vec3 gravity) { Current::Get().Gravity = gravity; }

Vec3 Gravity() { return Current::Get().Gravity; }

void SetLayersMeet(int first, int second, bool meet) { Current::Get().Layers.SetMeet(first, second, meet); }

void Step() {
    // A scene without 3D bodies makes no world here. One that exists is stepped even when its
    // bodies have gone, so that their rigs are dropped and the exits told.
    if (Current::Exists() || !Body::All().empty()) Current::Get().Step();
}

} // namespace Physics3D
} // namespace chirpo
