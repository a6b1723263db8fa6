/*
 * Builds the zigzag scene in code: the game controller, the world with its camera and first road
 * piece, the car, the music, the round and the screens. `WireScene` keeps an order in which later
 * steps find what they need, such as the camera for the screens. The builders hand nodes and
 * templates to the controller's fields, and the controller later spawns road, pickups and details
 * from those templates. Touches are wired by tags and function names, so these strings must match
 * what the blocks look for.
 */
#include "minigames/zigzag/scene.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/zigzag/helpers.h"
#include "minigames/zigzag/yox_block.h"
#include "minigames/zigzag/yox_game_controller.h"
#include "minigames/zigzag/yox_player.h"

namespace chirpo::Zigzag {
namespace {

/// Lively for a child, and a turn still has about half a second of road to happen in.
constexpr float kCarSpeed = 2.6f;
/// The road's top, where the car's wheels are.
constexpr float kRoadTop = 0.15f;
/// Kill strips lie just past the road's edge, so that the car is half off it before it crashes.
constexpr float kStripAt = 1.3f, kStripWidth = 0.3f, kStripHeight = 1;
/// The camera sits behind and to the left of the car, so that both headings run up the screen.
constexpr Vec3 kCameraOffset{-5.5f, 11, -6.5f}, kCameraAims{1.6f, 0, 2.6f};

/// A burst of sparkles where it is made, and a sound, and then it goes.
class Burst : public Component {
public:
    Color color = kSun;
    float size = 1;
    std::string sound;

private:
    void OnStart() override {
        Sparkle(Self().Position(), size, color);
        if (!sound.empty()) PlaySound(sound);
    }
};

Template BurstOf(Color color, float size, std::string sound = {}) {
    // Captured by copy, since the template is called long after `BurstOf` has returned.
    return [=](Node& parent) -> Node& {
        Node& burst = parent.AddChild("Burst");
        Burst& look = burst.Add<Burst>();
        look.color = color;
        look.size = size;
        look.sound = sound;
        burst.Add<partical_destory>().life_time = 1;
        return burst;
    };
}

/// A trigger beside the road that ends the run.
void AddRoadside(Node& piece, Vec3 at, Vec3 size) {
    Node& strip = piece.AddChild("Roadside", at);
    strip.Add<BoxCollider>(size).IsTrigger = true;
    // This replaces the default list, so a strip gives no score. `removeAfterTouches` stays 0,
    // which keeps the strip in place.
    strip.Add<YOXBlock>().touchFunctions = {{.functionName = "Die", .targetTag = "Player", .functionParameter = 0}};
}

Node& MakeStraight(Node& parent) {
    Node& piece = AddModel(parent, "zigzag/road", {.name = "RoadStraight", .still = true});
    // Each strip is 2 long, the length of a road step, so the strips of pieces in a row meet
    // without a gap. Their inner faces are at 1.3 - 0.15 = 1.15 from the middle.
    for (float side : {-kStripAt, kStripAt})
        AddRoadside(piece, {side, kStripHeight / 2, 0}, {kStripWidth, kStripHeight, 2});
    piece.Add<YOXRemoveAfterDistance>();
    return piece;
}

/// Open where the car comes in (−z) and where it leaves (+x).
Node& MakeCorner(Node& parent) {
    Node& piece = AddModel(parent, "zigzag/corner", {.name = "RoadTurn", .still = true});
    // At 2 + 2 * 0.3 = 2.6 long, the two strips reach 1.3 either way and overlap at the outer
    // corner (-1.3, 1.3), leaving no gap there.
    AddRoadside(piece, {-kStripAt, kStripHeight / 2, 0}, {kStripWidth, kStripHeight, 2 + 2 * kStripWidth});
    AddRoadside(piece, {0, kStripHeight / 2, kStripAt}, {2 + 2 * kStripWidth, kStripHeight, kStripWidth});
    piece.Add<YOXRemoveAfterDistance>();
    return piece;
}

/// The road's first piece, closed behind the car too.
Node& AddStartPiece(Node& scene) {
    Node& piece = MakeStraight(scene);
    piece.Name = "StartPiece";
    AddRoadside(piece, {0, kStripHeight / 2, -kStripAt}, {2, kStripHeight, kStripWidth});
    return piece;
}

Template Pickup(const std::string& model) {
    return [model](Node& parent) -> Node& {
        Node& item = AddModel(parent, model, {.name = "Pickup"});
        // The box spans 0.1 to 0.9 above the item's origin. On a road at height 0 the car's box
        // spans 0.2 to 0.7, so the two meet.
        item.Add<BoxCollider>(Vec3(0.8f), Vec3(0, 0.5f, 0)).IsTrigger = true;
        // The block's default touch function is kept: 100 points to the node tagged
        // GameController.
        YOXBlock& block = item.Add<YOXBlock>();
        block.removeAfterTouches = 1;
        block.soundHit = LoadSound("zigzag/pickup");
        block.deathEffect = BurstOf(kSun, 1.2f);
        Tween::Rotate(item, {0, 360, 0}, 2.4f).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
        item.Add<YOXRemoveAfterDistance>();
        return item;
    };
}

Template Detail(const std::string& model, Vec2 sizes) {
    return [model, sizes](Node& parent) -> Node& {
        Node& detail = AddModel(parent, model, {.name = "Detail"});
        detail.Add<YOXRandomizeTransform>().scaleRange = sizes;
        detail.Add<YOXRemoveAfterDistance>();
        return detail;
    };
}

void AddWorld(Node& scene, YOXGameController& game) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FD8FA;
    light.SkyHorizon = 0xD8F4FF;
    light.ShadowRadius = 9;
    light.FogAmount = 0.5f;
    Node& rig = scene.AddChild("CameraRig");
    // `YOXRemoveAfterDistance` finds the rig by this tag. The rig stands at the car's x and z with
    // the camera offset inside it, so the distance is in effect measured from the car.
    rig.Tag = "MainCamera";
    AddCamera(rig, {.at = kCameraOffset, .lookAt = kCameraAims, .fov = 38});
    game.cameraObject = rig;
    game.groundObject = AddModel(scene, "zigzag/lawn", {.at = {0, -kRoadTop, 0}, .still = true});
    // The controller lays new pieces from `nextRoadSection`, so it needs this one before its
    // `OnStart`.
    game.nextRoadSection = AddStartPiece(scene);
    game.roadStraight = MakeStraight;
    game.roadTurn = MakeCorner;
    // Weights 3, 1 and 2 make a list of six: on average half the straight pieces get a star, a
    // sixth a gem and a third nothing.
    game.itemDrops = {{Pickup("zigzag/star"), 3}, {Pickup("zigzag/gem"), 1}, {{}, 2}};
    game.groundDetails = {Detail("zigzag/tree", {0.8f, 1.2f}), Detail("zigzag/bush", {0.9f, 1.4f}),
                          Detail("zigzag/flower", {0.8f, 1.3f}), Detail("zigzag/rock", {0.7f, 1.2f}),
                          Detail("zigzag/mushroom", {0.8f, 1.4f})};
}

Node& AddCar(Node& scene) {
    Node& car = scene.AddChild("Car", {0, kRoadTop, 0});
    car.Tag = "Player";
    AddModel(car, "zigzag/car");
    car.Add<BoxCollider>(Vec3(0.6f, 0.5f, 0.9f), Vec3(0, 0.3f, 0));
    // `YOXPlayer` sets the position itself, so neither gravity nor forces may move the body.
    car.Add<Body>(Body::Kinematic).GravityScale = 0;
    YOXPlayer& player = car.Add<YOXPlayer>();
    player.speed = kCarSpeed;
    player.soundTurn = {LoadSound("zigzag/turn")};
    player.deathEffect = BurstOf(kCoral, 2, "zigzag/crash");
    return car;
}

/// Keeps the level-up message over the car on the screen.
class MessageOverCar : public Component {
public:
    Ref<Node> follows;
    Ref<Camera> view;

private:
    void OnLateFrame() override {
        if (follows && view) Self().SetPosition(Vec3(Vec2(view->ToScreen(follows->Position())) + Vec2(0, 150), 0));
    }
};

void AddMessage(Node& scene, Node& screen, YOXGameController& game, Camera& view) {
    Node& message = AddGroup(screen, "Message");
    auto& follow = message.Add<MessageOverCar>();
    follow.view = view;
    // The anchor gets the car's position from the controller's `OnLateFrame` and stays where it is
    // once the car is switched off.
    game.messageObject = scene.AddChild("MessageAnchor");
    follow.follows = game.messageObject;
    // `Message` is moved and `Base` is scaled, so the pop and the following do not disturb each
    // other.
    Node& base = AddGroup(message, "Base");
    game.messageText =
        AddLabel(base, "", {.size = {460, 90}, .fontSize = 64, .color = kWhite, .outline = kCoral, .name = "Text"});
    game.levelUpMessages = {"Go!", "Faster!", "Zoom!", "Wow!", "Super!"};
    base.SetScale(0);
    game.MessageShown.Add(&base, [&base] {
        // A message may come while the last is still up; without this, the delayed shrink of the
        // old one would hide the new one.
        Tween::KillAll(base);
        base.SetScale(0.3f);
        // Unscaled, since level-ups and pauses change the time scale. The text grows for 0.3 s,
        // holds, and shrinks from 1.2 s to 1.45 s.
        Tween::Scale(base, 1, 0.3f).With(Ease::OutBack).Unscaled();
        Tween::Scale(base, 0, 0.25f).Delay(1.2f).Unscaled();
    });
}

void AddScreens(Node& scene, YOXGameController& game, Camera& view) {
    Node& screen = AddCanvas(scene);
    Node& playing = AddGroup(screen, "gameCanvas");
    game.gameCanvas = playing;
    Node& tapArea = AddGroup(playing, "canvesgame", {360, 640}, {720, 1280});
    game.canvesgame = tapArea;
    MakeButton(AddGroup(tapArea, "TurnPlayer", {}, {720, 1280}), Bind(game, &YOXGameController::TurnPlayer));
    const auto counters =
        AddCounters(playing, {{"Score", Icons::kScore}, {"Best", Icons::kBest}, {"Coins", Icons::kCoin}});
    game.label_score = counters[0];
    game.label_bestscore = counters[1];
    game.label_coin = counters[2];

    Node& start = AddGroup(screen, "pauseCanvas", {360, 640}, {720, 1280});
    game.pauseCanvas = start;
    MakeButton(AddGroup(start, "Unpause", {}, {720, 1280}), Bind(game, &YOXGameController::Unpause));
    // The whole game in a picture: a car on a zigzag, and a hand that taps.
    Node& card = AddCard(start, {.at = {0, 150}, .size = {460, 500}, .color = kCream, .radius = 80, .name = "Card"});
    AddIcon(card, "zigzag/tile", {0, 40}, 360);
    AddLabel(card, "", {.at = {0, -190}, .size = {420, 60}, .fontSize = 42, .name = "StartText"})
        .Self()
        .Add<YOXTextByPlatform>();
    Beckon(card);
    AddHandHint(start, {60, -260}, {60, -260});

    AddMessage(scene, screen, game, view);
    game.adsCanvase = AddGroup(screen, "adsCanvase");
}

RoundDef ZigzagRound() {
    // The round opens in its pause phase, with the start screen as the pause panel.
    return {.first = RoundPhase::Pause,
            .back = {Step::Leave, Step::Confirm, Step::Confirm, Step::Leave},
            .pauseStopsTime = true,
            .confirmPanel = "gameisexitCanvas",
            .result = RoundDef::ResultPanel{.name = "gameresultCanvas",
                                            .title = "Great drive!",
                                            .won = false,
                                            .values = {Icons::kScore, Icons::kBest, Icons::kCoin},
                                            .again = {"GameMainRestart", Step::Reload},
                                            .home = {"BackTOSelectGameScene", Step::Leave}}};
}

} // namespace

void WireScene(Node& scene) {
    Node& controller = scene.AddChild("GameController");
    controller.Tag = "GameController";
    // Turn, pickup, level-up and game-over sounds look up this source by the controller's tag and
    // stay silent without it.
    controller.Add<SoundSource>();
    YOXGameController& game = controller.Add<YOXGameController>();
    game.soundLevelUp = LoadSound("zigzag/level_up");
    game.soundGameOver = LoadSound("zigzag/game_over");
    AddWorld(scene, game);
    game.playerObjects = {AddCar(scene)};
    SoundSource& music = AddMusic(scene, "zigzag/tune");

    Round& round = AddGameRound(scene, ZigzagRound());
    // The labels come in the order of `values` in `ZigzagRound`: score, best, coins.
    game.TakeRound(round, game.gameresultCanvas, game.gameisexitCanvas,
                   {&game.youscore, &game.youbestcoin, &game.youcoin});
    AddScreens(scene, game, *scene.GetInChildren<Camera>());
    // Both canvases are filled by `AddScreens`, so these lines have to follow it.
    round.PausePanel = game.pauseCanvas;
    round.PlayPanel = game.gameCanvas;

    Button& sound = AddButton(*game.gameCanvas, "ToggleSound", {.at = {76, 1070}, .icon = Icons::kSoundOn, .size = 96});
    auto& toggle = sound.Self().Add<YOXToggleSound>();
    // Only the music's source is given, so the switch leaves the controller's effects as they are.
    toggle.soundObject = music;
    toggle.buttonLook = sound.Self().Child("Icon").Need<Image>();
    sound.Clicked.Add(&toggle, &YOXToggleSound::ToggleSound);
}

} // namespace chirpo::Zigzag
