/*
 * Drives the yard's camera and its toy box as a player would, by taps, waits and frame steps, and
 * reads the results from the controllers, the saved files and the nodes that can still be found.
 * The photo tests follow a picture from capture to sharing and saving, with time stopped in
 * between, and then probe the file helpers beneath. The drum tests open the kit through two
 * buttons and follow a stroke out to its drum and back to rest.
 */
#include "core/view/living_room_camera_controller.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "rooms/photo/screen_shot_control.h"
#include "rooms/photo/screen_shot_path.h"
#include "rooms/toy_box/drum_control.h"
#include "tests/support/play.h"

#include <filesystem>

namespace chirpo {
namespace {

void TapWhenThere(Driver& app, const std::string& target) {
    app.UntilReachable(target, 5);
    app.Tap(target);
}

DrumControl& OpenDrums(Driver& app) {
    TapWhenThere(app, "ToyBox");
    TapWhenThere(app, "OpenDrums");
    return *Find<DrumControl>();
}

bool Rings(const DrumControl& drums, int instrument) { return drums.InsAnimators[instrument]->IsPlaying("play"); }

} // namespace

TEST(Photo, IsSharedAndSavedAndAFailedSaveSaysSo) {
    Driver app({.ads = false, .scene = "GameScene"});
    ScreenShotControl& photo = *Find<ScreenShotControl>();
    // A quarter of the 720 by 1280 screen gives a 180 by 320 picture, yet the file name still
    // carries the full size.
    photo.renderSizeMultiplier = 0.25f;
    std::string toast, opened;
    Desktop::Toasted.Add(&photo, [&](const Desktop::Toast& shown) { toast = shown.text; });
    Desktop::Requested.Add(&photo, [&](const std::string& path) { opened = path; });

    TapWhenThere(app, "CaptureRenderTexture");
    app.UntilReachable("ShareTexture", 2);
    EXPECT_EQ(Time::Scale(), 0);
    app.Wait(0.5f);
    app.Tap("ShareTexture");
    EXPECT_TRUE(ScreenShotControl::GetTextureFromPath(opened));
    // Sharing hands out a file of its own, and nothing exists at tempPath until the save is
    // tapped.
    EXPECT_FALSE(Files::Exists(photo.tempPath));
    app.Tap("SaveScreenShot");
    EXPECT_TRUE(photo.tempPath.starts_with(Files::PathOf("Chirpo_Camera_2026-03-05-10-00-"))) << photo.tempPath;
    EXPECT_TRUE(photo.tempPath.ends_with("_720x1280.png"));
    const TexturePtr saved = ScreenShotControl::GetTextureFromPath(photo.tempPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Size(), Vec2(180, 320));
    // Row 310 of 320 is near the bottom, since rows count down from the top, and column 90 is the
    // middle.
    const Color lawn = saved->Pixels().At(90, 310);
    EXPECT_GT(lawn.g, lawn.b + 0.1f) << "the lawn is at the bottom, with no buttons over it";

    const std::string older = photo.tempPath;
    TapWhenThere(app, "CaptureRenderTexture");
    app.Wait(0.6f);
    // The earlier photo is a file, so nothing can be written beneath it as if it were a folder.
    // The path is swapped after the capture and before the save, which reads it.
    photo.tempPath = older + "/not_a_folder.png";
    app.Tap("SaveScreenShot");
    EXPECT_EQ(toast, "The photo could not be saved");
    EXPECT_EQ(Time::Scale(), 1);

    // Without a camera the capture itself fails, and time must run again, or the yard would stay
    // frozen.
    photo.CurrentCamera = nullptr;
    TapWhenThere(app, "CaptureRenderTexture");
    app.Step(4);
    EXPECT_EQ(toast, "The photo could not be taken");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Photo, DataIsSavedOverItsOlderCopy) {
    Driver app({.ads = false});
    EXPECT_FALSE(ScreenShotPath::GetPersistentFile("zoo/a"));
    EXPECT_TRUE(ScreenShotPath::SaveData("zoo/a", "old"));
    EXPECT_TRUE(ScreenShotPath::SaveData("zoo/a", "new"));
    EXPECT_FALSE(ScreenShotPath::SaveData("zoo/a/b", "lost"));
    EXPECT_EQ(ReadFile(ScreenShotPath::GetPersistentFile("zoo/a").value()), "new");
}

TEST(Photo, AFolderServesOnlyUnderAParentThatExistsAndIsMadeIfNeedBe) {
    Driver app({.ads = false});
    // The leading slash is dropped first, so that the split does not begin with an empty part:
    // /a/b becomes a and b.
    std::vector<std::string> components = Split(Files::DataFolder().substr(1), '/');
    const auto under = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> path = components;
        path.insert(path.end(), more);
        return ScreenShotPath::GetPersistentDataPath(path);
    };
    EXPECT_EQ(under({"files"}), Files::DataFolder() + "/files");
    EXPECT_TRUE(std::filesystem::is_directory(Files::DataFolder() + "/files"));
    EXPECT_EQ(under({"files"}), Files::DataFolder() + "/files") << "and again once it is there";
    // Only the last folder of a path is made: with Android absent, a folder under it is refused
    // and neither appears.
    EXPECT_FALSE(under({"Android", "files"})) << "no parent";
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() + "/Android"));
    ASSERT_TRUE(Files::Write(Files::DataFolder() + "/taken", "a file"));
    EXPECT_FALSE(under({"taken"})) << "a file where the folder would be";
}

TEST(ToyBox, EachDrumRingsUnderItsPawAndClosingBringsThePetBack) {
    Driver app({.ads = false, .scene = "GameScene"});
    DrumControl& drums = OpenDrums(app);
    EXPECT_FALSE(FindNode("Pet"));
    EXPECT_FALSE(FindNode("Panel_Menu"));
    app.Tap("Left_Drum");
    // A tap just after opening is ignored. Waiting out these 0.7 seconds also leaves the kit ready
    // for the loop below.
    EXPECT_FALSE(app.Until([&] { return Rings(drums, 0); }, 0.7f)) << "too early";

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(DrumControl::kInstruments[i]);
        app.Tap(DrumControl::kInstruments[i]);
        ASSERT_TRUE(app.Until([&] { return Rings(drums, i); }, 0.4f));
        EXPECT_TRUE(drums.AudioSet->IsPlaying());
        // Drums 0 and 1 belong to the left hand, 2 and 3 to the right, and 4 to the belly, which
        // may miss its mark by twice as much.
        const Node& limb = drums.Self().Child(i < 2 ? "HandL" : i < 4 ? "HandR" : "Belly");
        EXPECT_LT(Length(limb.Position() - drums.InsAnimators[i]->Self().Position()), i < 4 ? 0.25f : 0.5f);
        app.Wait(0.5f);
    }

    app.Tap("CloseBox");
    EXPECT_TRUE(FindNode("Pet"));
    EXPECT_TRUE(FindNode("Panel_Menu"));
    EXPECT_FALSE(FindNode("DrumKit"));
    EXPECT_FALSE(LivingRoomCameraController::main->lookAt);
}

TEST(ToyBox, ADrumStruckAgainOnItsWaySoundsOnceAndTheBellyLeavesTheHandsAlone) {
    Driver app({.ads = false, .scene = "GameScene"});
    DrumControl& drums = OpenDrums(app);
    app.Wait(0.6f);
    int strokes = 0;
    // A stroke sounds on the frame where the hand turns back with its timer at 0. Only the change
    // from false to true counts, so two such frames running add one stroke, not two.
    const auto count = [&](float seconds) {
        for (bool was = false; seconds > 0; seconds -= 1 / 60.f) {
            app.Step();
            const bool rings = drums.LeftHandState == DrumControl::MovingBack && drums.timeLeftElapsed == 0;
            strokes += rings && !was;
            was = rings;
        }
    };
    app.Down("Left_Cymbal");
    app.Up();
    EXPECT_EQ(drums.LeftHandState, DrumControl::MovingThere);
    EXPECT_EQ(drums.LeftIndex, 1);
    // Slot 0 of the hand positions is the place of rest, so instrument 1 has slot 2.
    EXPECT_EQ(drums.LeftMoveTarget.Get(), drums.LeftHandPos[2].Get());
    app.Down("Left_Cymbal");
    EXPECT_GT(drums.timeLeftElapsed, 0) << "the second tap is ignored on the way";
    app.Up();
    count(0.6f);
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(drums.LeftHandState, DrumControl::Idle);
    EXPECT_EQ(drums.LeftMoveTarget.Get(), drums.LeftHandPos[0].Get()) << "back to rest";

    const Vec3 left = drums.LeftHandTarget->Position(), right = drums.RightHandTarget->Position();
    app.Tap("Center_Drum");
    ASSERT_TRUE(app.Until([&] { return Rings(drums, 4); }, 0.4f));
    EXPECT_EQ(drums.LeftHandState + drums.RightHandState, 0);
    EXPECT_EQ(drums.LeftHandTarget->Position(), left);
    EXPECT_EQ(drums.RightHandTarget->Position(), right);
}

TEST(ToyBox, StaysShutWhileTheYardsMenuIsAway) {
    Driver app({.ads = false, .scene = "GameScene"});
    // The button is reachable first, so the refusal comes from the hidden menu and not from a tap
    // that missed.
    app.UntilReachable("ToyBox", 5);
    FindNode("Panel_Menu")->SetActive(false);
    app.Tap("ToyBox");
    EXPECT_FALSE(FindNode("PropsPanel"));
    EXPECT_TRUE(FindNode("Pet"));
}

TEST(ToyBox, LeavingTheYardPutsTheToysAway) {
    Driver app({.ads = false, .scene = "GameScene"});
    OpenDrums(app);
    for (const char* room : {"OpenKitchenScene", "OpenOutDoorScene"}) {
        TapWhenThere(app, room);
        app.Wait(1);
    }
    EXPECT_TRUE(FindNode("Pet"));
    EXPECT_FALSE(FindNode("DrumKit"));
    EXPECT_FALSE(LivingRoomCameraController::main->lookAt);
    app.Tap("ToyBox");
    app.UntilReachable("OpenDrums", 1);
}

} // namespace chirpo
