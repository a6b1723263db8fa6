#include "minigames/rocket/scene.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "minigames/common/game_ads.h"
#include "minigames/rocket/flight.h"
#include "minigames/rocket/gui_manager.h"
#include "minigames/rocket/records.h"
#include "minigames/rocket/shop_screen.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

constexpr Color kFlame = 0xFF9330, kSmoke = 0xC9C3D6;
/// Space rocks come in a few soft shades.
const std::vector<Color> kRockTints{kWhite, Color(0xC9D8FF), Color(0xFFD6E4), Color(0xD8F0D0)};
/// The rocket's model against its own size, so that it fills the circle that touches things.
constexpr float kRocketSize = 1.4f;
/// The camera's depth: close enough that a block is a good finger's width.
constexpr float kCameraDepth = -24;
/// Where the end-of-run panels stand, so that the rocket's end shows below them.
constexpr Vec2 kAboveRocket{360, 790};
/// A full tank: some eighty taps.
constexpr float kTankSize = 400;
/// The rocket's top speed, and how far the camera keeps ahead of it: at rest the rocket sits low on the screen, and
/// at full speed a little above the middle, with room to see what comes.
constexpr float kTopSpeed = 10;
constexpr Vec3 kCameraLead{0, 0.5f, 0};
/// The follow lags 0.8 s of climbing behind the rocket; following a point half of that ahead keeps a rocket at top
/// speed a little below the middle of the screen, with room above to see what comes and below to tap.
constexpr float kCameraLookAhead = 0.4f;
/// Morning, midday, sunset, dusk, night and deep space: the sky steps through them every ten metres.
const std::vector<Vec3> kSkies{Color(0x8FDCFF).Rgb(), Color(0x4FB4F5).Rgb(), Color(0xFFA987).Rgb(),
                               Color(0x9D7BE0).Rgb(), Color(0x3C4A9A).Rgb(), Color(0x1B2150).Rgb()};

/// Loads a scene through an interstitial, as the climb's buttons do.
void LoadScene(const std::string& scene) { GameAds::ChangeScene(scene); }

// The rocket.

void Explode(Vec3 at, float size) {
    EmitBurst(at, {.burst = 30,
                   .life = {0.4f, 0.9f},
                   .speed = Vec2(2, 6) * size,
                   .size = Vec2(0.45f, 0.9f) * size,
                   .growth = 0.3f,
                   .drag = 3,
                   .colors = {kFlame, Color(0xFFC94A), Color(0xFF7A66)}});
    EmitBurst(at, {.burst = 16,
                   .life = {0.8f, 1.6f},
                   .speed = Vec2(0.6f, 2.2f) * size,
                   .size = Vec2(0.5f, 0.9f) * size,
                   .growth = 2,
                   .gravity = {0, 0.8f, 0},
                   .drag = 1.5f,
                   .colors = {kSmoke, kSmoke.Lighter(0.3f)}});
    Sparkle(at, size, Color(0xFFC94A));
}

/// The rocket, with its model in "Graphics", a flame below and its sounds.
Node& AddRocket(Node& scene, ClimbView& view) {
    Node& rocket = scene.AddChild("Rocket");
    rocket.Tag = "Player";
    SoundSource& voice = rocket.Add<SoundSource>();
    Node& graphics = rocket.AddChild("Graphics");
    graphics.SetScale(kRocketSize);
    Node& model = AddRocketModel(graphics, "Ship");
    Tween::MoveLocal(model, {0, 0.08f, 0}, 1.2f).With(Ease::InOutSine).Loop();
    Particles& flame = graphics.AddChild("Flame", {0, -0.75f, 0})
                           .Add<Particles>(ParticleDef{.life = {0.2f, 0.4f},
                                                       .speed = {1.5f, 3},
                                                       .size = {0.28f, 0.48f},
                                                       .growth = 0.2f,
                                                       .direction = -kUp,
                                                       .spread = 14,
                                                       .colors = {kFlame, Color(0xFFC94A), Color(0xFF7A66)}});
    view.rocket = rocket;
    view.graphics = graphics;
    view.model = model;

    const std::map<std::string, SoundPtr> clips{{"thrustle", LoadSound("rocket/thrust")},
                                                {"Coin", LoadSound("rocket/coin")},
                                                {"Bomb", LoadSound("rocket/bomb")}};
    ShipLinks& links = view.climb.ship.links;
    // The flame goes with the model when the rocket blows up.
    links.Play = [&voice, flame = Ref<Particles>(&flame), clips](const char* clip) {
        const auto found = clips.find(clip);
        if (found == clips.end()) return;
        const bool thrust = found->first == "thrustle";
        voice.PlayOneShot(found->second, 1, thrust ? Random.Range(0.9f, 1.1f) : 1);
        if (thrust && flame) flame->Emit(22);
    };
    links.Explode = [](Vec3 at) { Explode(at, 1); };
    links.DestroyGraphics = [graphics = Ref<Node>(&graphics)] {
        if (graphics) graphics->Destroy();
    };
    return rocket;
}

// The course.

Node& AddPieceLook(Node& course, const Piece& piece, int wall) {
    const PieceTemplate& what = piece.what;
    if (what.isPowerUp) {
        static const char* const kPickUps[] = {"rocket/coin", "rocket/gas", "rocket/astronaut"};
        Node& node = course.AddChild(what.kind == 0 ? "Coin" : what.kind == 1 ? "Gas" : "Astronaut");
        node.Tag = "GameTag1";
        Node& look = AddModel(node, kPickUps[what.kind]);
        // The coin turns about its own upright; the others tumble a little too.
        Tween::Spin(look, what.kind == 0 ? Vec3{0, 90, 0} : Vec3{0, 90, 45}, 1).Loop(Tween::kForever, Tween::Restart);
        return node;
    }
    static const char* const kObstacles[] = {"rocket/rock", "rocket/satellite", "rocket/bar", "rocket/planet"};
    const bool isWall = std::abs(piece.position.x) >= static_cast<float>(wall);
    const char* model = what.kind != 0         ? kObstacles[what.kind]
                        : isWall               ? "rocket/girder"
                        : piece.position.y < 0 ? "rocket/turf"
                                               : "rocket/rock";
    Node& node = course.AddChild(what.kind == 0 ? (isWall ? "Wall" : "Block") : "Enemy");
    Node& look = AddModel(node, model, {.castsShadow = false});
    if (what.kind == 0 && !isWall && piece.position.y >= 0) {
        look.SetLocalEuler({0, 0, 90.f * static_cast<float>(CosmeticRandom.Int(0, 4))});
        Tint(look, CosmeticRandom.Pick(kRockTints));
    }
    if (what.kind == 3) Tween::Spin(look, {0, 40, 0}, 1).Loop(Tween::kForever, Tween::Restart);
    if (what.kind == 1) Tween::RotateLocal(look, {0, 0, 12}, 0.8f).With(Ease::InOutSine).Loop();
    return node;
}

Node& AddDecor(Node& parent, float height) {
    // Clouds near the ground, stars and planets higher up.
    const float space = Clamp01((height - 120) / 400);
    if (CosmeticRandom.Value() >= space) {
        Node& cloud =
            AddModel(parent, "rocket/puff", {.scale = CosmeticRandom.Range(1.6f, 2.6f), .castsShadow = false});
        Tween::MoveLocal(cloud, cloud.LocalPosition() + Vec3{CosmeticRandom.Range(-3.f, 3.f), 0, 0}, 9).Loop();
        return cloud;
    }
    if (CosmeticRandom.Value() < 0.3f)
        return AddModel(parent, fmt::format("rocket/far_planet_{}", CosmeticRandom.Int(0, 4)),
                        {.scale = CosmeticRandom.Range(0.8f, 1.4f), .castsShadow = false});
    Node& star = AddModel(parent, "rocket/star", {.scale = CosmeticRandom.Range(0.5f, 1.1f), .castsShadow = false});
    Tween::Spin(star, {0, 0, 60}, 1).Loop(Tween::kForever, Tween::Restart);
    return star;
}

/// The sky, the camera that follows the rocket with the music, the hills and the pad, and the decor far behind.
void AddWorld(Node& scene, ClimbView& view) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 0;
    light.FogAmount = 0;
    light.SunDirection = {-0.4f, 0.7f, -0.6f};
    light.AmbientUp = 0xD8DCEA;
    SkyColors& sky = scene.Add<SkyColors>();
    sky.colors.backgroundColors = kSkies;
    view.climb.ship.links.NextColor = [&sky] { sky.colors.NextColor(); };

    view.climb.camera.z = kCameraDepth;
    view.climb.ship.totalGas = kTankSize;
    view.climb.ship.maxVelocity = kTopSpeed;
    Camera& camera = AddCamera(scene, {.at = view.climb.camera, .lookAt = view.climb.camera + Vec3{0, 0, 30}});
    camera.Self().Tag = "MainCamera";
    camera.Far = 120;
    view.camera = camera.Self();
    view.climb.offset = kCameraLead;
    view.climb.lookAhead = kCameraLookAhead;
    SoundSource& music = camera.Self().Add<SoundSource>();
    music.Clip = LoadSound("rocket/tune");
    music.Loop = true;
    music.Volume = 0.7f;
    ShipLinks& links = view.climb.ship.links;
    links.StartMusic = [&music] { music.Play(); };
    links.FadeMusic = [&music](float share) { music.Volume *= 1 - share; };

    AddModel(scene, "rocket/hills", {.at = {0, -2.5f, 0}, .still = true, .castsShadow = false});
    AddModel(scene, "rocket/pad", {.at = {0, -1.45f, 1.6f}, .still = true, .castsShadow = false});
    SkyDecor& decor = scene.AddChild("Decor").Add<SkyDecor>();
    decor.camera = camera.Self();
    decor.makeDecor = AddDecor;
}

// The screens.

/// A "+1" that floats up from a coin taken, and "+5" from an astronaut.
void FloatScore(Node& screen, Vec3 at, int points) {
    const Camera* camera = Camera::Main();
    if (!camera || points <= 0) return;
    Label& label = AddLabel(screen, "",
                            {.at = Vec2(camera->ToScreen(at)) + Vec2{0, 50},
                             .size = {140, 64},
                             .fontSize = 48,
                             .color = kWhite,
                             .outline = Color(0xC98A1E),
                             .name = "TotalScore"});
    label.Self().Add<TextBehavior>().points = points;
}

/// The sparkles, voices and floating scores of what is taken.
void AddPickUpFeedback(ClimbView& view, GUIManager& gui, Node& screen) {
    std::vector<SoundPtr> cheers;
    for (int i = 0; i < 3; ++i) cheers.push_back(LoadSound(fmt::format("rocket/astronaut_{}", i)));
    view.climb.PickedUp = [&view, &gui, &screen, cheers](PowerUp what, Vec3 at) {
        const ObstacleCreator& course = view.climb.course;
        switch (what) {
        case PowerUp::Coin:
            gui.ShowEconomy();
            Sparkle(at, 0.7f, Color(0xFFC94A));
            FloatScore(screen, at, RoundToInt(course.powerUps.at(0).value));
            break;
        case PowerUp::Gas:
            Sparkle(at, 0.8f, Color(0xFF7A66));
            if (gui.gasBar) Tween::Punch(*gui.gasBar, Vec3(0.12f), 0.3f);
            break;
        case PowerUp::Astronaut:
            gui.ShowEconomy();
            Sparkle(at, 1.1f, Color(0xFF9EC4));
            FloatScore(screen, at, RoundToInt(course.powerUps.at(2).value));
            if (SoundSource* voice = view.rocket ? view.rocket->Get<SoundSource>() : nullptr)
                voice->PlayOneShot(cheers[static_cast<size_t>(Random.Int(0, 3))]);
            break;
        }
    };
}

void AddHud(Node& screen, GUIManager& gui) {
    AddPill(screen, "Height", "rocket/height", {330, 1204}, 250).Text = ShipController::Metres(0);
    gui.totalHeightHUDLabel = screen.Child("Height");
    Label& money = AddPill(screen, "Money", "rocket/fm", {590, 1204}, 200);
    money.Self().Add<MoneyUpdater>().label = money;
    Node& gas = AddGroup(screen, "GasBar", {380, 1112}, {420, 56});
    Image& fill = AddBar(gas, "Bar", {20, 0}, {360, 44}, Color(0xFF7A66));
    fill.Self().Name = "FillImage";
    AddIcon(gas, "rocket/gas_icon", {-190, 0}, 76);
    AddLabel(gas, "", {.at = {20, 0}, .size = {300, 40}, .fontSize = 30, .name = "FillText"});
    gas.Add<UIFillBarControl>();
    gui.gasBar = gas;
}

/// The start panel: the climb's title, the best height and astronauts, play and the shop. Play lets the taps count.
Node& AddStartPanel(Node& screen, ClimbView& view, Round& round) {
    Node& panel = AddGroup(screen, "TapAnywhere", {360, 640}, {720, 1280});
    Image& backdrop =
        AddBox(panel, {.size = {720, 1280}, .color = kWhite.WithAlpha(0), .radius = 0, .name = "Backdrop"});
    backdrop.BlocksPointer = true;
    Node& title = AddGroup(panel, "Title", {0, 380}, {440, 300});
    AddIcon(title, "rocket/title", {}, 330);
    Sway(title, {0, 14, 0}, 1.8f);
    Label& best = AddPill(panel, "BestHeight", Icons::kBest, {-120, 170}, 250);
    best.Text = ShipController::Metres(BestHeight());
    Label& astronauts = AddPill(panel, "Astronauts", "rocket/astronaut_icon", {150, 170}, 190);
    const std::optional<Score> rescued = GameSerializer::GetElement<Score>(kAstronautsKey);
    astronauts.SetNumber(rescued ? static_cast<long long>(rescued->amount) : 0);
    Button& play = AddButton(panel, "CanPlay", {.at = {-40, -45}, .icon = Icons::kPlay, .color = kGrass, .size = 170},
                             [&view, &round] {
                                 round.Play();
                                 view.climb.ship.CanPlay();
                             });
    Beckon(play.Self());
    AddButton(panel, std::string("LoadScene:") + kShopScene,
              {.at = {170, -45}, .icon = "rocket/shop", .color = kPink, .size = 124}, [] { LoadScene(kShopScene); });
    panel.Add<UIScreenDisplay>();
    return panel;
}

/// Three pictures with a few words each, and a big tick to close it for good. It leaves the start panel's buttons
/// in reach below it.
TutorialShow& AddTutorial(Node& scene, Node& gui, Round& round) {
    const Panel panel =
        AddPanel(scene, "Tutorial", {.size = {680, 420}, .accent = kSky, .modal = false, .at = Vec2{360, 935}});
    UIScreenDisplay& display = panel.root.Add<UIScreenDisplay>();
    const struct {
        const char* picture;
        const char* words;
    } steps[] = {{"rocket/how_fly", "Tap below to fly"},
                 {"rocket/how_dodge", "Miss the rocks"},
                 {"rocket/how_take", "Take coins and gas"}};
    for (int i = 0; i < 3; ++i) {
        const float x = -215 + 215 * static_cast<float>(i);
        AddIcon(panel.card, steps[i].picture, {x, 75}, 180);
        AddLabel(panel.card, steps[i].words,
                 {.at = {x, -70}, .size = {200, 84}, .fontSize = 30, .name = fmt::format("Step{}", i + 1)});
    }
    TutorialShow& show = gui.Add<TutorialShow>();
    show.tutorial = display;
    AddButton(panel.card, "DontShow", {.at = {0, -200}, .icon = Icons::kYes, .color = kGood, .size = 110},
              Bind(show, &TutorialShow::DontShow));
    round.TakesBackKey = [&display, &show] {
        if (!display.Self().IsActive() || display.targetAlpha == 0) return false;
        show.DontShow();
        return true;
    };
    return show;
}

void AddOffer(Node& scene, GUIManager& gui, ShipController& ship) {
    const Panel panel =
        AddPanel(scene, "AdsPanel",
                 {.size = {560, 620}, .icon = Icons::kVideo, .title = "Fly on?", .accent = kGrape, .at = kAboveRocket});
    panel.root.Add<UIScreenDisplay>();
    AddIcon(panel.card, "rocket/crash", {0, 60}, 220);
    VideoAdsShow& video = panel.root.Add<VideoAdsShow>();
    video.rocket = &ship;
    video.watchButton =
        AddButton(panel.card, "OnShowAds", {.at = {-110, -190}, .icon = Icons::kVideo, .color = kGood, .size = 150},
                  Bind(video, &VideoAdsShow::OnShowAds))
            .Self();
    Button& decline =
        AddButton(panel.card, "OnCancelAds", {.at = {120, -190}, .icon = Icons::kClose, .color = kLow, .size = 120},
                  Bind(video, &VideoAdsShow::OnCancelAds));
    // Both grow into place: a finger still tapping at the climb presses neither by chance.
    video.watchButton->Add<ActivateButtonAfterTime>();
    decline.Self().Add<ActivateButtonAfterTime>();
    gui.adsPanel = panel.root;
}

/// The pills that a result shows: the height, the best or nothing, and the coins that went into the wallet.
Label& AddResultPills(Node& card, bool withBest) {
    AddPill(card, "CurrentScore", "rocket/height", {withBest ? -130.f : 0.f, 40}, 250);
    if (withBest) AddPill(card, "BestScore", Icons::kBest, {130, 40}, 250);
    return AddPill(card, "Coins", Icons::kCoin, {0, -60}, 200);
}

void AddGameOver(Node& scene, GUIManager& gui, Round& round) {
    const Panel panel =
        AddPanel(scene, "GameOver", {.size = {620, 640}, .icon = "rocket/crash", .accent = kCoral, .at = kAboveRocket});
    panel.root.Add<UIScreenDisplay>();
    AddIcon(panel.card, "rocket/rocket_icon", {0, 170}, 150);
    gui.gameOverCoins = AddResultPills(panel.card, true);
    AddButton(panel.card, std::string("LoadScene:") + kSmallGamesScene,
              {.at = {-190, -210}, .icon = Icons::kHome, .color = kSky, .size = 116}, [&round] { round.Leave(); });
    Button& again = AddButton(panel.card, std::string("LoadScene:") + kClimbScene,
                              {.at = {0, -210}, .icon = Icons::kAgain, .color = kGood, .size = 150},
                              [] { LoadScene(kClimbScene); });
    Beckon(again.Self());
    AddButton(panel.card, std::string("LoadScene:") + kShopScene,
              {.at = {190, -210}, .icon = "rocket/shop", .color = kPink, .size = 116}, [] { LoadScene(kShopScene); });
    gui.gameOverPanel = panel.root;
}

void AddWin(Node& scene, GUIManager& gui, Round& round) {
    const Panel panel =
        AddPanel(scene, "WinPanel", {.size = {620, 700}, .icon = "🏆", .title = "You made it!", .accent = kSun});
    panel.root.Add<UIScreenDisplay>();
    AddIcon(panel.card, "rocket/moon", {0, 140}, 220);
    Node& pills = AddGroup(panel.card, "Pills", {0, -80});
    gui.winCoins = AddResultPills(pills, false);
    AddButton(panel.card, std::string("LoadScene:") + kSmallGamesScene,
              {.at = {-120, -260}, .icon = Icons::kHome, .color = kSky, .size = 116}, [&round] { round.Leave(); });
    AddButton(panel.card, std::string("LoadScene:") + kClimbScene,
              {.at = {120, -260}, .icon = Icons::kAgain, .color = kGood, .size = 140}, [] { LoadScene(kClimbScene); });
    gui.winPanel = panel.root;
}

RoundDef ClimbRound() {
    return {.first = RoundPhase::Menu,
            .back = {Step::Leave, Step::Confirm, Step::Leave, Step::Leave},
            .pays = Payday::DuringPlay,
            .click = "rocket/click",
            .pauseStopsTime = true};
}

/// What the rocket asks of the screen, as the rules name it.
void LinkRocketToScreen(ShipController& ship, GUIManager& gui) {
    ShipLinks& links = ship.links;
    links.HideTapAnywhere = [&gui] { gui.HideTapAnywhere(); };
    links.ShowTutorial = [&gui] { gui.ShowTutorial(); };
    links.ShowAds = [&gui] { gui.ShowAds(); };
    links.HideAds = [&gui] { gui.HideAds(); };
    links.UpdateHUD = [&gui] { gui.UpdateHUD(); };
    links.ShowGameOver = [&gui] { gui.ShowGameOver(); };
    links.ShowWinGame = [&gui] { gui.ShowWinGame(); };
    links.TotalScore = [&gui](const std::string& text) {
        gui.TotalScoreGameOver(text);
        gui.TotalScoreWin(text);
    };
    links.BestScore = [&gui](const std::string& text) {
        gui.BestScore(text);
        gui.BestScoreWin(text);
    };
}

} // namespace

void WireScene(Node& scene) {
    Round& round = AddGameRound(scene, ClimbRound());
    round.GivesUp = [&round] { round.Leave(); };
    ClimbView& view = scene.AddChild("ObstacleCreator").Add<ClimbView>();
    view.course = view.Self();
    view.makePiece = [wall = view.climb.course.wallPosition](Node& course, const Piece& piece) -> Node& {
        return AddPieceLook(course, piece, wall);
    };
    AddWorld(scene, view);
    AddRocket(scene, view);

    Node& screen = AddCanvas(scene);
    Node& guiNode = screen.AddChild("GUIManager");
    GUIManager& gui = guiNode.Add<GUIManager>();
    gui.ship = view.rocket;
    gui.rocket = &view.climb.ship;
    gui.round = round;
    AddHud(screen, gui);
    Node& hint = AddGroup(screen, "LiftOffHint", {360, 200}, {200, 200});
    AddHandHint(hint, {}, {});
    view.liftOffHint = hint;
    gui.tapAnywherePanel = AddStartPanel(screen, view, round);
    TutorialShow& tutorial = AddTutorial(scene, guiNode, round);
    // Playing on with the tutorial still up puts it away, for this time only.
    gui.tapAnywherePanel->Get<UIScreenDisplay>()->Hidden.Add(&tutorial, [&tutorial] {
        if (tutorial.tutorial) tutorial.tutorial->Hide();
    });
    AddOffer(scene, gui, view.climb.ship);
    AddGameOver(scene, gui, round);
    AddWin(scene, gui, round);
    LinkRocketToScreen(view.climb.ship, gui);
    AddPickUpFeedback(view, gui, screen);
    gui.Paid.Add(&gui, [](int coins) {
        if (coins > 0) SparkleOnScreen(kAboveRocket - Vec2{0, 60}, Color(0xFFC94A));
    });
    view.climb.ship.links.ShowWinGame = [&gui] {
        gui.ShowWinGame();
        PlaySound("rocket/win");
        ThrowConfetti();
    };
}

} // namespace chirpo::Rocket
