/*
 * Builds the whole dragon scene in code and ties its parts together. WireScene makes the
 * GameManager first and fills it with the round, the sounds, the effects and the dragon; the
 * screens then bind their buttons to it and hand their labels and panels back. Things that fall or
 * flash are made by functions that build a node under a given parent, so the spawner and the
 * GameManager can hold them and call them later. The order of calls in WireScene matters, because
 * later steps read pointers that earlier ones stored in the GameManager.
 */
#include "minigames/dragon/scene.h"

#include "ads/mobile_ads_manager.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "minigames/common/game_ads.h"
#include "minigames/dragon/dragon_control.h"
#include "minigames/dragon/effects.h"
#include "minigames/dragon/game_manager.h"
#include "minigames/dragon/items.h"

#include <fmt/core.h>

namespace chirpo::Feeding {
namespace {

// AddSpawner makes the picture names F01 to F16 from this number, so a picture is needed for each
// number up to it.
constexpr int kFruits = 16;
/// Each round has a few fruits that fall more often than the rest, so that a child can string a combo together.
constexpr int kFavourites = 2;
// Shared by the clock card of the play screen and the help panel, so that the child meets the same
// clock in both.
constexpr const char* kClockPicture = "dragon/clock";

// The camera stands at z −10, so a larger z is farther away: castle and orchard lie at 14, the
// balloon at 20 and the clouds at 22, while effects use negative depths to come out in front.
void AddSky(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = light.FogAmount = 0;
    light.SunDirection = {-0.4f, 0.6f, -0.8f};
    light.AmbientDown = 0xC8B4BC;
    Node& camera = AddCamera(scene, {.at = {0, 0, -10}, .orthoSize = 5}).Self();
    camera.Add<CameraAspect>();
    camera.Add<CameraShake>();

    AddModel(scene, "dragon/sky");
    Sway(AddModel(scene, "dragon/castle", {.at = {2.05f, -1.1f, 14}, .scale = 0.8f}), {0, 0.14f, 0}, 3.1f);
    Sway(AddModel(scene, "dragon/orchard", {.at = {-2.3f, 1.2f, 14}, .scale = 0.62f}), {0, -0.12f, 0}, 2.6f);
    // The last value of the sway follows the cloud's height: 11 + 2.9 = 13.9, then 12.9 and 10.1,
    // so the three clouds do not move in step.
    for (const Vec3& at : {Vec3(-2.4f, 2.9f, 22), Vec3(1.5f, 1.9f, 22), Vec3(-1.9f, -0.9f, 22)})
        Sway(AddModel(scene, "dragon/cloud", {.at = at, .scale = 0.42f}), {1.2f, 0, 0}, 11 + at.y);
    // Start and destination lie 4.5 apart on both axes (2.2 + 2.3 and 2.8 + 1.7), so the equal
    // speeds fit a straight diagonal.
    auto& drift = AddModel(scene, "dragon/balloon", {.at = {-2.3f, -1.7f, 20}, .scale = 0.6f}).Add<InstanceMoveTo>();
    drift.speed = {0.001f, 0.001f};
    drift.destination = {2.2f, 2.8f};
}

// Effects.

Node& AddFloatingText(Node& canvas) {
    // Starts empty: whoever asks for the text fills it in, as AddClockBonus does.
    Node& text = AddLabel(canvas, "", {.size = {300, 110}, .fontSize = 84, .outline = kWhite, .name = "Points"}).Self();
    text.Add<ScoreUp>().speed = {0, 15, 0};
    return text;
}

// A floating text with its words, tint and sound set; the motion comes from AddFloatingText, so a
// change of speed there reaches both.
Node& AddClockBonus(Node& canvas) {
    Node& text = AddFloatingText(canvas);
    text.Need<Label>().Text = "⏰+3";
    text.Need<Label>().Tint = 0x2A78E0;
    text.Add<SoundSource>().Clip = LoadSound("dragon/bonus");
    return text;
}

Node& AddNewBest(Node& parent) {
    Node& banner = parent.AddChild("NewBest");
    // The ribbon is a child so that its growing scale stays apart from the banner, which carries
    // the downward speed, the sound and the lifetime.
    Node& ribbon = banner.AddChild("Ribbon", {0, 0, -2});
    ribbon.Add<Sprite>(LoadTexture("dragon/record"), Vec2(3.3f, 1.1f));
    // Set before the tween, which needs a small start to grow from: from 0.2 to 1 in half a
    // second.
    ribbon.SetScale(0.2f);
    Tween::Scale(ribbon, 1, 0.5f).With(Ease::OutElastic);
    ribbon.Add<Particles>(ParticleDef{.picture = "fx/star",
                                      .burst = 20,
                                      .rate = 10,
                                      .size = {0.15f, 0.35f},
                                      .growth = 0,
                                      .area = {3, 0.5f, 0},
                                      .colors = {kSun, kWhite}});
    banner.Add<HighScoreBeat>().speed = {0, -0.04f, 0};
    banner.Add<SoundSource>().Clip = LoadSound("dragon/record");
    banner.Destroy(5);
    return banner;
}

Node& AddTimesUp(Node& parent) {
    Node& effect = parent.AddChild("TimesUp");
    Node& clock = AddModel(effect, "dragon/clock", {.at = {0, 0, -3}, .turn = {0, 0, -10}});
    Tween::Scale(clock, 2.8f, 0.4f).With(Ease::OutBack);
    // The model was made with a turn of −10, so going to 10 rocks it evenly about the upright.
    Tween::RotateLocal(clock, {0, 0, 10}, 0.07f).Loop(25);
    // The delay of 3 and the shrinking of 0.3 end at 3.3, just when the effect is destroyed.
    // Change one of the three and the others must follow, or the clock vanishes in mid-shrink or
    // lingers as a speck.
    Tween::Scale(clock, 0.01f, 0.3f).With(Ease::InBack).Delay(3);
    effect.Destroy(3.3f);
    return effect;
}

// AddHazard hands this function itself to Bomb, so the burst is not built along with the falling
// item but when it is called.
Node& AddExplosion(Node& parent) {
    Node& effect = parent.AddChild("Explosion");
    effect.Add<GFXExplotion>();
    Node& front = effect.AddChild("Puff", {0, 0, -2});
    front.Add<Particles>(ParticleDef{.burst = 26,
                                     .life = {0.35f, 0.5f},
                                     .speed = {2, 6},
                                     .size = {0.8f, 1.5f},
                                     .growth = 0.4f,
                                     .drag = 4,
                                     .colors = {kWhite, kSun, kCoral}});
    front.Add<Particles>(ParticleDef{.picture = "fx/star",
                                     .burst = 14,
                                     .life = {0.4f, 0.5f},
                                     .speed = {4, 7},
                                     .size = {0.3f, 0.5f},
                                     .spin = 400,
                                     .colors = {kSun}});
    return effect;
}

// Falling things. The dragon knows them by their names.

Node& AddItem(Node& parent, const std::string& name, float radius) {
    // The common base of fruit, clock and hazards. A new name given here has to be matched in the
    // dragon's code.
    Node& item = parent.AddChild(name);
    // A trigger reports a touch without pushing, so an item is not knocked aside by the mouth.
    item.Add<CircleCollider2D>(radius).IsTrigger = true;
    // Without gravity an item falls at the steady speed its maker gives it, rather than ever
    // faster.
    item.Add<Body2D>().GravityScale = 0;
    // Clears away what the dragon misses, so that items do not pile up below the screen during a
    // round.
    item.Add<DestroyOffScreen_Down>().gap = 2;
    return item;
}

// Returns a maker of fruit rather than a fruit. The list is captured by value because the maker
// outlives this call; a reference to the parameter would dangle by the time the spawner uses it.
Template FruitOf(std::vector<std::string> sprites) {
    return [sprites](Node& parent) -> Node& {
        Node& fruit = AddItem(parent, "Fruit", 0.5f);
        // No texture yet: the candidate names go to the Fruit component on the next line instead.
        fruit.Add<Sprite>(nullptr, Vec2(0.95f));
        fruit.Add<Fruit>().sprites = sprites;
        fruit.Add<InstanceSpeed>().speed = {0, -3};
        // The range runs through zero, so fruit may turn either way.
        fruit.Add<InstanceRotator>().torque = {-6, 6};
        return fruit;
    };
}

Node& AddClock(Node& parent) {
    Node& clock = AddItem(parent, "TimeAddItem", 0.45f);
    // The rocking is on the model, a child, so the node that falls and holds the trigger keeps its
    // own rotation.
    Tween::RotateLocal(AddModel(clock, "dragon/clock", {.turn = {0, -20, -14}}), {0, 20, 14}, 0.35f).Loop();
    clock.Add<InstanceSpeed>().speed = {0, -3.4f};
    clock.Add<Particles>(
        ParticleDef{.picture = "fx/star", .rate = 12, .speed = {0.3f, 0.8f}, .size = {0.15f, 0.28f}, .growth = 0});
    return clock;
}

/// Its trigger is smaller than it looks, so that a graze is forgiven.
Node& AddHazard(Node& parent, const std::string& name, const std::string& model, const std::string& warning,
                float speed, float torque) {
    Node& hazard = AddItem(parent, name, 0.22f);
    AddModel(hazard, model);
    hazard.Add<SoundSource>().Clip = LoadSound(warning);
    // Bomb takes the speed and the torque itself, so a hazard has no InstanceSpeed or
    // InstanceRotator as fruit does. Callers give positive numbers: a speed of 2.6 becomes −2.6,
    // downwards, and a torque of 0.4 becomes the range −0.4 to 0.4.
    Bomb& bomb = hazard.Add<Bomb>();
    bomb.Explosion = AddExplosion;
    bomb.speed = {0, -speed};
    bomb.torque = {-torque, torque};
    return hazard;
}

Node& AddBomb(Node& parent) {
    Node& bomb = AddHazard(parent, "Bomb", "dragon/bomb", "dragon/fuse", 2.6f, 0.4f);
    // A child of the bomb, so the spark falls and turns with it at the same spot of the model.
    bomb.AddChild("Spark", {0.17f, 0.65f, 0})
        .Add<Particles>(ParticleDef{.picture = "fx/star",
                                    .rate = 50,
                                    .life = {0.1f, 0.25f},
                                    .size = {0.2f, 0.3f},
                                    .growth = 0.2f,
                                    .colors = {kSun, kCoral}});
    return bomb;
}

// The quick hazard: at 4.2 against 2.6 it covers the same way in about 62 % of the bomb's time,
// and it turns up to ten times as fast.
Node& AddMeteor(Node& parent) {
    Node& meteor = AddHazard(parent, "Meteor", "dragon/meteor", "dragon/whistle", 4.2f, 4);
    meteor.AddChild("Flames", {0, 0, 0.6f})
        .Add<Particles>(ParticleDef{.rate = 60,
                                    .life = {0.3f, 0.5f},
                                    .speed = {0.1f, 0.4f},
                                    .size = {0.9f, 1.25f},
                                    .growth = 0.1f,
                                    .colors = {kSun, 0xFF8A2A, kLow}});
    return meteor;
}

Spawner& AddSpawner(Node& scene, GameManager& game) {
    std::vector<std::string> all;
    for (int i = 1; i <= kFruits; ++i) all.push_back(fmt::format("F{:02}", i));
    // Must come before the favourites are taken: they are the first two names of the shuffled
    // list, and so differ from round to round.
    Random.Shuffle(all);
    const Template any = FruitOf(all), favourite = FruitOf({all.begin(), all.begin() + kFavourites});

    Spawner& spawner = scene.AddChild("Spawner", {0.125f, 5.8f, -0.8f}).Add<Spawner>();
    // Repeated entries act as weights. If each of the 11 has the same chance, hazards make up 2 in
    // 11. With even picks among the names too, one favourite comes with 4/11 × 1/2 + 4/11 × 1/16,
    // about 20 %, and another fruit with 4/11 × 1/16, about 2 %.
    spawner.Items = {any, any, any, any, favourite, favourite, favourite, favourite, AddClock, AddBomb, AddMeteor};
    spawner.delayRange = {0.7f, 1.3f};
    spawner.gameManager = game;
    return spawner;
}

DragonControl& AddDragon(Node& scene, GameManager& game) {
    Node& node = scene.AddChild("Dragon", {0, -2.9f, 0});
    // Touching starts when the two radii meet: a fruit counts within 0.5 + 0.5 = 1 of the mouth's
    // centre, a clock within 0.95, a hazard only within 0.72.
    auto& mouth = node.Add<CircleCollider2D>(0.5f);
    mouth.IsTrigger = true;
    mouth.Centre = {0, 0.1f, 0};
    node.Add<SoundSource>();
    DragonControl& dragon = node.Add<DragonControl>();
    dragon.gameManager = game;
    // Kinematic: the body goes where code puts it, and forces or collisions do not move it.
    dragon.body2d = node.Add<Body2D>(Body2D::Kinematic);
    dragon.sndDragonEat = {LoadSound("dragon/eat0"), LoadSound("dragon/eat1"), LoadSound("dragon/eat2")};
    dragon.sndBomb = LoadSound("dragon/boom");
    // The place is worked out at each swallow, so the sparkle appears where the dragon is then and
    // not where it was built.
    dragon.Swallowed.Add(&node, [&node] { Sparkle(node.ToWorld({0, 0.3f, -1.5f}), 1.2f); });
    // The look is a child of its own, apart from the mouth's collider and body on the parent node.
    AddModel(node, "dragon/dragon", {.name = "Model"}).Add<DragonActing>().Dragon = dragon;
    return dragon;
}

// Screens.

void AddPlayScreen(Node& scene, GameManager& game) {
    Node& screen = AddCanvas(scene);
    // Hidden at first, since the round opens on the menu.
    screen.SetActive(false);
    game.canvas = screen;
    AddButton(screen, "ShowPause", {.at = {76, 1204}, .icon = Icons::kPause}, Bind(game, &GameManager::ShowPause));
    game.scoreText = AddPill(screen, "Score", Icons::kScore, {290, 1204});
    game.scoreText->Text = "0";
    Node& clock = AddCard(screen, {.at = {580, 1204}, .size = {220, 76}, .color = 0x1E1A44, .name = "Time"});
    // The icon is 100 wide and centred at −78, so it reaches from −128 to −28: it juts 18 past the
    // left edge of the 220-wide card and leaves the rest to the digits.
    AddIcon(clock, kClockPicture, {-78, 4}, 100);
    game.timeText = AddLabel(clock, "", {.at = {34, 0}, .size = {130, 66}, .fontSize = 52, .color = kWhite});
    game.comboText = AddLabel(
        screen, "", {.at = {300, 1112}, .size = {220, 90}, .fontSize = 68, .outline = kWhite, .name = "Combo"});
    AddHandHint(screen, {190, 130}, {530, 130}).Destroy(5.1f);
}

void AddMenu(Node& scene, GameManager& game, Spawner& spawner) {
    Node& menu = AddCanvas(scene, "Panel_Menu", kPanelOrder);
    game.Panel_Menu = menu;
    // Covers the full 720 × 1280 and takes the touches, so that nothing beneath the menu can be
    // pressed through it.
    AddGroup(menu, "Backdrop", {360, 640}, {720, 1280}).Need<Widget>().BlocksPointer = true;
    AddBackButton(menu, "Exit", Bind(game, &GameManager::Exit));
    if (!MobileAdsManager::Instance) menu.Add<Back>();

    Node& title = AddGroup(menu, "Title", {360, 960});
    const std::array fruits{"F05", "F02", "F09", "F10", "F01"};
    // Lays five fruits in a shallow arch. For i from 0 to 4, across runs from −2 to 2: x is −230,
    // −115, 0, 115, 230 and y is 106, 133, 142, 133, 106. The sway value also grows with it, from
    // 0.62 to 0.98, so they swing out of step.
    for (int i = 0; i < 5; ++i) {
        const float across = static_cast<float>(i - 2);
        Sway(AddIcon(title, std::string("dragon/") + fruits[i], {115 * across, 142 - 9 * across * across}, 124).Self(),
             {0, 14, 0}, 0.8f + 0.09f * across);
    }
    AddLabel(title, "Hungry Dragon", {.size = {680, 130}, .fontSize = 84, .color = kWhite, .outline = Color(0x2E9A4A)});

    // Two buttons share this look and place, and one of them is shown at a time: the first starts
    // the round, the second asks for a new scene.
    const ButtonDef play{.at = {360, 690}, .icon = Icons::kPlay, .color = kGrass, .size = 200};
    Button& start = AddButton(menu, "StartGame", play, Bind(game, &GameManager::StartGame));
    Button& again = AddButton(menu, "Again", play, Bind(game, &GameManager::Again));
    again.Self().SetActive(false);
    // The dragon's pointer is read here, while the menu is built, so AddDragon must have run
    // before.
    start.Clicked.Add(game.dragon.Get(), &DragonControl::StartGame);
    start.Clicked.Add(&spawner, &Spawner::StartGame);
    // A scene holds one round, so from now on the menu's play button asks for a fresh one.
    start.Clicked.Add(&again, Bind(again.Self(), &Node::SetActive, true));
    // Together with the line above this swaps the two buttons within the same click.
    start.Clicked.Add(&start, Bind(start.Self(), &Node::SetActive, false));
    Beckon(start.Self());
    AddButton(menu, "ShowHelpPanel", {.at = {140, 670}, .icon = "dragon/help", .color = kGrape, .size = 128},
              Bind(game, &GameManager::ShowHelpPanel));
    AddButton(menu, "ShowHighScorePanel", {.at = {580, 670}, .icon = Icons::kBest, .color = kPink, .size = 128},
              Bind(game, &GameManager::ShowHighScorePanel));

    MainManager& main = menu.Add<MainManager>();
    main.highScoreText = AddPill(menu, "Best", Icons::kBest, {360, 70});
    main.highScoreText->Text.clear();
    main.debugConsoleText = AddLabel(menu, "", {.at = {360, 140}, .name = "Console"});
    // It is filled once, so it would be stale when the menu comes back.
    start.Clicked.Add(&main, Bind(menu.Child("Best"), &Node::SetActive, false));
}

void AddHelp(Node& scene, GameManager& game) {
    const Panel help = AddPanel(scene, "Panel_Help", {.size = {600, 860}});
    game.Panel_Help = help.root;
    AddCloseButton(help, "HideHelpPanel", Bind(game, &GameManager::HideHelpPanel));
    Node& dragon = AddIcon(help.card, "dragon/dragon", {-120, 290}, 240).Self();
    // The hand hangs on the dragon's icon, so the sway below moves both as one and shows the drag.
    AddIcon(dragon, Icons::kHand, {10, -125}, 90);
    Sway(dragon, {220, 0, 0}, 1.1f);

    // One row of the help: one or two pictures, an arrow and what comes of them. A null first
    // picture means a single one.
    struct Lesson {
        const char *first, *second, *result;
        Color color;
    };
    // The rows stand at 20, −140 and −300; a step of 160 with a height of 140 leaves gaps of 20.
    float y = 20;
    for (const Lesson& lesson : {Lesson{"dragon/F05", "dragon/F02", "⭐", kGrass},
                                 {nullptr, kClockPicture, "+3", kSky},
                                 {"dragon/bomb", "dragon/meteor", "🚫", kCoral}}) {
        Node& row =
            AddBox(help.card, {.at = {0, y}, .size = {520, 140}, .color = lesson.color.Lighter(0.6f), .radius = 44})
                .Self();
        if (lesson.first) AddIcon(row, lesson.first, {-185, 0}, 112);
        // A lone picture goes to −128, midway between the two places −185 and −70.
        AddIcon(row, lesson.second, {lesson.first ? -70 : -128, 0}, 112);
        AddIcon(row, Icons::kNext, {50, 0}, 72).Tint = lesson.color.Darker(0.2f);
        AddLabel(row, lesson.result, {.at = {170, 0}, .size = {140, 130}, .fontSize = 84});
        y -= 160;
    }
}

void AddPanels(Node& scene, GameManager& game) {
    const Panel best = AddPanel(scene, "Panel_HighScore", {.size = {520, 380}, .icon = Icons::kBest, .accent = kPink});
    game.Panel_HighScore = best.root;
    game.HighScoreText =
        AddLabel(best.card, "", {.at = {0, -40}, .size = {440, 190}, .fontSize = 160, .name = "Record"});
    AddCloseButton(best, "HideHighScorePanel", Bind(game, &GameManager::HideHighScorePanel));

    // These two panels belong to the round and are merely passed on, so the round must exist by
    // now.
    game.Panel_Pause = game.round->PausePanel;
    game.Panel_Lose = game.round->ResultPanel;
    AddBackButton(*game.Panel_Lose, "Exit", Bind(game, &GameManager::Exit));
    // The numbers go by position: 0 is the score and 1 the best, in the order of the icons in
    // DragonRound. Reorder one and the other must follow. Both are read when the round ends,
    // through the reference to the game.
    game.RoundEnded.Add(&game, [&game, values = game.round->Values] {
        values[0]->SetNumber(game.score);
        values[1]->SetNumber(game.highScore);
    });
}

/// Opens on the menu. The back key pauses a round, and on the pause or lose panel loads the scene anew, since a
/// scene holds one round. The dragon keeps no coins.
RoundDef DragonRound() {
    return {.first = RoundPhase::Menu,
            .back = {Step::Leave, Step::Pause, Step::Reload, Step::Reload},
            .adBeforePause = true,
            .pauseStopsTime = true,
            .exitButton = "",
            .yes = "",
            .pause = RoundDef::PausePanel{.name = "Panel_Pause",
                                          .icon = "dragon/tile",
                                          .home = {"PauseBack", Step::Menu},
                                          .resume = {"HidePause", Step::Resume},
                                          .again = {"Again", Step::Reload}},
            .result = RoundDef::ResultPanel{.name = "Panel_Lose",
                                            .title = "Yummy!",
                                            .won = false,
                                            .values = {Icons::kScore, Icons::kBest},
                                            .again = {"Again", Step::Reload},
                                            .home = {"LoseBack", Step::Menu}}};
}

} // namespace

void WireScene(Node& scene) {
    AddSky(scene);
    Node& manager = scene.AddChild("GameManager");
    manager.Add<AudioManager>();
    manager.Add<SoundSource>();
    GameManager& game = manager.Add<GameManager>();
    // Comes early because AddPanels takes the pause and result panels from it.
    game.round = AddGameRound(scene, DragonRound());
    game.musicPlayer = AddMusic(scene, "dragon/tune");
    // A node of its own, since the manager's node already carries a SoundSource.
    game.AudioSet = manager.AddChild("Clicks").Add<SoundSource>();
    game.sndTimeTick = LoadSound("dragon/tick");
    game.sndTimeAlarm = LoadSound("dragon/alarm");
    game.musicDragonFall = LoadSound("dragon/fall");
    game.ButtonClick = LoadSound(Sounds::kTick);
    game.ClockBonusEffect = AddClockBonus;
    game.ScoreEffect = AddFloatingText;
    game.NewBestEffect = AddNewBest;
    game.TimesUpEffect = AddTimesUp;
    // Must precede AddMenu, which hooks the dragon to the play button.
    game.dragon = AddDragon(scene, game);

    AddPlayScreen(scene, game);
    AddMenu(scene, game, AddSpawner(scene, game));
    // The round was made before these two screens, so it gets them now that AddPlayScreen and
    // AddMenu have stored them in the game.
    game.round->PlayPanel = game.canvas;
    game.round->MenuPanel = game.Panel_Menu;
    AddHelp(scene, game);
    AddPanels(scene, game);
}

} // namespace chirpo::Feeding
