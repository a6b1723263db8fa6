/*
 * Plays the yard's dance screen through its buttons and, in a small scene of its own, checks how
 * CameraSwitcher settles on a viewpoint. The screen's SoundControl links the tune to the pet's
 * Animator, so the tests read the tune, the dance step and the pet's speed together. Pausing sets
 * that speed to 0, and so changing the tune or leaving while paused must also set the pet moving
 * again.
 */
#include "engine/anim/full_body_ik.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/dance/camera_switcher.h"
#include "rooms/dance/ui_dance.h"
#include "tools/driver/driver.h"

#include <gtest/gtest.h>

namespace chirpo {
namespace {

TEST(Dance, ThePetDancesToEachTuneAndNoPauseLeavesItFrozen) {
    Driver app({.ads = false, .scene = "GameScene"});
    // Buttons may take a moment to appear as screens change, so each press waits up to five
    // seconds for its button.
    const auto press = [&](const char* button) {
        app.UntilReachable(button, 5);
        app.Tap(button);
    };
    const Camera* yardCamera = Camera::Main();
    press("ShowDance");
    const UIDance& ui = *Find<UIDance>();
    const SoundControl& music = *ui.soundcontrol;
    const Animator& pet = *music.playeranimator;
    EXPECT_TRUE(SoundControl::IsDancing());
    EXPECT_EQ(ui.repeatSet->currentState(), RepeatStateMachine::RepeatStates::Stop);
    EXPECT_EQ(music.FullIKSet.Get(), static_cast<Component*>(pet.Self().Get<FullBodyIk>()));
    EXPECT_FALSE(music.FullIKSet->IsEnabled()) << "the dance's own steps stand as they are";
    const Vec3 firstView = Camera::Main()->Self().Position();
    EXPECT_TRUE(app.Until([&] { return pet.Current().name == "dance2"; }, 8));
    EXPECT_GT(Distance(Camera::Main()->Self().Position(), firstView), 1);

    press("ButtonPause");
    EXPECT_EQ(pet.Speed, 0);
    EXPECT_FALSE(music.GetIsPlaying());
    EXPECT_TRUE(ui.buttonpause->Child("Pause").IsActive());
    press("ButtonPause");
    EXPECT_EQ(pet.Speed, 1);
    // The tune goes on from where it was paused; one that had started over would still be near 0.
    EXPECT_GT(music.musicSources[0]->PlaybackTime(), 4);

    // The tune is changed while paused: the new one must both move the pet on to its own dance and
    // be heard, without a second press on pause.
    press("ButtonPause");
    press("ButtonLeft");
    EXPECT_EQ(music.GetMusicName(), "Hoedown");
    EXPECT_TRUE(app.Until([&] { return pet.Current().name == "dance3"; }, 3));
    EXPECT_GT(app.Listen(0.5f).Peak(), 0.02f);
    press("ButtonRight");
    EXPECT_EQ(music.current_tag, 0);

    // Paused once more just before leaving. A pet left at speed 0 could not find its way back to
    // an idle animation.
    press("ButtonPause");
    press("HideDance");
    EXPECT_TRUE(app.Until([&] { return pet.Current().tag == "Idle"; }, 5));
    EXPECT_TRUE(music.FullIKSet->IsEnabled());
    EXPECT_EQ(Camera::Main(), yardCamera);
    EXPECT_LT(Distance(pet.Self().Position(), Vec3(0)), 0.01f);

    press("ShowDance");
    app.PressKey(Key::Back);
    EXPECT_FALSE(SoundControl::IsDancing());
    press("OpenKitchenScene");
}

TEST(Dance, TheCameraStaysPutWhenNoOtherViewpointWillDo) {
    Driver app({.wire = [](Node& scene) {
        CameraSwitcher& switcher = AddCamera(scene, {.at = kUp + kRight}).Self().Add<CameraSwitcher>();
        switcher.targetName = scene.AddChild("Dancer").Name;
        // One point lies 5 units behind the scene's origin and the other just 0.3. With the second
        // refused as too near, the camera has nowhere to go from the first, and must neither jump
        // nor fail.
        switcher.points = {scene.AddChild("Far", {0, 0, -5}), scene.AddChild("TooNear", {0, 0, -0.3f})};
    }});
    app.Wait(3);
    EXPECT_EQ(Camera::Main()->Self().Position().z, -5);
    EXPECT_EQ(Camera::Main()->Fov, 30);
}

} // namespace
} // namespace chirpo
