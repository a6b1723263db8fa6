#include "scenes/basketball_court.h"

#include "engine/physics/physics_3d.h"
#include "kit/effects.h"
#include "kit/pet/pet_rig.h"
#include "rooms/basketball/audio_control.h"
#include "rooms/basketball/court_life.h"
#include "rooms/basketball/throw_control.h"
#include "scenes/dress_up.h"

namespace chirpo {
namespace {

/// Where the court lies in the yard, and the height of its floor.
constexpr Vec3 kCourtCentre{-28.1f, -0.63f, -126.5f};
constexpr float kFloor = kCourtCentre.y + 0.07f;
/// In the hoop's own space, which faces the thrower. A child's hoop: a wide ring, low down, that stands against a tall
/// board, so that a throw too hard for the ring hits the board and drops in.
constexpr float kRingHeight = 1.6f, kRingRadius = 0.46f, kRingOut = 0.44f;
constexpr Vec3 kBoardSize{1.5f, 2.1f, 0.4f};
constexpr float kBoardAboveRing = 0.9f;
constexpr Vec3 kCheekSize{0.05f, 1.4f, 0.6f};
constexpr float kCheekApart = 0.55f, kCheekAboveRing = 0.75f;
constexpr Vec3 kCameraAt{-28.1f, 0.8f, -124.2f}, kCameraLooksAt{-28.1f, 1.1f, -131};
constexpr float kBallRadius = 0.12f;
constexpr int kRimPieces = 18;
/// Ahead for each one upwards: a flat throw at the board. Thrown that way, a swipe of a quarter of the screen just
/// reaches the ring and one of a half hits the board near its top, and everything between goes in.
constexpr float kFlatness = 2.75f, kThrowSpeed = 3.4f;
/// The board and the rim take the ball's speed, the floor gives it back.
constexpr float kBallBounce = 0.05f, kFloorBounce = 0.55f, kFenceBounce = 0.4f;
/// The pet watches from the near corner, small and low, below wherever the hoop moves and above the room buttons.
constexpr Vec3 kFanAt{kCameraAt.x + 0.8f, kFloor, kCameraAt.z - 2.8f};
constexpr float kFanYaw = -15, kFanScale = 0.52f;
constexpr float kHintSwipe = 430;
/// Wide enough to keep the hoop in view wherever it moves.
constexpr float kFov = 76;

std::vector<SoundPtr> Sounds(std::initializer_list<const char*> names) {
    std::vector<SoundPtr> sounds;
    for (const char* name : names) sounds.push_back(LoadSound(std::string("basketball/") + name));
    return sounds;
}

Node& AddPart(Node& parent, const std::string& name, Vec3 at, const char* tag = "") {
    Node& part = parent.AddChild(name, at);
    part.Tag = tag;
    return part;
}

Node& AddTrigger(Node& parent, const std::string& name, Vec3 at, Vec3 size, const char* tag = "") {
    Node& trigger = AddPart(parent, name, at, tag);
    trigger.Add<BoxCollider>(size).IsTrigger = true;
    return trigger;
}

/// The hoop, facing the thrower, with its solid parts tagged for their sounds and its two triggers.
Node& AddHoop(Node& court) {
    const Vec3 at = *BallControl::BaketballHoopPos;
    const Vec3 toward = Vec3(BallControl::kThrower.x, 0, BallControl::kThrower.z) - Vec3(at.x, 0, at.z);
    Node& hoop = AddModel(court, "basketball/hoop",
                          {.at = at, .turn = {0, Degrees(std::atan2(toward.x, toward.z)), 0}, .name = "Hoop"});
    Animator& animator = hoop.Need<Animator>();
    animator.SetMachine({.states = {{"idle"}, {"swish"}},
                         .transitions = {{.from = "idle", .to = "swish", .when = {Trigger("Swish")}, .fade = 0.05f},
                                         {.from = "swish", .to = "swish", .when = {Trigger("Swish")}, .fade = 0.05f},
                                         {.from = "swish", .to = "idle", .exitTime = 1}}});
    BallControl::BaketballHoop = hoop;

    // Deep behind its face, so that no throw is fast enough to pass through it between two steps.
    Node& board = AddPart(hoop, "Backboard", {0, kRingHeight + kBoardAboveRing, -kBoardSize.z / 2}, "GameTag1");
    board.Add<BoxCollider>(kBoardSize);
    // Cheeks either side of the ring stop a ball that runs along the board, so that a throw a little off to the side
    // still drops in.
    for (const float side : {-1.f, 1.f})
        AddPart(hoop, "Cheek", {side * kCheekApart, kRingHeight + kCheekAboveRing, kCheekSize.z / 2}, "GameTag1")
            .Add<BoxCollider>(kCheekSize);
    board.Add<HoopShake>().Part = hoop.Child("Hoop");
    Node& rim = AddPart(hoop, "Rim", {0, kRingHeight, kRingOut}, "GameTag2");
    for (int i = 0; i < kRimPieces; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRimPieces;
        rim.Add<SphereCollider>(0.025f, Vec3(std::sin(angle), 0, std::cos(angle)) * kRingRadius);
    }
    auto& shake = rim.Add<HoopShake>();
    shake.Part = hoop.Child("Ring");
    shake.Reach = {0.02f, 0.03f, 0.02f};
    const float poleHeight = kRingHeight + kBoardAboveRing + 0.3f;
    AddPart(hoop, "Pole", {0, poleHeight / 2, -0.55f}, "GameTag4").Add<CapsuleCollider>(0.07f, poleHeight);

    // The ball comes down into the ring, then through the net below it.
    const float ringSide = kRingRadius * 1.45f;
    AddTrigger(hoop, "RingTrigger", {0, kRingHeight + 0.06f, kRingOut}, {ringSide, 0.1f, ringSide});
    Node& net = AddTrigger(hoop, "NetTrigger", {0, kRingHeight - 0.3f, kRingOut}, {kRingRadius, 0.3f, kRingRadius});
    net.Add<NetSwish>().Net = animator;
    return hoop;
}

/// The floor, the fences the ball knocks against, and where a throw is over.
void AddGrounds(Node& court) {
    AddPart(court, "Floor", {kCourtCentre.x, kFloor - 0.5f, kCourtCentre.z}, "GameTag5")
        .Add<BoxCollider>(Vec3(40, 1, 40))
        .Bounce = kFloorBounce;
    for (const float side : {-1.f, 1.f})
        AddPart(court, "Fence", kCourtCentre + Vec3(side * 3.95f, 0.45f, -2.6f))
            .Add<BoxCollider>(Vec3(0.1f, 0.9f, 4.1f))
            .Bounce = kFenceBounce;
    AddPart(court, "Fence", kCourtCentre + Vec3(0, 0.45f, -6.2f)).Add<BoxCollider>(Vec3(7.2f, 0.9f, 0.1f)).Bounce =
        kFenceBounce;
    AddTrigger(court, "PlayZone", kCourtCentre + Vec3(0, 3, 0), {12, 7, 16});
    for (const float side : {-1.f, 1.f})
        AddTrigger(court, "Hedge", kCourtCentre + Vec3(side * 5.2f, 1, 0), {2, 3, 14}, "deadZone");
    AddTrigger(court, "Beyond", kCourtCentre + Vec3(0, 1, -7.4f), {12, 3, 2}, "deadZone");
}

BallControl& AddBall(Node& court, const Camera& camera, Node& ring) {
    const Node& eye = camera.Self();
    const Vec3 start = eye.Position() + eye.Forward() * (camera.Near * 7.5f) - eye.Up() * 0.36f;
    Node& ball = AddModel(court, "basketball/ball", {.at = start, .name = "Basketball"});
    auto& shape = ball.Add<SphereCollider>(kBallRadius);
    shape.Bounce = kBallBounce;
    shape.Friction = 0.7f;
    Body& body = ball.Add<Body>();
    body.Mass = 0.6f;
    body.AngularDrag = 0.4f;
    body.Continuous = true;
    ball.Add<SoundSource>();

    BallControl& control = ball.Add<BallControl>();
    control.ring = ring;
    control.whoosh = Sounds({"whoosh1", "whoosh2"});
    control.ballRenderer = ball.GetInChildren<MeshRenderer>();
    ThrowControl& thrower = ball.Add<ThrowControl>();
    thrower.ResetPos = start;
    thrower.sensivity.z = kFlatness;
    thrower.speed = kThrowSpeed;

    BallGrip& grip = ball.Add<BallGrip>();
    grip.Ball = thrower;
    grip.Look = ball.Child("Mesh");
    grip.Voice = ball.Get<SoundSource>();
    grip.Taken = LoadSound("basketball/grab");
    return control;
}

void AddSounds(Node& court) {
    AudioControl& bank = court.Add<AudioControl>();
    bank.thisAudio = court.Add<SoundSource>();
    bank.ballImpactRing = Sounds({"ring1", "ring2"});
    bank.ballImpactSheet = Sounds({"board"});
    bank.ballImpactFloor = Sounds({"floor1", "floor2"});
    bank.ballImpactNet = Sounds({"net1", "net2"});
    bank.ballImpactPole = Sounds({"pole"});
    bank.goal = LoadSound("basketball/goal");
    bank.goalClear = LoadSound("basketball/clear_goal");
    bank.complete = LoadSound("basketball/complete");
}

void AddFan(Node& court, BallControl& ball, Node& ring) {
    const PetRig pet =
        AddPet(court, {.at = kFanAt, .yaw = kFanYaw, .scale = kFanScale, .name = "CourtPet", .start = "idle"});
    AddStoredOutfit(pet);
    pet.aim->SetEnabled(true);
    // So small a pet casts a soft round shadow of its own, which costs far less than drawing it for the sun.
    for (Renderer* part : pet.root->AllInChildren<Renderer>(true)) part->CastsShadow = false;
    Node& shadow = pet.root->AddChild("Shadow", {0, 0.03f, 0.05f});
    shadow.SetLocalEuler({90, 0, 0});
    auto& blot = shadow.Add<Sprite>(LoadTexture("fx/dot"), Vec2(1.1f, 0.8f));
    blot.Look.tint = Color(0x2A4A6A).WithAlpha(0.4f);
    blot.CastsShadow = false;
    CourtCheer& cheer = court.Add<CourtCheer>();
    cheer.Ball = ball;
    cheer.Pet = pet.animator;
    cheer.Voice = pet.voice;
    cheer.Cheer = pet.sounds.cheer;
    cheer.Gaze = pet.aim;
    cheer.Ring = ring;
}

} // namespace

Node& AddBasketballCourt(const Room& yard) {
    Node& court = yard.root.AddChild("BasketballCourt");
    court.SetActive(false);
    AddModel(court, "basketball/court", {.at = kCourtCentre, .still = true});
    Camera& camera = AddCamera(court, {.at = kCameraAt, .lookAt = kCameraLooksAt, .fov = kFov, .name = "CourtCamera"});
    camera.Near = 0.2f;
    camera.Order = 1;

    CourtView& view = court.Add<CourtView>();
    view.Place = yard.root.Need<Environment>();
    view.Focus = court.AddChild("ShadowFocus", kCourtCentre + Vec3(0, 0, -1.5f));

    Node& hoop = AddHoop(court);
    AddGrounds(court);
    AddSounds(court);
    Node& ring = hoop.Child("Ring");
    BallControl& ball = AddBall(court, camera, ring);
    AddFan(court, ball, ring);

    // A hand shows a swipe of a third of the screen, straight up from the ball.
    const Vec2 from(camera.ToScreen(ball.Self().Position()));
    SwipeHint& hint = court.Add<SwipeHint>();
    hint.Ball = ball.Self().Get<ThrowControl>();
    hint.Hand = AddHandHint(yard.canvas, from, from + Vec2(0, kHintSwipe));
    hint.Hand->SetActive(false);
    return court;
}

} // namespace chirpo
