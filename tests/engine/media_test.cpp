/*
 * Checks what reaches the screen and the loudspeaker. The drawing tests build a small scene in the
 * Driver's wire callback, step it and read pixels from a shot, or look at the submitted meshes and
 * the triangle count. The overlay tests use components that ask for their panels in OnFrame, since
 * a request lasts for one frame. The sound tests play a made-up sine and measure the mixer's
 * spectrum or output, and the asset test expects a logged error for each missing file.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/time/tween.h"
#include "engine/ui/debug_overlay.h"
#include "kit/widgets.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

TEST(Drawing, ModelsComeBackTheRightWayRoundAndWidgetsLieOverThem) {
    Driver app({.wire = [](Node& scene) {
        AddCamera(scene, {.at = {0, 0.3f, -6}, .lookAt = {0, 0.3f, 0}});
        AddModel(scene, "welcome/cake");
        AddBox(AddCanvas(scene), {.at = {100, 100}, .color = 0x0000FF});
    }});
    // A model that came in mirrored would have this flame on the other side.
    EXPECT_LT(NodeNamed("Flame0").Position().x, 0);
    const Bitmap shot = app.Shot();
    const Color sponge = shot.At(360, 680);
    EXPECT_TRUE(sponge.r > 0.8f && sponge.g < 0.7f && sponge.b > sponge.g) << "the pink outside of the lower tier";
    // Canvas heights count up from the bottom and bitmap rows down from the top, so the box at
    // height 100 is found in row 1280 - 100 = 1180.
    EXPECT_EQ(shot.At(100, 1180), Color(0x0000FF));
}

/// Asks the overlay for a black panel with a line of text, and a green box over a widget, every frame.
class Inspector : public Component {
public:
    void OnFrame() override {
        DebugOverlay::Box({400, 1000, 300, 200}, kBlack);
        // Text returns the height for whatever comes below it: two lines of 40 * 1.22 = 48.8 lead
        // from 1190 down to 1092.4.
        const float next = DebugOverlay::Text({410, 1190}, "State LISTEN\nRecord 0.5", 40);
        EXPECT_NEAR(next, 1190 - 2 * 40 * 1.22f, 0.01f);
        DebugOverlay::Box({80, 80, 40, 40}, 0x00FF00);
    }
};

TEST(Drawing, TheDebugOverlayDrawsOverWidgetsOnlyWhileOnAndOnlyWhatThisFrameAsked) {
    Driver app({.wire = [](Node& scene) {
        AddBox(AddCanvas(scene), {.at = {100, 100}, .color = 0x0000FF});
        scene.AddChild("Inspector").Add<Inspector>();
    }});
    // Counts the bright pixels within the black panel, whose heights 1000 to 1200 are the rows 80
    // to 280. The panel itself is black, so what is counted there is text.
    const auto lit = [](const Bitmap& shot) {
        int count = 0;
        for (int y = 80; y < 280; ++y)
            for (int x = 400; x < 700; ++x) count += shot.At(x, y).r > 0.8f;
        return count;
    };
    EXPECT_EQ(DebugOverlay::Count(), 0) << "off in the shipped app";
    EXPECT_EQ(app.Shot().At(100, 1180), Color(0x0000FF));

    DebugOverlay::Enable(true);
    app.Step();
    // One for each request of the Inspector: the panel, the text and the green box.
    EXPECT_EQ(DebugOverlay::Count(), 3);
    Bitmap shot = app.Shot();
    EXPECT_EQ(shot.At(100, 1180), Color(0x00FF00)) << "over the widget";
    EXPECT_GT(lit(shot), 300) << "the text is drawn";
    EXPECT_EQ(shot.At(690, 270), kBlack) << "beside the text";

    NodeNamed("Inspector").SetActive(false);
    app.Step();
    EXPECT_EQ(DebugOverlay::Count(), 0) << "nothing stays from the frame before";
    EXPECT_EQ(app.Shot().At(100, 1180), Color(0x0000FF));

    NodeNamed("Inspector").SetActive(true);
    app.Step();
    // The step has already gathered this frame's requests, so switching off must also keep those
    // from being drawn.
    DebugOverlay::Enable(false);
    EXPECT_EQ(app.Shot().At(100, 1180), Color(0x0000FF));
}

/// A debug panel over a button: a count that its own button raises, a level on a slider and a typed number.
class Tuner : public Component {
public:
    int presses = 0, rate = 10000;
    float level = 0.1f;

    // Each call both asks for the control and reports what the pointer did to it: Button adds 1 on
    // a press, Slider gives back the new level, and IntField writes into rate. They have to be
    // called in every frame to stay there.
    void OnFrame() override {
        DebugOverlay::Claim({0, 600, 720, 400});
        presses += DebugOverlay::Button({40, 900, 200, 60}, "More");
        level = DebugOverlay::Slider({40, 800, 400, 40}, level, 0, 1);
        DebugOverlay::IntField({40, 700, 300, 40}, "RecFreq", rate);
    }
};

TEST(Drawing, TheDebugOverlaysControlsAnswerThePointerAndKeepItFromWhatLiesBelow) {
    int below = 0;
    Driver app({.wire = [&](Node& scene) {
        AddButton(AddCanvas(scene), "Under", {.at = {600, 930}, .icon = "⏹", .color = kCoral}, [&below] { ++below; });
        scene.AddChild("Tuner").Add<Tuner>();
    }});
    Tuner& tuner = *NodeNamed("Tuner").Get<Tuner>();
    app.Tap(Vec2{140, 930});
    EXPECT_EQ(tuner.presses, 0) << "nothing answers while the overlay is off";
    app.Tap("Under");
    EXPECT_EQ(below, 1);

    DebugOverlay::Enable(true);
    // The claim and the controls exist only after Tuner has run a frame with the overlay on.
    app.Step();
    app.Tap(Vec2{140, 930});
    EXPECT_EQ(tuner.presses, 1);
    EXPECT_EQ(DebugOverlay::ButtonNamed("More")->Centre(), Vec2(140, 930));
    app.Tap(Vec2{600, 930});
    EXPECT_EQ(below, 1) << "the overlay's claim keeps the press from the button below";
    // The slider starts at x = 40 and is 400 wide, so x = 340 means (340 - 40) / 400 = 0.75.
    app.Tap(Vec2{340, 820});
    EXPECT_NEAR(tuner.level, 0.75f, 0.01f);

    app.Tap(Vec2{100, 720});
    app.Type("x");
    // Four backspaces turn 10000 into 1, and 8000 makes it 18000. Had the x been let in, 10 would
    // be left and the result would be 108000.
    for (int i = 0; i < 4; ++i) app.PressKey(Key::Backspace);
    app.Type("8000");
    app.PressKey(Key::Enter);
    EXPECT_EQ(tuner.rate, 18000) << "letters are left out";
    app.Tap(Vec2{100, 720});
    // One backspace more than there are digits, so it also meets an empty text.
    for (int i = 0; i < 6; ++i) app.PressKey(Key::Backspace);
    app.Type("-");
    // Lies inside the claim but on no control, so it ends the typing without Enter.
    app.Tap(Vec2{500, 650});
    EXPECT_EQ(tuner.rate, 18000) << "a text that is no number changes nothing";
    // The switch is shared by the whole process, so it is set back for the tests that follow.
    DebugOverlay::Enable(false);
}

TEST(Drawing, ATubeShowsItsOutsideAndATrailFadesAndBreaksWhereItStopped) {
    Ref<Node> top, mark, streak;
    Driver app({.wire = [&](Node& scene) {
        AddCamera(scene, {.at = {0, 0, -6}, .lookAt = {}});
        Tube& tube = scene.AddChild("Tube").Add<Tube>();
        tube.Radius = 0.2f;
        tube.Look.tint = 0xFF2020;
        tube.Points = {{-2, 0.3f, 0}, {0, 0.5f, 0}, {2, 0.3f, 0}};
        streak = scene.AddChild("Streak", {-2, -1, 0});
        Trail& trail = streak->Add<Trail>();
        trail.Facing = -kForward;
        trail.Tint = kBlack;
        trail.Seconds = 2;
        mark = scene.AddChild("Mark", {0.5f, -1, 0});
        top = scene.AddChild("Top", {0, 0.5f, 0});
    }});
    const Vec2 onTube = ScreenPointOf(*top).value();
    const Vec2 onTrail = ScreenPointOf(*mark).value();
    // Screen points count upwards and bitmap rows downwards, hence the flipped y.
    const auto pixel = [](const Bitmap& shot, Vec2 at) {
        return shot.At(static_cast<int>(at.x), static_cast<int>(Screen::Size().y - at.y));
    };

    Tween::Move(*streak, {2, -1, 0}, 1).With(Ease::Linear);
    // The streak passes the mark after 2.5 of its 4 units, at 0.625 seconds, so the trail there is
    // about 0.4 seconds old and still dark.
    app.Wait(1);
    Bitmap shot = app.Shot();
    const Color red = pixel(shot, onTube);
    EXPECT_TRUE(red.r > 0.5f && red.g < 0.3f);
    std::vector<DrawItem> drawn;
    NodeNamed("Tube").Need<Tube>().Submit(drawn, {});
    const Mesh& skin = *drawn.at(0).mesh;
    for (size_t i = 0; i < skin.Indices.size(); i += 3) {
        const Vertex &a = skin.Vertices[skin.Indices[i]], &b = skin.Vertices[skin.Indices[i + 1]],
                     &c = skin.Vertices[skin.Indices[i + 2]];
        // The corner order has to agree with the stored normals; a triangle wound the other way
        // would give a negative product.
        ASSERT_GT(Dot(Cross(b.position - a.position, c.position - b.position), a.normal), 0) << "faces out";
    }
    EXPECT_LT(pixel(shot, onTrail).r, 0.4f);
    EXPECT_GT(streak->Get<Trail>()->PointCount(), 20);

    Tube& upright = NodeNamed("Tube").Need<Tube>();
    // The points are 0.05 apart, much less than the radius of 0.2, and the tube runs straight up.
    // Its width should still be twice the radius, 0.4.
    upright.Points = {{0, 1, 0}, {0, 0.95f, 0}, {0, 0.9f, 0}};
    drawn.clear();
    upright.Submit(drawn, {});
    EXPECT_NEAR(drawn.at(0).mesh->Extent().Size().x, 0.4f, 0.01f) << "an upright tube of short pieces is as wide";

    streak->Get<Trail>()->Emitting = false;
    // The jump from x = 2 back to x = -2 crosses the mark at 0.5, so a trail that joined the two
    // ends would darken the pixel checked below. The step in between gives the trail a frame in
    // which it does not emit.
    streak->SetPosition({-2, -1, 0});
    app.Step();
    streak->Get<Trail>()->Emitting = true;
    Tween::Move(*streak, {-1.5f, -1, 0}, 0.2f);
    app.Wait(2);
    EXPECT_GT(pixel(app.Shot(), onTrail).r, 0.6f) << "gone once its seconds are up, and not joined across the jump";
}

TEST(Drawing, ALighterVersionFollowsItsMeshAndIsDrawnOnlyInAViewThatAsksForIt) {
    // Two quads side by side; the lighter version is the left one alone.
    auto mesh = std::make_shared<Mesh>();
    for (const float x : {-1.f, 1.f})
        mesh->AddQuad({{x - 0.5f, -0.5f, 0}}, {{x - 0.5f, 0.5f, 0}}, {{x + 0.5f, 0.5f, 0}}, {{x + 0.5f, -0.5f, 0}});
    // These indices name the first quad's vertices, 0 to 3, out of the 8 in the mesh.
    mesh->LighterIndices = {0, 1, 2, 0, 2, 3};
    mesh->Changed();
    Driver app({.wire = [&](Node& scene) {
        AddCamera(scene, {.at = {0, 0, -6}, .lookAt = {}});
        scene.AddChild("Quads").Add<MeshRenderer>().Surfaces.push_back({mesh, {}});
    }});
    Mesh* lighter = mesh->Lighter();
    ASSERT_TRUE(lighter);
    EXPECT_EQ(lighter->Vertices.size(), 4u) << "only the vertices that it uses";
    EXPECT_EQ(lighter->Indices.size(), 6u);
    mesh->Vertices[1].position.y = 0.9f;
    mesh->Changed();
    // The same object is brought up to date, so a pointer taken earlier stays good after a change.
    EXPECT_EQ(mesh->Lighter(), lighter);
    EXPECT_FLOAT_EQ(lighter->Extent().max.y, 0.9f) << "it moves with the mesh";

    app.Shot();
    const Camera& camera = *Camera::Main();
    RenderTarget target(64, 64);
    for (const bool light : {false, true}) {
        View view = View::Of(camera);
        view.lighter = light;
        view.background = kWhite;
        Drawing::DrawScene(view, target);
        // Two quads are four triangles, and the left one alone is two.
        EXPECT_EQ(Drawing::Counted.triangles, light ? 2 : 4) << light;
    }

    // One that names a vertex that is not there is no lighter version: the mesh is drawn whole.
    Mesh damaged;
    damaged.AddQuad({{0, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}});
    // The quad has the vertices 0 to 3, so 9 is out of range.
    damaged.LighterIndices = {0, 1, 9};
    EXPECT_FALSE(damaged.Lighter());
}

TEST(Assets, AMissingOneIsAnErrorThatNamesTheFile) {
    Driver app({.wire = [](Node&) {}});
    AddModel(Scenes::Root(), "no/model", {.touchable = true});
    ExpectLoggedError("no/model.glb");
    AddIcon(AddCanvas(Scenes::Root()), "no/picture", {}, 100);
    ExpectLoggedError("no/picture.png");
    PlaySound("no/sound");
    ExpectLoggedError("no/sound.wav");
    // A frame still has to be drawn with the model and the picture missing.
    app.Shot();
}

TEST(Sound, PlaysAtOnceAtItsPitchAndEnds) {
    Driver app({.wire = [](Node& scene) { scene.AddChild("Toy").Add<SoundSource>().Pitch = 2; }});
    constexpr int kBin = 10;
    Samples tone;
    // Ten whole waves fit into 128 samples, so wrapping i there leaves no jump in the sine. The
    // tone lasts one second at its own pitch.
    for (int i = 0; i < Mixer::kRate; ++i) tone.values.push_back(0.5f * std::sin(2 * kPi * kBin * (i % 128) / 128));
    SoundSource& source = NodeNamed("Toy").Need<SoundSource>();
    source.Play(std::make_shared<Sound>(tone));
    EXPECT_TRUE(source.IsPlaying());
    app.Wait(0.25f);
    // At pitch 2 the source gets through the clip twice as fast: 0.25 seconds of waiting is 0.5
    // seconds of sound, and the end comes after 0.5 seconds.
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.05f);
    const std::vector<float> spectrum = Mixer::Spectrum(64);
    // Doubling the pitch turns 10 waves in 128 samples into 20, so the peak moves from bin 10 to
    // bin 20.
    EXPECT_EQ(std::ranges::max_element(spectrum) - spectrum.begin(), 2 * kBin);
    app.Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Sound, ALogarithmicRollOffHalvesAtTwiceTheNearDistanceWhereALinearOneHasHardlyFaded) {
    Driver app({.wire = [](Node& scene) { scene.AddChild("Far", {0, 0, 300}).Add<SoundSource>(); }});
    Samples tone;
    for (int i = 0; i < Mixer::kRate; ++i) tone.values.push_back(0.5f * std::sin(2 * kPi * 10 * (i % 128) / 128));
    SoundSource& source = NodeNamed("Far").Need<SoundSource>();
    source.Spatial = true;
    source.MinDistance = 150;
    source.MaxDistance = 1500;
    const auto peak = [&](SoundSource::Falloff falloff) {
        source.RollOff = falloff;
        source.Play(std::make_shared<Sound>(tone));
        app.Wait(0.2f);
        const std::vector<float> mix = Mixer::Output(2048);
        source.Stop();
        app.Wait(0.1f);
        // Compares by size but gives back the sample with its sign, so the callers take the
        // absolute value.
        return std::ranges::max(mix, {}, [](float v) { return std::abs(v); });
    };
    const float linear = std::abs(peak(SoundSource::Falloff::Linear));
    const float logarithmic = std::abs(peak(SoundSource::Falloff::Logarithmic));
    // Guards the division below and shows that the source was heard at all.
    ASSERT_GT(linear, 0.05f);
    // 150 / 300 against 1 - 150 / 1350.
    EXPECT_NEAR(logarithmic / linear, 0.5f / (1 - 150.f / 1350), 0.04f);
}

} // namespace
} // namespace chirpo
