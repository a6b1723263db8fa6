/*
 * Builds two scenes in code. WireRun assembles the run: controller, world, side walls, the hoppers
 * with the respawn cloud, music, the round and its screens. WireScene assembles the menu: shop,
 * showcase, music, round and the shelf of characters. The helpers create nodes and hand them to
 * public fields of the controller or the shop, so the order of calls matters where a later helper
 * uses a field that an earlier one has set. Both scenes lean on `kCharacters`, whose index ties a
 * shop item to its hopper.
 */
#include "minigames/road_crossing/scene.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/road_crossing/helpers.h"
#include "minigames/road_crossing/lanes.h"
#include "minigames/road_crossing/rcg_block.h"
#include "minigames/road_crossing/rcg_game_controller.h"
#include "minigames/road_crossing/rcg_player.h"
#include "minigames/road_crossing/rcg_shop.h"

namespace chirpo::RoadCrossing {
namespace {

/// The camera looks up the strip from behind and to the right of it, so that forward (+x) runs up and to the right
/// on the screen and the lanes run from the lower right to the upper left, as the move buttons point.
constexpr Vec3 kCameraAt{-6.6f, 13.5f, -7.6f}, kCameraLooksAt{2.4f, 0, 1.6f};
constexpr int kLives = 3, kLanesToVictory = 40;
// Length of the storm's deadly box along x, measured back from its front.
constexpr float kStormDepth = 8;
/// The friend on show in the menu, against the run's own size.
constexpr float kShowcaseSize = 1;
/// How long a hop may be refused after a bump into a tree or the edge.
constexpr float kBumpDelay = 0.15f;

/// The characters, in the shop's order, and their prices; the first is everyone's from the start.
struct Character {
    // Root of several asset names: the bare name is the model, "_flat" the run-over figure and
    // "_photo" the shop's picture, so a new character needs the three of them.
    const char* model;
    // In coins; a price of 0 makes the item start unlocked.
    int price;
};
// The index is used for the shop item, the saved choice, the unlock key and the place in
// `playerObjects`. Reordering the rows would hand a player's saved purchases to other characters,
// so new ones belong at the end.
constexpr std::array<Character, 6> kCharacters{
    {{"chick", 0}, {"frog", 40}, {"bunny", 60}, {"piglet", 80}, {"panda", 120}, {"penguin", 150}}};

// Button colours by character index; the array has to grow together with `kCharacters`.
constexpr std::array<Color, 6> kItemColors{kCoral, kSun, kGrass, kSky, kGrape, kPink};

// Key of a saved purchase: item 2 is kept under "RoadCrossingUnlock2". A change of the text would
// lose what players have already bought.
std::string UnlockKey(int item) { return "RoadCrossingUnlock" + std::to_string(item); }

// The character and what becomes of it.

/// Caught by the storm, run over, fallen in: the character's three deaths.
std::vector<Template> DeathsOf(const std::string& model) {
    const Template caught = [](Node& parent) -> Node& {
        Node& effect = AddBurst(parent, 0xB8BCD8, 1.6f, "road_crossing/caught", 1.5f);
        Node& cloud = AddModel(effect, "road_crossing/cloud_buddy", {.turn = {0, -90, 0}});
        Tween::Move(cloud, {0, 2.5f, 0}, 1.4f).With(Ease::InQuad);
        Tween::Scale(cloud, 0.3f, 1.4f);
        return effect;
    };
    // Takes the model's name by copy, because the template is run at a death, long after this
    // function has returned. The other two effects look the same for every character and capture
    // nothing.
    const Template flattened = [model](Node& parent) -> Node& {
        Node& effect = AddBurst(parent, kCoral, 1.2f, "road_crossing/squash", 1.6f);
        Node& flat = AddModel(effect, "road_crossing/" + model + "_flat", {.turn = {0, -90, 0}});
        // Starts at 0.3 of its height and springs to full size in 0.2 seconds; OutBack runs a
        // little past the end value before it settles.
        flat.SetScale({1, 0.3f, 1});
        Tween::Scale(flat, 1, 0.2f).With(Ease::OutBack);
        return effect;
    };
    const Template splash = [](Node& parent) -> Node& {
        Node& effect = AddBurst(parent, kSky, 1.4f, "road_crossing/splash", 1.2f);
        Node& ring = AddModel(effect, "road_crossing/splash");
        ring.SetScale(0.3f);
        Tween::Scale(ring, 1.3f, 0.5f).With(Ease::OutQuad);
        return effect;
    };
    // The order is the `deathType` given to RCGPlayer::Die: the storm's block passes 0 and so gets
    // the first.
    return {caught, flattened, splash};
}

/// A hopper: its model facing +x, a small trigger-touching body, and its sounds.
Node& AddHopper(Node& scene, const std::string& name, const std::string& model, Node& limits) {
    Node& hopper = scene.AddChild(name);
    hopper.Tag = "Player";
    // The quarter turn sits on the child, which leaves the hopper's own yaw free: Move sets yaw 0
    // for forward, and the model then faces +x.
    Node& look = AddModel(hopper, "road_crossing/" + model, {.turn = {0, -90, 0}});
    // The ball is 0.2 across against a hop of one unit, so a character at rest on its cell keeps
    // well clear of what stands on the next one.
    hopper.Add<SphereCollider>(0.1f, Vec3(0, 0.3f, 0));
    // Kinematic and weightless, since RCGPlayer sets the position itself and physics is needed
    // just for the touches.
    hopper.Add<Body>(Body::Kinematic).GravityScale = 0;
    RCGPlayer& player = hopper.Add<RCGPlayer>();
    // A model without an animator is fine here: RCGPlayer tests the ref before it plays a state.
    player.animatorObject = look.Get<Animator>();
    player.moveLimits = limits;
    player.soundMove = {LoadSound("road_crossing/hop")};
    player.soundCoin = {LoadSound("road_crossing/coin")};
    player.Bounced.Add(&player, [] { PlaySound("road_crossing/bump"); });
    return hopper;
}

/// The walls at the strip's sides, which follow the character along x.
Node& AddSideLimits(Node& scene) {
    Node& limits = scene.AddChild("MoveLimits");
    for (const float side : {-1.f, 1.f}) {
        Node& wall = limits.AddChild("Wall", {0, 0.5f, side * (kPlayHalf + 0.6f)});
        // The box is 0.4 thick, so its inner face lies 0.4 beyond `kPlayHalf`. A character
        // standing at z = `kPlayHalf` is clear of it by 0.3, and a further hop outward runs into
        // it. As a trigger it does not block anything by itself; the call below turns the hop
        // back.
        wall.Add<BoxCollider>(Vec3(0.8f, 1, 0.4f)).IsTrigger = true;
        // The name has to match the operation of RCGPlayer, and the parameter becomes its
        // `moveDelayTime`.
        wall.Add<RCGBlock>().touchFunctions = {{.functionName = "CancelMove", .functionParameter = kBumpDelay}};
    }
    return limits;
}

/// The storm that creeps after the character and takes it if it dawdles.
Node& AddStorm(Node& scene) {
    Node& storm = scene.AddChild("DeathLine", {-6, 0, 0});
    AddModel(storm, "road_crossing/storm", {.castsShadow = false});
    // All that the storm has covered is its own, not only its front.
    Node& edge = storm.AddChild("Edge", {-2.1f - kStormDepth / 2, 0.5f, 0});
    // The centre is set back by half the depth, so the front stays at −2.1 from the storm's node
    // whatever the depth is. At 8 the box covers −10.1 to −2.1, and with the node starting at x −6
    // the deadly front begins at −8.1. Across the strip it reaches 2 units past `kPlayHalf` on
    // both sides.
    edge.Add<BoxCollider>(Vec3(kStormDepth, 1, 2 * kPlayHalf + 4)).IsTrigger = true;
    edge.Add<RCGBlock>().touchFunctions = {{.functionName = "Die", .functionParameter = 0}};
    return storm;
}

void AddWorld(Node& scene, RCGGameController& game) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FD8FA;
    light.SkyHorizon = 0xDDF6FF;
    light.ShadowRadius = 10;
    light.FogAmount = 0.35f;
    Node& rig = scene.AddChild("CameraRig");
    rig.Tag = "MainCamera";
    // The camera hangs below the rig with a fixed offset, so the controller can move the rig after
    // the character while a shake moves the camera alone. AddFeedback finds it as the rig's first
    // child, so nothing may be added to the rig before it.
    AddCamera(rig, {.at = kCameraAt, .lookAt = kCameraLooksAt, .fov = 40});
    game.cameraObject = rig;
    AddModel(scene, "road_crossing/start", {.still = true});
    // Trees beside and behind the start. On the negative side they stand at x 0, −2 and −4; on the
    // positive side they are moved back by one, to −1, −3 and −5, so the two sides do not mirror
    // each other. The outermost rows, at 8.5, take the second kind of tree.
    for (const float z : {-7.f, -6.f, 6.f, 7.f, -8.5f, 8.5f})
        for (int x = 0; x > -6; x -= 2)
            AddModel(scene, std::abs(z) > 7 ? "road_crossing/tree_b" : "road_crossing/tree_a",
                     {.at = {static_cast<float>(x) - (z > 0 ? 1.f : 0.f), 0, z}, .still = true});
    game.deathLineObject = AddStorm(scene);
    game.lanes = Lanes();
    game.victoryLane = FinishLane;
    game.lanesToVictory = kLanesToVictory;
    game.objectDrops = Drops();
}

// The screens.

/// A ring that empties as the power-up runs out, around its picture.
Node& AddPowerupIcon(Node& hud, const std::string& picture, Vec2 at, Color color) {
    Node& icon = AddGroup(hud, "Powerup", at, {110, 110});
    AddBox(icon, {.size = {104, 104}, .color = kWhite.WithAlpha(0.85f)});
    Image& fill = AddRingGauge(icon, {}, 108, color);
    fill.Self().Name = "FillAmount";
    AddIcon(icon, picture, {}, 78);
    Beckon(icon);
    return icon;
}

/// A power-up that sets one speed for a while, then puts it back to 1.
Types::Powerup OneCall(const std::string& function, float value, float seconds) {
    // The end value of 1 fits both speeds set this way, since `gameSpeed` and `speedMultiplier`
    // start at 1. A value with another normal level would need its own end parameter.
    return {.startFunctionA = function,
            .startParamaterA = value,
            .startFunctionB = "",
            .duration = seconds,
            .endFunctionA = function,
            .endParamaterA = 1,
            .endFunctionB = ""};
}

void AddPowerups(Node& hud, RCGGameController& game) {
    // Sets nothing but the icon, so its calls, values and duration are the defaults of
    // Types::Powerup; changing those defaults changes this power-up.
    Types::Powerup doubled; // twice the points for ten seconds
    doubled.icon = AddPowerupIcon(hud, "road_crossing/double_icon", {640, 1070}, kGrape);
    Types::Powerup slow = OneCall("SetGameSpeed", 0.6f, 8); // slower traffic
    slow.icon = AddPowerupIcon(hud, "road_crossing/snail_icon", {640, 950}, kCoral);
    // Multiplies the hop's speed of 2.8 to 4.48 units a second.
    Types::Powerup fast = OneCall("SetPlayerSpeed", 1.6f, 8); // quicker hops
    fast.icon = AddPowerupIcon(hud, "road_crossing/bolt_icon", {640, 830}, kSun);
    // The place in this list is the index that ActivatePowerup takes: 0 doubles the score, 1 slows
    // the game, 2 quickens the hops. A new one goes at the end, or the existing indices shift.
    game.powerups = {doubled, slow, fast};
}

/// Four arrows in a diamond, each pointing the way its hop goes on the screen.
void AddMoveButtons(Node& hud, RCGGameController& game) {
    Node& pad = AddGroup(hud, "MoveButtons", {360, 190});
    game.moveButtonsObject = pad;
    struct Arrow {
        const char* direction;
        Vec2 at;
        float turn;
        Color color;
        float size;
    };
    // The turns follow the places: forward sits at the upper right and turns by 45, left at the
    // upper left by 135. The picture therefore has to point right when it is not turned. The
    // direction words are those that RCGPlayer::Move compares against; it ignores others.
    const Arrow arrows[]{{"forward", {105, 80}, 45, kGrass, 150},
                         {"left", {-105, 80}, 135, kSky, 116},
                         {"right", {105, -80}, -45, kSky, 116},
                         {"backward", {-105, -80}, -135, kSun, 104}};
    for (const Arrow& arrow : arrows) {
        Button& button =
            AddButton(pad, std::string("MovePlayer:") + arrow.direction,
                      {.at = arrow.at, .icon = "road_crossing/arrow", .color = arrow.color, .size = arrow.size});
        // Turns the picture alone and leaves the button itself upright.
        button.Self().Child("Icon").SetLocalEuler({0, 0, arrow.turn});
        RCGButtonFunction& call = button.Self().Add<RCGButtonFunction>();
        call.functionTarget = game.Self();
        // The operation is found by this text, so renaming the controller's MovePlayer means
        // changing it here as well.
        call.functionName = "MovePlayer";
        call.functionParameter = arrow.direction;
        button.Clicked.Add(&call, &RCGButtonFunction::ExecuteFunction);
    }
}

void AddHud(Node& screen, RCGGameController& game) {
    Node& hud = AddGroup(screen, "gameCanvas");
    game.gameCanvas = hud;
    const auto counters = AddCounters(hud, {{"Score", Icons::kScore}, {"Lives", "❤️"}});
    // The labels are taken by position, so the entries passed to AddCounters have to keep this
    // order: score first, lives second.
    game.scoreText = counters[0];
    game.livesText = counters[1];
    AddButton(hud, "Pause", {.at = {76, 1070}, .icon = Icons::kPause, .color = kGrape, .size = 100},
              Bind(game, &RCGGameController::Pause));
    AddPowerups(hud, game);
    AddMoveButtons(hud, game);
}

/// The start panel, which is also the pause: a tap anywhere goes, home goes back to the menu.
void AddStartPanel(Node& screen, RCGGameController& game, SoundSource& music) {
    Node& start = AddGroup(screen, "pauseCanvas", {360, 640}, {720, 1280});
    game.pauseCanvas = start;
    Button& go = MakeButton(AddGroup(start, "Unpause", {}, {720, 1280}), Bind(game, &RCGGameController::Unpause));
    start.Add<RCGSelectButton>().selectedButton = go; // enter or space starts too
    Node& card = AddCard(start, {.at = {0, 250}, .size = {440, 480}, .color = kCream, .radius = 80, .name = "Card"});
    AddIcon(card, "road_crossing/tile", {0, 40}, 330);
    AddLabel(card, "", {.at = {0, -185}, .size = {400, 60}, .fontSize = 40, .name = "StartText"})
        .Self()
        .Add<RCGTextByPlatform>();
    Beckon(card);
    AddHandHint(start, {60, -60}, {60, -60});
    AddButton(start, "MainMenu", {.at = {-150, -440}, .icon = Icons::kHome, .color = kSky, .size = 120},
              Bind(game, &RCGGameController::MainMenu));
    Button& sound =
        AddButton(start, "ToggleSound", {.at = {150, -440}, .icon = Icons::kSoundOn, .color = kSun, .size = 120});
    auto& toggle = sound.Self().Add<RCGToggleSound>();
    // The toggle works on the music's source, which is why WireRun creates the music before this
    // panel.
    toggle.soundObject = music;
    toggle.look = sound.Self().Child("Icon").Need<Image>();
    sound.Clicked.Add(&toggle, &RCGToggleSound::ToggleSound);
}

RoundDef RunRound() {
    // The round opens paused, so the start panel is up and the run waits for Unpause. The back key
    // pauses a running round and resumes a paused one. Because the pause stops time, RCGPlayer
    // reads no keys until play goes on.
    return {.first = RoundPhase::Pause,
            .back = {Step::Leave, Step::Pause, Step::Resume, Step::Leave},
            .leaveTo = kMenuScene,
            .byAd = false,
            .pays = Payday::AtEnd,
            .pauseStopsTime = true,
            .result = RoundDef::ResultPanel{.name = "gameOverCanvas",
                                            .title = "Hop hop!",
                                            .won = false,
                                            .values = {Icons::kScore, Icons::kBest},
                                            .again = {"Restart", Step::Reload},
                                            .home = {"MainMenu", Step::Leave}}};
}

/// What the character's life shows and sounds like beyond its own clips.
void AddFeedback(RCGGameController& game, Node& rig) {
    // Shakes the camera below the rig, since the rig's own position is taken up with following the
    // character.
    game.LifeLost.Add(&game, [&rig] { Tween::Shake(rig.ChildAt(0), {0.25f, 0.25f, 0}, 0.35f); });
    // With no active character, as may be the case during a respawn, ActivePlayer gives null and
    // the sparkle is left out.
    game.LeveledUp.Add(&game, [&game] {
        if (Node* player = game.ActivePlayer()) Sparkle(player->Position() + Vec3(0, 0.8f, 0), 0.6f, kSun);
    });
}

} // namespace

// Order matters in here: AddWorld sets the camera rig that AddFeedback dereferences at the end,
// the side walls exist before the hoppers that hold them, and the start panel fills `pauseCanvas`
// before the round takes it.
void WireRun(Node& scene) {
    Node& controller = scene.AddChild("GameController");
    // The hoppers are not given a controller; RCGPlayer::OnStart finds it by this tag. Their clips
    // are played by tag too, on the sound source added below.
    controller.Tag = "GameController";
    controller.Add<SoundSource>();
    RCGGameController& game = controller.Add<RCGGameController>();
    game.lives = kLives;
    game.deathLineSpeed = 0.35f;
    game.deathLineSpeedIncrease = 0.03f;
    // From 0.35, fifteen increases of 0.03 reach this cap.
    game.deathLineSpeedMax = 0.8f;
    game.soundLevelUp = LoadSound("road_crossing/level_up");
    game.soundGameOver = LoadSound("road_crossing/game_over");
    game.soundVictory = LoadSound("road_crossing/victory");
    AddWorld(scene, game);

    Node& limits = AddSideLimits(scene);
    // Hoppers are pushed in table order, so `playerObjects[i]` is the character of shop item i.
    for (int i = 0; i < std::ssize(kCharacters); ++i) {
        Node& hopper = AddHopper(scene, std::string("Player_") + kCharacters[i].model, kCharacters[i].model, limits);
        RCGPlayer& player = *hopper.Get<RCGPlayer>();
        player.deathEffect = DeathsOf(kCharacters[i].model);
        player.Spawned.Add(&player, [] { PlaySound("road_crossing/spawn"); });
        game.playerObjects.push_back(hopper);
    }
    // The cloud is a full hopper, so it can be moved while the character is away, but Die returns
    // at once for an invulnerable one. It stays out of `playerObjects` and so cannot be picked as
    // a character.
    Node& cloud = AddHopper(scene, "Respawn", "cloud_buddy", limits);
    cloud.Get<RCGPlayer>()->isInvulnerable = true;
    cloud.Get<RCGPlayer>()->Spawned.Add(&cloud, [] { PlaySound("road_crossing/spawn"); });
    game.respawnObject = cloud;
    SoundSource& music = AddMusic(scene, "road_crossing/tune");

    Round& round = AddGameRound(scene, RunRound());
    Ref<Node> exitPanel;
    game.TakeRound(round, game.gameOverCanvas, exitPanel, {});
    // Comes after TakeRound, which is given `gameOverCanvas`, so that a win and a loss show the
    // same panel.
    game.victoryCanvas = game.gameOverCanvas;
    // The values follow the order in RunRound's result panel: the score at 0, the best at 1.
    round.Values[0]->Self().Parent()->Name = "TextScore";
    round.Values[1]->Self().Parent()->Name = "TextHighScore";
    Node& screen = AddCanvas(scene);
    AddHud(screen, game);
    AddStartPanel(screen, game, music);
    round.PausePanel = game.pauseCanvas;
    AddFeedback(game, *game.cameraObject);
}

// The menu, with the shop.

namespace {

/// Opens the menu: time runs again, and the character that the shop has chosen stands on show.
class MenuStart : public Component {
public:
    // Has to be set before the start, as OnStart reads it without a test.
    Ref<RCGShop> shop;
    std::function<void(int)> show;

private:
    void OnStart() override {
        Time::SetScale(1); // a run left paused hands its time scale back here
        // Counts on RCGShop::OnStart having loaded the saved choice by now.
        const int chosen = shop->currentItem;
        // A saved index outside the table, say 6 with six characters, shows the first one instead.
        if (show) show(chosen >= 0 && chosen < std::ssize(kCharacters) ? chosen : 0);
    }
};

/// Shows the chosen character on its knoll, turning slowly, and hops it when it is chosen.
void AddShowcase(Node& scene, RCGShop& shop) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = 0x7FD8FA;
    light.SkyHorizon = 0xE6F8FF;
    light.ShadowRadius = 6;
    AddCamera(scene, {.at = {0, 1.9f, -4.6f}, .lookAt = {0, -0.75f, 0.5f}, .fov = 40});
    for (int row = 0; row < 3; ++row)
        AddModel(scene, "road_crossing/start",
                 {.at = {0, 0, -8 + 8.f * float(row)}, .turn = {0, 90, 0}, .still = true});
    AddModel(scene, "road_crossing/road", {.at = {0, 0.01f, 7}, .turn = {0, 90, 0}, .still = true});
    AddModel(scene, "road_crossing/car_coral", {.at = {-2.6f, 0, 7}, .turn = {0, 90, 0}, .still = true});
    AddModel(scene, "road_crossing/bus", {.at = {3.6f, 0, 7}, .turn = {0, -90, 0}, .still = true});
    for (const Vec3& at : {Vec3{-2.4f, 0, 2.2f}, Vec3{2.5f, 0, 2.8f}, Vec3{-4.2f, 0, 4.5f}, Vec3{4.4f, 0, 5}})
        AddModel(scene, at.x < 0 ? "road_crossing/tree_a" : "road_crossing/tree_b", {.at = at, .still = true});
    Node& stage = scene.AddChild("Showcase", {0, 0, 0.4f});
    stage.SetLocalEuler({0, -25, 0});
    stage.SetScale(kShowcaseSize);
    // Swings from −25 to 25 degrees in three seconds and back in another three, so the figure
    // keeps its face toward the camera.
    Tween::Rotate(stage, {0, 25, 0}, 3).Loop(Tween::kForever, Tween::BackAndForth);
    std::vector<Ref<Node>> shown;
    for (const Character& character : kCharacters)
        shown.push_back(StartHidden(AddModel(stage, std::string("road_crossing/") + character.model, {})));
    // Holds its own copy of the list, since it lives on in the signal and in MenuStart after this
    // function returns. Showing one figure hides the other five, and a model without an animator
    // just appears.
    const auto show = [shown](int chosen) {
        for (int i = 0; i < std::ssize(shown); ++i)
            if (shown[i]) shown[i]->SetActive(i == chosen);
        if (chosen >= 0 && chosen < std::ssize(shown) && shown[chosen])
            if (auto* animator = shown[chosen]->Get<Animator>()) animator->Play("spawn");
    };
    // BuyItem raises this for an owned item as well, so tapping the present choice again repeats
    // the sound and the hop.
    shop.Chosen.Add(&shop, [show](int chosen) {
        PlaySound("road_crossing/buy");
        show(chosen);
    });
    // The component must already be on the shop's node, because the result of Get is used
    // untested; WireScene adds it before calling this.
    shop.Self().Get<MenuStart>()->show = show;
}

void AddShop(Node& screen, RCGShop& shop, Round& round) {
    Node& menu = AddGroup(screen, "Menu");
    round.MenuPanel = menu;
    shop.coinsText = AddPill(menu, "Coins", Icons::kCoin, {560, 1204}, 260);
    Node& shelf = AddCard(menu, {.at = {360, 330}, .size = {680, 440}, .color = kCream, .radius = 60, .name = "Shelf"});
    for (int i = 0; i < std::ssize(kCharacters); ++i) {
        // Three to a row: item 4 is in column 1 of row 1 and lands at (0, −95).
        const Vec2 at(-215 + 215 * static_cast<float>(i % 3), 95 - 190 * static_cast<float>(i / 3));
        Button& item = AddButton(shelf, "BuyItem:" + std::to_string(i),
                                 {.at = at,
                                  .icon = std::string("road_crossing/") + kCharacters[i].model + "_photo",
                                  .color = kItemColors[i],
                                  .size = 160});
        // RCGShop::UpdateItems looks this group up by its name, writes the cost into the label
        // inside and hides the group once the item is owned. The lock picture is a child of it and
        // so disappears along with the price.
        Node& price = AddGroup(item.Self(), "TextPrice", {0, -78});
        AddBox(price, {.size = {132, 50}, .color = kWhite});
        AddIcon(price, Icons::kCoin, {-40, 0}, 40);
        AddLabel(price, "", {.at = {18, 0}, .size = {80, 44}, .fontSize = 34});
        AddIcon(price, Icons::kLock, {0, 150}, 48);
        // The index is copied, because the loop variable is gone by the time of a click.
        item.Clicked.Add(&shop, [&shop, i] { shop.BuyItem(i); });
        // The lock state given here is a starting value that a saved purchase overrides. Items are
        // pushed in table order, which keeps the index passed to BuyItem in step with this list.
        shop.shopItems.push_back({.itemButton = item.Self(),
                                  .lockState = kCharacters[i].price == 0 ? 1 : 0,
                                  .costToUnlock = kCharacters[i].price,
                                  .playerPrefsName = UnlockKey(i)});
    }
    // The index needs no test here: BuyItem turns away one out of range before it can raise the
    // signal.
    shop.Refused.Add(&shop, [&shop](int item) {
        PlaySound("road_crossing/refuse");
        if (Node* button = shop.shopItems[item].itemButton) Tween::Shake(*button, {14, 0, 0}, 0.35f);
    });
    Button& play = AddButton(menu, std::string("LoadLevel:") + kRunScene,
                             {.at = {360, 640}, .icon = Icons::kPlay, .color = kGrass, .size = 170});
    Beckon(play.Self());
    RCGLoadLevel& load = play.Self().Add<RCGLoadLevel>();
    play.Clicked.Add(&load, [&load] { load.LoadLevel(kRunScene); });
}

RoundDef MenuRound() {
    return {.first = RoundPhase::Menu, .back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave}};
}

} // namespace

void WireScene(Node& scene) {
    Node& shopNode = scene.AddChild("Shop");
    RCGShop& shop = shopNode.Add<RCGShop>();
    // Added after the shop on the same node, since its start reads what the shop's start loads.
    shopNode.Add<MenuStart>().shop = shop;
    AddShowcase(scene, shop);
    AddMusic(scene, "road_crossing/menu_tune");
    Round& round = AddGameRound(scene, MenuRound());
    AddShop(AddCanvas(scene), shop, round);
}

} // namespace chirpo::RoadCrossing
