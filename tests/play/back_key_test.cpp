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
                                     {"SceneGuideKitchen", "GameScene"}}) {
        Driver app({.ads = false, .scene = scene});
        app.Wait(1);
        app.PressKey(Key::Back);
        app.UntilScene(way, 3);
    }
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    app.Load("SceneLivingRoom");
    app.UntilReachable("SureName", 3);
    app.PressKey(Key::Back);
    app.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "SceneLivingRoom") << "the naming panel covers the way back";
}

TEST(BackKey, ClosesTheYardsPanelBeforeAskingToLeave) {
    for (const char* opener : {"OpenSettingPanel", "ShowPanelLevel", "ToyBox"}) {
        SCOPED_TRACE(opener);
        Driver app({.ads = false, .scene = "GameScene"});
        app.Wait(2);
        app.Tap(opener);
        app.Wait(1.5f);
        app.PressKey(Key::Back);
        app.UntilReachable(opener, 2);
        EXPECT_FALSE(UIOutDoor::instance->ExitPanel->IsActive());
        app.PressKey(Key::Back);
        app.Wait(0.5f);
        EXPECT_TRUE(UIOutDoor::instance->ExitPanel->IsActive()) << "with nothing open, it asks";
    }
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
    app.UntilReachable("LoadItems:Food", 1);
    app.PressKey(Key::Back);
    app.UntilScene("SceneLivingRoom", 3);
}

} // namespace
} // namespace chirpo
