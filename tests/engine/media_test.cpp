#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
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
    EXPECT_LT(NodeNamed("Flame0").Position().x, 0);
    const Bitmap shot = app.Shot();
    const Color sponge = shot.At(360, 680);
    EXPECT_TRUE(sponge.r > 0.8f && sponge.g < 0.7f && sponge.b > sponge.g) << "the pink outside of the lower tier";
    EXPECT_EQ(shot.At(100, 1180), Color(0x0000FF));
}

TEST(Assets, AMissingOneIsAnErrorThatNamesTheFile) {
    Driver app({.wire = [](Node&) {}});
    AddModel(Scenes::Root(), "no/model", {.touchable = true});
    ExpectLoggedError("no/model.glb");
    AddIcon(AddCanvas(Scenes::Root()), "no/picture", {}, 100);
    ExpectLoggedError("no/picture.png");
    PlaySound("no/sound");
    ExpectLoggedError("no/sound.wav");
    app.Shot();
}

TEST(Sound, PlaysAtOnceAtItsPitchAndEnds) {
    Driver app({.wire = [](Node& scene) { scene.AddChild("Toy").Add<SoundSource>().Pitch = 2; }});
    constexpr int kBin = 10;
    Samples tone;
    for (int i = 0; i < Mixer::kRate; ++i) tone.values.push_back(0.5f * std::sin(2 * kPi * kBin * (i % 128) / 128));
    SoundSource& source = NodeNamed("Toy").Need<SoundSource>();
    source.Play(std::make_shared<Sound>(tone));
    EXPECT_TRUE(source.IsPlaying());
    app.Wait(0.25f);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.05f);
    const std::vector<float> spectrum = Mixer::Spectrum(64);
    EXPECT_EQ(std::ranges::max_element(spectrum) - spectrum.begin(), 2 * kBin);
    app.Wait(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace chirpo
