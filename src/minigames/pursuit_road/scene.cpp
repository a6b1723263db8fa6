/*
 * Builds the whole chase in code: WireScene makes the managers, the world, the sounds, the round,
 * the screens and the showroom, and hands each part to the component that will use it. Cars,
 * chasers, obstacles, coins and bursts are templates, functions that build a node under a given
 * parent, so they are stored here and run during play. Most links are references set on the
 * UIManager or on a panel's controller. The order in WireScene matters, since the later steps use
 * the game, the ui and the round made by the earlier ones.
 */
#include "minigames/pursuit_road/scene.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/pursuit_road/cars.h"
#include "minigames/pursuit_road/ground_controller.h"
#include "minigames/pursuit_road/hazards.h"
#include "minigames/pursuit_road/keepers.h"
#include "minigames/pursuit_road/screens.h"
#include "minigames/pursuit_road/sharing.h"

namespace chirpo::PursuitRoad {
namespace {

/// The camera looks down at the car from high behind it, tilted so that the far edge of the screen is wider.
constexpr Vec3 kCameraOffset{0, 46, -30}, kCameraAims{0, 0, 8};
/// The showroom lies far below the road, where the world's camera never looks.
constexpr Vec3 kShowroomAt{0, -400, 0};
/// The cars for sale, by their names and prices; the first is free.
struct CarLine {
    const char* name;
    // A price of 0 marks the car as free in Characters.
    int price;
};
// The position of a car counts. Characters builds the model's name from it, and the chosen car is
// stored as an index, while bought cars are stored by name. A car put in the middle would shift
// the models and the stored choice of all those after it, so new ones belong at the end.
constexpr std::array<CarLine, 8> kCars{{{"Zippy", 0},
                                        {"Bumble", 40},
                                        {"Minty", 60},
                                        {"Grapey", 80},
                                        {"Sunny", 100},
                                        {"Bubbles", 130},
                                        {"Rocket", 160},
                                        {"Starry", 200}}};

/// A burst of sparkles and a sound where it is made, and then it goes.
class Burst : public Component {
public:
    Color color = kSun;
    float size = 1;
    // The model of the puff; left empty, the burst is sparkles alone.
    std::string ball;

private:
    // The work waits for OnStart because BurstOf sets the colour, the size and the ball after Add
    // has already made the component.
    void OnStart() override {
        Sparkle(Self().Position(), size, color);
        if (ball.empty()) return;
        Node& puff = AddModel(Self(), ball, {.scale = 0.3f, .castsShadow = false});
        // The puff grows from 0.3 to `size` in 0.35 s, and the shrinking starts at 0.4 s, so the
        // two tweens never pull at the scale together. It is gone at 0.7 s, before the node itself
        // goes after 1 s.
        Tween::Scale(puff, size, 0.35f).With(Ease::OutQuad);
        Tween::Scale(puff, 0, 0.3f).Delay(0.4f);
    }
};

Template BurstOf(Color color, float size, std::string ball = {}) {
    // Captures by value, since the template runs long after the arguments of this call are gone.
    // Chaser and ObstacleOf do the same.
    return [=](Node& parent) -> Node& {
        Node& burst = parent.AddChild("Burst");
        Burst& look = burst.Add<Burst>();
        look.color = color;
        look.size = size;
        look.ball = ball;
        burst.Add<AutoDestroy>().destroyTime = 1;
        return burst;
    };
}

/// A model with its four wheels under its body, as the cars find them.
Node& CarModel(Node& parent, const std::string& body, const std::string& name) {
    Node& model = parent.AddChild(name);
    Node& shell = AddModel(model, body, {.name = "Body"});
    for (float x : {-1.05f, 1.05f})
        for (float z : {-1.3f, 1.4f}) AddModel(shell, "pursuit_road/wheel", {.at = {x, 0.5f, z}, .name = "wheel"});
    return model;
}

void AddTrails(Node& car, CarController& controller) {
    for (float x : {-0.9f, 0.9f}) {
        Trail& trail = car.AddChild("Trail", {x, 0.05f, -1.6f}).Add<Trail>();
        trail.Width = 0.5f;
        trail.Seconds = 1.2f;
        trail.Spacing = 0.6f;
        trail.Emitting = false;
        // The controller gets both trails in its list, as they start switched off and something
        // has to turn them on.
        controller.trails.push_back(trail);
    }
}

Node& MakePlayer(Node& parent) {
    Node& car = parent.AddChild("PlayerCar");
    // Obstacles, coins and grenades know the car by this tag. PlayerOf looks for it on the node
    // that holds the collider, so it has to stay on this node, beside the box.
    car.Tag = "Player";
    car.Add<BoxCollider>(Vec3(2.2f, 1.6f, 4.2f), Vec3(0, 0.8f, 0)).IsTrigger = true;
    Body& body = car.Add<Body>(Body::Kinematic);
    body.GravityScale = 0;
    car.Add<SoundSource>().Volume = 0.35f;
    PlayerController& player = car.Add<PlayerController>();
    player.turnSpeed = 2.6f;
    player.detonateCount = 2;
    player.blowUpForce = 16;
    player.blowRotateSpeed = 200;
    player.behaviourDuration = 1.6f;
    player.carDrift = LoadSound("pursuit_road/drift");
    player.grenadeToSpawn = [](Node& parent) -> Node& {
        Node& grenade = parent.AddChild("Grenade");
        grenade.Tag = "GameTag3";
        AddModel(grenade, "pursuit_road/grenade", {.castsShadow = false});
        grenade.Add<SphereCollider>(0.3f).IsTrigger = true;
        GrenadeController& blast = grenade.Add<GrenadeController>();
        // The car has time to drive clear: it covers some 35 units before the blast.
        blast.explodeDelay = 1.4f;
        // Well within the 35 units that the car covers during the delay, so a car that drives
        // straight on is clear, while one that circles back to within 14 is hit.
        blast.blastRadius = 14;
        // The growth to scale 10 comes before the delay, because GrenadeController counts down
        // only at full size. A slower growth or a larger target therefore puts off the blast as
        // well.
        blast.scaleSpeed = 12;
        blast.targetScale = Vec3(10);
        return grenade;
    };
    // An empty node under the name that a chaser's model also has; no model is put in it here.
    car.AddChild(CarController::CAR_MODEL_NAME);
    AddTrails(car, player);
    Node& near = car.AddChild("NearMiss");
    // Reaches 2.9 past the car's own box on each side and 1.9 past it at the front and back. The
    // node has no "Player" tag, so an obstacle or a coin that touches just this box does not count
    // it as the car.
    near.Add<BoxCollider>(Vec3(8, 2, 8), Vec3(0, 1, 0)).IsTrigger = true;
    near.Add<NearmissManager>();
    return car;
}

Template Chaser(std::string body, float speed, float turn) {
    return [=](Node& parent) -> Node& {
        Node& car = parent.AddChild("Chaser");
        // Chasers and grenades share this tag, so code that looks for it meets both.
        car.Tag = "GameTag3";
        car.Add<BoxCollider>(Vec3(2.2f, 1.6f, 4.2f), Vec3(0, 0.8f, 0)).IsTrigger = true;
        car.Add<Body>().GravityScale = 0;
        // Uses the same name that the player's car gives to its model node, so that CarController
        // finds the model in the same way in both.
        CarModel(car, body, CarController::CAR_MODEL_NAME);
        EnemyController& chaser = car.Add<EnemyController>();
        chaser.moveSpeed = speed;
        chaser.turnSpeed = turn;
        chaser.flyAwayForce = 22;
        chaser.behaviourDuration = 1.5f;
        AddTrails(car, chaser);
        return car;
    };
}

Template ObstacleOf(std::string model, Vec3 size) {
    return [=](Node& parent) -> Node& {
        Node& block = parent.AddChild("Obstacle");
        // The node stands at the middle of its box, and the model is let down by half the height.
        // A crate 3 high rests with its node at 1.5, as Obstacle works out from the collider, and
        // its model at 0.
        AddModel(block, model, {.at = {0, -size.y / 2, 0}});
        block.Add<BoxCollider>(size).IsTrigger = true;
        // Kinematic, because Obstacle moves the node down by hand; a hit turns the body dynamic so
        // that it can fly.
        block.Add<Body>(Body::Kinematic).GravityScale = 0;
        block.Add<Obstacle>().flyAwayForce = 18;
        return block;
    };
}

Node& MakeCoin(Node& parent) {
    Node& coin = parent.AddChild("Coin");
    // The model is the coin's first child, which is the one that CoinController bounces and spins.
    // It rises by 1.2 from here to 2.4, still inside the trigger, which reaches up to 3.
    AddModel(coin, "pursuit_road/coin", {.at = {0, 1.2f, 0}});
    coin.Add<SphereCollider>(1.8f, Vec3(0, 1.2f, 0)).IsTrigger = true;
    coin.Add<CoinController>();
    return coin;
}

std::vector<CharacterInfo> Characters() {
    std::vector<CharacterInfo> list;
    for (size_t i = 0; i < kCars.size(); ++i) {
        // The template keeps its own copy of this name, so it can build the car at any later time.
        const std::string body = "pursuit_road/car_" + std::to_string(i);
        list.push_back({.characterName = kCars[i].name,
                        .price = kCars[i].price,
                        .isFree = kCars[i].price == 0,
                        .model = [body](Node& parent) -> Node& { return CarModel(parent, body, "Character"); }});
    }
    return list;
}

/// What the start screen shows: the child's car low and near, the chasers lined up behind it, and the roadside round
/// them, seen by a camera of its own until the round begins.
void AddStartSet(Node& scene, GameManager& game, UIManager& ui) {
    // The set stands at the car's starting place, so the positions of the pieces below are
    // measured from the car, with negative z behind it.
    Node& set = scene.AddChild("StartSet", game.startPlayerPosition);
    // `at` is a place within the set and `turn` an angle in degrees about the upright axis.
    struct Piece {
        const char* model;
        Vec3 at;
        float turn;
    };
    constexpr Piece kChasers[] = {{"pursuit_road/police", {-6, 0, -13}, 12},
                                  {"pursuit_road/truck", {5, 0, -18}, -8},
                                  {"pursuit_road/buggy", {13, 0, -9}, -30}};
    for (const Piece& chaser : kChasers) {
        Node& car = CarModel(set, chaser.model, "Chaser");
        car.SetLocalPosition(chaser.at);
        car.SetLocalEuler({0, chaser.turn, 0});
    }
    // Within the start camera's narrow portrait view: the cones beside the car, the crates and barrels among the
    // chasers, rocks farther off.
    constexpr Piece kProps[] = {{"pursuit_road/cone", {-3.6f, 0, 4.5f}, 0}, {"pursuit_road/cone", {-5, 0, 2.5f}, 20},
                                {"pursuit_road/cone", {3.4f, 0, 5}, 0},     {"pursuit_road/crate", {-5, 0, -5}, 25},
                                {"pursuit_road/crate", {-6, 0, -7.5f}, 5},  {"pursuit_road/barrel", {6.5f, 0, -2}, 0},
                                {"pursuit_road/rock", {-5.5f, 0, 9}, 40},   {"pursuit_road/rock", {9, 0, -16}, 10},
                                {"pursuit_road/barrel", {-2, 0, -22}, 0},   {"pursuit_road/crate", {2.5f, 0, -26}, 30}};
    // The road's obstacles are built to stop a car; beside the parked one they are shown at toy size.
    for (const Piece& prop : kProps)
        AddModel(set, prop.model, {.at = prop.at, .turn = {0, prop.turn, 0}, .scale = 0.45f});
    // Stands 27 in front of the car and 9 up and looks back past it, so the chasers behind it are
    // in the picture.
    Camera& camera = AddCamera(set, {.at = {7, 9, 27}, .lookAt = {0, -4, -6}, .fov = 40, .name = "StartCamera"});
    ui.startCamera = camera.Self();
    ui.startSet = set;
}

void AddWorld(Node& scene, GameManager& game, UIManager& ui) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FD8FA;
    light.SkyHorizon = 0xE0F6FF;
    light.ShadowRadius = 40;
    light.FogAmount = 0.3f;
    Node& rig = scene.AddChild("MainCamera", game.startPlayerPosition + kCameraOffset);
    rig.Tag = "MainCamera";
    // The rig already stands at the offset, so the camera sits at its origin and the aim is taken
    // from there: (0, 0, 8) less (0, 46, -30) is (0, -46, 38), a spot 8 ahead of the car.
    Camera& camera = AddCamera(rig, {.at = {}, .lookAt = kCameraAims - kCameraOffset, .fov = 44});
    // The same constant places the rig above, so a change to it moves the start and the following
    // together.
    rig.Add<CameraController>().offset = kCameraOffset;
    ui.mainCamera = rig;
    AddStartSet(scene, game, ui);

    // The box that obstacles leave to go: the car may come within `padding` of its edge, and the spawn zone reaches
    // less than that from the car, so the zone always lies inside it.
    Node& ground = scene.AddChild("GroundController");
    // FollowWithBox takes the node's scale as the size of the box, so the box reaches 160 from its
    // centre along x and z.
    ground.SetScale({320, 40, 320});
    // Obstacle::OnTriggerExit looks for this tag: without it, obstacles left behind would stay and
    // hold their share of the obstacle count.
    ground.Tag = "GameTag1";
    ground.Add<BoxCollider>().IsTrigger = true;
    GroundController& tiles = ground.Add<GroundController>();
    tiles.groundMaterials = {"pursuit_road/ground_meadow", "pursuit_road/ground_sand", "pursuit_road/ground_snow"};
    tiles.groundSize = 60;
    tiles.padding = 100;
    tiles.maxEnemyInOneWave = 2;
    // The ceiling in EnemyLimit: however high the score climbs, no new chaser comes while 4 are
    // counted.
    tiles.maxEnemySpawn = 4;
    tiles.maxObstacleOnRoad = 3;
    tiles.fromScreenToEnemyZone = 10;
    tiles.maxSpawnZoneY = 40;
    // Each turn of 2.5 s can bring a wave of one or two chasers and one obstacle, as far as their
    // limits allow.
    tiles.spawnDelayTime = 2.5f;
    // FindSpawnZone does nothing without a camera, and the spawns would then use points that were
    // never worked out.
    tiles.mainCamera = camera;
    tiles.enemiesToSpawn = {Chaser("pursuit_road/police", 25, 10), Chaser("pursuit_road/truck", 22, 8),
                            Chaser("pursuit_road/buggy", 28, 12)};
    // The middle number sets the height of rest as well as the box: 3 puts the centre at 1.5 and
    // the rock's 2.4 puts it at 1.2.
    tiles.obstaclesToSpawn = {ObstacleOf("pursuit_road/crate", {3, 3, 3}), ObstacleOf("pursuit_road/cone", {2, 3, 2}),
                              ObstacleOf("pursuit_road/barrel", {2.4f, 3, 2.4f}),
                              ObstacleOf("pursuit_road/rock", {3.4f, 2.4f, 3})};

    // ShowVFX passes over an empty template, so an effect left out here would just not be seen.
    // `coin` is different: without it wrecks would leave no coins to collect.
    EffectManager& effects = scene.AddChild("EffectManager").Add<EffectManager>();
    effects.coin = MakeCoin;
    effects.carExplosion = BurstOf(kCoral, 4, "pursuit_road/blast");
    effects.grenadeExplosion = BurstOf(kSun, 6, "pursuit_road/blast");
    effects.coinCollectedEffect = BurstOf(kSun, 2);
    effects.fireSpark = BurstOf(kCoral, 2.5f);
    effects.impactSpark = BurstOf(kWhite, 2.5f);
}

void AddSounds(Node& scene) {
    Node& node = scene.AddChild("SoundManager");
    SoundManager& sounds = node.Add<SoundManager>();
    // The music has a source of its own, so its volume of 0.5 does not dim the effects.
    sounds.music = node.AddChild("Music").Add<SoundSource>();
    sounds.music->Volume = 0.5f;
    sounds.effects = node.AddChild("Effects").Add<SoundSource>();
    sounds.special = node.AddChild("Special").Add<SoundSource>();
    // Adds the folder of this game; the sounds loaded through `Sounds` are named by shared
    // constants and go without it.
    const auto load = [](const char* name) { return Sound{LoadSound(std::string("pursuit_road/") + name)}; };
    sounds.background = load("tune");
    sounds.button = {LoadSound(Sounds::kTap)};
    sounds.coin = {LoadSound(Sounds::kCoin)};
    sounds.score = load("loop");
    sounds.gameOver = {LoadSound(Sounds::kLose)};
    sounds.tick = {LoadSound(Sounds::kTick)};
    sounds.rewarded = {LoadSound(Sounds::kWin)};
    sounds.unlock = {LoadSound(Sounds::kSparkle)};
    sounds.flyAway = load("bump");
    sounds.explode = load("boom");
}

// The order of the values is fixed by position: WireScene reads them back as score, best and
// coins. The restart handler keeps a reference to `ui`, so the ui must live as long as the round.
RoundDef ChaseRound(UIManager& ui) {
    return {.first = RoundPhase::Menu,
            .back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
            .byAd = false,
            .banner = true,
            .exitButton = "SmallGames",
            .yes = "",
            .result = RoundDef::ResultPanel{.name = "GameOverUI",
                                            .title = "Great drive!",
                                            .won = false,
                                            .values = {Icons::kScore, Icons::kBest, "pursuit_road/coin_icon"},
                                            .again = {"RestartGame", Step::Nothing, [&ui] { ui.RestartGame(); }},
                                            .home = {}}};
}

void AddStartScreen(Node& screen, UIManager& ui, Round& round) {
    Node& start = AddGroup(screen, "StartScreen");
    // One node serves as the round's menu panel and as the ui's main canvas, so hiding it through
    // either hides it for both.
    round.MenuPanel = start;
    ui.mainCanvas = start;
    ui.menuCoinText = AddPill(start, "Coins", "pursuit_road/coin_icon", {560, 1204}, 230);
    Node& title = AddGroup(start, "Title", {360, 1030});
    AddLabel(title, "Car Chase",
             {.size = {560, 120}, .fontSize = 100, .color = kWhite, .outline = kCoral.Darker(0.3f)});
    Sway(title, {0, 10, 0}, 2.4f);
    Beckon(AddButton(start, "StartGame", {.at = {360, 470}, .icon = Icons::kPlay, .color = kGrass, .size = 200},
                     Bind(ui, &UIManager::StartGame))
               .Self());
    AddButton(start, "ShowCharacterSelectionScene", {.at = {150, 260}, .icon = "pursuit_road/car_icon", .color = kSun},
              Bind(ui, &UIManager::ShowCharacterSelectionScene));
    AddButton(start, "ShowSettingsUI", {.at = {570, 260}, .icon = Icons::kSettings, .color = kGrape},
              Bind(ui, &UIManager::ShowSettingsUI));
    Button& gift = AddButton(start, "GrabDailyReward", {.at = {360, 270}, .icon = "🎁", .color = kPink, .size = 130},
                             Bind(ui, &UIManager::GrabDailyReward));
    ui.dailyRewardBtn = gift.Self();
    // A child of the gift button, 105 below its middle, so it is shown and hidden with the button.
    // It has no text until the ui writes one.
    ui.dailyRewardBtnText = AddLabel(
        gift.Self(), "",
        {.at = {0, -105}, .size = {300, 40}, .fontSize = 28, .color = kWhite, .outline = kInk, .name = "RewardText"});
    ui.watchRewardedAdBtn =
        AddButton(start, "WatchRewardedAdToEarnCoin", {.at = {620, 470}, .icon = Icons::kVideo, .color = kSky},
                  Bind(ui, &UIManager::WatchRewardedAdToEarnCoin))
            .Self();
}

void AddGameScreen(Node& screen, UIManager& ui, Round& round) {
    Node& playing = AddGroup(screen, "GameScreen");
    round.PlayPanel = playing;
    ui.header = playing;
    // The counters come back in the order they are listed, and the three lines below take them by
    // number, so a new one belongs at the end.
    const auto counters =
        AddCounters(playing, {{"Score", Icons::kScore}, {"Best", Icons::kBest}, {"Coins", "pursuit_road/coin_icon"}});
    ui.scoreText = counters[0];
    ui.bestScoreText = counters[1];
    ui.coinText = counters[2];
    Node& hearts = AddGroup(playing, "Hearts", {360, 1100});
    ui.heartsBar = hearts;
    for (int i = 0; i < 3; ++i) {
        Node& heart = AddIcon(hearts, "❤️", {(i - 0.5f) * 90, 0}, 80).Self();
        heart.Name = "Heart" + std::to_string(i);
        // The hearts go in from left to right, so index 0 is the leftmost.
        ui.hearts.push_back(heart);
    }
    // Where a finger turns the car: a faint arrow on each half.
    AddIcon(playing, "pursuit_road/turn_left", {110, 260}, 130).Tint = kWhite.WithAlpha(0.55f);
    AddIcon(playing, "pursuit_road/turn_right", {610, 260}, 130).Tint = kWhite.WithAlpha(0.55f);
}

void AddPanels(Node& scene, UIManager& ui) {
    // Contents go on the panel's card, while the ui keeps the root, so showing or hiding the root
    // takes everything with it.
    const Panel revive = AddPanel(scene, "RevivalUI", {.size = {560, 480}, .icon = "❤️", .title = "Keep going?"});
    AddIcon(revive.card, "pursuit_road/car_icon", {0, 30}, 180);
    AddButton(revive.card, "WatchRewardedAdToRecover",
              {.at = {90, -150}, .icon = Icons::kVideo, .color = kGrass, .size = 120},
              Bind(ui, &UIManager::WatchRewardedAdToRecover));
    AddButton(revive.card, "EndGame", {.at = {-110, -150}, .icon = Icons::kClose, .color = kCoral},
              Bind(ui, &UIManager::EndGame));
    ui.revivalUI = revive.root;

    const Panel settings = AddPanel(scene, "SettingsUI", {.size = {520, 400}, .icon = Icons::kSettings});
    Button& sound = AddButton(settings.card, "ToggleSound", {.at = {-110, -10}, .color = kSky, .size = 140},
                              Bind(ui, &UIManager::ToggleSound));
    // Both pictures lie on the same spot of one button, so the ui has to show one and hide the
    // other. Nothing here chooses between them; the music button is built in the same way.
    ui.soundOnBtn = AddIcon(sound.Self(), Icons::kSoundOn, {}, 80).Self();
    ui.soundOffBtn = AddIcon(sound.Self(), Icons::kSoundOff, {}, 80).Self();
    Button& music = AddButton(settings.card, "ToggleMusic", {.at = {110, -10}, .color = kGrape, .size = 140},
                              Bind(ui, &UIManager::ToggleMusic));
    ui.musicOnBtn = AddIcon(music.Self(), "🎵", {}, 80).Self();
    ui.musicOffBtn = AddIcon(music.Self(), "🔇", {}, 80).Self();
    // For a parent: the app's page in the store, under the switches.
    AddButton(settings.card, "RateApp", {.at = {0, -150}, .icon = "💛", .color = kSun, .size = 100},
              Bind(ui, &UIManager::RateApp));
    AddCloseButton(settings, "HideSettingsUI", Bind(ui, &UIManager::HideSettingsUI));
    ui.settingsUI = settings.root;

    const Panel gift = AddPanel(scene, "RewardUI", {.size = {560, 560}});
    RewardUIController& reward = gift.root.Add<RewardUIController>();
    // The sunburst, the gift box and the reward all share the centre (0, 40), so the reward
    // appears where the box was. A change to one place has to be made to all three.
    reward.sunburst = AddIcon(gift.card, "pursuit_road/sunburst", {0, 40}, 460).Self();
    reward.animatedGiftBox = AddIcon(gift.card, "🎁", {0, 40}, 220).Self();
    Node& shown = AddGroup(gift.card, "Reward", {0, 40});
    AddIcon(shown, "pursuit_road/coin_icon", {-70, 0}, 140);
    reward.rewardText = AddLabel(shown, "", {.at = {70, 0}, .size = {180, 100}, .fontSize = 80, .name = "RewardText"});
    reward.reward = shown;
    reward.congratsText =
        AddLabel(gift.card, "Congratulations!", {.at = {0, -170}, .size = {480, 60}, .fontSize = 44, .color = kCoral})
            .Self();
    reward.closeButton = AddCloseButton(gift, "HideRewardUI", Bind(ui, &UIManager::HideRewardUI)).Self();
    ui.rewardUI = gift.root;
    ui.rewardPanel = reward;
}

void AddSharing(Node& scene, UIManager& ui, Round& round) {
    ScreenshotSharer& sharer = scene.AddChild("ScreenshotSharer").Add<ScreenshotSharer>();
    const Panel share = AddPanel(scene, "ShareUI", {.size = {560, 640}, .icon = "📷"});
    ShareUIController& panel = share.root.Add<ShareUIController>();
    panel.sharer = sharer;
    panel.staticImage = AddIcon(share.card, "pursuit_road/car_icon", {0, -10}, 300);
    panel.width = 260;
    Node& none = AddGroup(share.card, "NoImage", {0, -10});
    AddIcon(none, "pursuit_road/car_icon", {0, 40}, 200);
    AddLabel(none, "No picture yet", {.at = {0, -110}, .size = {420, 50}, .fontSize = 36});
    panel.noImageMsg = none;
    // The moving picture's player: a strip of film, which has no clip to play.
    Node& film = AddGroup(share.card, "ClipPlayer", {0, 10});
    AddBox(film, {.size = {300, 220}, .color = 0x4A3A5A, .radius = 24, .below = Color(0x2E2438), .name = "Film"});
    // Six holes 50 apart, from -125 to 125, along the top and bottom of the film. With a width of
    // 26, the outer ones end 12 short of the film's edge at 150.
    for (int i = 0; i < 6; ++i)
        for (const float y : {-92.f, 92.f})
            AddBox(film, {.at = {-125.f + 50 * i, y}, .size = {26, 18}, .color = kCream, .radius = 6, .name = "Hole"});
    AddIcon(film, "🎞️", {0, 6}, 110);
    panel.clipPlayer = film;
    Node& noClip = AddGroup(share.card, "NoClip", {0, -150});
    AddLabel(noClip, "No moving picture yet", {.size = {440, 50}, .fontSize = 34});
    panel.noClipMsg = noClip;
    // The film and its message start hidden, so the panel opens on the side of the still picture.
    film.SetActive(false);
    noClip.SetActive(false);
    // Makes one button of the pair. The click handler outlives this call, so it takes `type` by
    // value and a reference to the panel's controller, which stays in the scene.
    const auto format = [&](const char* name, const char* icon, float x, ShareUIController::ImageType type) {
        Button& button = AddButton(share.card, name, {.at = {x, 195}, .icon = icon, .color = kSky, .size = 100},
                                   [&panel, type] { panel.Choose(type); });
        // The button's face is found by its path, so the names that AddButton gives to its inner
        // nodes matter here. The controller gets this picture and not the button.
        return Ref<Image>(button.Self().Child("Body/Face").Get<Image>());
    };
    panel.pngButton = format("SwitchFormat:PNG", "📷", -80, ShareUIController::ImageType::PNG);
    panel.gifButton = format("SwitchFormat:GIF", "🎞️", 80, ShareUIController::ImageType::GIF);
    AddButton(share.card, "Share", {.at = {0, -265}, .icon = "📤", .color = kGrass, .size = 110},
              Bind(panel, &ShareUIController::Share));
    AddCloseButton(share, "HideShareUI", Bind(ui, &UIManager::HideShareUI));
    ui.shareUI = share.root;
    ui.shareUIController = panel;
    // Sits on the result panel and not on the share panel, so the round has to be built, with its
    // ResultPanel, before this runs.
    ui.shareBtn = AddButton(*round.ResultPanel, "ShowShareUI", {.at = {520, 222}, .icon = "📷", .color = kSun},
                            Bind(ui, &UIManager::ShowShareUI))
                      .Self();
}

void AddShowroom(Node& scene, Node& canvasParent, UIManager& ui) {
    Node& room = scene.AddChild("Showroom", kShowroomAt);
    // The stage is at z -4, which is where the front of the ring falls: its centre at 3 less the
    // radius of 7. The centre, the radius and this place have to change together.
    AddModel(room, "pursuit_road/stage", {.at = {0, -0.2f, -4}, .still = true});
    Node& eye = room.AddChild("ShowroomCamera");
    Camera& camera = AddCamera(eye, {.at = {0, 18, -42}, .lookAt = {0, -1, 3}, .fov = 30});
    CharacterScroller& scroller = room.Add<CharacterScroller>();
    scroller.characterScrollerCamera = camera;
    // A ring round the turntable, its front car nearest the camera.
    scroller.scrollerStyle = CharacterScroller::Style::Circle;
    scroller.characterScrollerRadius = 7;
    scroller.centerPoint = {0, 0, 3};
    scroller.characterSpace = 8;
    scroller.moveForwardAmount = 3;
    scroller.minScale = 0.7f;
    scroller.maxScale = 1.1f;
    scroller.originalRotation = {0, 200, 0};
    ui.showroom = room;

    // Over the round's own back button, which would leave the game.
    Node& chooser = AddCanvas(canvasParent, "CharacterSelectionUI", kPanelOrder + 3);
    ui.characterSelectionUI = chooser;
    AddBackButton(chooser, "CloseCharacterSelectionScene", Bind(ui, &UIManager::CloseCharacterSelectionScene));
    scroller.totalCoins = AddPill(chooser, "Coins", "pursuit_road/coin_icon", {560, 1204}, 230);
    scroller.selectionIndex =
        AddLabel(chooser, "", {.at = {360, 1060}, .size = {200, 60}, .fontSize = 44, .name = "SelectionIndex"});
    // The handlers keep a reference to the scroller, which sits on the showroom's node, so the
    // room must not be destroyed while these buttons can be pressed.
    AddButton(chooser, "Step:-1", {.at = {90, 640}, .icon = Icons::kBack, .color = kSky},
              [&scroller] { scroller.Step(-1); });
    AddButton(chooser, "Step:1", {.at = {630, 640}, .icon = Icons::kNext, .color = kSky},
              [&scroller] { scroller.Step(1); });
    // The buttons to select, to unlock and to show the lock all stand at (360, 250). The scroller
    // holds all three, so that it can show the one that fits the car in front.
    scroller.selectButon =
        AddButton(chooser, "SelectCharacter", {.at = {360, 250}, .icon = Icons::kYes, .color = kGrass, .size = 150},
                  [&ui, &scroller] {
                      // The choice is made before the chooser closes, so whatever the closing
                      // brings back can already go by the new car.
                      scroller.SelectCharacter();
                      ui.CloseCharacterSelectionScene();
                  })
            .Self();
    Button& unlock = AddButton(chooser, "UnlockCharacter",
                               {.at = {360, 250}, .icon = "pursuit_road/coin_icon", .color = kSun, .size = 150},
                               Bind(scroller, &CharacterScroller::UnlockCharacter));
    scroller.unlockButton = unlock.Self();
    scroller.lockButton =
        AddButton(chooser, "LockButton", {.at = {360, 250}, .icon = Icons::kLock, .color = 0xC9BFAF, .size = 150})
            .Self();
    // The coin and the number share a group, so they move together, though the scroller holds each
    // of them by itself.
    Node& price = AddGroup(chooser, "Price", {360, 400});
    scroller.priceImg = AddIcon(price, "pursuit_road/coin_icon", {-60, 0}, 70).Self();
    scroller.priceText = AddLabel(
        price, "",
        {.at = {40, 0}, .size = {140, 70}, .fontSize = 56, .color = kWhite, .outline = kInk, .name = "PriceText"});
}

} // namespace

void WireScene(Node& scene) {
    // Comes first, so that the score, the wallet and the list of cars are there for all that
    // follows. On a later load of the scene it finds them kept and changes nothing.
    KeepManagers(Characters());
    Node& managers = scene.AddChild("GameManager");
    GameManager& game = managers.Add<GameManager>();
    game.playerToSpawn = MakePlayer;
    UIManager& ui = scene.AddChild("UIManager").Add<UIManager>();
    ui.adDisplayer = scene.AddChild("AdDisplayer").Add<AdDisplayer>();
    // The game must exist by now, as the camera and the start set are placed by its
    // `startPlayerPosition`.
    AddWorld(scene, game, ui);
    AddSounds(scene);

    // Has to come before the screens: they fill in its MenuPanel and PlayPanel, and the sharing
    // button goes on its ResultPanel.
    Round& round = AddGameRound(scene, ChaseRound(ui));
    game.round = round;
    ui.round = round;
    // The indices follow the order of the icons in ChaseRound: score, best, coins.
    ui.resultScore = round.Values[0];
    ui.resultBest = round.Values[1];
    ui.resultCoins = round.Values[2];
    ui.newBestScore = AddIcon(round.ResultPanel->Child("Card"), Icons::kBest, {200, 160}, 100).Self();
    // The start screen and the game screen share this one canvas, while the panels are added to
    // the scene itself.
    Node& screen = AddCanvas(scene);
    AddStartScreen(screen, ui, round);
    AddGameScreen(screen, ui, round);
    AddPanels(scene, ui);
    AddSharing(scene, ui, round);
    // The scene is passed twice, as the parent of the room and as the parent of the chooser's
    // canvas.
    AddShowroom(scene, scene, ui);
}

} // namespace chirpo::PursuitRoad
