/*
 * Builds three scenes that lead into one another: the loading screen goes on to the splash, the
 * splash goes on to the desk, and buttons on the desk open the other two. The desk is made in two
 * steps: a small stage of solid things under a camera, then a screen of labels and buttons that
 * fastens the developer aids to the nodes of that stage. The aids do the measuring and picture
 * taking; the code here gives them targets, lines and labels, and answers their signals with texts
 * and sounds.
 */
#include "learning/letter_runner/desk_scene.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/time/tween.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "learning/letter_runner/dev_aids.h"
#include "learning/letter_runner/runner_look.h"

#include <filesystem>
#include <fmt/format.h>

namespace chirpo::Runner {
namespace {

// Both the scene list and the buttons use these names, so a scene is renamed here and nowhere
// else.
constexpr const char *kDesk = "RunnerDesk", *kSplash = "RunnerSplash", *kLoading = "RunnerLoading";
/// The template's build order, by index.
constexpr std::array<const char*, 2> kBuildOrder{kSplash, kDesk};
constexpr const char* kRunnerMenu = "StudyEnglishMain";

/// Out of the developer's scenes, to the runner's menu where there is one.
void LeaveTheDesk() {
    // The runner's menu is not among the scenes of `DeskScenes`, so it is looked up first; without
    // it, leaving the desk ends the app.
    if (Scenes::Exists(kRunnerMenu)) Scenes::Load(kRunnerMenu);
    else Lifecycle::Quit();
}

// Makes a line without points: the aid that gets it sets `Points` anew in its late frame. Unlit,
// it keeps its plain colour, which the ray uses to show a hit or a miss.
Tube& AddLine(Node& parent, const std::string& name, Color colour, float radius) {
    Tube& line = parent.AddChild(name).Add<Tube>();
    line.Radius = radius;
    line.Sides = 6;
    line.Look.tint = colour;
    line.Look.unlit = true;
    line.CastsShadow = false;
    return line;
}

// The collider sits on the model's own node, so a ray that hits it reports the node whose `Name`
// the caller sets. `centre` lifts the box by about half its height to stand it on the ground, as
// 0.45 for a barrel 0.9 high.
Node& AddSolid(Node& parent, const std::string& model, Vec3 at, Vec3 box, Vec3 centre, float yaw = 0) {
    Node& node = AddModel(parent, "letter_runner/" + model, {.at = at, .turn = {0, yaw, 0}});
    node.Add<BoxCollider>(box, centre);
    return node;
}

// ---------------------------------------------------------------------------------------------------------------
// The desk: a patch of the course under a camera from above.

struct Stage {
    Node& cart;
    Node& barrel;
    // The "Eye" on the post, not the node "Turret" below it, so that the ray starts at the ball.
    Node& turret;
};

Stage AddStage(Node& scene) {
    Environment& light = AddMeadowLight(scene);
    light.ShadowRadius = 10;
    // Fog begins well behind the stage: the wall, the furthest solid, is about 21 from the camera.
    light.FogStart = 40;
    light.FogEnd = 90;
    Camera& camera = AddCamera(scene, {.at = {0, 14, -4.5f}, .lookAt = {0, 0, 5.8f}, .fov = 50, .name = "Main Camera"});
    // With a radius of 10 about z = 3, the shadows reach from z = -7 to 13, which takes in the
    // wall at 11.5.
    light.ShadowCentre = {0, 0, 3};
    (void)camera;
    Node& world = scene.AddChild("World");
    AddRoadPiece(world, 1, {.at = {0, 0, 4}, .turn = {0, 180, 0}, .still = true});

    Node& cart = AddSolid(world, "cart", {0, 0, 2.5f}, {1.5f, 1.4f, 2.4f}, {0, 0.75f, 0});
    cart.Name = "Cart";
    // The arrow keys drive this same node, so the angle measured from it changes as it turns.
    cart.Add<MoveAndRotate>();
    Node& barrel = AddSolid(world, "barrel", {2.2f, 0, 8}, {0.9f, 0.9f, 0.9f}, {0, 0.45f, 0});
    barrel.Name = "Barrel";
    // The barrel drifts along the road, so the angle to it changes even while the cart stands
    // still.
    Sway(barrel, {0, 0, 0.6f}, 2.2f);
    AddSolid(world, "wall", {-1.6f, 0, 11.5f}, {1.6f, 2.2f, 0.6f}, {0, 1.1f, 0}).Name = "Wall";
    AddSolid(world, "pots", {2.4f, 0, 4}, {1.2f, 0.65f, 0.8f}, {0, 0.33f, 0}).Name = "Pots";

    // A turning ball on a spring that looks for things with its ray.
    Node& turret = world.AddChild("Turret", {-2.1f, 0, 5.5f});
    AddModel(turret, "letter_runner/spring", {.name = "Post"});
    // The ray leaves level at this height and must stay below the lowest box: the pots end at 0.33
    // + 0.325 = 0.655, so an eye much above 0.6 would look over them.
    Node& eye = turret.AddChild("Eye", {0, 0.6f, 0});
    AddModel(eye, "letter_runner/ball", {.scale = 1.3f, .castsShadow = false});
    // A whole turn at an even speed, 40 degrees a second, ends where it began, so the restart
    // shows no jump.
    Tween::Spin(turret, {0, 360, 0}, 9).With(Ease::Linear).Loop(Tween::kForever, Tween::Restart);
    return {cart, barrel, eye};
}

/// A card of what the keys do, at the foot of the screen.
void AddKeysCard(Node& canvas) {
    Node& card = AddCard(canvas, {.at = {360, 150}, .size = {660, 240}, .radius = 36, .name = "Keys"});
    const char* lines[] = {"G   pictures at 640 × 1136", "S   a picture every second", "R   start the desk again",
                           "← →  turn the cart    ↑ ↓  drive"};
    // Four lines at 80, 28, -24 and -76 from the card's middle; the last one ends at -100, inside
    // the card's lower edge at -120. Another line needs a higher count here and a taller card.
    for (int i = 0; i < 4; ++i)
        AddLabel(card, lines[i],
                 {.at = {0, 80 - 52.f * i},
                  .size = {600, 48},
                  .fontSize = 30,
                  .align = Align::Left,
                  .name = "Line" + std::to_string(i)});
}

void AddDeskScreen(Node& scene, const Stage& stage) {
    Node& canvas = AddCanvas(scene);
    AddBackButton(canvas, "LeaveDesk", LeaveTheDesk);
    AddLabel(canvas, "Developer's desk",
             {.at = {400, 1206}, .size = {460, 70}, .fontSize = 44, .color = kWhite, .outline = kInk, .name = "Title"});

    // Aids that need no place on the road share this node; the angle and the ray go on stage
    // nodes, since they measure from their own position and heading.
    Node& aids = scene.AddChild("Aids");
    takeScreenShot& pictures = aids.Add<takeScreenShot>();
    aids.Add<RestartLevel>();

    // The frame rate, top right.
    Fps& fps = aids.Add<Fps>();
    fps.label = AddPill(canvas, "FrameRate", "⏱", {540, 1110}, 300);

    // The angle from the cart to the barrel, over a line between them.
    AngleTest& angle = stage.cart.Add<AngleTest>();
    angle.target = stage.barrel;
    // Its points are the positions of cart and barrel, so it hangs on the scene and not on the
    // cart, whose moves would carry it along.
    angle.line = AddLine(scene, "AngleLine", kSun, 0.05f);
    angle.label = AddPill(canvas, "Angle", "📐", {190, 1110}, 220);

    TestForRayDraw& ray = stage.turret.Add<TestForRayDraw>();
    ray.ray = AddLine(scene, "Ray", ray.missColour, 0.04f);
    // `Hit` is raised when the ray comes upon a different thing, not on every frame, so the tick
    // sounds once for each find.
    ray.Hit.Add(&ray, [](Node&) { PlaySound(Sounds::kTick, 0.35f); });
    ray.label = AddPill(canvas, "RaySees", "🔦", {360, 1020}, 300);

    // The last picture taken, and a film by the capture rate.
    Label& saved = AddLabel(
        canvas, "No pictures yet",
        {.at = {360, 400}, .size = {660, 44}, .fontSize = 28, .color = kWhite, .outline = kInk, .name = "Saved"});
    pictures.Captured.Add(&saved.Self(), [&saved](const std::string& path) {
        saved.Text = "Saved " + std::filesystem::path(path).filename().string();
        PlaySound("photo/shutter", 0.6f);
    });
    pictures.Failed.Add(&saved.Self(), [&saved](const std::string& path) {
        saved.Text = "Could not save " + std::filesystem::path(path).filename().string();
        PlaySound(Sounds::kWrong, 0.5f);
    });
    Node& recorder = scene.AddChild("Recorder");
    captureScreenShots& film = recorder.Add<captureScreenShots>();
    // Off until the button is pressed, or filming would begin with the scene.
    film.SetEnabled(false);
    Button& record =
        AddButton(canvas, "Record",
                  {.at = {595, 320}, .icon = "🎬", .color = kCoral, .size = 100, .width = 210, .text = "25 fps"});
    // Relies on the button keeping its caption in a node named "Label".
    Label& recordText = *record.Self().FindBelow("Label")->Get<Label>();
    // One button for both: switching the film on starts its count afresh in `OnEnable`.
    record.Clicked.Add(&film, [&film, &saved, &recordText] {
        film.SetEnabled(!film.IsEnabled());
        if (film.IsEnabled()) saved.Text = "Filming…";
        recordText.Text = film.IsEnabled() ? "Stop" : "25 fps";
    });
    // Raised when the film ends by itself, at its longest time or at a picture that could not be
    // written, so the caption must go back here too.
    film.Stopped.Add(&saved.Self(), [&saved, &film, &recordText] {
        saved.Text = fmt::format("Filmed {} pictures", film.frameCount);
        recordText.Text = "25 fps";
        PlaySound(Sounds::kPop);
    });

    // The template's own screens.
    AddButton(canvas, "OpenSplash",
              {.at = {125, 320}, .icon = "🌅", .color = kSky, .size = 100, .width = 210, .text = "Splash"},
              [] { Scenes::Load(kSplash); });
    AddButton(canvas, "OpenLoading",
              {.at = {360, 320}, .icon = "⏳", .color = kGrape, .size = 100, .width = 210, .text = "Loading"},
              [] { Scenes::Load(kLoading); });
    AddKeysCard(canvas);
}

/// The sky of the template's own screens, with balloons drifting up it.
void AddSky(Node& canvas) {
    AddBox(canvas, {.at = {360, 640}, .size = {720, 1280}, .color = 0x6CC4F5, .radius = 0, .name = "Sky"});
    // The hills' centres lie below the foot of the screen and only their tops show, at -130 + 550
    // = 420 and -330 + 600 = 270.
    AddBox(canvas, {.at = {620, -130}, .size = {1100, 1100}, .color = 0x8FD35A, .name = "FarHill"});
    AddBox(canvas, {.at = {60, -330}, .size = {1200, 1200}, .color = kGrass, .name = "Hill"});
    // Each balloon has its own sway time, 1.4 to 2.3, so they do not move in step.
    for (int i = 0; i < 4; ++i)
        Sway(AddIcon(canvas, "🎈", {110 + 165.f * i, 1000 + 60.f * (i % 2)}, 110).Self(), {0, 24, 0}, 1.4f + 0.3f * i);
}

} // namespace

std::vector<SceneDef> DeskScenes() {
    return {{kDesk, WireDesk, {"letter_runner"}}, {kSplash, WireSplash}, {kLoading, WireLoading}};
}

void WireDesk(Node& scene) {
    // The stage comes first, because the screen hangs aids on its cart, barrel and eye.
    const Stage stage = AddStage(scene);
    AddDeskScreen(scene, stage);
}

void WireSplash(Node& scene) {
    Node& canvas = AddCanvas(scene);
    AddSky(canvas);
    Node& title = AddGroup(canvas, "Title", {360, 700}, {640, 300});
    const std::string letters = "RUNNER";
    // Six letters 100 apart run from -250 to 250 and so stand centred; a word of another length
    // needs another start. The sway time grows from 0.9 to 1.25 along the word, which lets the
    // letters drift apart like a wave.
    for (size_t i = 0; i < letters.size(); ++i) {
        Label& letter = AddLabel(title, std::string(1, letters[i]),
                                 {.at = {-250 + 100.f * static_cast<float>(i), -40},
                                  .size = {100, 130},
                                  .fontSize = 120,
                                  .color = kWhite,
                                  .outline = kInk,
                                  .name = "Letter" + std::to_string(i)});
        letter.Face = Typeface::Teaching;
        Sway(letter.Self(), {0, 14, 0}, 0.9f + 0.07f * static_cast<float>(i));
    }
    AddLabel(title, "Letter", {.at = {0, 90}, .size = {500, 100}, .fontSize = 84, .color = kSun, .outline = kInk});
    Image& runner = AddIcon(canvas, "🏃", {360, 330}, 180);
    Beckon(runner.Self());
    Label& hint = AddLabel(
        canvas, "Touch to go on",
        {.at = {360, 140}, .size = {500, 60}, .fontSize = 40, .color = kWhite, .outline = kInk, .name = "Hint"});
    Tween::Scale(hint.Self(), 1.08f, 0.6f).With(Ease::InOutSine).Loop();

    SpalshScreen& splash = scene.AddChild("SpalshScreen").Add<SpalshScreen>();
    splash.next = kBuildOrder[1];
    // Without this the back key on the splash would quit the app.
    splash.back = LeaveTheDesk;
    PlaySound("letter_runner/letter", 0.7f);
}

void WireLoading(Node& scene) {
    Node& canvas = AddCanvas(scene);
    AddSky(canvas);
    // The rotation turns this group, so ring and ball go round together; the ring is filled to 0.7
    // because a closed one would not show that it turns.
    Node& wheel = AddGroup(canvas, "Wheel", {360, 700}, {260, 260});
    AddRingGauge(wheel, {}, 260, kSun).SetFill(0.7f);
    AddIcon(wheel, "⚽", {}, 120);
    LoadingRotation& loading = wheel.Add<LoadingRotation>();
    loading.next = kBuildOrder[0];
    Label& text = AddLabel(
        canvas, "Loading",
        {.at = {360, 470}, .size = {500, 80}, .fontSize = 56, .color = kWhite, .outline = kInk, .name = "LoadingText"});
    loadingText& dots = text.Self().Add<loadingText>();
    dots.label = text;
    // The first entry equals the label's starting text, so nothing jumps when the cycle begins.
    dots.TextArray = {"Loading", "Loading.", "Loading..", "Loading..."};
    PlaySound(Sounds::kWhoosh, 0.6f);
}

} // namespace chirpo::Runner
