#include "minigames/rocket/block_scene.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/effects.h"
#include "kit/panels.h"
#include "minigames/common/game_ads.h"
#include "minigames/rocket/block_mode.h"

#include <fmt/format.h>

namespace chirpo::Rocket {
namespace {

/// Top and horizon of each sky, from the morning up towards the night: the first step comes with the second star, the
/// others every fifty.
const std::vector<std::pair<Color, Color>> kSkies{
    {0x49A6F2, 0xCDEEFF}, {0x3A8CEB, 0xB8E4FF}, {0x7C7BE8, 0xFFC8B0}, {0x5A4FC2, 0xF7A6C8}, {0x262F7A, 0x8C7AD8}};
constexpr int kLooks = 3;
/// Where the camera looks from, and where the little rocket waits.
constexpr Vec3 kEye{0, 0.6f, -20.5f}, kLookAt{0, 3.3f, 0}, kRocketAt{-4.7f, -0.9f, 7};
/// An end display shows a little after the end, so that the last tap is seen, and goes after ten minutes.
constexpr float kEndDelay = 0.9f, kEndLife = 600;

/// The sun's place in each sky, from high in the morning to under the clouds at dusk; the stars come out from dusk on.
constexpr float kSunHeights[] = {15, 14, -4, -14, -14};
constexpr Vec3 kSunAt{10.5f, 0, 34};
constexpr int kStarrySky = 3;

struct World {
    Camera& camera;
    Node& rocket;
    Node& sun;
    Node& stars;
};

World AddSky(Node& scene, BlockColumn& column) {
    Environment& light = scene.Add<Environment>();
    light.SkyTop = kSkies[0].first;
    light.SkyHorizon = light.SkyBelow = light.Fog = kSkies[0].second;
    light.FogAmount = 0;
    light.SunDirection = {-0.35f, 0.7f, -0.62f};
    light.ShadowRadius = 9;
    light.ShadowCentre = {0, 3, 0};
    column.sky = light;
    column.SetColors(kSkies);
    Camera& camera = AddCamera(scene, {.at = kEye, .lookAt = kLookAt, .fov = 40});
    Node& sun = AddModel(scene, "rocket_blocks/sun", {.at = kSunAt + Vec3(0, kSunHeights[0], 0), .castsShadow = false});
    Node& stars = StartHidden(
        AddModel(scene, "rocket_blocks/night_stars", {.at = {0, 0, 38}, .name = "NightStars", .castsShadow = false}));
    AddModel(scene, "rocket_blocks/sky_clouds", {.still = true, .castsShadow = false});
    // It bobs where it waits, and flies as a whole.
    Node& rocket = scene.AddChild("Rocket", kRocketAt);
    Sway(AddModel(rocket, "rocket_blocks/rocket", {.turn = {0, 0, 6}, .scale = 1.3f}), {0, 0.25f, 0}, 1.8f);
    // The kill zone: the bank of cloud under the column, into which the rows already climbed sink.
    Node& kill = AddModel(scene, "rocket_blocks/cloud_bank", {.at = {0, -2.5f, 0}, .name = "BlockKill", .still = true});
    kill.Add<BlockKill>();
    kill.Add<BoxCollider>(Vec3(14, 1.5f, 4), Vec3(0, -1, 0)).IsTrigger = true;
    AddMusic(scene, "rocket_blocks/tune");
    return {camera, rocket, sun, stars};
}

BlockColumn& AddColumn(Node& scene) {
    Node& creator = scene.AddChild("BlockCreator");
    BlockColumn& column = creator.Add<BlockColumn>();
    column.manager.pointsPerBlock = 1;
    column.manager.rightLooks = column.manager.wrongLooks = kLooks;
    column.makeBlock = [](Node& graphics, bool right, int look) {
        AddModel(graphics, fmt::format("rocket_blocks/{}_{}", right ? "right" : "wrong", look),
                 {.name = "BlockBase_00"});
    };
    for (int look = 0; look < kLooks; ++look) {
        column.rightSounds.push_back(LoadSound(fmt::format("rocket_blocks/right_{}", look)));
        column.wrongSounds.push_back(LoadSound(fmt::format("rocket_blocks/wrong_{}", look)));
    }
    Node& player = scene.AddChild("AudioPlayer");
    column.audioPlayer = player.Add<SoundSource>();
    return column;
}

/// The points and the clock along the top; until the first tap, a hand on the star block and a word on what to do.
BlockHud& AddHud(Node& scene, BlockColumn& column, Camera& camera) {
    Node& screen = AddCanvas(scene);
    BlockHud& hud = scene.AddChild("GUIManager").Add<BlockHud>();
    hud.pointsLabel = AddPill(screen, "Points", Icons::kScore, {340, 1204}, 210);
    Label& clock = AddPill(screen, "Clock", Icons::kTime, {594, 1204}, 220);
    clock.Text = BlockManager::Clock(BlockManager::kRoundSeconds);
    hud.timeLabel = clock;
    hud.clockPill = screen.Child("Clock");
    hud.clockRing = AddRingGauge(screen.Child("Clock"), {34 - 110, 0}, 92, kGrass);
    hud.clockRing->SetFill(1);

    Node& tutorial = AddGroup(screen, "Tutorial", {360, 1080});
    Node& tip = AddCard(tutorial, {.size = {420, 96}, .color = kCream, .name = "Tip"});
    AddIcon(tip, "rocket_blocks/star_block", {-150, 0}, 84);
    AddLabel(tip, "Tap the stars!", {.at = {40, 0}, .size = {300, 56}, .fontSize = 40});
    for (const BlockBehavior& block : column.manager.blocks)
        if (block.Level() == 0 && block.canBeBroken) {
            const Vec3 at = camera.ToScreen({block.x, 0, -0.95f});
            AddHandHint(tutorial, Vec2(at) - Vec2(360, 1080), Vec2(at) - Vec2(360, 1080));
        }
    hud.tutorial = tutorial;
    column.hud = hud;
    return hud;
}

/// The share button beside a score: a parent can send the score on.
void AddShareButton(Node& parent, Vec2 at, float size, ShareTwitter& share) {
    AddButton(parent, "Share", {.at = at, .icon = "📤", .color = kSky, .size = size}, [&share] { share.Share(); });
}

/// One time in ten: the whole screen's panel, with its fanfare.
void ShowFullEnd(Node& scene, Round& round, BlockHud& hud, ShareTwitter& share, bool wrong) {
    const ResultPanel panel = AddResultPanel(scene, "BlockEndFull",
                                             {.title = wrong ? "Oops!" : "Well done!",
                                              .won = !wrong,
                                              .values = {Icons::kScore, Icons::kBest},
                                              .again = {"PlayAgain", round.Bound(Step::Reload)},
                                              .home = {"BackToHub", round.Bound(Step::Leave)}});
    hud.Track(*panel.values[0], *panel.values[1], panel.card.Child("Value1"));
    // The share button stands beside the score it sends.
    for (const char* pill : {"Value0", "Value1"}) {
        Node& value = panel.card.Child(pill);
        value.SetLocalPosition(value.LocalPosition() - Vec3(56, 0, 0));
    }
    AddShareButton(panel.card, {182, 70}, 100, share);
    panel.root.SetActive(true);
    panel.root.Destroy(kEndLife);
}

/// Else a strip along the foot of the screen, which leaves the column in sight and its blocks to tap for their sounds.
void ShowBannerEnd(Node& scene, Round& round, BlockHud& hud, ShareTwitter& share, bool wrong) {
    Node& canvas = AddCanvas(scene, "BlockEndBanner", kPanelOrder);
    Node& strip =
        AddCard(canvas, {.at = {360, 128}, .size = {700, 200}, .color = kCream, .radius = 48, .name = "Card"});
    Label& total = AddPill(strip, "Value0", Icons::kScore, {-196, 44}, 240);
    Label& best = AddPill(strip, "Value1", Icons::kBest, {-196, -48}, 240);
    hud.Track(total, best, strip.Child("Value1"));
    AddButton(strip, "BackToHub", {.at = {36, 0}, .icon = Icons::kHome, .size = 128}, round.Bound(Step::Leave));
    AddButton(strip, "PlayAgain", {.at = {176, 0}, .icon = Icons::kAgain, .color = kGrass, .size = 128},
              round.Bound(Step::Reload));
    AddShareButton(strip, {296, 0}, 96, share);
    PlaySound(wrong ? Sounds::kLose : Sounds::kWin);
    strip.SetPosition({360, -140, 0});
    const bool newBest = hud.total > 0 && hud.total >= hud.best;
    Tween::Move(strip, {360, 128, 0}, 0.45f).With(Ease::OutBack).Then([newBest] {
        if (!newBest) return;
        ThrowConfetti();
        SparkleOnScreen({78, 80}, kSun);
    });
    canvas.Destroy(kEndLife);
}

void AddEffects(BlockColumn& column, World world) {
    column.Broke.Add(&column, [](Vec3 at) { Sparkle(at + Vec3(0, 0, -1), 1.2f, kSun); });
    Ref<Node> camera = world.camera.Self();
    // A stone: the view shakes, and the star that was missed swells to show where it was.
    column.WentWrong.Add(&column, [camera, &column](Vec3) {
        PlaySound(Sounds::kWrong);
        if (camera) Tween::Shake(*camera, {0.25f, 0.15f, 0}, 0.4f);
        for (const BlockBehavior& block : column.manager.blocks)
            if (block.Level() == 0 && block.canBeBroken)
                if (Node* star = column.NodeOf(block.id)) Beckon(star->Child("Graphics"));
    });
    // A new sky: the sun moves on, the stars come out or go, and the little rocket flies up through it and lands again.
    Ref<Node> rocket = world.rocket, sun = world.sun, stars = world.stars;
    column.SkyStepped.Add(&column, [rocket, sun, stars, &column] {
        PlaySound("rocket_blocks/sky");
        const size_t sky = static_cast<size_t>(column.manager.currentColor) % std::size(kSunHeights);
        if (sun) Tween::Move(*sun, kSunAt + Vec3(0, kSunHeights[sky], 0), 3).With(Ease::InOutSine);
        if (stars && stars->IsActiveSelf() != (sky >= kStarrySky)) {
            stars->SetActive(sky >= kStarrySky);
            stars->SetScale(0.6f);
            Tween::Scale(*stars, 1, 1.2f).With(Ease::OutBack);
        }
        if (!rocket) return;
        Tween::Move(*rocket, kRocketAt + Vec3(0, 20, 0), 1.4f).With(Ease::InQuad).Then([rocket] {
            if (!rocket) return;
            rocket->SetPosition(kRocketAt + Vec3(0, 14, 0));
            Tween::Move(*rocket, kRocketAt, 1.2f).With(Ease::OutBack);
        });
    });
}

} // namespace

void WireBlocksScene(Node& scene) {
    BlockColumn& column = AddColumn(scene);
    const World world = AddSky(scene, column);
    column.PlaceStartingBlocks();
    BlockHud& hud = AddHud(scene, column, world.camera);
    ShareTwitter& share = scene.AddChild("TwitterShare").Add<ShareTwitter>();
    column.share = share;
    Round& round = AddGameRound(scene, {.back = {Step::Leave, Step::Leave, Step::Leave, Step::Leave},
                                        .exitButton = "LoadScene:SmallGamesScene",
                                        .yes = ""});
    column.showEnd = [&column, &scene, &round, &hud, &share](bool full) {
        const bool wrong = std::ranges::any_of(column.manager.blocks, &BlockBehavior::wrong);
        // Time is up: the alarm clock rings.
        if (!wrong && hud.clockPill) {
            PlaySound("rocket_blocks/alarm");
            Tween::Shake(hud.clockPill->Child("Icon"), {8, 4, 0}, 0.6f);
        }
        column.After("ShowEnd", kEndDelay, [&scene, &round, &hud, &share, full, wrong] {
            if (full) ShowFullEnd(scene, round, hud, share, wrong);
            else ShowBannerEnd(scene, round, hud, share, wrong);
        });
    };
    AddEffects(column, world);
}

} // namespace chirpo::Rocket
