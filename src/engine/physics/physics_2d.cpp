// The components are the truth: each step mirrors them into Box2D, solves, and copies the result back. Game code can
// therefore change or destroy anything at any time, contact callbacks included.

#include "engine/physics/physics_2d.h"

#include "engine/base/log.h"
#include "engine/physics/scene_world.h"
#include "engine/time/time.h"

#include <box2d/box2d.h>

#include <array>
#include <map>

namespace chirpo {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// In metres. A shape that changes by less is not rebuilt, and one that is thinner is left out.
constexpr float kShapeTolerance = 1e-4f, kThinnest = 0.01f;
/// In metres a second: anything slower comes to rest, unless its bounce is lossless.
constexpr float kSlowestBounce = 1;

b2Vec2 Raw(Vec2 v) { return {v.x, v.y}; }
Vec2 Cooked(b2Vec2 v) { return {v.x, v.y}; }

} // namespace

// Owns the Box2D world and the rigs that stand for the components in it. A step mirrors, solves,
// gathers contacts, copies back and reports, in that order. The report is last because its
// callbacks may change any component, and by then nothing here is walking the solver's lists.
class World2D : b2ContactListener, b2ContactFilter {
public:
    Physics2D::WorldDef Def;
    LayerTable Layers;

    // The solver keeps pointers to this object, so it must stay at one address for life.
    explicit World2D(const Physics2D::WorldDef& def = {}) : Def(def) {
        solver_.SetContactListener(this);
        solver_.SetContactFilter(this);
    }

    void Step() {
        Mirror();
        solver_.SetGravity(Raw(Def.gravity / Def.unitsPerMetre));
        solver_.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
        // Box2D announces a contact only when it begins, so lasting ones are noted again here and
        // become stays. For one that began in this step the ledger keeps the earlier note, with
        // the velocity from before the bounce.
        for (b2Contact* contact = solver_.GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching()) BeginContact(contact);
        FindTriggers();
        for (auto& [serial, rig] : rigs_)
            if (rig.body) CopyBack(rig);
        Report();
    }

private:
    /// A collider in its rig's space, in metres. A circle's one point is its centre.
    struct Piece {
        Ref<Collider2D> collider;
        uint64_t serial;
        std::vector<Vec2> points;
        float radius, bounce, friction;
        bool trigger;
        int layer;
        LayerMask ignored;

        // Decides whether the fixtures can stay. Measurements are compared with those the fixtures
        // were built from, not with last step's, so slow changes add up: a radius growing by
        // 0.00004 a step passes the tolerance at the third.
        bool operator==(const Piece& other) const {
            const auto traits = [](const Piece& p) {
                return std::tie(p.serial, p.bounce, p.friction, p.trigger, p.layer, p.ignored);
            };
            return traits(*this) == traits(other) && std::abs(radius - other.radius) < kShapeTolerance &&
                   std::ranges::equal(points, other.points,
                                      [](Vec2 a, Vec2 b) { return Distance(a, b) < kShapeTolerance; });
        }
    };
    /// A body with its colliders, or one collider of the scenery.
    struct Rig {
        Ref<Node> node;
        Ref<Body2D> body;
        b2Body* solid = nullptr;
        // `pieces` is what the fixtures were built from, and each fixture points at its element,
        // so the vector must not change while they exist. `wanted` is this step's measurement.
        std::vector<Piece> pieces, wanted;
        /// The node's pose when it last agreed with the solver.
        std::optional<Mat4> pose;
        // The solver's angle in radians at that same moment, from which `CopyBack` takes the turn.
        float angle = 0;
        // Set by `Claim` and cleared by the walk in `Mirror`; a rig found without it has lost its
        // component.
        bool present = false;
    };
    static const Piece& PieceOf(b2Fixture* fixture) {
        return *reinterpret_cast<const Piece*>(fixture->GetUserData().pointer);
    }

    // If the body that is found is disabled the collider counts as scenery; no search goes on
    // further up.
    static Body2D* BodyOf(const Collider2D& collider) {
        Body2D* body = collider.Self().GetInParents<Body2D>();
        return body && body->IsLive() ? body : nullptr;
    }

    // Into the solver.

    void Mirror() {
        // Bodies come first, so that a collider finds its body's rig with `at`, and a body without
        // colliders moves too.
        for (Body2D* body : Body2D::All()) Claim(body->serial_, body->Self()).body = body;
        for (Collider* any : Collider::All()) {
            auto* collider = dynamic_cast<Collider2D*>(any);
            if (!collider) continue;
            const Body2D* body = BodyOf(*collider);
            Rig& rig = body ? rigs_.at(body->serial_) : Claim(collider->serial_, collider->Self());
            rig.wanted.push_back(Measure(*collider, *rig.node));
        }
        // Joints are compared while the claims of this step still stand. New ones are tied at the
        // very end, since their anchors are worked out from the poses that the loop below sets.
        const std::map<uint64_t, Tie> ties = WantedTies();
        LetGo(ties);
        for (auto it = rigs_.begin(); it != rigs_.end();) {
            Rig& rig = it->second;
            if (!std::exchange(rig.present, false)) {
                // The body goes before its rig, because its fixtures point at the rig's pieces.
                solver_.DestroyBody(rig.solid);
                it = rigs_.erase(it);
                continue;
            }
            CopyPose(rig);
            // `CopyMotion` must follow this: creating a fixture makes Box2D work out the mass from
            // density again, and `CopyMotion` puts the component's mass back.
            if (rig.wanted != rig.pieces) Reshape(rig);
            rig.wanted.clear();
            if (rig.body) CopyMotion(*rig.body, *rig.solid);
            ++it;
        }
        TieUp(ties);
    }

    // Joints. Box2D takes a body's joints with it, so they are let go of before any body that they hold.

    /// What a joint asks for, in metres; `holder` 0 is the scenery.
    struct Tie {
        b2Joint* solid = nullptr;
        uint64_t holder = 0, held = 0;
        Joint2D::Kind type = Joint2D::Rope;
        float length = 0;
        Vec2 at;

        // The node's point counts only for a rope or rod tied to the scenery. A holding body
        // carries its anchor along, and a hinge keeps the place where it was made.
        bool Same(const Tie& other) const {
            return holder == other.holder && held == other.held && type == other.type &&
                   std::abs(length - other.length) < kShapeTolerance &&
                   (holder != 0 || type == Joint2D::Hinge || Distance(at, other.at) < kShapeTolerance);
        }
    };

    std::map<uint64_t, Tie> WantedTies() const {
        std::map<uint64_t, Tie> wanted;
        for (Joint2D* joint : Joint2D::All()) {
            const Body2D* held = joint->Connected.Get();
            const Body2D* holder = joint->Self().GetInParents<Body2D>();
            if (holder && !holder->IsLive()) holder = nullptr;
            // A joint with nothing to hold, or whose two ends are one body, wants no tie, and
            // `LetGo` then drops one that it had.
            if (!held || !held->IsLive() || held == holder || !rigs_.contains(held->serial_)) continue;
            wanted[joint->serial_] = {.holder = holder ? holder->serial_ : 0,
                                      .held = held->serial_,
                                      .type = joint->Type,
                                      .length = std::max(joint->Length, 0.f) / Def.unitsPerMetre,
                                      .at = Physics2D::Flatten(joint->Self().Position()) / Def.unitsPerMetre};
        }
        return wanted;
    }

    // Good only between the claims and the loop in `Mirror` that clears the marks.
    bool Holds(uint64_t serial) const {
        const auto rig = rigs_.find(serial);
        return rig != rigs_.end() && rig->second.present;
    }

    void LetGo(const std::map<uint64_t, Tie>& wanted) {
        for (auto it = ties_.begin(); it != ties_.end();) {
            const auto want = wanted.find(it->first);
            const Tie& tie = it->second;
            if (want != wanted.end() && want->second.Same(tie) && Holds(tie.held) &&
                (tie.holder == 0 || Holds(tie.holder))) {
                ++it;
                continue;
            }
            solver_.DestroyJoint(tie.solid);
            it = ties_.erase(it);
        }
    }

    void TieUp(const std::map<uint64_t, Tie>& wanted) {
        for (const auto& [serial, want] : wanted) {
            // What `LetGo` kept is left as it is; only new or changed joints are built.
            if (ties_.contains(serial) || !rigs_.contains(want.held) || (want.holder && !rigs_.contains(want.holder)))
                continue;
            b2Body* holder = want.holder ? rigs_.at(want.holder).solid : Ground();
            b2Body* held = rigs_.at(want.held).solid;
            Tie& tie = ties_[serial] = want;
            if (want.type == Joint2D::Hinge) {
                b2RevoluteJointDef def;
                // Takes both anchors and the angle between the bodies from their present poses, so
                // the held body is pinned as it stands.
                def.Initialize(holder, held, Raw(want.at));
                tie.solid = solver_.CreateJoint(&def);
            } else {
                b2DistanceJointDef def;
                def.bodyA = holder;
                def.bodyB = held;
                // This end is stored in the holder's space, so it moves and turns with the holder.
                // The held end is the body's origin, which is its node's position.
                def.localAnchorA = holder->GetLocalPoint(Raw(want.at));
                def.localAnchorB = {0, 0};
                def.length = def.maxLength = want.length;
                // With no spring set, only the limits act: a rope of 2 metres may span 0 to 2, a
                // rod 2 to 2.
                def.minLength = want.type == Joint2D::Rod ? want.length : 0;
                def.collideConnected = true;
                tie.solid = solver_.CreateJoint(&def);
            }
            // Box2D does not wake a body for a new joint, so a sleeping one would not feel it.
            held->SetAwake(true);
        }
    }

    /// The scenery's end of its joints: a body without shapes at the origin.
    b2Body* Ground() {
        // Made at first need and kept out of `rigs_`, so the clearing in `Mirror` leaves it alone.
        if (!ground_) {
            const b2BodyDef def;
            ground_ = solver_.CreateBody(&def);
        }
        return ground_;
    }

    // A new solver body is static by default. Scenery stays so, and `CopyMotion` gives a `Body2D`
    // its type.
    Rig& Claim(uint64_t serial, Node& node) {
        Rig& rig = rigs_[serial];
        if (!rig.solid) {
            const b2BodyDef def;
            rig.solid = solver_.CreateBody(&def);
            rig.node = node;
        }
        rig.present = true;
        return rig;
    }

    // Gathers the transforms from the collider's node up to the owner, then adds the owner's scale
    // but not its pose, which the solver's body has. `owner` must be at or above the collider's
    // node. A child 2 to the right, under a body scaled by 3 with 10 units to the metre, ends at
    // 0.6.
    Piece Measure(Collider2D& collider, const Node& owner) const {
        Mat4 toRig(1);
        for (const Node* node = &collider.Self(); node != &owner; node = node->Parent())
            toRig = Compose(node->LocalPosition(), node->LocalRotation(), node->Scale()) * toRig;
        toRig = Compose({}, {}, owner.WorldScale() / Def.unitsPerMetre) * toRig;

        auto [points, radius] = collider.LocalForm();
        if (points.empty()) points.emplace_back(0);
        for (Vec2& point : points)
            point = Physics2D::Flatten(TransformPoint(toRig, collider.Centre + Physics2D::Lift(point)));
        // Circles cannot become ellipses, so the greater stretch wins: radius 0.5 scaled by 2 and
        // 3 becomes 1.5 before the metres are counted.
        radius *=
            std::max(Length(TransformVector(toRig, kRight)), Length(TransformVector(toRig, Physics2D::Lift({0, 1}))));
        const int layer = collider.Self().Layer;
        return {collider, collider.serial_,     points, radius, collider.Bounce, collider.Friction, collider.IsTrigger,
                layer,    Layers.Ignored(layer)};
    }

    /// Box2D cannot take a polygon that has been scaled down to a line.
    static bool HasArea(const std::vector<Vec2>& corners) {
        // A long strip has an area of length times thickness and a girth of about twice its
        // length, so the test compares its thickness with `kThinnest`. A strip of 1 by 0.005 gives
        // 0.005 against 0.01005 and is left out; one of 1 by 0.02 gives 0.02 against 0.0102 and
        // passes.
        float area = 0, girth = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            area += (a.x * b.y - a.y * b.x) / 2;
            girth += Distance(a, b);
        }
        return std::abs(area) > girth * kThinnest / 2;
    }

    static void Reshape(Rig& rig) {
        while (b2Fixture* fixture = rig.solid->GetFixtureList()) rig.solid->DestroyFixture(fixture);
        // Copied only after the old fixtures are gone, since they point into the old elements. A
        // piece refused below stays in the list too, so it compares equal next step and its error
        // is not logged again until something changes.
        rig.pieces = rig.wanted;
        for (Piece& piece : rig.pieces) {
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2FixtureDef def;
            if (piece.points.size() == 1) {
                circle.m_p = Raw(piece.points[0]);
                circle.m_radius = std::max(piece.radius, kThinnest);
                def.shape = &circle;
            } else {
                if (piece.points.size() > b2_maxPolygonVertices)
                    Log::Error("{}: a polygon has eight corners at most", piece.collider->Describe());
                if (piece.points.size() > b2_maxPolygonVertices || !HasArea(piece.points)) continue;
                std::array<b2Vec2, b2_maxPolygonVertices> corners;
                std::ranges::transform(piece.points, corners.begin(), Raw);
                // `Set` builds the convex hull itself, so an outline that a mirroring scale has
                // turned clockwise still works.
                polygon.Set(corners.data(), static_cast<int>(piece.points.size()));
                def.shape = &polygon;
            }
            // Any positive density does: it gives the inertia its proportions, and `CopyMotion`
            // scales the whole to the body's mass.
            def.density = 1;
            def.friction = piece.friction;
            def.restitution = piece.bounce;
            def.restitutionThreshold = piece.bounce >= 1 ? 0 : kSlowestBounce;
            def.isSensor = piece.trigger;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&piece);
            rig.solid->CreateFixture(&def);
        }
        rig.solid->SetAwake(true);
    }

    void CopyPose(Rig& rig) const {
        // An unmoved node leaves its body alone, asleep or not. `CopyBack` records the pose that
        // it writes, so only a change from elsewhere gets past this line.
        if (rig.pose == rig.node->Matrix()) return;
        rig.pose = rig.node->Matrix();
        const Vec2 right = Physics2D::Flatten(rig.node->Right());
        rig.angle = std::atan2(right.y, right.x);
        rig.solid->SetTransform(Raw(Physics2D::Flatten(rig.node->Position()) / Def.unitsPerMetre), rig.angle);
        rig.solid->SetAwake(true);
        // Setting a pose does not wake the neighbours, and a body that rested on this one would
        // sleep on in mid-air.
        for (b2ContactEdge* edge = rig.solid->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }

    void CopyMotion(Body2D& body, b2Body& solid) const {
        solid.SetType(body.Kind == Body2D::Dynamic ? b2_dynamicBody : b2_kinematicBody);
        solid.SetFixedRotation(body.FixedRotation);
        if (body.Kind == Body2D::Dynamic && solid.GetMass() != body.Mass) {
            b2MassData mass;
            solid.GetMassData(&mass);
            // Inertia grows in step with mass: a body of mass 2 and inertia 0.5 that is given mass
            // 6 gets 1.5.
            if (mass.mass > 0) mass.I *= body.Mass / mass.mass;
            mass.mass = body.Mass;
            solid.SetMassData(&mass);
        }
        // Compared before it is overwritten below, since a sleeping body would not notice the new
        // scale.
        if (solid.GetGravityScale() != body.GravityScale) solid.SetAwake(true);
        solid.SetGravityScale(body.GravityScale);
        solid.SetLinearDamping(body.Drag);
        solid.SetAngularDamping(body.SpinDrag);
        solid.SetBullet(body.Continuous);
        const float metre = Def.unitsPerMetre;
        // Box2D wakes a body for any velocity but zero, and zero is what `CopyBack` stores for a
        // sleeper, so resting bodies stay asleep until game code sets them moving.
        solid.SetLinearVelocity(Raw(body.Velocity / metre));
        solid.SetAngularVelocity(Radians(body.Spin));
        if (body.force_ != Vec2(0)) solid.ApplyForceToCenter(Raw(std::exchange(body.force_, Vec2(0)) / metre), true);
        // Torque holds length twice, hence the square: at 100 units to the metre, 20000 becomes 2.
        // The exchange empties the sum, so it acts for one step.
        if (body.torque_ != 0) solid.ApplyTorque(std::exchange(body.torque_, 0) / (metre * metre), true);
        // The solver still has the last step's gravity here, because `Step` sets the new one after
        // mirroring.
        if (Raw(Def.gravity / metre) != solver_.GetGravity()) solid.SetAwake(true);
    }

    // Out of it.

    void CopyBack(Rig& rig) const {
        const b2Body& solid = *rig.solid;
        rig.body->Velocity = Cooked(solid.GetLinearVelocity()) * Def.unitsPerMetre;
        rig.body->Spin = Degrees(solid.GetAngularVelocity());
        // A sleeper's velocities are copied, so that its fields read zero, but its node is not
        // touched.
        if (!solid.IsAwake()) return;
        // What lies off the plane is kept: upright, a node at (1, 2, 5) keeps its 5 wherever the
        // solver moves it.
        const Vec3 was = rig.node->Position(), offPlane = was - Physics2D::Lift(Physics2D::Flatten(was));
        rig.node->SetPosition(offPlane + Physics2D::Lift(Cooked(solid.GetPosition()) * Def.unitsPerMetre));
        // Only the change of angle is applied, before the node's own rotation, so a tilt out of
        // the plane survives. The axis is the cross of the plane's two axes, so a positive turn
        // leads the first towards the second on a wall and on a table.
        if (const float turn = solid.GetAngle() - std::exchange(rig.angle, solid.GetAngle()); turn != 0)
            rig.node->SetRotation(AngleAxis(Degrees(turn), Cross(kRight, Physics2D::Lift({0, 1}))) *
                                  rig.node->Rotation());
        rig.pose = rig.node->Matrix();
    }

    // Triggers are found by `FindTriggers`, since the solver would miss those between kinematic bodies.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return !a->IsSensor() && !b->IsSensor() && LayersMeet(a, b);
    }

    static bool LayersMeet(b2Fixture* a, b2Fixture* b) { return !InMask(PieceOf(a).ignored, PieceOf(b).layer); }

    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from A to B, while the ledger wants it to point away from the
        // second collider.
        Note(contact->GetFixtureA(), contact->GetFixtureB(), Cooked(manifold.points[0]), -Cooked(manifold.normal));
    }

    void Note(b2Fixture* a, b2Fixture* b, Vec2 point = {}, Vec2 normal = {}) {
        if (!PieceOf(a).collider || !PieceOf(b).collider) return;
        const Vec2 relative = Cooked(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
        ledger_.Note(*PieceOf(a).collider, *PieceOf(b).collider, a->IsSensor() || b->IsSensor(),
                     Physics2D::Lift(point * Def.unitsPerMetre), Physics2D::Lift(normal),
                     Physics2D::Lift(relative * Def.unitsPerMetre));
    }

    void FindTriggers() {
        struct Neighbours : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                found.push_back(fixture);
                return true;
            }
        };
        for (b2Body* body = solver_.GetBodyList(); body; body = body->GetNext()) {
            for (b2Fixture* trigger = body->GetFixtureList(); trigger; trigger = trigger->GetNext()) {
                if (!trigger->IsSensor()) continue;
                Neighbours near;
                // The query is coarse, by bounding boxes, and `b2TestOverlap` below has the last
                // word. Two overlapping triggers find each other twice, and the ledger drops the
                // second note.
                solver_.QueryAABB(&near, trigger->GetAABB(0));
                for (b2Fixture* fixture : near.found) {
                    const b2Body* other = fixture->GetBody();
                    const bool scenery = body->GetType() == b2_staticBody && other->GetType() == b2_staticBody;
                    if (other != body && !scenery && LayersMeet(trigger, fixture) &&
                        b2TestOverlap(trigger->GetShape(), 0, fixture->GetShape(), 0, body->GetTransform(),
                                      other->GetTransform()))
                        Note(trigger, fixture);
                }
            }
        }
    }

    void Report() {
        ledger_.Report({.velocity =
                            [](const Collider& collider) {
                                const Body2D* body = BodyOf(static_cast<const Collider2D&>(collider));
                                return Physics2D::Lift(body ? body->Velocity : Vec2(0));
                            },
                        .node = [](const Collider& collider) -> const Node* {
                            // A disabled body counts here, unlike for the velocity above;
                            // `TellSide` checks each listener itself.
                            const Body2D* body = collider.Self().GetInParents<Body2D>();
                            return body ? &body->Self() : nullptr;
                        }});
    }

    b2World solver_{{0, 0}};
    std::map<uint64_t, Rig> rigs_;
    std::map<uint64_t, Tie> ties_;
    b2Body* ground_ = nullptr;
    ContactLedger ledger_;
};

namespace {
using Current = SceneWorld<World2D>;
} // namespace

// A new serial at each enabling means a new rig, so nothing of the solver's old state comes back.
void Body2D::OnEnable() {
    Listed::OnEnable();
    serial_ = NextPhysicsSerial();
}

// With a new serial the joint is tied afresh, so a hinge enabled again pins the body where it
// stands then.
void Joint2D::OnEnable() {
    Listed::OnEnable();
    serial_ = NextPhysicsSerial();
}

namespace Physics2D {

// The new world starts with an empty ledger, so touches in the old one get no exit.
void Configure(const WorldDef& def) { Current::Replace(std::make_unique<World2D>(def)); }

void SetGravity(Vec2 gravity) { Current::Get().Def.gravity = gravity; }

void SetLayersMeet(int first, int second, bool meet) { Current::Get().Layers.SetMeet(first, second, meet); }

// On a table (3, 5, 7) flattens to (3, 7), which lifts to (3, 0, 7): the part off the plane is
// lost, and callers that need it must keep it.
Vec2 Flatten(Vec3 vector) { return {vector.x, Current::Get().Def.plane == Plane::Table ? vector.z : vector.y}; }

Vec3 Lift(Vec2 vector) {
    return Current::Get().Def.plane == Plane::Table ? Vec3(vector.x, 0, vector.y) : Vec3(vector, 0);
}

void Step() {
    // Without bodies no world is made, but one that exists is stepped even after its last body has
    // gone, so that rigs are cleared and exits told.
    if (Current::Exists() || !Body2D::All().empty()) Current::Get().Step();
}

} // namespace Physics2D
} // namespace chirpo
