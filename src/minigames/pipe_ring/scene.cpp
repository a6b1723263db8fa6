/*
 * Assembles the whole scene in code: managers, sounds, ring, camera and sky, pipe, and screens.
 * WireScene creates the parts and joins them by setting references on GameManager and UIManager.
 * Blocks, obstacles, props, the break effect and the music are not built here and then but stored
 * as templates, functions that add a fresh node to a parent when spawned. Buttons call into the
 * managers, and the managers answer through signals to which sparkles, tweens and sounds are
 * attached. Many functions capture nodes by reference, so those nodes must live as long as
 * whatever holds the function.
 */
#include "minigames/pipe_ring/scene.h"

#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "minigames/common/game_ads.h"
#include "minigames/pipe_ring/game_manager.h"
#include "minigames/pipe_ring/pipes.h"
#include "minigames/pipe_ring/services.h"

#include <algorithm>
#include <cmath>

namespace chirpo::Ringclimb {
namespace {

/// The ring waits on its stand below the first block, so that it meets that block's boundary too.
constexpr float kRingStart = -6.6f;
// Spread evenly, this puts a prop every 60 degrees.
constexpr int kPropsPerLine = 6;
/// The game's own coins, which are not the pet's.
constexpr const char* kCoin = "pipe_ring/coin";
// The camera's place and aim relative to the ring: 11 units back from the pipe's axis, 1.8 above
// the ring, and aimed at the axis another 0.5 higher.
constexpr float kCameraAbove = 1.8f, kCameraBack = 11, kCameraLooksUp = 0.5f;
/// How far beyond the pipe the props' middles stand.
constexpr float kPropOut = 0.2f;
/// The components fling at 100 units a second by default, which is gone in a frame at the pipe's few units; these read.
constexpr float kPropFling = 7, kPieceFling = 5;
/// The radius that the ring's baked pieces are cut from.
constexpr float kPieceRadius = 0.9f;

// Gives the ending of the model names, so blocks, knots and bees need a model for each of the
// three sizes.
std::string SizeName(PropType type) {
    return type == PropType::Small ? "small" : type == PropType::Medium ? "medium" : "big";
}

// The pipe.

Node& AddZone(Node& parent, const char* tag, float at, float half, const std::string& name) {
    // The zone's middle lies at this height within the parent, so the band travels with its block
    // or obstacle and is destroyed with it.
    Node& node = parent.AddChild(name, {0, at, 0});
    Zone& zone = node.Add<Zone>();
    zone.tag = tag;
    zone.half = half;
    return node;
}

// Stands the markers 0.2 beyond the pipe, between the closed ring's default 0.1 and the open
// ring's 0.62. PropLine gathers them by the name "Marker" when it is created, so they have to be
// in place by then.
void AddPropLine(Node& block, float at, float radius) {
    Node& line = AddZone(block, Tags::kPropLine, at, kLineHalf, "PropLine");
    for (int i = 0; i < kPropsPerLine; ++i) {
        // The height adds a turn, so that lines above one another do not stack their props in
        // columns: a line at height 2 starts at 74 degrees and goes on at 134, 194 and so on.
        const float angle = 360.f * static_cast<float>(i) / kPropsPerLine + (at * 37);
        const Vec3 out{std::sin(Radians(angle)), 0, std::cos(Radians(angle))};
        Node& marker = line.AddChild("Marker", out * (radius + kPropOut));
        // The same angle that places the marker turns it to face away from the pipe.
        marker.SetLocalEuler({0, angle, 0});
    }
    line.Add<PropLine>().explosionForce = kPropFling;
}

// Serves both the ordinary blocks and the last one. The block's origin is its middle, so heights
// in the plan run both ways from there.
Node& MakeBlock(Node& parent, const BlockPlan& plan, bool finish) {
    Node& block = parent.AddChild(plan.name);
    Pipe& pipe = block.Add<Pipe>();
    pipe.type = plan.type;
    Node& look = AddModel(block, "pipe_ring/pipe_" + SizeName(plan.type), {.name = "Look"});
    // Colours are taken when the block is built; without a theme the model keeps its own.
    if (LevelTheme* theme = LevelTheme::Instance()) {
        Tint(look, theme->pipe.mainColor, "pipe_main");
        Tint(look, theme->pipe.lightColor, "pipe_light");
    }
    // The offset puts the band's lower edge exactly on the block's bottom, so the ring meets the
    // boundary before anything else in the block.
    Node& boundary = AddZone(block, Tags::kBoundary, -kPipeLength / 2 + kBoundaryHalf, kBoundaryHalf, "Boundary");
    // EnterBlock reads the block's thickness through this link; a boundary without it would count
    // as a small pipe.
    boundary.Get<Zone>()->pipe = pipe;
    const float radius = PipeRadius(plan.type);
    for (const float at : plan.lines) AddPropLine(block, at, radius);
    // A block whose plan has no spawn point gets no obstacle and does not touch the height that
    // the generator remembers.
    if (plan.spawnPoint) pipe.spawnPoint = block.AddChild("SpawnPoint", {0, *plan.spawnPoint, 0});
    if (finish) {
        AddZone(block, Tags::kFinish, kFinishAt, kLineHalf, "Finish");
        Node& flags = AddModel(block, "pipe_ring/finish", {.at = {0, kFinishAt, 0}, .name = "FinishLook"});
        Tween::Spin(flags.Child("Crown"), {0, 360, 0}, 4).Loop(Tween::kForever, Tween::Restart);
    }
    return block;
}

// Plan and type are captured by value, so the template can be spawned long after the loop that
// made it has ended.
Template ObstacleTemplate(const ObstaclePlan& plan, PropType type) {
    return [plan, type](Node& parent) -> Node& {
        // Bees break an open ring and have to be passed closed; knots break a closed one and have
        // to be passed open.
        const bool bees = plan.breaks == Breaks::OpenRing;
        Node& node = parent.AddChild(plan.name);
        // The band lies about the spawn point, its extent below and above.
        AddZone(node, bees ? Tags::kOpenBreaks : Tags::kClosedBreaks, (plan.above - plan.below) / 2,
                (plan.above + plan.below) / 2, "Band");
        // Just the look is chosen here: a knot reaching more than half a unit below its spawn
        // point is drawn double. What the ring meets is the band above, which for 1 above and 0.5
        // below has its middle at 0.25 and a half height of 0.75.
        const std::string model = bees                ? "pipe_ring/bees_"
                                  : plan.below > 0.5f ? "pipe_ring/double_knot_"
                                                      : "pipe_ring/knot_";
        Node& look = AddModel(node, model + SizeName(type), {.name = "Look"});
        if (LevelTheme* theme = LevelTheme::Instance()) {
            Tint(look, theme->obstacles.mainColor, "obstacle_main");
            Tint(look, theme->obstacles.lightColor, "obstacle_light");
        }
        if (bees) Tween::Spin(look, {0, 360, 0}, 3.2f).Loop(Tween::kForever, Tween::Restart);
        return node;
    };
}

Template PropTemplate(const ShopItemData& skin) {
    // Copies the model's name out of the skin, so the template does not depend on the skin's data
    // staying in place.
    return [model = skin.propTemplate](Node& parent) -> Node& {
        Node& prop = parent.AddChild("Prop");
        AddModel(prop, model, {.castsShadow = false});
        return prop;
    };
}

PipeGenerator& AddPipes(Node& scene) {
    Node& node = scene.AddChild("Pipes");
    PipeGenerator& generator = node.Add<PipeGenerator>();
    // Set for the generator's OnCreate, which calls it with the chosen skin; without it the pool
    // would have nothing to copy.
    generator.propOf = PropTemplate;
    // The block templates keep references into this course instead of copies, so it must outlive
    // the generator.
    const Course& course = Shipped();
    for (const BlockPlan& plan : course.blocks)
        generator.pipeTemplates.push_back([&plan](Node& parent) -> Node& { return MakeBlock(parent, plan, false); });
    generator.finishPipe = [&course](Node& parent) -> Node& { return MakeBlock(parent, course.finish, true); };
    // The order must match the values of PropType and of the course's obstacle lists, since one
    // index serves for all three.
    std::array<std::vector<Template>*, 3> lists{&generator.smallObstacles, &generator.mediumObstacles,
                                                &generator.bigObstacles};
    for (size_t type = 0; type < lists.size(); ++type)
        for (const ObstaclePlan& plan : course.obstacles[type])
            lists[type]->push_back(ObstacleTemplate(plan, static_cast<PropType>(type)));
    // Props live under this node and not under the blocks, which lets them outlast the block they
    // decorate.
    scene.AddChild("PropPool").Add<PropPool>();
    return generator;
}

// The ring.

/// The pieces lie where the ring was, open or shut round whichever pipe.
Template BreakTemplate(const CutterAnim& cutter) {
    // Reads the radius when the effect is spawned, not when the template is made. The cutter is
    // held by reference and so must still exist at the break.
    return [&cutter](Node& parent) -> Node& {
        const float radius = cutter.Radius();
        Node& effect = parent.AddChild("BreakEffect");
        BreakEffect& shatter = effect.Add<BreakEffect>();
        shatter.explosionForce = kPieceFling;
        // Six pieces at steps of 60 degrees close the circle.
        for (int i = 0; i < 6; ++i) {
            const float angle = 60.f * static_cast<float>(i);
            Node& piece =
                effect.AddChild("Piece", Vec3{std::sin(Radians(angle)), 0, std::cos(Radians(angle))} * radius);
            piece.SetLocalEuler({0, angle, 0});
            // Scales the baked piece to the ring's present size in the flat directions alone: at a
            // radius of 1.8 it is doubled in x and z while its height stays as it is.
            piece.SetScale({radius / kPieceRadius, 1, radius / kPieceRadius});
            AddModel(piece, "pipe_ring/cutter_piece", {.name = "Look"});
            Flying& flying = piece.Add<Flying>();
            // Heavier than Flying's default of 9.81, so the pieces drop sooner than the props do.
            flying.gravity = 14;
            shatter.cutterPieces.push_back(&flying);
        }
        return effect;
    };
}

PlayerController& AddRing(Node& scene) {
    // The stand is placed 0.35 below the ring's starting height and stays behind as the ring
    // climbs.
    AddModel(scene, "pipe_ring/stand", {.at = {0, kRingStart - 0.35f, 0}, .name = "Stand", .still = true});
    Node& node = scene.AddChild("Ring", {0, kRingStart, 0});
    PlayerController& ring = node.Add<PlayerController>();
    // The visible ring is a child, so that breaking can hide it while the controller above it goes
    // on running.
    Node& cutter = node.AddChild("Cutter");
    AddModel(cutter, "pipe_ring/cutter", {.name = "Look"});
    ring.cutter = cutter;
    ring.cutterAnim = cutter.Add<CutterAnim>();
    // Has to follow the line above, because the template takes its reference from cutterAnim.
    ring.breakEffectTemplate = BreakTemplate(*ring.cutterAnim);
    // The controller passes the cut line's position, so the sparkle stays with the props and does
    // not climb with the ring.
    ring.cutParticles = [](Vec3 at) { Sparkle(at, 0.5f, kSun); };
    ring.Broke.Add(&ring, [&node] { Sparkle(node.Position(), 1.4f, kCoral); });
    return ring;
}

// The world round it.

LevelTheme& AddWorld(Node& scene, PlayerController& ring) {
    // The paint function below keeps a reference to this component and recolours it for the chosen
    // set.
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 0;
    light.FogAmount = 0.25f;
    light.FogStart = 14;
    light.SunDirection = {-0.5f, 0.7f, -0.6f};
    // Level with the ring and a little above it, so that the ring rides low and the pipe ahead shows.
    Node& rig = scene.AddChild("CameraRig", {0, kRingStart + kCameraAbove, -kCameraBack});
    // The aim is given in the rig's own space: 11 ahead brings it back to the pipe's axis, and
    // with the rig 1.8 above the ring it lies 2.3 above the ring at the start.
    Camera& camera = AddCamera(rig, {.at = {}, .lookAt = {0, kCameraLooksUp, kCameraBack}, .fov = 46});
    rig.Add<CameraFollow>().target = ring.Self();
    // Following moves the rig and shaking is given the camera inside it, so the two do not write
    // to the same node.
    CameraShake& shake = rig.Add<CameraShake>();
    shake.camTransform = camera.Self();
    // The sky climbs with the camera; its clouds drift past more slowly than the pipe.
    Node& sky = rig.AddChild("Sky", {0, 0, 22});
    Node& far = AddModel(sky, "pipe_ring/sky", {.name = "Clouds", .castsShadow = false});
    Tween::MoveLocal(far, {0, -6, 0}, 30).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    Node& themed = scene.AddChild("Theme");
    LevelTheme& theme = themed.Add<LevelTheme>();
    theme.listOfColors = ColorSets();
    // The theme calls this with a colour set. It captures the light and the clouds by reference,
    // both of which belong to the same scene.
    theme.paintBackground = [&light, &far](const ColorSet& set) {
        light.SkyTop = set.mainColor;
        light.SkyHorizon = set.lightColor.Lighter(0.3f);
        light.SkyBelow = light.SkyHorizon;
        // Fog and horizon share one colour, so the distant parts of the pipe fade into the sky
        // instead of standing out against it.
        light.Fog = light.SkyHorizon;
        Tint(far, set.lightColor.Lighter(0.5f), "cloud");
    };
    return theme;
}

// The sounds.

void AddSounds(Node& scene, GameManager& game) {
    Node& node = scene.AddChild("SoundManager");
    SoundManager& sounds = node.Add<SoundManager>();
    sounds.audioSource = node.Add<SoundSource>();
    // The group ties the effects to the name "Sound" and the music below to "Music", the same
    // names that the menu's two switches are given. A name changed in one place must be changed in
    // the other.
    MixerGroup& group = node.Add<MixerGroup>();
    group.source = sounds.audioSource;
    group.parameter = "Sound";
    sounds.click = LoadSound(Sounds::kTick);
    sounds.collect = LoadSound("pipe_ring/snip");
    sounds.win = LoadSound("pipe_ring/win");
    sounds.lost = LoadSound("pipe_ring/crack");
    // Stored here and spawned by GameManager::OnStart. The Music component is what the leaving
    // code finds through Music::instance when it stops the tune.
    game.musicTemplate = [](Node& parent) -> Node& {
        Node& music = parent.AddChild("PipeRingMusic");
        SoundSource& source = music.Add<SoundSource>();
        source.Clip = LoadSound("pipe_ring/tune");
        source.Loop = true;
        MixerGroup& mixed = music.Add<MixerGroup>();
        mixed.source = source;
        mixed.parameter = "Music";
        mixed.volume = 0.7f;
        music.Add<Music>();
        return music;
    };
}

// The screens.

Button& AddSwitch(Node& parent, const std::string& setting, Vec2 at, const std::string& on, const std::string& off,
                  Color color) {
    Button& button = AddButton(parent, "SetSettings:" + setting, {.at = at, .icon = on, .color = color, .size = 104});
    UISettings& settings = button.Self().Add<UISettings>();
    // Works on the button's own "Icon" child, so the switch changes its picture between the two
    // sprites without a second image on top.
    settings.targetImage = button.Self().Child("Icon").Need<Image>();
    settings.activaSprite = on;
    settings.inactiveSprite = off;
    settings.settingName = setting;
    button.Clicked.Add(&settings, &UISettings::SetSettings);
    return button;
}

// The shop and the play screen must already exist, since the menu holds a button for the one and a
// label for the other.
Node& AddMenu(Node& screen, GameManager& game, UIManager& ui, Node& shop, UIGame& hud) {
    Node& menu = AddGroup(screen, "MenuPanel", {360, 640}, {720, 1280});
    // The group's middle is the screen's, so its top corners lie at (±360, 640).
    AddButton(menu, "GOSmallGames", {.at = {-284, 564}, .icon = Icons::kBack, .color = kCoral},
              [&ui] { ui.GOSmallGames(); });
    Label& coins = AddPill(menu, "Coins", kCoin, {230, 564}, 200);
    coins.Self().Add<Coins>().label = coins;
    Node& title = AddGroup(menu, "Title", {0, 380}, {560, 330});
    AddIcon(title, "pipe_ring/title", {}, 420);
    Sway(title, {0, 0, 3}, 2.4f);
    Node& level = AddCard(menu, {.at = {0, 170}, .size = {260, 76}, .color = kWhite, .name = "MenuLevelCard"});
    AddIcon(level, "pipe_ring/flag", {-95, 0}, 60);
    // Belongs to the play screen's component although it stands on the menu, so that a single
    // ShowLevel call updates both places.
    hud.menuLevel = AddLabel(level, "", {.at = {25, 0}, .size = {180, 50}, .fontSize = 36, .name = "MenuLevel"});
    // Hold to close the ring on the props, let go to open it over the knots.
    Node& guide = AddCard(menu, {.at = {0, -120}, .size = {600, 250}, .color = kCream, .radius = 70, .name = "Guide"});
    guide.AddChild("Picture").Add<Image>(Vec2(580, 232)).Show("pipe_ring/guide");
    AddHandHint(guide, {150, 30}, {150, 30});
    // StartGame acts in the Menu state alone, so a second tap on the button has no effect.
    Button& play = AddButton(menu, "StartGame", {.at = {0, -455}, .icon = Icons::kPlay, .color = kGood, .size = 190},
                             Bind(game, &GameManager::StartGame));
    Beckon(play.Self());
    // Opened through the round and not by switching the panel on, which matches the shop's own
    // close button.
    AddButton(menu, "OpenShop", {.at = {-230, -455}, .icon = "pipe_ring/shop", .color = kPink, .size = 120},
              [&ui, &shop] { ui.round->Open(shop); });
    AddSwitch(menu, "Music", {230, -395}, "pipe_ring/music_on", "pipe_ring/music_off", kGrape);
    AddSwitch(menu, "Sound", {230, -525}, Icons::kSoundOn, Icons::kSoundOff, kSun);
    return menu;
}

UIGame& AddPlayScreen(Node& screen) {
    Node& play = AddGroup(screen, "GamePanel", {360, 640}, {720, 1280});
    UIGame& hud = play.Add<UIGame>();
    Node& bar = AddGroup(play, "Progress", {0, 540}, {600, 120});
    AddBox(bar, {.size = {440, 52}, .color = kWhite, .below = kShadow.WithAlpha(0.2f)});
    AddBox(bar, {.size = {420, 34}, .color = kTrack});
    // Has the track's exact size and lies on top of it; ShowFill uncovers it across from 0 to 1.
    Image& fill = AddBox(bar, {.size = {420, 34}, .color = kGood, .name = "Fill"});
    fill.FillKind = Image::Across;
    hud.progress = fill;
    Node& from = AddCard(bar, {.at = {-255, 0}, .size = {96, 96}, .color = kSun, .name = "LevelFrom"});
    AddIcon(from, "pipe_ring/ring_icon", {0, 4}, 80);
    // Hangs on the screen and not on the bar, so its place counts from the screen's middle: 460 is
    // 80 below the card, whose bar stands at 540.
    hud.levelFrom = AddLabel(
        play, "",
        {.at = {-255, 460}, .size = {200, 44}, .fontSize = 32, .color = kWhite, .outline = kInk, .name = "LevelText"});
    Node& to = AddCard(bar, {.at = {255, 0}, .size = {96, 96}, .color = kGrass, .name = "LevelTo"});
    AddIcon(to, "pipe_ring/flag", {0, 4}, 76);
    hud.levelTo = AddLabel(
        to, "", {.at = {22, -26}, .size = {60, 40}, .fontSize = 30, .color = kWhite, .outline = kInk, .name = "Next"});
    // Under the flag, pointing up at it: the finish is coming.
    Node& arrow = StartHidden(AddGroup(play, "FinishArrow", {255, 430}, {90, 90}));
    Node& disc = AddBox(arrow, {.size = {80, 80}, .color = kSun, .below = kSun.Darker(0.2f), .name = "Disc"}).Self();
    // The icon is turned a quarter so that it points up at the flag.
    AddIcon(disc, Icons::kNext, {}, 60).Self().SetLocalEuler({0, 0, 90});
    hud.finishArrow = arrow;
    // ShowFinishArrow switches the arrow on before it raises this signal, so the pop from a fifth
    // of its size is seen. The bobbing is given to the disc inside, leaving the arrow's own scale
    // to the pop.
    hud.FinishShown.Add(&hud, [&arrow] {
        arrow.SetScale(0.2f);
        Tween::Scale(arrow, 1, 0.35f).With(Ease::OutBack);
        Tween::MoveLocal(arrow.ChildAt(0), {0, 14, 0}, 0.4f).With(Ease::InOutSine).Loop();
        PlaySound(Sounds::kSparkle);
    });
    Label& score = AddPill(play, "Score", Icons::kScore, {0, 430}, 200);
    hud.scoreText = score;
    // Starts hidden, as ShowBonus brings it out from a bonus of 2.
    Node& bonus = StartHidden(AddCard(play, {.at = {0, 320}, .size = {150, 90}, .color = kCoral, .name = "Bonus"}));
    hud.bonusText = AddLabel(bonus, "x2", {.size = {140, 70}, .fontSize = 56, .color = kWhite, .name = "BonusText"});
    hud.bonus = bonus;
    hud.BonusUp.Add(&hud, [&bonus] {
        // A second rise may come during the first punch. Stopping that tween and restoring the
        // scale first keeps the badge from settling at a wrong size.
        Tween::KillAll(bonus);
        bonus.SetScale(1);
        Tween::Punch(bonus, Vec3(0.35f), 0.4f);
        PlaySound("pipe_ring/bonus");
    });
    // A hand holds on the glass beside the ring for the first moments of a run.
    Node& hint = AddGroup(play, "HoldHint", {170, -330}, {160, 160});
    AddHandHint(hint, {}, {});
    // UIGame switches this on when the screen is enabled and hides it again after hintFor seconds.
    hud.hint = hint;
    return hud;
}

// Fills in the references that UIGameOver::GameOver writes to. The won and lost groups take up the
// same place on the card, and that method shows one of them.
Node& AddGameOver(Node& scene, GameManager& game, UIManager& ui, UIGameOver& over) {
    const Panel panel =
        AddPanel(scene, "GameOverPanel", {.size = {600, 700}, .icon = "pipe_ring/ring_icon", .accent = kGrape});
    over.levelText =
        AddLabel(panel.card, "", {.at = {0, 250}, .size = {400, 56}, .fontSize = 44, .name = "PlayedLevel"});
    Node& won = AddGroup(panel.card, "Won", {0, 60}, {560, 300});
    AddIcon(won, "pipe_ring/trophy", {-120, 20}, 200);
    over.rewardText = AddPill(won, "Reward", kCoin, {130, 60}, 190);
    over.wonGroup = won;
    Node& lost = AddGroup(panel.card, "Lost", {0, 60}, {560, 300});
    AddIcon(lost, "pipe_ring/broken", {-140, 20}, 170);
    // Laid round the broken ring's picture, at the same middle, and filled with the share of the
    // run that was cleared.
    Image& cleared = AddRingGauge(lost, {-140, 20}, 210, kGood);
    over.clearedFill = cleared;
    over.clearedText = AddLabel(lost, "", {.at = {110, 70}, .size = {280, 50}, .fontSize = 36, .name = "Cleared"});
    over.lostGroup = lost;
    over.scoreText = AddPill(panel.card, "FinalScore", Icons::kScore, {-120, -110}, 200);
    over.bestText = AddLabel(panel.card, "", {.at = {130, -110}, .size = {220, 50}, .fontSize = 34, .name = "Best"});
    AddIcon(panel.card, Icons::kBest, {130, -65}, 44);
    // Shared by both outcomes: Restart itself tells a win, whose coins it pays, from a loss.
    Button& restart =
        AddButton(panel.card, "Restart", {.at = {0, -250}, .icon = Icons::kAgain, .color = kGood, .size = 140},
                  Bind(game, &GameManager::Restart));
    Beckon(restart.Self());
    // Sits inside the lost group, so a win hides it together with the group; after a loss it is
    // shown or hidden by whether a video is ready.
    over.reviveButton =
        AddButton(lost, "Revive", {.at = {110, -40}, .icon = Icons::kVideo, .color = kGrape, .size = 120},
                  Bind(game, &GameManager::Revive))
            .Self();
    // Sits on the card itself, outside both groups, and so needs its own switch to disappear after
    // a win.
    over.homeButton =
        AddButton(panel.card, "GOSmallGames", {.at = {-190, -250}, .icon = Icons::kHome, .color = kSky}, [&ui] {
            ui.GOSmallGames();
        }).Self();
    return panel.root;
}

ShopItem& AddShopItem(Node& content, const ShopItemData& skin) {
    // The skin's place in the list decides its place in the shop, three to a row. Index 4 gives
    // column 1 and row 1, so it stands at x = 0 and y = -130.
    const auto index = static_cast<float>(std::ranges::find(Skins(), skin.name, &ShopItemData::name) - Skins().begin());
    const Vec2 at{-195.f + 195.f * std::fmod(index, 3.f), 120.f - 250.f * std::floor(index / 3)};
    Button& button = AddButton(content, "HandleButtonPress:" + skin.name,
                               {.at = at, .icon = skin.icon, .color = kCream, .size = 176, .radius = 52});
    ShopItem& item = button.Self().Add<ShopItem>();
    button.Clicked.Add(&item, &ShopItem::HandleButtonPress);
    // The item needs the button's "Icon" child, which is why the button has to be made with an
    // icon.
    item.iconImage = button.Self().Child("Icon").Need<Image>();
    // A locked skin wears a padlock on its corner and its price below it.
    Node& lock = AddBox(button.Self(), {.at = {62, 62}, .size = {62, 62}, .color = kInk, .name = "Lock"}).Self();
    AddIcon(lock, Icons::kLock, {}, 44);
    item.locker = lock;
    Node& tag = AddGroup(button.Self(), "Price", {0, -112}, {150, 56});
    item.priceText = AddPill(tag, "PriceTag", kCoin, {}, 150);
    item.priceTag = tag;
    // The look of a purchase hangs on the item's signals, so that ShopItem can handle presses and
    // payment without knowing about effects.
    item.Bought.Add(&item, [&button] {
        PlaySound(Sounds::kWin);
        SparkleOnScreen(Vec2(button.Self().Position()), kSun);
        ThrowConfetti();
    });
    item.Selected.Add(&item, [&button] { Tween::Punch(button.Self(), Vec3(0.12f), 0.3f); });
    return item;
}

Node& AddShop(Node& scene, UIManager& ui) {
    const Panel panel = AddPanel(scene, "ShopPanel", {.size = {660, 800}, .icon = "pipe_ring/shop", .accent = kPink});
    Label& coins = AddPill(panel.card, "ShopCoins", kCoin, {0, 300}, 200);
    coins.Self().Add<Coins>().label = coins;
    Node& content = AddGroup(panel.card, "Content", {0, -20}, {620, 560});
    // At 204 against a skin button's 176, it reaches 14 units past the button on each side, enough
    // to show as a rim round the chosen skin.
    Node& selector = AddBox(content, {.size = {204, 204}, .color = kGood, .radius = 64, .name = "Selector"}).Self();
    ShopManager& shop = panel.root.Add<ShopManager>();
    // Handed over as a function, so the shop can build a button from a skin's data without knowing
    // how it looks.
    shop.itemTemplate = AddShopItem;
    shop.contentTransform = content;
    shop.selector = selector;
    // Captures the panel's root node and not the Panel value, which is local to this function.
    AddCloseButton(panel, "CloseShop", [&ui, &panel = panel.root] { ui.round->Close(panel); });
    return panel.root;
}

RoundDef RingRound() {
    return {.back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave}, .byAd = false, .exitButton = "", .yes = ""};
}

} // namespace

// The order follows the references: the ring comes before the camera that follows it, and the play
// screen and the shop before the menu that uses both.
void WireScene(Node& scene) {
    Node& managers = scene.AddChild("Managers");
    GameManager& game = managers.Add<GameManager>();
    UIManager& ui = managers.Add<UIManager>();
    ui.round = AddGameRound(scene, RingRound());
    // GOSmallGames does the same two things before it asks to leave. Running them twice does no
    // harm, since the coins are paid once and the music is looked up again first.
    ui.round->Leaving.Add(&ui, [] {
        if (GameManager* manager = GameManager::Instance()) manager->PayReward();
        if (Music::instance) Music::instance->Self().DestroyNow();
    });
    AddSounds(scene, game);
    PlayerController& ring = AddRing(scene);
    game.player = ring;
    // Blocks and obstacles look up the theme when they are built, so it has to exist before the
    // generator starts.
    LevelTheme& theme = AddWorld(scene, ring);
    AddPipes(scene);

    Node& screen = AddCanvas(scene);
    UIGame& hud = AddPlayScreen(screen);
    game.gameUI = hud;
    ui.gamePanel = hud.Self();
    // Gives the theme the progress fill, which did not exist yet when the theme was made.
    theme.fill = hud.progress;
    Node& shop = AddShop(scene, ui);
    ui.menuPanel = AddMenu(screen, game, ui, shop, hud);
    // Kept on the canvas and not on the panel, which is still hidden when GameOverCall writes the
    // results; UIManager opens it gameOverAfter seconds later.
    UIGameOver& over = screen.Add<UIGameOver>();
    game.gameOverUI = over;
    ui.gameOverPanel = AddGameOver(scene, game, ui, over);
    // Raised at the end of GameOverCall, so a win's confetti and fanfare come while the ring is
    // still in view, ahead of the panel.
    game.Ended.Add(&game, [](bool won) {
        if (!won) return;
        ThrowConfetti();
        PlaySound("pipe_ring/fanfare");
    });
}

} // namespace chirpo::Ringclimb
