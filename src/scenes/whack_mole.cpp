/*
 * Builds the mole-tapping scene: a garden with nine moles, a hammer, the pills and cards on
 * screen, and the managers that run a round. WireWhackMole calls the helpers in turn, then joins
 * the parts by setting fields and callbacks on the game classes. Two callbacks lead back into this
 * code during play: the hammer's particle hook makes a bang on the node it is given, and the
 * game's anim triggers take away the start prompt and later bring up the end card. The final score
 * comes from the static ScoreManager::score, not from a label.
 */
#include "learning/whack_mole.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "scenes/numbers.h"

namespace chirpo {
namespace {

using namespace WhackMole;

/// The garden's holes, as its model lays them out.
constexpr float kHolePitchX = 1.3f, kHolePitchZ = 1.45f;
constexpr Vec3 kCameraAt{0, 6.6f, -9.4f}, kLookAt{0, 0.2f, 1.9f};
/// Where the hammer waits before the first strike, out of sight.
constexpr Vec3 kHammerRest{0, 40, 0};
// The limit on moles starts at 1, grows by kMolesRise for each unit of t and stops at kMaxMoles: 1
// at t = 0, 2 at t = 0.4, and 3 from t = 0.8 onwards.
constexpr float kMaxMoles = 3, kMolesRise = 2.5f;

void AddGarden(Node& scene) {
    Environment& light = scene.Add<Environment>();
    light.ShadowRadius = 7;
    Camera& camera = AddCamera(scene, {.at = kCameraAt, .lookAt = kLookAt, .fov = 40});
    camera.Self().Add<CameraController>();
    AddModel(scene, "whack/garden", {.still = true});
    Sway(AddModel(scene, "whack/clouds", {.castsShadow = false}), {1.2f, 0, 0}, 12);
}

void AddMoles(Node& scene) {
    Node& moles = scene.AddChild("Moles");
    int number = 0;
    // Numbers run from the row farthest from the camera to the nearest, with x rising along each
    // row: mole 1 stands at x -1.3, z 1.45, mole 5 in the middle and mole 9 at x 1.3, z -1.45.
    for (int row = 1; row >= -1; --row)
        for (int column = -1; column <= 1; ++column) {
            const Vec3 at{kHolePitchX * static_cast<float>(column), MoleController::BOTTOM,
                          kHolePitchZ * static_cast<float>(row)};
            Node& mole = moles.AddChild("Mole" + std::to_string(++number), at);
            mole.Tag = "Mole";
            // Looking up at the camera, a little each way.
            AddModel(mole, "whack/mole", {.turn = {-6, static_cast<float>(-10 * column), 0}, .scale = 0.82f});
            BoxCollider& body = mole.Add<BoxCollider>(Vec3(0.78f, 1.05f, 0.78f));
            body.Centre = {0, 0.48f, 0};
            mole.Add<MoleController>().Number = number;
        }
}

Node& MakeBang(Node& parent) {
    Node& bang = parent.AddChild("Bang");
    Node& burst = AddModel(bang, "whack/bang", {.castsShadow = false});
    // The burst pops from 0.3 to 1.3 in 0.25 s, holds until 0.55 s, then shrinks almost to nothing
    // by 0.85 s.
    burst.SetScale(0.3f);
    Tween::Scale(burst, 1.3f, 0.25f).With(Ease::OutBack);
    Tween::Scale(burst, 0.01f, 0.3f).Delay(0.55f);
    bang.Add<ExplosionController>();
    Sparkle(parent.Position() + Vec3(0, 0.9f, 0), 0.9f);
    return bang;
}

void AddHammer(Node& scene) {
    // Its forward axis points up and away, so that after a strike it flies off out of sight.
    Node& hammer = scene.AddChild("Hammer", kHammerRest);
    hammer.SetLocalEuler({-70, 0, 0});
    Node& look = hammer.AddChild("Look");
    // Undoes the hammer's own tilt of -70, so the mallet looks upright while the node above it
    // keeps its slanted forward axis.
    look.SetLocalEuler({70, 0, 0});
    Node& mallet = AddModel(look, "whack/hammer", {.at = {0, 0.55f, -0.2f}, .scale = 0.9f});
    HummerController& hummer = hammer.Add<HummerController>();
    hummer.audioSet = hammer.Add<SoundSource>();
    hummer.hitSE = LoadSound("whack/bonk");
    hummer.particle = [](Node& parent) -> Node& { return MakeBang(parent); };
    // The mallet swings down onto the mole as it lands.
    hummer.Struck.Add(&mallet, [&mallet] {
        // A strike may come while the last swing is still running; ending that one first keeps two
        // tweens from turning the same mallet. The swing then restarts at 50 degrees and sweeps 60
        // in 0.08 s.
        Tween::KillAll(mallet);
        mallet.SetLocalEuler({0, 0, 50});
        Tween::RotateLocal(mallet, {0, 0, -10}, 0.08f).With(Ease::InQuad);
    });
}

/// "Tap to start" over the garden, then the time and the score, then the end of the game.
void AddScreen(Node& scene, GameManager& game) {
    Node& canvas = AddCanvas(scene, "Canvas");
    AddBackButton(canvas, "BackToMath", Bind(game, &GameManager::BackToMath));
    game.round = AddLessonRound(canvas, "MathMenu", false);
    Label& time = AddPill(canvas, "Clock", "⏰", {330, 1216}, 240);
    // WireWhackMole finds this label by the new name, so the two strings must match.
    time.Self().Name = "RemainingTime";
    time.Text = "Time: 30";
    Label& score = AddPill(canvas, "Score", Icons::kStar, {590, 1216}, 220);
    ScoreManager& scores = canvas.Add<ScoreManager>();
    scores.text = score;

    Node& start = AddGroup(canvas, "StartPrompt");
    Node& card = AddCard(start, {.at = {360, 1010}, .size = {420, 140}, .name = "StartCard"});
    AddIcon(card, "whack/tile", {-120, 4}, 130);
    AddIcon(card, Icons::kHand, {20, 0}, 96);
    AddLabel(card, "Tap!", {.at = {120, 0}, .size = {150, 70}, .fontSize = 56, .color = kCoral});
    AddHandHint(start, {360, 600}, {360, 600});

    Node& over = StartHidden(AddGroup(canvas, "GameOver"));
    Node& end = AddCard(over, {.at = {360, 1010}, .size = {560, 170}, .name = "EndCard"});
    AddIcon(end, Icons::kStar, {-200, 4}, 110);
    Label& total = AddLabel(end, "", {.at = {10, 0}, .size = {260, 70}, .fontSize = 56});
    AddBox(end, {.at = {200, 0}, .size = {110, 110}, .color = kGrass, .below = kGrass.Darker(0.2f), .name = "Disc"});
    Node& again = AddIcon(end, Icons::kAgain, {200, 0}, 80).Self();
    // Linear easing keeps the turn even where one loop ends and the next begins.
    Tween::Spin(again, {0, 0, -360}, 2).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);

    // Any trigger other than "StartTrigger" counts as the end of the game and shows the total.
    game.anim.Add(&canvas, [&start, &over, &total](const std::string& trigger) {
        if (trigger == "StartTrigger") {
            Tween::Scale(start, 0.01f, 0.2f).Then([&start] { start.SetActive(false); });
            return;
        }
        total.Text = std::to_string(ScoreManager::score);
        over.SetActive(true);
        over.SetScale(0.3f);
        Tween::Scale(over, 1, 0.4f).With(Ease::OutBack);
        PlaySound(Sounds::kWin);
        ThrowConfetti();
    });
}

} // namespace

void WireWhackMole(Node& scene) {
    AddGarden(scene);
    AddMoles(scene);
    AddHammer(scene);

    Node& manager = scene.AddChild("GameManager");
    GameManager& game = manager.Add<GameManager>();
    MoleManager& waves = manager.Add<MoleManager>();
    waves.maxMoles = [](float t) { return std::min(1 + kMolesRise * t, kMaxMoles); };
    game.moleManager = waves;
    SoundSource& music = manager.Add<SoundSource>();
    music.Clip = LoadSound("whack/tune");
    game.audioSet = music;
    AddScreen(scene, game);
    // Has to follow AddScreen, which makes and names the label.
    game.remainingTIme = scene.Child("RemainingTime").Get<Label>();
}

} // namespace chirpo
