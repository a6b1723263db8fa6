/*
 * Checks how the room camera answers drags, how a scene fades in and how sky and windows follow
 * the clock. The camera tests use a bare room and real pointer input, and read the controller
 * through its static main. The sky tests load the real scenes under a set calendar.
 */
#include "core/view/sky_manager.h"
#include "engine/time/time.h"
#include "kit/widgets.h"
#include "scenes/rooms.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

void WireBareRoom(Node& scene) {
    Room room = AddRoom(scene, RoomId::OutDoor);
    // Home is (0, 1, -5), and the reach lets the camera move by up to 1 along x alone.
    AddRoomCamera(room, {.at = {0, 1, -5}, .lookAt = {0, 1, 0}, .reach = {1, 0, 0}});
    AddButton(room.canvas, "Button", {.at = {100, 300}});
}

LivingRoomCameraController& Controller() { return *LivingRoomCameraController::main; }
Vec3 CameraAt() { return Controller().Self().LocalPosition(); }

} // namespace

TEST(RoomCamera, PansWithinBoundsAndGlidesHomeUnlessDraggedAgain) {
    Driver app({.wire = WireBareRoom});
    app.Drag("700,600", "20,900", 0.4f);
    app.Wait(2.5f);
    EXPECT_NEAR(CameraAt().x, 0.95f, 0.0501f);
    EXPECT_EQ(Vec2(CameraAt().y, CameraAt().z), Vec2(1, -5));

    // Touching the screen restarts the wait, so 5.3 seconds after the drag the camera is still
    // out. After 1.4 more it has glided back exactly to its start.
    app.Tap("360,600");
    app.Wait(2.8f);
    EXPECT_GT(CameraAt().x, 0.8f) << "the wait began anew";
    app.Wait(1.4f);
    EXPECT_EQ(CameraAt(), Vec3(0, 1, -5));
    EXPECT_EQ(Controller().isMoving, 0);
}

TEST(RoomCamera, AReleaseOverAButtonEndsTheDrag) {
    Driver app({.wire = WireBareRoom});
    app.Down("400,300");
    app.Move("300,300");
    EXPECT_TRUE(*LivingRoomCameraController::isDrag);
    // The pointer is let go over a button and not over the room. The drag must end all the same,
    // or the camera would never glide home.
    app.Move("Button");
    app.Up();
    app.Wait(12);
    EXPECT_FALSE(*LivingRoomCameraController::isDrag);
    EXPECT_EQ(CameraAt().x, 0);
}

TEST(RoomCamera, TurnsUpToItsLimitsAndHoldsStillWhenFrozen) {
    Driver app({.wire = WireBareRoom});
    Controller().CameraMoveType = LivingRoomCameraController::MoveType::Rotate;
    Controller().Min.y = -20;
    Controller().Max.y = 20;
    app.Drag("250,700", "700,700", 0.3f);
    // Euler angles are read as positive, so the lower limit of -20 shows as 340.
    EXPECT_NEAR(Controller().Self().LocalEuler().y, 340, 0.01f);

    // While frozen the same drag that later turns the camera to 20 must leave it at 340.
    Controller().StopCameraMove(true);
    app.Drag("700,700", "20,700", 0.3f);
    EXPECT_NEAR(Controller().Self().LocalEuler().y, 340, 0.01f);
    Controller().StopCameraMove(false);
    app.Drag("700,700", "20,700", 0.3f);
    EXPECT_NEAR(Controller().Self().LocalEuler().y, 20, 0.01f);
}

TEST(FadeIn, ARoomSceneCanFadeAgain) {
    Driver app({.wire = WireBareRoom});
    app.Wait(1);
    const Ref<FadeIn> fade = Find<FadeIn>();
    // A fade of two seconds is half gone after one and has to be fully clear after 2.1.
    fade->StartFadeIn(2);
    app.Wait(1);
    EXPECT_NEAR(fade->Self().Need<Image>().Opacity, 0.5f, 0.02f);
    app.Wait(1.1f);
    EXPECT_EQ(fade->Self().Need<Image>().Opacity, 0);
}

TEST(Sky, FollowsTheHour) {
    Driver app({.ads = false, .clock = "2026-03-05T00:30:00"});
    // The shifts add up: 00:30, 07:30, 13:30, 14:30 and 21:30. That is why a shift of 7 stands for
    // two different skies. Skies 0 and 1 are the night ones.
    for (const auto& [hoursOn, sky] : {std::pair{0, 0}, {7, 2}, {6, 4}, {1, 3}, {7, 1}}) {
        Calendar::Shift(hoursOn * 3600);
        app.Load("GameScene");
        app.Step();
        EXPECT_EQ(Environment::Current().SkyTop, Find<SkyManager>()->SkyMaterials[sky].top) << Calendar::Now().hour;
        EXPECT_EQ(IsShown("Yard/night"), sky < 2);
    }
}

TEST(Sky, NightShowsThroughTheRoomsWindows) {
    for (const auto& [clock, night] : {std::pair{"2026-03-05T21:30:00", true}, {"2026-03-05T07:00:00", false}}) {
        // The Driver is built anew for each clock, so the hour is set before any room is entered.
        Driver app({.ads = false, .clock = clock, .scene = "GameScene"});
        for (const auto& [button, room] : {std::pair{"OpenLivingRoomScene", "LivingRoom"},
                                           {"OpenKitchenScene", "Kitchen"},
                                           {"OpenBedRoomScene", "BedRoom"}}) {
            app.Tap(button);
            app.Step();
            EXPECT_EQ(IsShown(std::string(room) + "/NightWindow"), night) << room << " at " << clock;
        }
    }
}

} // namespace chirpo
