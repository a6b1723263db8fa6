/*
 * Builds the rope game's whole scene in code and connects its parts. WireScene makes the sounds
 * and the world first, because the controller, scissors, shop and panels made after them hold
 * references to them. The level file is parsed once into a shared list of plans; each level's
 * builder reads its own entry, and the handler for a spawned level reads the same entry to frame
 * the view and place the hint. Control then passes through signals: the end of a round fills the
 * ball bar, a new look dresses the ball, and a spawned level refits camera and backdrop.
 */
#include "minigames/rope/scene.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "minigames/common/game_ads.h"
#include "minigames/rope/game_controller.h"
#include "minigames/rope/level_builder.h"
#include "minigames/rope/pieces.h"
#include "minigames/rope/ropes.h"
#include "minigames/rope/shop.h"

namespace chirpo::Rope {
namespace {

/// Half the view's height: the levels are laid out for x in -5..5 and y in -9..9.
constexpr float kViewHalfHeight = 9;
// These counts give 19 rings of 41 vertices, 779 in all, and 18 * 40 quads.
constexpr int kGlowRings = 18, kGlowSectors = 40;
// Measured before the node's scale: at 1.6 the disc reaches 19.2 units, well past the view's half
// height of 9.
constexpr float kGlowReach = 12;

// The first pair is shown as soon as the world is built; the whole list goes to the
// BackgroundManager.
const std::vector<ColorGradient> kGradients{
    {0xFFF4D6, 0xFFB37A}, {0xE3F6FF, 0x6FB8F0}, {0xF3E9FF, 0xA98BF0}, {0xEFFFE0, 0x86CF6A}, {0xFFEAF2, 0xF58DB6}};
// In the order they are unlocked: the shop's ball level is an index into this list. Each name also
// needs a picture with "_badge" added, which the progress bar shows.
const std::vector<std::string> kLooks{"rope/ball_1", "rope/ball_2", "rope/ball_3", "rope/ball_4"};
// Worn at ball level 0. It stays out of kLooks, so it does not count as a look to unlock.
constexpr const char* kFirstLook = "rope/ball_0";

// The sources by role, and once more in `all`, which the sound switch walks. A source left out of
// `all` would keep sounding when the game is muted.
struct Sounds {
    LevelSounds level;
    Ref<SoundSource> music, cut, complete, star, release, coin;
    std::vector<Ref<SoundSource>> all;
};

// Makes a child node named after the clip and enters its source in `sounds.all`, so that effects
// added this way are muted with the rest.
Ref<SoundSource> AddSource(Node& node, Sounds& sounds, const std::string& clip) {
    SoundSource& source = node.AddChild(clip).Add<SoundSource>();
    source.Clip = LoadSound(clip);
    sounds.all.push_back(source);
    return source;
}

Sounds AddSounds(Node& scene) {
    Node& node = scene.AddChild("Sounds");
    Sounds sounds;
    sounds.music = AddMusic(node, "rope/tune");
    // The music does not come from AddSource, so it is entered in the list by hand.
    sounds.all.push_back(sounds.music);
    sounds.level = {.hit = AddSource(node, sounds, "rope/hit"),
                    .boom = AddSource(node, sounds, "rope/boom"),
                    .spring = AddSource(node, sounds, "rope/spring"),
                    .caught = AddSource(node, sounds, "rope/catch")};
    sounds.cut = AddSource(node, sounds, "rope/cut");
    sounds.complete = AddSource(node, sounds, "rope/complete");
    sounds.star = AddSource(node, sounds, "rope/star");
    sounds.release = AddSource(node, sounds, "rope/coins_release");
    sounds.coin = AddSource(node, sounds, "rope/coin");
    return sounds;
}

/// A disc of rings whose vertices keep how far out they lie, for the backdrop's gradient.
MeshPtr GlowMesh() {
    auto mesh = std::make_shared<Mesh>();
    // Both loops run to their count inclusive. The extra sector repeats the position of the first,
    // so the faces can use sector + 1 without wrapping round.
    for (int ring = 0; ring <= kGlowRings; ++ring)
        for (int sector = 0; sector <= kGlowSectors; ++sector) {
            // From 0 at the centre to 1 at the rim. Halfway, at ring 9, `out` is 0.5 and the
            // radius 12 * 0.25 = 3.
            const float out = static_cast<float>(ring) / kGlowRings;
            const float turn = Radians(360.f * static_cast<float>(sector) / kGlowSectors);
            // Rings crowd near the middle, where the colour changes most.
            const float radius = kGlowReach * out * out;
            // The gradient coordinate runs ahead of the rings and stops at 1: ring 14 gets 0.97
            // and ring 15 is already capped, so the outer rings share the gradient's end colour.
            mesh->Vertices.push_back({.position = {radius * std::cos(turn), radius * std::sin(turn), 0},
                                      .normal = {0, 0, -1},
                                      .uv = {std::min(out * 1.25f, 1.f), 0}});
        }
    // Must match the order in which the vertices were pushed, 41 to a ring: ring 1, sector 0 is
    // vertex 41.
    const auto index = [](int ring, int sector) { return static_cast<uint32_t>(ring * (kGlowSectors + 1) + sector); };
    for (int ring = 0; ring < kGlowRings; ++ring)
        for (int sector = 0; sector < kGlowSectors; ++sector) {
            // The quad's corners, from the inner ring to the outer one and back. On ring 0, `a`
            // and `d` both lie at the centre, so the second triangle there has no area and draws
            // nothing.
            const uint32_t a = index(ring, sector), b = index(ring + 1, sector), c = index(ring + 1, sector + 1),
                           d = index(ring, sector + 1);
            mesh->Indices.insert(mesh->Indices.end(), {a, b, c, a, c, d});
        }
    mesh->Changed();
    return mesh;
}

// Hands back two things: the camera's node as the result, and the backdrop's manager through
// `background`.
Node& AddWorld(Node& scene, BackgroundManager*& background) {
    Environment& light = scene.Add<Environment>();
    light.SunDirection = {-0.35f, 0.6f, -0.72f};
    light.FogAmount = 0;
    light.ShadowRadius = 0;
    // The camera looks along +z from -20, so a larger z is further back: the level at 0, the click
    // wall at 1, the frame at 6, the far hills at 10 and the glow at 12.
    Camera& camera = AddCamera(scene, {.at = {0, 0, -20}, .lookAt = {0, 0, 0}, .orthoSize = kViewHalfHeight});
    Node& glow = scene.AddChild("Background", {0, 0.5f, 12});
    glow.SetScale(1.6f);
    MeshRenderer& renderer = glow.Add<MeshRenderer>();
    renderer.CastsShadow = false;
    renderer.Surfaces.push_back({GlowMesh(), Material{.unlit = true, .twoSided = true}});
    background = &glow.Add<BackgroundManager>();
    background->renderer = renderer;
    background->colors = kGradients;
    background->Show(kGradients.front());
    // Far off, the sun and the hills; round the play area, the near hills, flowers and clouds.
    AddModel(scene, "rope/far", {.at = {0, 0, 10}, .name = "Far"});
    // FrameView finds "Background", "Far" and "Frame" by these names and passes over a name it
    // does not find, so a renamed node would silently stop following the view.
    AddModel(scene, "rope/frame", {.at = {0, 0, 6}, .name = "Frame"});
    // The pointer's rays meet this wall, just behind the level's plane.
    Node& wall = scene.AddChild("ClickWall", {0, 0, 1});
    // The same layer name makes the mask in AddScissors; the two have to change together.
    wall.Layer = LayerNamed("ClickWall");
    // The wall reaches 20 units either way from the origin and is not moved by FrameView, so a
    // level framed beyond that would leave parts of the screen without a wall to hit.
    wall.Add<BoxCollider>(Vec3(40, 40, 0.2f));
    return camera.Self();
}

// Sets up the swipe with its line and picture, both out of sight until a swipe starts.
void AddScissors(Node& scene, Node& camera, const Sounds& sounds) {
    Node& node = scene.AddChild("Scissors");
    Scissors& scissors = node.Add<Scissors>();
    scissors.mainCamera = camera;
    scissors.clickWallLayer = MaskOf("ClickWall");
    scissors.cutSound = sounds.cut;
    Tube& line = node.AddChild("CutLine").Add<Tube>();
    line.Radius = 0.06f;
    line.Look = {.tint = kWhite, .glow = Color(0x666666), .unlit = true};
    // Two points, as the cut line expects, parked far outside the view.
    line.Points = {{500, 0, 0}, {500, 0, 0}};
    line.SetEnabled(false);
    scissors.cutLine = line;
    // At z = -1 the picture lies nearer the camera than the level's plane, so the ropes do not
    // cover it.
    scissors.scissors =
        StartHidden(AddModel(node, "rope/scissors", {.at = {0, 0, -1}, .scale = 1.7f, .name = "ScissorsLook"}));
}

/// Brings the view and its backdrop round the level, so that its pieces fill the play area.
void FrameView(Node& scene, Camera& view, const LevelPlan& plan) {
    // The second argument is the screen's width over its height; the floor of 1 keeps a height of
    // zero from dividing.
    const Framing framing = FrameLevel(plan, Screen::Size().x / std::max(Screen::Size().y, 1.f));
    // The backdrop was laid out for a half height of 9 and grows with the view. A half height of
    // 13.5 gives 1.5, so the glow is scaled to 2.4 and sits 0.75 above the centre.
    const float scale = framing.halfHeight / kViewHalfHeight;
    const Vec2 at = framing.centre;
    view.OrthoSize = framing.halfHeight;
    view.Self().SetPosition({at.x, at.y, -20});
    if (Node* glow = scene.FindChild("Background")) {
        glow->SetPosition({at.x, at.y + 0.5f * scale, 12});
        glow->SetScale(1.6f * scale);
    }
    for (const char* name : {"Far", "Frame"})
        if (Node* backdrop = scene.FindChild(name)) {
            // Only x and y follow the level; keeping z preserves the order of the layers in depth.
            backdrop->SetPosition({at.x, at.y, backdrop->Position().z});
            backdrop->SetScale(scale);
        }
}

// Puts the picture on each of the ball's materials. Does nothing for a level without a ball or for
// an empty look, which is what the shop holds until it has started; its first Worn signal then
// dresses the ball.
void DressBall(Node& level, const std::string& look) {
    Node* ball = level.FindBelow("Ball");
    if (!ball || look.empty()) return;
    const TexturePtr picture = LoadTexture(look);
    ForEachMaterial(*ball, [&](Material& material) { material.texture = picture; });
}

// `result` has to be filled here, because WireScene writes the panel's two buttons through it.
RoundDef RopeRound() {
    return {.first = RoundPhase::Menu,
            .back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
            .byAd = false,
            .exitButton = "GOSmallGames",
            .yes = "",
            .result = RoundDef::ResultPanel{.name = "LevelComplete", .title = ""}};
}

/// The title shows a swipe through a rope, which is all there is to learn.
Node& AddMenu(Node& screen, GameController& game) {
    // The group is centred on the 720 by 1280 canvas, so positions inside it count from the
    // middle: the play button at (0, -420) lies at (360, 220) on the canvas.
    Node& menu = AddGroup(screen, "Menu", {360, 640}, {720, 1280});
    Button& play = AddButton(menu, "SetGame", {.at = {0, -420}, .icon = Icons::kPlay, .color = kGrass, .size = 200},
                             Bind(game, &GameController::SetGame));
    Beckon(play.Self());
    return menu;
}

} // namespace

void WireScene(Node& scene) {
    Physics2D::Configure({.gravity = {0, -15}});
    // Rods and the ball's layer pass through each other.
    Physics2D::SetLayersMeet(LayerNamed("Rod"), LayerNamed("Player"), false);
    const Sounds sounds = AddSounds(scene);
    BackgroundManager* background = nullptr;
    Node& camera = AddWorld(scene, background);

    Node& controllerNode = scene.AddChild("GameController");
    GameController& game = controllerNode.Add<GameController>();
    game.backgroundManager = background;
    game.levelCompleteSound = sounds.complete;
    LevelManager& levels = scene.AddChild("LevelManager").Add<LevelManager>();
    levels.gameController = game;
    game.levelManager = levels;
    std::string error;
    // Shared, because the level builders and the Spawned handler use the plans long after this
    // function has returned. An error is logged, and whatever levels were parsed are still
    // offered.
    const auto plans =
        std::make_shared<const std::vector<LevelPlan>>(ParseLevels(Assets::Read("data/rope/levels.txt"), error));
    if (!error.empty()) Log::Error("data/rope/levels.txt: {}", error);
    // Names, builders and plans are kept in step, so that one index means the same level in all
    // three.
    for (size_t i = 0; i < plans->size(); ++i) {
        levels.names.push_back((*plans)[i].name);
        levels.levels.push_back(
            [plans, i, level = sounds.level](Node& parent) -> Node& { return BuildLevel(parent, (*plans)[i], level); });
    }
    AddScissors(scene, camera, sounds);

    RoundDef def = RopeRound();
    // The buttons are set before AddGameRound gets the definition. The name "Retry" is also the
    // one looked up on the result card further down.
    def.result->again = {"Retry", Step::Nothing, Bind(game, &GameController::Retry)};
    def.result->home = {"BackToHub", Step::Leave};
    Round& round = AddGameRound(scene, def);
    game.round = round;

    // The screens: the menu, the game's own row along the top, the coins and the settings.
    Node& screen = AddCanvas(scene);
    ShopManager& shop = screen.AddChild("ShopManager").Add<ShopManager>();
    shop.initialTexture = kFirstLook;
    shop.ballTextures = kLooks;
    // Filled in the order of kLooks, since the shop uses one index for both lists.
    for (const std::string& look : kLooks) shop.ballPictures.push_back(look + "_badge");
    round.MenuPanel = AddMenu(screen, game);
    Node& play = AddGroup(screen, "Game", {360, 640}, {720, 1280});
    round.PlayPanel = play;
    Node& pill = AddCard(play, {.at = {-90, 564}, .size = {230, 80}, .color = kCream, .name = "Level"});
    game.gameLevelText = AddLabel(pill, "", {.size = {210, 64}, .fontSize = 40, .name = "LevelText"});
    AddButton(play, "Retry", {.at = {284, 564}, .icon = Icons::kAgain, .color = kSun},
              Bind(game, &GameController::Retry));
    // A child of the screen and not of the menu or play group, so hiding either group leaves the
    // coins in view.
    game.coinsText = AddPill(screen, "Coins", Icons::kCoin, {478, 1204}, 180);
    // AddPill returns the label, so the pill's own node, where the coins fly to, is fetched by
    // name.
    game.starImage = screen.Child("Coins");
    AddButton(*round.MenuPanel, "Settings",
              {.at = {-210, -420}, .icon = Icons::kSettings, .color = kGrape, .size = 120},
              Bind(game, &GameController::Settings));

    const Panel settings =
        AddPanel(scene, "SettingsPanel", {.size = {460, 360}, .icon = Icons::kSettings, .accent = kGrape});
    SoundsButton& soundSwitch = settings.root.Add<SoundsButton>();
    Button& soundButton = AddButton(settings.card, "SwitchSoundState",
                                    {.at = {0, -30}, .icon = Icons::kSoundOn, .color = kSky, .size = 144});
    soundSwitch.soundsButton = soundButton;
    soundSwitch.icon = soundButton.Self().Child("Icon").Need<Image>();
    soundSwitch.soundOnSprite = Icons::kSoundOn;
    soundSwitch.soundOffSprite = Icons::kSoundOff;
    // A copy of the list: a source added to `sounds.all` after this line would escape the switch.
    soundSwitch.sounds = sounds.all;
    AddCloseButton(settings, "HideSettings", Bind(game, &GameController::Settings));
    game.settingsParent = settings.root;

    // The result panel: a finished level fills the ball bar and leads on; a failed one offers the retry.
    Node& card = round.ResultPanel->Child("Card");
    LevelComplete& complete = round.ResultPanel->Add<LevelComplete>();
    complete.shopManager = shop;
    complete.starSound = sounds.star;
    game.levelComplete = complete;
    // The panel and the shop point at each other: the panel asks the shop to fill the bar, and the
    // shop tells the panel when the next button may appear.
    shop.levelComplete = complete;
    Node& bar = AddGroup(card, "BallBar", {0, 40}, {480, 140});
    shop.barParent = bar;
    shop.ballFill = AddBar(bar, "BallFill", {50, 0}, {300, 52}, kSun);
    shop.fillPercentText = AddLabel(bar, "0%", {.at = {50, 0}, .size = {200, 48}, .fontSize = 34, .name = "Percent"});
    Image& look = AddIcon(bar, kLooks.front() + "_badge", {-160, 0}, 120);
    Button& next =
        AddButton(card, "SetNextLevel", {.at = {120, -95}, .icon = Icons::kNext, .color = kGrass, .size = 144},
                  Bind(game, &GameController::SetNextLevel));
    complete.nextButton = StartHidden(next.Self());
    Node& retry = card.Child("Retry");
    // The next button is hidden before FillBall, which shows it at once when no look is left; the
    // other way round it would stay hidden. The captured names are references to objects that the
    // scene owns, not to locals, so they outlast this function.
    round.Ended.Add(&complete, [&complete, &shop, &bar, &retry](bool won) {
        retry.SetActive(!won);
        bar.SetActive(won && !shop.AllUnlocked());
        complete.HideNextButton();
        if (!won) return;
        complete.PlayStarSound();
        complete.FillBall();
    });
    // The badge chosen above is only a start: the shop replaces it with the picture for the saved
    // ball level.
    shop.ballTexture = look;

    // The coins of a watched video fly to the coin pill.
    Node& flight = AddCanvas(scene, "CoinFlight", kEffectOrder);
    ParticleControlScript& particles = flight.Add<ParticleControlScript>();
    particles.gameController = game;
    particles.releaseCoinsSound = sounds.release;
    particles.coinSound = sounds.coin;
    // Ten is also the most that a flight uses; further pictures would stay hidden.
    for (int i = 0; i < 10; ++i)
        particles.coins.push_back(StartHidden(AddIcon(flight, Icons::kCoin, {}, 64).Self()).Need<Image>());
    game.particles = particles;
    VideoAdsManager& ads = controllerNode.Add<VideoAdsManager>();
    ads.gameController = game;
    game.videoAdsManager = ads;
    Button& video = AddButton(*round.MenuPanel, "ShowRewardedVideo",
                              {.at = {210, -420}, .icon = Icons::kVideo, .color = kSun, .size = 120});
    AddIcon(video.Self(), Icons::kCoin, {44, -40}, 56);
    ads.watchRewardedVideoButton = video;

    // The looks of what happens.
    shop.Worn.Add(&shop, [&levels](const std::string& worn) {
        // Dresses the ball that is already in play; later balls get the look when their level
        // spawns.
        if (levels.currentLevel) DressBall(*levels.currentLevel, worn);
    });
    shop.ballUnlockedParticles.Add(&shop, [&look] {
        ThrowConfetti();
        SparkleOnScreen(Vec2(look.Self().Position()), kSun);
    });
    // Behind the menu, a hand shows the level's first cut.
    Ref<Node> menu = round.MenuPanel;
    Ref<Camera> view = camera.Get<Camera>();
    // Runs for each spawned level. The view is framed before the hint is placed, because the
    // hint's screen positions depend on the camera.
    levels.Spawned.Add(&levels, [&scene, &shop, plans, menu, view](Node& level) {
        DressBall(level, shop.ballMaterial);
        // Without this, each spawn would leave another hand on the menu.
        if (Node* old = menu->FindChild("Hand")) old->DestroyNow();
        // A negative level turns into a huge index here, so the one range check below covers both
        // ends.
        const size_t index = static_cast<size_t>(LevelManager::lastLevel);
        if (index >= plans->size() || !view) return;
        FrameView(scene, *view, (*plans)[index]);
        if ((*plans)[index].cuts.empty()) return;
        const CutPlan& cut = (*plans)[index].cuts.front();
        // From the level's plane to the menu's coordinates, which count from the canvas centre: a
        // screen point (360, 800) becomes (0, 160).
        const auto onMenu = [&](Vec2 at) { return Vec2(view->ToScreen({at.x, at.y, 0})) - Vec2(360, 640); };
        AddHandHint(*menu, onMenu(cut.from), onMenu(cut.to)).Name = "Hand";
    });
    game.ConfettiBurst.Add(&game, [](Vec3 at) {
        ThrowConfetti();
        Sparkle(at, 2.5f, kSun);
    });
}

} // namespace chirpo::Rope
