/*
 * Turns a LevelPlan into nodes with bodies, colliders, models and behaviours, gathered under one
 * level node. BuildLevel sets the order: the ball comes first, since the ropes and the cubes'
 * faces refer to it, then the dynamite, so that a rope can find what it holds by index. The pieces
 * report events through signals, and the handlers added here answer with sounds, tweens and
 * sparkles. Those handlers run long after the build, so what they capture must last until then.
 */
#include "minigames/rope/level_builder.h"

#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/theme.h"
#include "kit/widgets.h"
#include "minigames/rope/pieces.h"
#include "minigames/rope/ropes.h"

namespace chirpo::Rope {
namespace {

constexpr float kDynamiteRadius = 0.45f;
/// The play area's edges: leaving past them fails the level.
constexpr float kBorderX = 8, kBorderBottom = -12, kBorderTop = 18;
const std::array<Color, 4> kCubeColours{kSky, kPink, kGrape, kGrass};

Vec3 At(Vec2 point) { return {point.x, point.y, 0}; }

/// A cube's face: sleepy while nothing is near, surprised as the ball comes close, glad once it is hit.
class CubeFace : public Component {
public:
    Ref<Cube> cube;
    Ref<Node> ball, calm, wow, glad;
    float nearBy = 2.4f;

private:
    void OnFrame() override {
        if (!cube || !calm || !wow || !glad) return;
        const bool near = ball && Distance(ball->Position(), Self().Position()) < nearBy;
        // Exactly one of the three faces is active: a hit outweighs nearness, and with no ball the
        // cube counts as having nothing near.
        calm->SetActive(!cube->hit && !near);
        wow->SetActive(!cube->hit && near);
        glad->SetActive(cube->hit);
    }
};

Body2D& AddBall(Node& level, const LevelPlan& plan, const LevelSounds& sounds) {
    Node& ball = level.AddChild("Ball", At(plan.ball));
    ball.Tag = kPlayerTag;
    // A catching rope looks for the ball through the mask of this same layer name, so the two must
    // change together.
    ball.Layer = LayerNamed("Player");
    CircleCollider2D& shape = ball.Add<CircleCollider2D>(kBallRadius);
    shape.Bounce = 0.25f;
    shape.Friction = 0.3f;
    Body2D& body = ball.Add<Body2D>();
    body.Continuous = true;
    body.SpinDrag = 0.5f;
    PlayerController& player = ball.Add<PlayerController>();
    player.rig = body;
    player.hitSound = sounds.hit;
    AddModel(ball, "rope/ball", {.name = "Look"});
    return body;
}

Body2D& AddDynamite(Node& level, const DynamitePlan& plan, const LevelSounds& sounds) {
    Node& node = level.AddChild("Dynamite", At(plan.at));
    CircleCollider2D& shape = node.Add<CircleCollider2D>(kDynamiteRadius);
    // Hanging dynamite is dynamic, so that it can swing on its rope; the rest is kinematic and is
    // not pulled down by gravity.
    Body2D& body = node.Add<Body2D>(plan.hanging ? Body2D::Dynamic : Body2D::Kinematic);
    body.SpinDrag = 1;
    Dynamite& dynamite = node.Add<Dynamite>();
    dynamite.collider = shape;
    dynamite.detectionRadius = plan.radius;
    dynamite.renderer = AddModel(node, "rope/dynamite", {.name = "Look"});
    Node& fuse = AddModel(node, "rope/spark", {.at = {0.18f, 0.62f, -0.05f}, .name = "Sparkles"});
    Tween::Scale(fuse, 1.5f, 0.12f).Loop();
    dynamite.sparklesParticles = fuse;
    // The sound is copied out of `sounds`, which is only a reference and need not last until the
    // explosion.
    dynamite.Exploded.Add(&dynamite, [&level, boom = sounds.boom](Vec3 at) {
        if (boom && boom->Clip) boom->PlayOneShot(boom->Clip);
        // A flash that swells past the blast's reach and is gone, and the view shakes.
        Node& flash = AddModel(level, "rope/blast", {.at = at + Vec3(0, 0, -0.5f), .scale = 0.3f, .name = "Blast"});
        Tween::Scale(flash, 2.6f, 0.18f).With(Ease::OutQuad).Then([&flash] {
            Tween::Scale(flash, 0.01f, 0.22f).With(Ease::InQuad);
        });
        // The tweens take 0.18 and 0.22 seconds, 0.4 together, so the flash is gone only after
        // both are done. They hold it by reference, so a longer tween needs a later end here too.
        flash.Destroy(0.5f);
        if (Camera* view = Camera::Main()) Tween::Shake(view->Self(), {0.25f, 0.25f, 0}, 0.35f);
        Sparkle(at, 3.5f, kCoral);
        Sparkle(at, 2, kSun);
    });
    return body;
}

// Makes the anchor, its joint and its drawn line, then parts ways by kind. A catching rope starts
// with nothing attached, gets its ring and detection radius, and returns early, leaving `held`
// unused. A rope or rod is tied to `held`, which must already stand at its starting place, because
// the length is measured from there.
void AddRope(Node& level, const RopePlan& plan, Body2D* held, PlayerController& player, const LevelSounds& sounds) {
    Node& node = level.AddChild("Anchor", At(plan.anchor));
    AddModel(node, "rope/peg", {.at = {0, 0, 0.3f}, .name = "Peg"});
    AnchorPoint& anchor = node.Add<AnchorPoint>();
    Joint2D& joint = node.Add<Joint2D>(plan.kind == RopeKind::Rod ? Joint2D::Rod : Joint2D::Rope);
    anchor.joint = joint;
    Tube& tube = node.Add<Tube>();
    const bool rod = plan.kind == RopeKind::Rod;
    tube.Radius = rod ? 0.17f : 0.12f;
    tube.Sides = 12;
    tube.TextureLength = rod ? 1.2f : 0.45f;
    tube.Look = {.texture = LoadTexture(rod ? "tiles/rope_grain" : "tiles/rope_twist"), .gloss = rod ? 0.35f : 0.f};
    RopeLine& line = node.Add<RopeLine>();
    line.tube = tube;
    anchor.rope = line;
    if (plan.kind == RopeKind::Catching) {
        anchor.detectionJoint = true;
        anchor.detectionRadius = plan.catchRadius;
        anchor.playerLayer = MaskOf("Player");
        anchor.detectionSprite = AddModel(node, "rope/catch_ring", {.at = {0, 0, 0.4f}, .name = "CatchRing"});
        Sway(*anchor.detectionSprite, {0, 0, 0.05f}, 1.2f);
        anchor.Caught.Add(&anchor, [&node, caught = sounds.caught] {
            if (caught && caught->Clip) caught->PlayOneShot(caught->Clip);
            Sparkle(node.Position(), 1, kSky);
        });
        return;
    }
    if (!held) return;
    joint.Connected = *held;
    // The rope starts taut: an anchor at (0, 4) and a body at (3, 0) give a length of 5. Point 0
    // of the line is the anchor's end, point 1 the held body's.
    joint.Length = Distance(node.Position(), held->Self().Position());
    line.SetPosition(0, node.Position());
    line.SetPosition(1, held->Self().Position());
    line.length = joint.Length;
    line.Straighten();
    if (plan.kind == RopeKind::Rod) {
        anchor.fixedJoint = true;
        // The box is made twice the rod's length and halved by its node, so that it spans the rod exactly.
        Node& rod = node.AddChild("Rod");
        rod.Layer = LayerNamed("Rod");
        rod.SetScale({0.5f, 1, 1});
        anchor.collider = rod.Add<BoxCollider2D>(Vec2(1));
        line.links = 2;
    }
    // A negative `holds` means the ball. The first such rope in the plan's order becomes the
    // player's current anchor, and later ones leave it alone; a catching rope has returned above
    // and is never chosen here.
    if (plan.holds < 0 && !player.currentAnchor) player.currentAnchor = anchor;
}

void AddCube(Node& level, Vec2 at, Color colour, Node& ball) {
    Node& node = level.AddChild("Cube", At(at));
    node.Tag = kCubeTag;
    node.Add<BoxCollider2D>(Vec2(kCubeSide)).Friction = 0.5f;
    Body2D& body = node.Add<Body2D>(Body2D::Kinematic);
    Cube& cube = node.Add<Cube>();
    cube.rig = body;
    cube.renderer = AddModel(node, "rope/cube", {.name = "Look"});
    CubeFace& face = node.Add<CubeFace>();
    face.cube = cube;
    face.ball = ball;
    // The faces hang from the cube's look, not from its node, so the punch on a hit scales them
    // along with it.
    face.calm = AddModel(*cube.renderer, "rope/cube_calm", {.name = "Calm"});
    face.wow = StartHidden(AddModel(*cube.renderer, "rope/cube_wow", {.name = "Wow"}));
    face.glad = StartHidden(AddModel(*cube.renderer, "rope/cube_glad", {.name = "Glad"}));
    Tint(*cube.renderer, colour);
    cube.WasHit.Add(&cube, [&node, &cube] {
        if (!cube.renderer) return;
        Tween::Punch(*cube.renderer, Vec3(0.35f), 0.4f);
        Sparkle(node.Position(), 0.8f, kSun);
    });
}

void AddSpring(Node& level, const SpringPlan& plan, const LevelSounds& sounds) {
    Node& node = level.AddChild("Spring", At(plan.at));
    node.SetEuler({0, 0, plan.angle});
    AddModel(node, "rope/spring", {.name = "Coil"});
    Spring& spring = node.Add<Spring>();
    // As a child of the turned spring, the pad follows its angle: upright it sits 0.45 above the
    // spring's centre, turned half round 0.45 below.
    Node& pad = node.AddChild("Pad", {0, 0.45f, 0});
    pad.Tag = kPadTag;
    pad.Add<BoxCollider2D>(Vec2(1.6f, 0.3f));
    Node& look = AddModel(pad, "rope/spring_pad", {.name = "Look"});
    spring.StatePlayed.Add(&spring, [&look, &pad, sound = sounds.spring](const std::string& state) {
        // The signal passes on the name of the state played; only the bump has a sound and a look
        // here.
        if (state != "Bump") return;
        if (sound && sound->Clip) sound->PlayOneShot(sound->Clip);
        Tween::Punch(look, {0.3f, 0.6f, 0.3f}, 0.5f);
        Sparkle(pad.Position(), 0.7f, kPink);
    });
}

void AddPiece(Node& level, const PiecePlan& plan) {
    Node& node = level.AddChild("Piece", At(plan.at));
    node.SetEuler({0, 0, plan.angle});
    node.Add<BoxCollider2D>(plan.size).Friction = 0.6f;
    const bool balance = plan.kind == PieceKind::Balance || plan.kind == PieceKind::TurningBalance;
    Node& look = AddModel(node, balance ? "rope/plank_balance" : "rope/plank", {.name = "Look"});
    // The collider takes the size directly and only the look is scaled, so the node keeps its own
    // scale and the size is not applied twice. A 4 by 0.5 plank has a box of 4 by 0.5 and a look
    // scaled by 4, 0.5 and 1.
    look.SetScale({plan.size.x, plan.size.y, 1});
    switch (plan.kind) {
    // A shelf needs no more than its collider and look: it gets no body and no behaviour.
    case PieceKind::Shelf: break;
    case PieceKind::Moving: {
        node.Add<Body2D>(Body2D::Kinematic);
        Moving& moving = node.Add<Moving>();
        moving.xMagnitude = plan.sway.x;
        moving.yMagnitude = plan.sway.y;
        moving.frequency = plan.frequency;
        break;
    }
    case PieceKind::Rotate:
        node.Add<Body2D>(Body2D::Kinematic);
        node.Add<Rotate>().rotationSpeed = plan.speed;
        break;
    case PieceKind::Balance:
    case PieceKind::TurningBalance: {
        Body2D& body = node.Add<Body2D>();
        body.Mass = 2;
        body.SpinDrag = 0.5f;
        Balance& tilt = node.Add<Balance>();
        tilt.rotate = plan.kind == PieceKind::TurningBalance;
        tilt.rotationSpeed = plan.speed;
        // The pin belongs to the level, not to the plank, so it stays still while the plank tilts.
        Node& pin = level.AddChild("Pin", At(plan.at));
        AddModel(pin, "rope/peg", {.at = {0, 0, -0.3f}, .name = "Peg"});
        // A plain balance is held by this hinge and tips about its middle. A turning one gets the
        // peg for its look alone, with no joint, and is handed its speed above.
        if (!tilt.rotate) pin.Add<Joint2D>(Joint2D::Hinge).Connected = body;
        break;
    }
    }
}

void AddBorder(Node& level) {
    Node& border = level.AddChild("Border");
    const auto edge = [&](Vec2 at, Vec2 size) {
        Node& side = border.AddChild("Edge", At(at));
        side.Tag = kBorderTag;
        // A trigger reports what touches it without pushing back, so things pass through the edge
        // and do not bounce off it.
        side.Add<BoxCollider2D>(size).IsTrigger = true;
    };
    // 20 wide, from -10 to 10, which reaches past the outer sides of the side edges at -9 and 9
    // and leaves no gap at the corners.
    edge({0, kBorderBottom}, {2 * kBorderX + 4, 2});
    edge({0, kBorderTop}, {2 * kBorderX + 4, 2});
    // The centre 3 is halfway between -12 and 18, and the height is 30. It is written out, so it
    // must be changed along with either border constant.
    edge({-kBorderX, 3}, {2, kBorderTop - kBorderBottom});
    edge({kBorderX, 3}, {2, kBorderTop - kBorderBottom});
}

} // namespace

Node& BuildLevel(Node& parent, const LevelPlan& plan, const LevelSounds& sounds) {
    Node& level = parent.AddChild(plan.name);
    Level& root = level.Add<Level>();
    Body2D& ball = AddBall(level, plan, sounds);
    root.playerInitialPos = ball.Self().Position();
    root.playerController = ball.Self().Get<PlayerController>();
    std::vector<Body2D*> dynamite;
    for (const DynamitePlan& each : plan.dynamite) dynamite.push_back(&AddDynamite(level, each, sounds));
    for (const RopePlan& rope : plan.ropes) {
        // `holds` is an index into the plan's dynamite, which works because the vector was filled
        // in that same order. An index past its end makes at() throw, for a catching rope as well.
        Body2D* held = rope.holds < 0 ? &ball : dynamite.at(static_cast<size_t>(rope.holds));
        AddRope(level, rope, held, *root.playerController, sounds);
    }
    // Must follow the ropes, since AddRope picks the anchor. If no rope holds the ball from the
    // start, initialJoint is left as it was.
    if (root.playerController->currentAnchor) root.initialJoint = root.playerController->currentAnchor->Self();
    int cube = 0;
    for (Vec2 at : plan.cubes)
        AddCube(level, at, kCubeColours[static_cast<size_t>(cube++) % kCubeColours.size()], ball.Self());
    for (const SpringPlan& spring : plan.springs) AddSpring(level, spring, sounds);
    for (const PiecePlan& piece : plan.pieces) AddPiece(level, piece);
    AddBorder(level);
    return level;
}

} // namespace chirpo::Rope
