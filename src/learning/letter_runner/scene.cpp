/*
 * Builds the letter runner's scene in code, node by node, from the road and camera to the sounds
 * and screens. WireScene makes the GameController first, and the builders then fill its fields.
 * Much of what appears during the run is handed over as templates, functions that make a node
 * under a given parent, so obstacles, power-ups and the runner itself can be made later, on
 * demand. The tags and trigger boxes set here are what the runner's touches go by. Because the
 * runner comes from a template too, RunnerHookUp joins it to the screens, camera and goose only
 * when it starts.
 */
#include "learning/letter_runner/scene.h"

#include "ads/mobile_ads_manager.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/font.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "kit/pet/pet_rig.h"
#include "kit/round.h"
#include "learning/english_menu_ui.h"
#include "learning/english_study.h"
#include "learning/letter_runner/course.h"
#include "learning/letter_runner/game_controller.h"
#include "learning/letter_runner/ingame_ui.h"
#include "learning/letter_runner/input_controller.h"
#include "learning/letter_runner/menu.h"
#include "learning/letter_runner/obstacles.h"
#include "learning/letter_runner/runner_look.h"
#include "learning/letter_runner/sound_controller.h"
#include "learning/letter_runner/tutorial.h"
#include "learning/letter_runner/zuvo.h"
#include "platform/product.h"

namespace chirpo::Runner {
namespace {

using Course::Piece;

// The lane width has to agree with LanesPositions in PlayerController (-1.8, 0, 1.8), or coins and
// obstacles would stand beside the lines the runner keeps to. The length of 30 is that of a road
// model.
constexpr float kLane = 1.8f, kPieceLength = 30;
constexpr int kPiecesAhead = 5;
constexpr const char* kPickUpLayer = "RunnerPickUps";
constexpr std::array<Color, 6> kBalloons{kCoral, kSun, kGrass, kSky, kGrape, kPink};

// ---------------------------------------------------------------------------------------------------------------
// The runner.

StateMachine RunnerMachine() {
    using T = StateMachine::Transition;
    const auto after = [](const char* from) { return T{.from = from, .to = "Run", .exitTime = 1, .fade = 0.12f}; };
    // PlayerController compares the state names with its own strings, such as "Roll", "Down" and
    // "JetPackFly", so a name changed here must change there too. A "*" transition starts from
    // whatever is playing, so a jump can cut a roll short, while the side bumps start from Run
    // alone and don't break into a jump. A flight ends through Down, which gives way to Run once
    // Grounded holds. No transition leads into Slide or CrashBack, so a trigger can't reach them.
    return {
        .states = {{"Idle", "", "idle"},
                   {"Run", "", "run"},
                   {"Jump", "", "runner_jump"},
                   {"JumpPower", "", "runner_jump_power"},
                   {"Roll", "", "runner_roll"},
                   {"Slide", "", "runner_slide"},
                   {"Down", "", "runner_fall"},
                   {"CrashBack", "", "runner_crash"},
                   {"JetPackFly", "", "runner_fly"},
                   {"Left_Turn", "", "runner_bump_left"},
                   {"Right_Turn", "", "runner_bump_right"},
                   {"Win", "", "cheer"}},
        .transitions = {{"*", "JetPackFly", {Trigger("JetPackJump")}, 0, 0.2f},
                        {"JetPackFly", "Down", {Trigger("JetPackLand")}, 0, 0.2f},
                        {"*", "JumpPower", {Trigger("JumpPower")}, 0, 0.08f},
                        {"*", "Jump", {Trigger("Jump")}, 0, 0.08f},
                        {"*", "Roll", {Trigger("Roll")}, 0, 0.08f},
                        {"Run", "Down", {Trigger("Down")}, 0, 0.15f},
                        {"Run", "Right_Turn", {Trigger("RightSideHit")}, 0, 0.06f},
                        {"Run", "Left_Turn", {Trigger("LeftSideHit")}, 0, 0.06f},
                        {"*", "Run", {Trigger("Run")}, 0, 0.2f},
                        {"*", "Win", {Trigger("Win")}, 0, 0.2f},
                        {.from = "Down", .to = "Run", .when = {Is("Grounded")}, .fade = 0.1f},
                        after("Jump"),
                        after("JumpPower"),
                        after("Roll"),
                        after("Slide"),
                        after("Left_Turn"),
                        after("Right_Turn"),
                        {.from = "Win", .to = "Idle", .exitTime = 1}},
    };
}

// Hangs an item on a bone so that it moves with the animation, or on the pet's root if there is no
// such bone. It starts hidden, and the node is returned so that the caller can keep it and show it
// later.
Node& Worn(Node& pet, const char* bone, const std::string& model, Vec3 at, Vec3 turn, float scale) {
    Node* holder = pet.FindBelow(bone);
    Node& worn = AddModel(holder ? *holder : pet, model, {.at = at, .turn = turn, .scale = scale});
    worn.SetActive(false);
    return worn;
}

Node& MakeRunner(Node& parent, const std::string& species) {
    Node& runner = parent.AddChild("Player");
    runner.Tag = "Player";
    PlayerController& player = runner.Add<PlayerController>();
    player.controller = runner.Add<CharacterController>();
    runner.Add<Body>(Body::Kinematic);
    // The box takes its size from the component's own StandingHeight and StandingPosition: 1.5
    // high and centred at 0.75, which puts its bottom at the runner's origin, level with the feet.
    player.bodyBox = runner.Add<BoxCollider>(Vec3(0.8f, player.StandingHeight, 0.7f), player.StandingPosition);

    const PetRig pet = AddPet(runner, {.yaw = 0, .scale = 0.9f, .species = species, .name = species + "_Runner"});
    pet.animator->SetMachine(RunnerMachine());
    player.playerAnimator = pet.animator;
    // The runner's own box does its touching, and the road is flat under its feet.
    for (Collider* part : pet.root->AllInChildren<Collider>(true)) part->SetEnabled(false);
    pet.body->SetEnabled(false);
    // Seen from behind and afar, the runner's shadow needs none of its coat's detail.
    for (Renderer* part : pet.root->AllInChildren<Renderer>(true)) part->LighterShadow = true;

    player.powerObj_JetPack = Worn(*pet.root, "Spine", "letter_runner/jetpack", {0, 0.05f, -0.28f}, {}, 1);
    for (int side : {-1, 1})
        AddModel(*player.powerObj_JetPack, "letter_runner/flame",
                 {.at = {side * 0.2f, -0.75f, 0.08f}, .castsShadow = false});
    player.powerObj_Magnet = Worn(*pet.root, "HandR", "letter_runner/magnet", {0, 0, 0.1f}, {0, 0, 0}, 0.6f);
    player.shoe1 = Worn(*pet.root, "FootL", "letter_runner/shoes", {0.16f, -0.05f, 0}, {}, 0.7f);
    player.shoe2 = Worn(*pet.root, "FootR", "letter_runner/shoes", {-0.16f, -0.05f, 0}, {}, 0.7f);
    WearHeadband(*pet.root, *Playerselection::PlayerIndex);
    runner.AddChild("CameraTarget", {0, 1, 0});
    return runner;
}

// ---------------------------------------------------------------------------------------------------------------
// The road and what stands on it.

Node& AddObstacle(Node& parent, const std::string& model, const std::string& tag, Vec3 box, Vec3 centre) {
    Node& node = AddModel(parent, "letter_runner/" + model);
    // Tags are compared with "contains", so one string carries several: "Obstacle Destroy Barrel"
    // answers to Obstacle, Destroy and Barrel alike.
    node.Tag = "Obstacle Destroy " + tag;
    auto& trigger = node.Add<BoxCollider>(box, centre);
    trigger.IsTrigger = true;
    node.Add<ObstacleHit>();
    return node;
}

/// A still obstacle: its model, the tag that says what breaks it, and its box, a little smaller than it looks so that
/// a jump that only just clears it counts.
struct ObstacleLook {
    Piece piece;
    const char *model, *tag;
    Vec3 box, centre;
};

// The boxes decide how an obstacle is passed. The bar is 0.3 high about a centre at 1.15, so it
// spans 1.0 to 1.3: a standing body of 1.5 hits it and a rolling one of 0.7 goes under. The fence
// reaches from 0 to 0.6, so rolling doesn't help there. A piece missing from the table gets the
// barrel's look, but MakePiece asks only for the five listed.
const ObstacleLook& LookOf(Piece piece) {
    static const ObstacleLook kLooks[] = {
        {Piece::Barrel, "barrel", Tags::kBarrel, {0.9f, 0.75f, 0.9f}, {0, 0.38f, 0}},
        {Piece::Pots, "pots", Tags::kPots, {1.2f, 0.65f, 0.8f}, {0, 0.33f, 0}},
        {Piece::Fence, "fence", "Fence", {1.6f, 0.6f, 0.25f}, {0, 0.3f, 0}},
        {Piece::Bar, "bar", "Bar", {1.7f, 0.3f, 0.3f}, {0, 1.15f, 0}},
        {Piece::Wall, "wall", "Wall", {1.6f, 2.2f, 0.6f}, {0, 1.1f, 0}},
    };
    for (const ObstacleLook& look : kLooks)
        if (look.piece == piece) return look;
    return kLooks[0];
}

Node& MakeCoin(Node& parent, Vec3 at) {
    Node& coin = parent.AddChild("Coin", at);
    coin.Tag = Tags::kCoin;
    coin.Layer = LayerNamed(kPickUpLayer);
    Node& look = AddModel(coin, "letter_runner/coin", {.castsShadow = false});
    // The model turns inside the coin, so the trigger box keeps still. A linear turn of a full 360
    // degrees ends where it began, so the restart doesn't show.
    Tween::Spin(look, {0, 360, 0}, 1.2f).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    auto& box = coin.Add<BoxCollider>(Vec3(1.1f, 1.2f, 1), Vec3(0));
    box.IsTrigger = true;
    coin.Add<coinControl>().box = box;
    return coin;
}

Node& MakeCoinRow(Node& parent, float height, int count, float arc) {
    Node& row = parent.AddChild("Coins");
    for (int i = 0; i < count; ++i) {
        // t runs from 0 at the first coin to 1 at the last; a single coin gets 0, which avoids
        // dividing by zero.
        const float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
        // 4t(1 - t) is a parabola that is 0 at both ends and 1 in the middle. For AirCoins, with
        // nine coins, height 1.2 and arc 2.2, the end coins hang at 1.2 and the fifth at 3.4. The
        // row is centred on its origin, so those nine run from z -5 to 5.
        MakeCoin(row, {0, height + arc * 4 * t * (1 - t), (i - (count - 1) / 2.f) * 1.25f});
    }
    return row;
}

// The tag, the layer and the trigger box sit on the outer node, while the spin and the sway move
// only the model inside it, so the area that can be touched doesn't shift. Projectile packs are
// made here as well as the four powers.
Node& MakePowerUp(Node& parent, const std::string& model, const char* tag, float scale) {
    Node& node = parent.AddChild("PowerUp");
    node.Tag = std::string(tag) + " Destroy";
    node.Layer = LayerNamed(kPickUpLayer);
    Node& look = AddModel(node, "letter_runner/" + model, {.at = {0, 1.2f, 0}, .scale = scale});
    Tween::Spin(look, {0, 360, 0}, 2).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    Sway(look, {0, 0.15f, 0}, 0.8f);
    node.Add<BoxCollider>(Vec3(1.4f, 2, 1.4f), Vec3(0, 1.1f, 0)).IsTrigger = true;
    return node;
}

Node& MakeLetter(Node& parent, char letter, int index) {
    Node& node = parent.AddChild(std::string("Letter_") + letter);
    node.Layer = LayerNamed(kPickUpLayer);
    Node& balloon = AddModel(node, "letter_runner/balloon", {.at = {0, 1.6f, 0}, .scale = 1.1f});
    Tint(balloon, kBalloons[static_cast<size_t>(index) % kBalloons.size()]);
    // On the balloon's near side, since the camera looks along positive z, and a child of the
    // balloon so that the letter sways with it.
    Node& face = balloon.AddChild("Face", {0, 0, -0.4f});
    face.Add<Sprite>(TextTexture(std::string(1, letter), 128, kWhite, Typeface::Teaching), Vec2(0.9f, 0.9f));
    Sway(balloon, {0, 0.2f, 0}, 1.1f);
    // Up to the jetpack's height too, so that a flight over a letter's lane gathers it.
    constexpr float kReach = PlayerController::kFlyHeight + 2;
    node.Add<BoxCollider>(Vec3(1.5f, kReach, 1.2f), Vec3(0, kReach / 2, 0)).IsTrigger = true;
    RunnerNumber& pickUp = node.Add<RunnerNumber>();
    pickUp.itemName = std::string(1, letter);
    // Its balloon floats above its origin: this brings the balloon to the middle of the view.
    pickUp.Pos1 = {0, -1.5f, 7};
    return node;
}

Node& MakeFinish(Node& parent) {
    Node& node = parent.AddChild("Finish");
    AddModel(node, "letter_runner/finish");
    // The tag is on this child alone, so touching the model beside it doesn't count as finishing.
    // The box reaches 4.5 to each side, wider than the road's 3.1, and from -3 to 27 in height,
    // well past the flying height of 10.
    Node& line = node.AddChild("FinishLine");
    line.Tag = Tags::kFinish;
    // Tall and wide, so that a runner flying over it on a jetpack crosses it too.
    line.Add<BoxCollider>(Vec3(9, 30, 3), Vec3(0, 12, 0)).IsTrigger = true;
    return node;
}

Node& MakePiece(Node& parent, Piece piece) {
    switch (piece) {
    case Piece::Barrel:
    case Piece::Pots:
    case Piece::Fence:
    case Piece::Bar:
    case Piece::Wall: {
        const ObstacleLook& look = LookOf(piece);
        Node& node = AddObstacle(parent, look.model, look.tag, look.box, look.centre);
        node.Name = Course::PartName(piece);
        return node;
    }
    case Piece::Cart: {
        Node& node = AddObstacle(parent, "cart", "Cart", {1.5f, 1.4f, 2.4f}, {0, 0.75f, 0});
        node.Name = Course::PartName(piece);
        ObstacleMoving& moving = node.Add<ObstacleMoving>();
        moving.speed = 8;
        moving.waitsToBeSeen = true;
        // The cart model has to hold children named Wheel0 to Wheel3. They turn at a fixed rate
        // that isn't derived from the cart's speed, so a change of speed needs a matching one
        // here.
        for (int i = 0; i < 4; ++i)
            node.Child("Wheel" + std::to_string(i)).Add<WheelsRotating>().degreesPerSecond = -400;
        return node;
    }
    case Piece::Spring: {
        Node& node = AddModel(parent, "letter_runner/spring", {.name = "Spring"});
        node.Tag = Tags::kDoubleJump;
        node.Layer = LayerNamed(kPickUpLayer);
        node.Add<BoxCollider>(Vec3(1.3f, 0.8f, 1.3f), Vec3(0, 0.4f, 0)).IsTrigger = true;
        DoubleJumpMover& spring = node.Add<DoubleJumpMover>();
        Animator& bounce = node.Need<Animator>();
        spring.Sprung.Add(&node, [&bounce] { bounce.Play("DoubleJumpTrigger"); });
        return node;
    }
    case Piece::Coins: return MakeCoinRow(parent, 0.9f, 5, 0);
    case Piece::AirCoins: return MakeCoinRow(parent, 1.2f, 9, 2.2f);
    case Piece::PowerUp: {
        Node& spot = parent.AddChild("PowerUpSpot");
        spot.Add<RandomPowerUpSelect>();
        return spot;
    }
    case Piece::Pack: return MakePowerUp(parent, "pack", Tags::kProjectilePack, 1);
    case Piece::Finish: return MakeFinish(parent);
    case Piece::Letter: break;
    }
    // A letter needs its character, which a Piece doesn't carry, so GroupTemplate makes letters
    // itself. An empty node comes back here because callers go on to use whatever they get.
    return parent.AddChild("Nothing");
}

Template GroupTemplate(const Course::Group& group) {
    // The template keeps a reference to the group, not a copy, so the group must outlive every use
    // of the template; one taken from a temporary list would dangle.
    return [&group](Node& parent) -> Node& {
        Node& root = parent.AddChild(group.name);
        root.Add<groundDestroyer>();
        // Pieces with a lane number go below "Lanes" and those marked kOwnLane below "Own", whose
        // SnapToRoad is told to keep its lane. Own pieces are therefore placed at x 0, with no
        // lane offset.
        Node& lanes = root.AddChild("Lanes");
        lanes.Add<SnapToRoad>();
        Node& own = root.AddChild("Own");
        own.Add<SnapToRoad>().keepsLane = true;
        Node& end = root.AddChild("End", {0, 0, group.length});
        for (const Course::Place& place : group.places) {
            if (place.piece == Piece::Finish) root.Tag = GameController::kFinishGroupTag;
            Node& holder = place.lane == Course::kOwnLane ? own : lanes;
            // Lanes count from 0 at the left, so lane 0 gives -1.8, lane 1 gives 0 and lane 2
            // gives 1.8.
            const float x = place.lane == Course::kOwnLane ? 0 : (place.lane - 1) * kLane;
            Node& made = place.piece == Piece::Letter ? MakeLetter(holder, place.letter, place.letter - 'A')
                                                      : MakePiece(holder, place.piece);
            // This overwrites the position of the piece's root, so any height must be built in
            // below the root, as it is for the coins in a row and the floating balloons.
            made.SetLocalPosition({x, 0, place.z});
        }
        if (!group.stages.empty()) {
            // Only groups with stages get a creator. Each stage adds one entry to Objects and one
            // to offSetZ, holding three parts and their three distances, so the two lists must
            // keep the same length and order.
            ObjectGroupCreator& creator = lanes.Add<ObjectGroupCreator>();
            creator.isRandomized = group.randomized;
            creator.End = end;
            for (const Course::Stage& stage : group.stages) {
                creator.Objects.emplace_back(stage.parts[0], stage.parts[1], stage.parts[2], 0);
                creator.offSetZ.emplace_back(stage.z[0], stage.z[1], stage.z[2]);
            }
        }
        return root;
    };
}

Node& MakeRoadPiece(Node& parent, int look) {
    Node& piece = AddRoadPiece(parent, look, {.name = "Road", .still = true});
    // The box is 0.3 thick and centred at -0.15, so its top lies exactly at height 0, where the
    // pieces stand. Its width of 6.2 leaves 1.3 beyond the centre of each outer lane.
    piece.Add<BoxCollider>(Vec3(6.2f, 0.3f, kPieceLength), Vec3(0, -0.15f, 0));
    return piece;
}

void AddWorld(Node& scene, GameController& game) {
    Environment& light = AddMeadowLight(scene);
    // The fog ends at 105, short of the camera's far limit of 112, so the road is already hazy
    // before it is cut off.
    light.FogStart = 35;
    light.FogEnd = 105;
    light.FogAmount = 0.85f;
    light.ShadowRadius = 9;

    Camera& camera = AddCamera(scene, {.at = {0, 3.2f, -6.5f}, .lookAt = {0, 1, 6}, .fov = 52, .name = "Main Camera"});
    camera.Far = 112;
    PlayerCamera& follow = camera.Self().Add<PlayerCamera>();
    game.cameraScript = follow;

    curverSetter& curve = game.Self().Add<curverSetter>();
    curve.environment = light;

    Node& road = scene.AddChild("World");
    game.NewBlockParent = road;
    for (int look = 1; look <= 3; ++look)
        game.World1.push_back([look](Node& parent) -> Node& { return MakeRoadPiece(parent, look); });
    // Lays six pieces, one behind the start and five from z 0 on; the last, centred at 120,
    // reaches 135, past the camera's range. The looks come out as 3, 1, 2, 3, 1, 2. Without the +
    // 3, i = -1 would leave a remainder of -1 and ask for look 0, which isn't among the three.
    for (int i = -1; i < kPiecesAhead; ++i) {
        Node& piece = MakeRoadPiece(road, 1 + (i + 3) % 3);
        piece.SetLocalPosition({0, 0, kPieceLength * i});
        piece.SetLocalEuler({0, 180, 0});
        piece.Add<groundDestroyer>();
    }
    game.NewWayDistance = kPieceLength;
    // Pieces 0 to 4 are laid, so 5 is the next number; at 30 each it belongs at 150, right after
    // the piece at 120.
    game.newWay_Index = kPiecesAhead;
    game.selectedGroundIndex = kPiecesAhead;
    game.StartingWorldGroup = road;
    light.ShadowFocus = camera.Self();
}

// The trigger "attack" is lower case and the state "Attack" is not; they are separate names. An
// attack may start from any state and falls back to Run when its clip ends.
StateMachine GooseMachine() {
    return {.states = {{"Run", "", "Run"}, {"Attack", "", "Attack"}},
            .transitions = {{"*", "Attack", {Trigger("attack")}, 0, 0.08f},
                            {.from = "Attack", .to = "Run", .exitTime = 1, .fade = 0.15f}}};
}

/// The goose that chases the runner, out of sight behind the camera until a bump or a crash brings it on.
PlayerEnemyController& AddChaser(Node& scene) {
    Node& goose = AddModel(scene, "letter_runner/goose", {.at = {1, 0, -10}, .scale = 0.8f, .name = "PlayerEnemy"});
    PlayerEnemyController& chaser = goose.Add<PlayerEnemyController>();
    Animator& animator = goose.Need<Animator>();
    animator.SetMachine(GooseMachine());
    chaser.enemyAnimator = animator;
    chaser.Came.Add(&goose, [] { PlayRunnerSound("Honk"); });
    chaser.Attacked.Add(&goose, [] { PlayRunnerSound("Honk"); });
    return chaser;
}

void AddCourse(Node& scene, GameController& game) {
    Node& parts = scene.AddChild("ObjectContainer");
    ObjectContainer& container = parts.Add<ObjectContainer>();
    container.lanePositions = {-kLane, 0, kLane};
    for (Piece piece : Course::Parts())
        container.AllObjects.push_back([piece](Node& parent) -> Node& { return MakePiece(parent, piece); });

    Node& generator = scene.AddChild("ObstacleGenerator");
    ObstacleGenerator& obstacles = generator.Add<ObstacleGenerator>();
    obstacles.DistanceBetweenObstacles = 10;
    obstacles.FirstDistance = 45;
    obstacles.SecondStartDistance = 40;
    obstacles.groupParent = scene.AddChild("Course");
    // Answers a folder name with groups built in code. "EndTest" is the one name that has any;
    // every other gives an empty list, so the caller must be ready for that.
    obstacles.LoadFolder = [](const std::string& folder) {
        std::vector<Template> groups;
        if (folder == "EndTest")
            for (const Course::Group& group : Course::EndTest()) groups.push_back(GroupTemplate(group));
        return groups;
    };
    game.obstacleGen = obstacles;
    game.lanePositions = {-kLane, 0, kLane};

    game.powerUps = {[](Node& parent) -> Node& { return MakePowerUp(parent, "magnet", Tags::kMagnet, 1.2f); },
                     [](Node& parent) -> Node& { return MakePowerUp(parent, "multiplier", Tags::kMultiplier, 1); },
                     [](Node& parent) -> Node& { return MakePowerUp(parent, "jetpack", Tags::kJetPack, 1.2f); },
                     [](Node& parent) -> Node& { return MakePowerUp(parent, "shoes", Tags::kJumpShoes, 1.4f); }};
    // One row for each lane, lane 0 at x -1.8. Twelve coins 1.25 apart stretch 13.75 along the
    // road. The lane offset is set inside the template, so whoever places the row afterwards has
    // to keep its x.
    for (int lane = 0; lane < 3; ++lane)
        game.coins_FlyMode.push_back([lane](Node& parent) -> Node& {
            Node& row = MakeCoinRow(parent, 0.6f, 12, 0);
            row.SetLocalPosition({(lane - 1) * kLane, 0, 0});
            row.Tag = "Destroy";
            return row;
        });
    game.Projectile = [](Node& parent) -> Node& {
        Node& ball = AddModel(parent, "letter_runner/ball", {.name = "Projectile"});
        ball.Add<ProjectileFlight>();
        return ball;
    };
    // Makes the templates for the two obstacles that break. Only the pointer to the model's name
    // is captured, so it must be a string that lasts, like the literals below. Fly starts as soon
    // as the node is made.
    const auto broken = [](const char* model) {
        return [model](Node& parent) -> Node& {
            Node& node = AddModel(parent, std::string("letter_runner/") + model);
            node.Need<Animator>().Play("Fly");
            return node;
        };
    };
    game.brokenBarrel = broken("barrel_broken");
    game.brokenPot = broken("pots_broken");
    // Each pet gets a template under the key that PlayerResource builds for it. For the Dalmatian
    // only the key is spelled "Dalmation"; the species passed on to MakeRunner, and from there to
    // AddPet, keeps its usual spelling.
    for (const char* pet : Product::kPets) {
        const std::string species = pet;
        game.AllPlayers[GameController::PlayerResource(species == "Dalmatian" ? "Dalmation" : species)] =
            [species](Node& parent) -> Node& { return MakeRunner(parent, species); };
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Sound.

void AddSounds(Node& scene) {
    Node& node = scene.AddChild("SoundController");
    SoundController& sounds = node.Add<SoundController>();
    sounds.audioSources = {node.Add<SoundSource>(), node.Add<SoundSource>()};
    const std::pair<const char*, const char*> clips[] = {{"Click", "ui/tick"},
                                                         {"PickUp", "letter_runner/pickup"},
                                                         {"swipe", "letter_runner/swipe"},
                                                         {"Jump", "letter_runner/jump"},
                                                         {"jumpTrigger", "letter_runner/spring"},
                                                         {"Shuriken", "letter_runner/throw"},
                                                         {"Pot", "letter_runner/break"},
                                                         {"GameOver", "letter_runner/finish"},
                                                         {"Crash", "letter_runner/crash"},
                                                         {"Letter", "letter_runner/letter"},
                                                         {"Honk", "letter_runner/honk"}};
    // ClipsName and Clips are parallel lists matched by position, so each turn of the loop must
    // add to both. The name on the left is what the code asks for, as with "Honk" and "Letter" in
    // this scene.
    for (const auto& [name, clip] : clips) {
        sounds.ClipsName.push_back(name);
        sounds.Clips.push_back(LoadSound(clip));
    }
    sounds.coinsCount = node.AddChild("Coins").Add<SoundSource>();
    sounds.coinsCount->Clip = LoadSound("letter_runner/coin");
    sounds.jetPackSound = node.AddChild("JetPack").Add<SoundSource>();
    sounds.jetPackSound->Clip = LoadSound("letter_runner/jetpack");
    // The jetpack's sound is set to loop at volume 0, so it stays unheard until something raises
    // the volume.
    sounds.jetPackSound->Loop = true;
    sounds.jetPackSound->Volume = 0;
    sounds.bgSound = AddMusic(node.AddChild("Music"), "letter_runner/tune");
}

// ---------------------------------------------------------------------------------------------------------------
// The screens.

Ref<Image> AddPowerIndicator(Node& hud, const char* name, const char* icon, int slot, Ref<Node>& indicator) {
    // Gives back two things: the bar's fill as the result, and the whole card through indicator,
    // so that one can be filled and the other shown or hidden. Slot 0 is at y 1040 and each
    // further one 118 lower, slot 3 at 686; with cards 104 high that leaves a gap of 14.
    Node& card = AddCard(hud, {.at = {88, 1040 - 118.f * slot}, .size = {140, 104}, .name = name});
    AddIcon(card, icon, {0, 12}, 64);
    Image& fill = AddBar(card, "Bar", {0, -34}, {116, 28}, kGood);
    card.SetActive(false);
    indicator = card;
    return fill;
}

void AddHud(Node& screen, Zuvo_IngameUiControl& ui) {
    Node& hud = AddGroup(screen, "HUD");
    ui.HUD = hud;
    AddButton(hud, "Pause", {.at = {74, 1206}, .icon = Icons::kPause, .color = kSky},
              Bind(ui, &Zuvo_IngameUiControl::OnButtonClick, std::string("Pause")));
    ui.distanceText = AddPill(hud, "Distance", "🚩", {318, 1206}, 250);
    ui.coinCountText = AddPill(hud, "CoinCount", Icons::kCoin, {576, 1206}, 220);
    ui.projectileCountText = AddPill(hud, "Projectiles", "⚽", {606, 1116}, 160);
    // The ball count pops as a ball is thrown.
    Node& balls = *ui.projectileCountText->Self().Parent();
    // The tween sits on the label's parent, the whole pill, so icon and number pop together from
    // 1.3 down to 1. It starts disabled, so nothing pops before the first throw.
    ZuvoTweener& pop = balls.Add<ZuvoTweener>();
    pop.selectedType = ZuvoTweener::TweenerType::Scale;
    pop.tweenBegin = Vec3(1.3f);
    pop.tweenFinish = Vec3(1);
    pop.timetoFinishTween = 0.45f;
    pop.ease = ZuvoTweener::Ease::EaseOutElastic;
    pop.canSendMessageOnComplete = false;
    pop.SetEnabled(false);
    // Goes by the name "projectileTween", which code that sets it off must use too. The event
    // captures the tween by reference, which works because both components are on the same node.
    ZuvoAction& thrown = balls.Add<ZuvoAction>();
    thrown.SelectionState = ZuvoAction::ActionState::ScriptCall;
    thrown.ScriptName = "projectileTween";
    thrown.SelectionActionType = ZuvoAction::ActionType::EventList;
    thrown.Events.push_back([&pop] { pop.Replay(); });
    ui.multiplierText = AddLabel(
        hud, "x 1",
        {.at = {318, 1130}, .size = {160, 50}, .fontSize = 38, .color = kWhite, .outline = kInk, .name = "Multiplier"});
    ProgressBar& bars = screen.Add<ProgressBar>();
    bars.magnetProgressBar = AddPowerIndicator(hud, "Magnet", "🧲", 0, ui.magnetIndicator);
    bars.multiplierProgressBar = AddPowerIndicator(hud, "Multiplier", "⭐", 1, ui.multiplierIndicator);
    bars.flyModeProgressBar = AddPowerIndicator(hud, "JetPack", "🚀", 2, ui.flyIndicator);
    bars.jumpModeProgressbar = AddPowerIndicator(hud, "JumpShoes", "👟", 3, ui.jumpIndicator);
    ui.progressBarScript = bars;

    ui.powerUpIndicatorText = AddLabel(
        screen, "",
        {.at = {360, 880}, .size = {600, 80}, .fontSize = 56, .color = kSun, .outline = kInk, .name = "PowerUpText"});
    ui.missionCompletedText = AddLabel(screen, "",
                                       {.at = {360, 1020},
                                        .size = {620, 60},
                                        .fontSize = 36,
                                        .color = kWhite,
                                        .outline = kGood,
                                        .name = "MissionNote"});
    Label& best = AddPill(screen, "BestDistance", "👑", {360, 1040}, 260);
    // The label's parent is hidden, not just the label, so that the crown and the background go
    // too.
    best.Self().Parent()->SetActive(false);
    ui.highestScoreText = best;
}

/// Buttons for a child who would rather press than swipe, when the menu's steering choice asks for them: a step to
/// each side at the bottom corners, and a jump and a roll above them.
void AddPads(Node& screen, InputController& input) {
    Node& pads = AddGroup(screen, "Pads");
    const struct {
        const char* name;
        Vec2 at;
        float turn;
    } kPads[] = {
        {"Left", {96, 150}, 0}, {"Right", {624, 150}, 180}, {"Jump", {624, 300}, -90}, {"Down", {96, 300}, 90}};
    for (const auto& pad : kPads) {
        Button& button = AddButton(pads, pad.name, {.at = pad.at, .icon = Icons::kBack, .color = kSky, .size = 120});
        // One arrow picture serves all four: unturned it points left, 180 makes it right, -90 up
        // and 90 down.
        button.Self().Child("Icon").SetLocalEuler({0, 0, pad.turn});
        const std::string name = pad.name;
        // The pad's name is what InputController receives on press and release, so the names in
        // kPads are a contract with it and not mere labels.
        button.Pressed.Add(&input, [&input, name] { input.Down_Button_Action_Perfrom(name); });
        button.Released.Add(&input, [&input, name] { input.UP_Button_Action_Perfrom(name); });
    }
    // Read once, when the scene is built: a choice changed later shows only at the next build.
    pads.SetActive(ControlSelection::buttonMode);
}

constexpr const char* kHomeScene = "StudyEnglishMain";

/// The run's shell: the back key pauses and resumes, "Home" leaves for the runner's menu at normal speed, and the end
/// of a run banks its coins as runner coins.
Round& AddRunnerRound(Node& scene, Zuvo_IngameUiControl& ui) {
    // The menu scene may not exist. Then the Home buttons are left empty and the last of the back
    // key's steps is Nothing, instead of leaving for a scene that isn't there.
    const bool home = Scenes::Exists(kHomeScene);
    const StepButton homeButton = home ? StepButton{"Home", Step::Leave} : StepButton{};
    // Restart has Step::Nothing plus a callback, so the round takes no step of its own and the ui
    // handles the new start. Coins are paid at the end, through the pay function given below.
    RoundDef def{
        .first = RoundPhase::Play,
        .back = {Step::Nothing, Step::Pause, Step::Resume, home ? Step::Leave : Step::Nothing},
        .leaveTo = kHomeScene,
        .byAd = false,
        .pays = Payday::AtEnd,
        .click = Sounds::kTick,
        .pauseStopsTime = true,
        .exitButton = "",
        .yes = "",
        .pause = RoundDef::PausePanel{.name = "ResumeMenu",
                                      .icon = "💤",
                                      .home = homeButton,
                                      .resume = {"Resume", Step::Resume},
                                      .again = {"Restart", Step::Nothing, [&ui] { ui.OnButtonClick("Restart"); }}},
        .result = RoundDef::ResultPanel{.name = "GameEndMenu",
                                        .values = {"🚩", Icons::kCoin, "👑"},
                                        .again = {"Restart", Step::Nothing, [&ui] { ui.OnButtonClick("Restart"); }},
                                        .home = homeButton}};
    Round& round = AddRound(scene, def,
                            {.pay = [](int coins) { TotalCoins::AddCoins(coins); },
                             .showBanner = [] { ShowBanner(Anchor::LowerCenter); },
                             .hideBanners = [] { HideBanners(); }});
    ui.round = round;
    ui.ResumeMenuParent = round.PausePanel;
    ui.GameEndMenuParent = round.ResultPanel;
    return round;
}

void AddContinueScreen(Node& scene, Zuvo_IngameUiControl& ui) {
    const auto click = [&ui](const char* name) {
        return Bind(ui, &Zuvo_IngameUiControl::OnButtonClick, std::string(name));
    };
    const Panel panel =
        AddPanel(scene, "ContinueScreen", {.size = {600, 560}, .icon = "⏰", .title = "Keep running?", .accent = kSky});
    Node& clock = AddGroup(panel.card, "Clock", {0, -10}, {150, 150});
    Image& ring = AddRingGauge(clock, {}, 150, kSun);
    AddIcon(clock, "⏰", {}, 84);
    // Each time the screen is shown the ring is refilled and emptied over four seconds: t goes
    // evenly from 0 to 1, so after one second the fill is 0.75. Unscaled keeps it running even if
    // game time is stopped. The ring only displays the time; nothing in this listener ends the
    // wait.
    ui.ContinueShown.Add(&ring.Self(), [&ring] {
        ring.SetFill(1);
        Tween::Value(ring.Self(), ring.Tint, kLow, 4).Unscaled();
        Tween::Custom(ring.Self(), 4, [&ring](float t) { ring.SetFill(1 - t); }).With(Ease::Linear).Unscaled();
    });
    // The 50 is only text. The click passes just the button's name, so a change of price can't be
    // made here alone.
    AddButton(panel.card, "CoinContinue",
              {.at = {-110, -185}, .icon = Icons::kCoin, .color = kGrass, .size = 120, .width = 220, .text = "50"},
              click("CoinContinue"));
    AddButton(panel.card, "Okay", {.at = {150, -185}, .icon = Icons::kNext, .color = kCoral, .size = 120},
              click("Okay"));
    ui.continueScreen = panel.root;
}

void AddNotEnoughCoins(Node& scene, Zuvo_IngameUiControl& ui) {
    const Panel panel =
        AddPanel(scene, "UnSufficentCoins",
                 {.size = {560, 460}, .icon = Icons::kCoin, .title = "Not enough coins", .accent = kLow});
    Node& sign = AddGroup(panel.card, "Sign", {0, 10});
    AddIcon(sign, Icons::kCoin, {-40, 0}, 100);
    AddIcon(sign, "❌", {50, -20}, 70);
    // The continue screen's button sends "Okay" too, so the handler can't tell the two panels
    // apart by the name alone.
    AddButton(panel.card, "Okay", {.at = {0, -150}, .icon = Icons::kNext, .color = kGrass, .size = 120},
              Bind(ui, &Zuvo_IngameUiControl::OnButtonClick, std::string("Okay")));
    ui.unSufficentCoins = panel.root;
}

/// The round's result panel counts the run up, and leads back to the English hub too.
void AddTally(Round& round, Zuvo_IngameUiControl& ui, EnglishMenuUI& english) {
    Node& panel = *round.ResultPanel;
    Node& card = panel.Child("Card");
    GameEnd& tally = panel.Add<GameEnd>();
    // The order is that of the values in the round's ResultPanel: distance, coins, best. A change
    // there has to be followed here, and at() throws if there are fewer than three.
    tally.distanceText = round.Values.at(0);
    tally.coinsText = round.Values.at(1);
    tally.bestText = round.Values.at(2);
    tally.newBest = StartHidden(AddIcon(*round.Values.at(2)->Self().Parent(), "✨", {130, 0}, 64).Self());
    // Home may be missing, as it is left empty when the menu scene doesn't exist, so a button is
    // taken only if found.
    for (const char* button : {"Restart", "Home"})
        if (Node* found = card.FindBelow(button)) tally.buttons.push_back(found);
    // A row under the card: the English hub, sharing, and a page to like where a parent has given one.
    struct Extra {
        const char *name, *icon;
        Color color;
        Callback press;
    };
    const auto click = [&ui](const char* name) {
        return Bind(ui, &Zuvo_IngameUiControl::OnButtonClick, std::string(name));
    };
    std::vector<Extra> extras;
    // Easily confused with kHomeScene, "StudyEnglishMain": that is the runner's menu, this the
    // English hub.
    if (Scenes::Exists("EnglishStudyMain"))
        extras.push_back({"BackStudyHome", "🔤", kGrape, Bind(english, &EnglishMenuUI::BackStudyHome)});
    extras.push_back({"Share", "💬", kSky, click("Share")});
    if (!Zuvo_IngameUiControl::LikePage().empty()) extras.push_back({"FbLike", "🌐", kPink, click("FbLike")});
    // Centres a row with 130 between buttons: two start at -65, while four run from -195 to 195.
    // Share is always added, so size() - 1 can't wrap round.
    const float first = -65.f * static_cast<float>(extras.size() - 1);
    for (size_t i = 0; i < extras.size(); ++i) {
        const Extra& extra = extras[i];
        Button& button = AddButton(card, extra.name,
                                   {.at = {first + 130.f * static_cast<float>(i), -450},
                                    .icon = extra.icon,
                                    .color = extra.color,
                                    .size = 110},
                                   extra.press);
        tally.buttons.push_back(&button.Self());
    }
}

void AddLetterBoard(Node& scene, Zuvo_IngameUiControl& ui, EnglishMenuUI& english) {
    const Panel panel =
        AddPanel(scene, "LetterBoard", {.size = {660, 880}, .icon = "🔤", .title = "Your letters", .accent = kGrape});
    english.NumberPanel = panel.root;
    english.letterBg = {"letter_runner/cell", "letter_runner/cell_marked"};
    Node& frame = AddGroup(panel.card, "LetterFrame", {0, 10});
    english.LetterFrame = frame;
    // Balloons over the board's corners, and stars beside its button.
    Node& balloons = AddGroup(panel.card, "LetterObj");
    for (int side : {-1, 1}) Sway(AddIcon(balloons, "🎈", {side * 300.f, 400}, 110).Self(), {0, 14, 0}, 1.2f);
    english.LetterObj = balloons;
    Node& stars = AddGroup(panel.card, "NumberCamera");
    for (int side : {-1, 1}) Beckon(AddIcon(stars, "⭐", {side * 250.f, -330}, 80).Self());
    english.NumberCamera = stars;
    // Six columns put 24 letters in four rows and leave Y and Z for row 4, hence the 2 for inRow.
    // Each row is centred by its own count: a full one starts at x -245, and the last has its two
    // at -49 and 49. Another number of columns needs a new rule for the last row.
    constexpr int kColumns = 6;
    constexpr float kPitch = 98;
    for (int i = 0; i < 26; ++i) {
        const std::string key(1, static_cast<char>('A' + i));
        const int row = i / kColumns, column = i % kColumns;
        const int inRow = row == 4 ? 2 : kColumns;
        const Vec2 at((column - (inRow - 1) / 2.f) * kPitch, 190 - row * kPitch);
        Node& cell = AddGroup(frame, key, at, {90, 90});
        AddIcon(cell, "letter_runner/cell", {}, 90);
        Label& letter = AddLabel(cell, key, {.size = {80, 80}, .fontSize = 58, .color = kInk, .name = "Letter"});
        letter.Face = Typeface::Teaching;
    }
    // The panel is held through a Ref and checked, so the callback copes if it is already gone.
    // The board is hidden before GameEnd so that it doesn't cover what comes next.
    AddButton(panel.card, "GameEnd", {.at = {0, -340}, .icon = Icons::kNext, .color = kGrass, .size = 130},
              [&ui, root = Ref<Node>(panel.root)] {
                  if (root) root->SetActive(false);
                  ui.GameEnd();
              });
}

/// The swipe lesson of the first two runs, with a hand that shows each swipe, and the count-down after it.
void AddTutorial(Node& screen, Zuvo_IngameUiControl& ui) {
    Node& count = AddGroup(screen, "CountDown", {360, 780}, {300, 200});
    CountDown& countDown = count.Add<CountDown>();
    countDown.shown = AddLabel(count, "", {.size = {300, 200}, .fontSize = 150, .color = kSun, .outline = kInk});
    // Each punch drops to size, and the drop's end punches again.
    ZuvoTweener& drop = count.Add<ZuvoTweener>();
    drop.selectedType = ZuvoTweener::TweenerType::Scale;
    drop.tweenFinish = Vec3(1);
    drop.timetoFinishTween = 0.8f;
    drop.functionName = "tweenPunch";
    countDown.Punched.Add(&count, [&count, &countDown, &drop](const std::string& text) {
        PlaySound(text == countDown.textures.back() ? "letter_runner/go" : "letter_runner/count");
        // The drop begins at whatever scale the node has when the signal arrives and ends at 1, so
        // tweenBegin must be set before Replay.
        drop.tweenBegin = count.Scale();
        drop.Replay();
    });
    count.SetActive(false);

    Node& lesson = AddGroup(screen, "Tutorial");
    Tutorials& tutorial = lesson.Add<Tutorials>();
    tutorial.HUD = ui.HUD;
    tutorial.tutorial = lesson;
    tutorial.countDown = countDown;
    tutorial.text = AddLabel(lesson, "",
                             {.at = {360, 860},
                              .size = {640, 90},
                              .fontSize = 60,
                              .color = kWhite,
                              .outline = kInk,
                              .name = "TutorialText"});
    Node& hints = lesson.AddChild("Hints");
    tutorial.StepShown.Add(&hints, [&hints](const Tutorials::StepDef& step) {
        hints.DestroyChildren();
        const Vec2 middle(360, 520);
        // The hand moves from the first point to the second, with y growing upwards: Left goes
        // from x 480 to 240, Up from y 410 to 630. Throw gives the same point twice, so the hand
        // stays on the spot.
        switch (step.wanted) {
        case Tutorials::Wanted::Left: AddHandHint(hints, middle + Vec2(120, 0), middle - Vec2(120, 0)); break;
        case Tutorials::Wanted::Right: AddHandHint(hints, middle - Vec2(120, 0), middle + Vec2(120, 0)); break;
        case Tutorials::Wanted::Up: AddHandHint(hints, middle - Vec2(0, 110), middle + Vec2(0, 110)); break;
        case Tutorials::Wanted::Down: AddHandHint(hints, middle + Vec2(0, 110), middle - Vec2(0, 110)); break;
        case Tutorials::Wanted::Throw: AddHandHint(hints, middle, middle); break;
        }
        PlaySound(Sounds::kPop);
    });
}

void AddScreens(Node& scene) {
    Node& screen = AddCanvas(scene, "IngameUI");
    Zuvo_IngameUiControl& ui = screen.Add<Zuvo_IngameUiControl>();
    InputController& input = screen.Add<InputController>();
    screen.Add<TotalCoins>();

    Node& study = scene.AddChild("EnglishStudyManager");
    study.Add<EnglishStudyManager>().isStudyWord = false;
    Node& menu = scene.AddChild("EnglishMenuUI");
    EnglishMenuUI& english = menu.Add<EnglishMenuUI>();
    english.MainPanel = ui.HUD;

    AddHud(screen, ui);
    // Beside the HUD rather than in it, so that the swipe lesson can be answered with them too.
    AddPads(screen, input);
    // AddHud is what fills ui.HUD, so this line, the round's PlayPanel and the tutorial have to
    // come after it. AddTally likewise needs the finished round for its result panel and values.
    english.MainPanel = ui.HUD;
    Round& round = AddRunnerRound(scene, ui);
    round.PlayPanel = ui.HUD;
    AddContinueScreen(scene, ui);
    AddNotEnoughCoins(scene, ui);
    AddTally(round, ui, english);
    AddLetterBoard(scene, ui, english);
    ui.loadingParent = AddLoadingScreen(scene);
    AddTutorial(screen, ui);
}

/// What the child sees and hears as things happen.
void AddEffects(Node& scene, GameController& game) {
    RunnerNumber::Collected.Add(&scene, [](const std::string&) {
        PlayRunnerSound("Letter");
        Sparkle(PlayerController::thisPosition + Vec3(0, 1.5f, 1.5f), 1.2f);
    });
    PlayerController::gameEnded.Add(&scene, [] { ThrowConfetti(); });
    game.ThrowFailed.Add(&game, [] { PlaySound(Sounds::kWrong, 0.5f); });
}

/// Joins the runner to the screens and the chaser once it is made.
class RunnerHookUp : public Component {
public:
    Ref<PlayerEnemyController> chaser;

private:
    void OnStart() override {
        // The runner comes from a template, so it isn't there for WireScene to connect. It must
        // exist by the time this runs: with no player the method returns and joins nothing.
        GameController* game = GameController::Static.Get();
        if (!game || !game->player) return;
        PlayerController& player = *game->player;
        if (InputController::Static) InputController::Static->playerScript = player;
        if (Zuvo_IngameUiControl::Static && Zuvo_IngameUiControl::Static->progressBarScript)
            Zuvo_IngameUiControl::Static->progressBarScript->playerScript = player;
        PlayerCamera& camera = *game->cameraScript;
        // A crash brings the camera close and a revive undoes it, so the two listeners must keep
        // to the same flag.
        player.Crashed.Add(&camera, [&camera] {
            camera.lookClose = true;
            Tween::Shake(camera.Self(), {0.25f, 0.2f, 0}, 0.4f);
        });
        player.Revived.Add(&camera, [&camera] {
            camera.lookClose = false;
            Sparkle(PlayerController::thisPosition + Vec3(0, 1, 0), 1.5f, kSky);
        });
        if (chaser) {
            chaser->player = player;
            chaser->cameraTrans = camera.Self();
            PlayerEnemyController& goose = *chaser;
            player.SideHit.Add(&goose, [&goose] { goose.Approach(); });
            player.Crashed.Add(&goose, [&goose] { goose.Attack(); });
            PlayerController::gameEnded.Add(&goose, [&goose] { goose.FallBack(); });
        }
    }
};

} // namespace

// The controller comes first because AddWorld, AddCourse and AddEffects all work on it. The goose
// is made before the RunnerHookUp that receives it, and the joining itself waits for OnStart.
void WireScene(Node& scene) {
    Node& controller = scene.AddChild("GameController");
    controller.Tag = "GameController";
    GameController& game = controller.Add<GameController>();
    AddWorld(scene, game);
    AddCourse(scene, game);
    AddSounds(scene);
    AddScreens(scene);
    AddEffects(scene, game);
    PlayerEnemyController& chaser = AddChaser(scene);
    controller.Add<RunnerHookUp>().chaser = chaser;
}

} // namespace chirpo::Runner
