#include "core/prefs/player_prefs_key.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "platform/ad_stage.h"
#include "racing/menus/racer_menu.h"
#include "racing/race/race_manager.h"
#include "racing/race/touch_controls.h"
#include "racing/race/track.h"
#include "tests/support/play.h"

#include <climits>

namespace chirpo::Racing {
namespace {

BaseController* PlayerCar() {
    for (BaseController* car : FindAll<BaseController>())
        if (car->Name == "Player") return car;
    return nullptr;
}

/// Drives the player's car as a child would, with the gas held and the two steering buttons (by their stand-in keys)
/// pressed towards the road ahead. Returns the race's end.
int DriveToTheEnd(Driver& app, const TrackDef& def) {
    const Track track(def);
    const std::vector<Vec3> line = track.Waypoints();
    Key held = Key::Count;
    bool gas = false;
    size_t next = 0;
    Ref<RaceManager> race = Find<RaceManager>();
    Ref<RFTouchButton> pedal = FindNode("GasButton")->Get<RFTouchButton>();
    int pedalFrames = 0;
    for (int frame = 0; frame < 60 * 240 && race && !race->EndGamePanel->IsActive(); frame += 3) {
        if (BaseController* car = PlayerCar(); car && car->IsPlaying()) {
            // The pedal counts only from "GO !", as a child finds out.
            if (!std::exchange(gas, true)) Input::QueueKey(Key::Up, true);
            const Vec3 at = car->Self().Position();
            // The nearest point of the line a little way ahead of the car.
            float best = 1e30f;
            for (size_t i = 0; i < line.size(); ++i)
                if (const float d = Length(line[i] - at); d < best) best = d, next = i;
            const Vec3 aim = line[(next + 3) % line.size()] - at, forward = car->Self().Forward();
            const float side = aim.x * forward.z - aim.z * forward.x;
            const float angle = Degrees(std::atan2(std::abs(side), aim.x * forward.x + aim.z * forward.z));
            const Key wanted = angle < 6 ? Key::Count : side < 0 ? Key::Left : Key::Right;
            if (wanted != held) {
                if (held != Key::Count) Input::QueueKey(held, false);
                if (wanted != Key::Count) Input::QueueKey(wanted, true);
                held = wanted;
            }
        }
        app.Step(3);
        if (pedal && pedal->State() == TouchState::ButtonPressed) pedalFrames += 3;
    }
    // The keys went through the gas pedal on the screen, not around it.
    EXPECT_GT(pedalFrames, 60 * 3);
    if (held != Key::Count) Input::QueueKey(held, false);
    Input::QueueKey(Key::Up, false);
    app.Step();
    return race ? race->EndType : -1;
}

TEST(Racing, TheYardLeadsToTheLandscapeMenuAndBackInPortrait) {
    Driver app({.ads = false, .scene = "GameScene"});
    app.UntilReachable("ShowPlaces", 5);
    app.Tap("ShowPlaces");
    app.UntilReachable("GoRacer", 5);
    app.Tap("GoRacer");
    app.UntilScene("RacerMenu", 20);
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Landscape);
    app.UntilReachable("BackToGame", 5);
    app.Tap("BackToGame");
    app.UntilScene("LoadingBack", 5);
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Portrait);
    app.UntilScene("GameScene", 20);
}

TEST(Racing, AChildBuysACarAndUpgradesIt) {
    Driver app({.scene = "RacerMenu"});
    Prefs::SetInt("Racer_Coin", 249);
    app.Tap("ClickMenus:Cars");
    app.Tap("ClickCar:Car_2A");
    app.Tap("BuyCar");
    // One coin short: the offer of a video opens and nothing is bought.
    EXPECT_EQ(Prefs::GetInt("Racer_Car_Car_2A"), 0);
    app.Tap("HidePanelAds");
    Prefs::SetInt("Racer_Coin", 250 + 60);
    app.Tap("BuyCar");
    EXPECT_EQ(Prefs::GetInt("Racer_Car_Car_2A"), 1);
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 60);
    EXPECT_EQ(PlayerPrefsKey::RacerExp(), 10);
    app.Tap("ClickCar:Car_2A");
    app.Tap("Upgrade:Speed");
    EXPECT_EQ(Prefs::GetInt("Racer_Speed_Car_2A"), 1);
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 0);
    app.Tap("SelectForRace");
    EXPECT_EQ(Prefs::GetString("Racer_Select"), "Car_2A");
}

TEST(Racing, AVideoForRacerCoinsNeitherWrapsTheBalanceRoundNorCountsDebt) {
    Driver app({.scene = "RacerMenu"});
    app.Wait(3); // for the ads to load
    for (const auto& [stored, paid] : {std::pair{INT_MAX, INT_MAX}, {INT_MAX - 5, INT_MAX}, {-40, 20}, {7, 27}}) {
        Prefs::SetInt("Racer_Coin", stored);
        app.Tap("ShowPanelAds");
        app.UntilReachable("WatchAds", 2);
        app.Tap("WatchAds");
        app.Wait(AdStage::kVideoSeconds + 1);
        EXPECT_EQ(Prefs::GetInt("Racer_Coin"), paid) << stored;
        if (IsReachable("HidePanelAds")) app.Tap("HidePanelAds");
    }
}

TEST(Racing, AStoredStepPastTheListIsClampedAndTheMaximumCostsNothing) {
    Driver app({.scene = "RacerMenu"});
    Prefs::SetInt("Racer_Coin", 500);
    Prefs::SetInt("Racer_Hand_Car_1A", 99);
    Prefs::SetString("Racer_Select", "../../etc/passwd");
    EXPECT_EQ(SelectedCarName(), "Car_1A");
    EXPECT_EQ(StepOf(*FindCar("Car_1A"), Stat::Handling), 3);
    app.Tap("ClickMenus:Cars");
    app.Tap("ClickCar:Car_1A");
    // At the last step the upgrade button gives way to "MAX"; asking anyway takes nothing.
    EXPECT_TRUE(app.Until([] { return FindNode("UpgradeHandling")->FindChild("Max")->IsActive(); }, 0.1f));
    Find<UIRacerCars>()->Upgrade("Handling");
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 500);
    EXPECT_EQ(Prefs::GetInt("Racer_Hand_Car_1A"), 99);
}

TEST(Racing, NewPlayersSeeOnlyTheFirstLevelsOpen) {
    Driver app({.scene = "RacerMenu"});
    EXPECT_TRUE(app.Until([] { return true; }, 1));
    app.Tap("Map1/SelectLevel:Level2/Lock/SelectLevelLocked:Level2");
    EXPECT_EQ(Find<UIRacerMaps>()->Text_Locked->Text, "This level is not unlocked, Pass the previous level to unlock.");
}

/// Where a car lies on the screen, from the corners of its own box.
Rect ScreenRectOf(const Node& car) {
    const Bounds box = BoundsOf(car).Transformed(car.Matrix());
    Vec2 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec2 at(Camera::Main()->ToScreen(point));
        low = glm::min(low, at), high = glm::max(high, at);
    }
    return Rect::Between(low, high);
}

/// In each of the menu's views, while the car turns: no widget lies over the car, every button takes a child's
/// finger, and no two buttons overlap.
TEST(Racing, TheMenuKeepsTheTurningCarInViewAndItsButtonsApart) {
    Driver app({.ads = false, .scene = "RacerMenu"});
    const auto check = [&](const std::string& view, const std::string& car) {
        for (float turned : {0.f, 3.5f, 3.5f}) {
            app.Wait(turned);
            ASSERT_EQ(NodeNamed(car).Children().size(), 1u) << view << ": one car on the turntable";
            const Rect seen = ScreenRectOf(*NodeNamed(car).Children()[0]);
            EXPECT_TRUE(Rect::Between({}, Screen::Size()).Overlap(seen) == seen)
                << view << ": the car leaves the screen";
            for (const Widget* widget : NodeNamed("Screen").AllInChildren<Widget>()) {
                if (!widget->Self().IsActive() || widget->VisibleRect().IsEmpty()) continue;
                EXPECT_TRUE(widget->ScreenRect().Overlap(seen).IsEmpty())
                    << view << ": " << widget->Self().Path() << " covers the car";
            }
        }
        std::vector<UiItem> buttons;
        for (const UiItem& item : VisibleUi())
            if (item.kind == "button" && item.reachable) buttons.push_back(item);
        for (const UiItem& button : buttons) {
            EXPECT_GE(std::min(button.rect.width, button.rect.height), 96) << view << ": " << button.path;
            for (const UiItem& other : buttons) {
                // A lock's own button lies inside the level's.
                if (&other == &button || button.path.starts_with(other.path) || other.path.starts_with(button.path))
                    continue;
                EXPECT_TRUE(button.rect.Overlap(other.rect).IsEmpty())
                    << view << ": " << button.path << " and " << other.path << " overlap";
            }
        }
    };
    check("maps", "turntable/Current");
    app.Tap("SelectMap:3");
    check("night town", "turntable/Current");
    app.Tap("ClickMenus:Cars");
    check("cars", "turntable/Current");
    app.Tap("ClickCar:Car_1A");
    app.Wait(0.5f);
    check("details", "turntable/Preview/CarTransPos");
}

class EveryTrack : public testing::TestWithParam<std::string> {};

/// A map's first level is won by the car a child starts with; the later ones by a bought car, fully upgraded.
TEST_P(EveryTrack, ABotWinsItThroughTheOnScreenControls) {
    const std::string& scene = GetParam();
    Driver app({.ads = false, .scene = "RacerMenu"});
    if (!scene.ends_with("Level1")) {
        Prefs::SetInt("Racer_Car_Car_2B", 1);
        Prefs::SetString("Racer_Select", "Car_2B");
        for (Stat stat : kStats) Prefs::SetInt(std::string(KeyPrefix(stat)) + "Car_2B", 3);
    }
    app.Load(scene);
    EXPECT_EQ(DriveToTheEnd(app, *FindTrack(scene)), 0) << Find<RaceManager>()->EndGameRanking->Text;
    EXPECT_EQ(Prefs::GetInt(scene), 1);
    EXPECT_EQ(Prefs::GetInt("Racer_Coin"), 50);
    // The way back comes after the race-end pause.
    app.UntilReachable("BackToMenuButton/ReturnToMenu", 8);
    EXPECT_EQ(Control::Selected(), FindNode("EndGameCanvas")->Child("BackToMenuButton/ReturnToMenu").Get<Control>())
        << "for the enter key";
    app.Tap("BackToMenuButton/ReturnToMenu");
    app.UntilScene("RacerMenu", 2);
}

std::vector<std::string> TrackNames() {
    std::vector<std::string> names;
    for (const TrackDef& track : Tracks()) names.push_back(track.scene);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Racing, EveryTrack, testing::ValuesIn(TrackNames()));

} // namespace
} // namespace chirpo::Racing
