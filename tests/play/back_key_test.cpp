/*
 * Presses the back key in running scenes and checks which scene or panel is left. One press closes
 * the uppermost open panel or card; with none open, it leaves the scene or, in the yard, asks
 * whether to leave. The tests wait for panels to open before pressing, and pass UntilScene and
 * UntilReachable a limit in seconds.
 */
#include "rooms/ui_out_door.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

TEST(BackKey, LeadsWhereTheBackButtonDoesButNotFromUnderAPanel) {
    for (const auto& [scene, way] : {std::pair{"SceneLivingRoom", "GameScene"},
                                     {"SceneBedRoom", "GameScene"},
                                     {"SceneDressUp", "GameScene"},
                                     {"SceneFarm", "GameScene"},
                                     {"SceneFarmHouse", "SceneFarm"},
                                     {"SceneZoo", "GameScene"},
                                     {"SceneZooAnimal", "SceneZoo"},
                                     {"SceneWeather", "SceneLivingRoom"},
                                     {"ScenePictureSets", "SceneLivingRoom"},
                                     {"SceneGuideKitchen", "GameScene"},
                                     {"SceneCarShowroom", "SceneLivingRoom"},
                                     {"RacerMenu", "GameScene"}}) {
        // A new driver for each row, so every scene is the one its app was launched in and none is
        // reached through another.
        Driver app({.ads = false, .scene = scene});
        app.Wait(1);
        app.PressKey(Key::Back);
        app.UntilScene(way, 5);
    }
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.Load("SceneLivingRoom");
    // The key must wait for the naming panel. With nothing covering the way back, the same scene
    // leaves for GameScene, as the first row above shows.
    app.UntilReachable("SureName", 3);
    app.PressKey(Key::Back);
    // Leaves time for a scene change to happen, so that the check below would notice one.
    app.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "SceneLivingRoom") << "the naming panel covers the way back";
}

TEST(BackKey, ClosesTheRacerMenusPanelsAndTheCarsCardBeforeLeaving) {
    Driver app({.ads = false, .scene = "RacerMenu"});
    app.Wait(1);
    app.Tap("ClickMenus:Cars");
    app.Tap("ClickCar:Car_2A");
    app.Tap("BuyCar");
    // The offer of a video over the offer of the car, then the car's card: each back closes one.
    for (const auto& [back, shows] : {std::pair{0, "HidePanelAds"}, {1, "BuyCar"}, {1, "ClickCar:Car_1A"}}) {
        SCOPED_TRACE(shows);
        // The first row presses nothing: it only confirms that the three taps opened the offer of
        // a video. The next two press once each, uncovering BuyCar and then the list of cars.
        for (int i = 0; i < back; ++i) app.PressKey(Key::Back);
        app.UntilReachable(shows, 2);
    }
    // This car's card offers SelectForRace where the other offered BuyCar, so both sorts of card
    // are closed by the key.
    app.Tap("ClickCar:Car_1A");
    app.UntilReachable("SelectForRace", 2);
    app.PressKey(Key::Back);
    app.UntilReachable("ClickCar:Car_1A", 2);
    EXPECT_EQ(Scenes::ActiveName(), "RacerMenu");
    // No card is open any more, so this press leaves the menu.
    app.PressKey(Key::Back);
    app.UntilScene("GameScene", 5);
}

TEST(BackKey, ClosesTheYardsPanelBeforeAskingToLeave) {
    for (const char* opener : {"OpenSettingPanel", "ShowPanelLevel", "ToyBox"}) {
        SCOPED_TRACE(opener);
        Driver app({.ads = false, .scene = "GameScene"});
        app.Wait(2);
        app.Tap(opener);
        app.Wait(1.5f);
        app.PressKey(Key::Back);
        // The opener can be reached again only when its panel no longer covers it.
        app.UntilReachable(opener, 2);
        // One press must not both close the panel and ask to leave.
        EXPECT_FALSE(UIOutDoor::instance->ExitPanel->IsActive());
        app.PressKey(Key::Back);
        app.Wait(0.5f);
        EXPECT_TRUE(UIOutDoor::instance->ExitPanel->IsActive()) << "with nothing open, it asks";
    }
    // In the living room a press with nothing open changes the scene, so staying there proves that
    // the press was spent on the settings.
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.Wait(2);
    app.Tap("OpenSettingPanel");
    app.Wait(1.5f);
    app.PressKey(Key::Back);
    app.UntilReachable("OpenSettingPanel", 2);
    EXPECT_EQ(Scenes::ActiveName(), "SceneLivingRoom") << "the first back closes the settings, and only that";
}

TEST(BackKey, LeavesAPictureSetForTheShelfOfSetsBeforeLeavingTheScene) {
    Driver app({.ads = false, .scene = "ScenePictureSets"});
    app.Tap("LoadItems:Food");
    app.Wait(1);
    app.PressKey(Key::Back);
    app.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "ScenePictureSets");
    // The set's tile is back within reach, so the first press went from the pictures to the shelf.
    app.UntilReachable("LoadItems:Food", 1);
    app.PressKey(Key::Back);
    app.UntilScene("SceneLivingRoom", 3);
}

} // namespace
} // namespace chirpo
