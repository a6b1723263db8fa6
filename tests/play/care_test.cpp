/*
 * Plays visits to the kitchen, bathroom and bedroom with a simulated finger, then checks the pet's
 * saved needs and what the scene shows. A test creates its Driver before anything else, and the
 * expected numbers rest on that fresh start, where fullness and cleanliness both stand at 30. The
 * helpers wait for a target to become reachable before touching it, because rooms take time to
 * open. Several checks need the finger still down, so their place before or after Up matters.
 */
#include "core/care/bath_reactions.h"
#include "core/care/pet_reactions.h"
#include "core/pet/player_state_manager.h"
#include "core/prefs/player_prefs_key.h"
#include "engine/time/time.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

float Fullness() { return PlayerPrefsKey::GetStateHungerData(); }
float Cleanliness() { return PlayerPrefsKey::GetStateCleanData(); }
int FoodsOnTable() { return static_cast<int>(NodeNamed("Shelf").AllInChildren<DelayRemoveFood>().size()); }
size_t Foams() { return Find<FoamFactory>()->foam_list.size(); }
// Reads the point as it is at this moment, so call it once the room holding the node has opened.
Vec2 Where(const std::string& node) { return ScreenPointOf(NodeNamed(node)).value(); }

void Reach(Driver& app, const std::string& target) {
    app.Wait(0.1f);
    app.UntilReachable(target, 5);
}

void Tap(Driver& app, const std::string& target) {
    Reach(app, target);
    app.Tap(target);
}

/// Holds a tool and rubs it from side to side over a point.
void Rub(Driver& app, const std::string& tool, Vec2 at, float reach, float seconds) {
    Reach(app, tool);
    // The finger is still down on return, so the caller can inspect the scene in the middle of a
    // rub and has to call Up itself.
    app.Down(tool);
    // Counts on 60 frames a second, so 0.5 seconds gives 30 moves. A full swing of the sine takes
    // about 44 frames; a shorter rub covers only part of the path.
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame)
        app.Move(at + Vec2(reach * std::sin(static_cast<float>(frame) / 7), 0));
}

} // namespace

TEST(Care, AChildFeedsWashesAndPutsThePetToBed) {
    Driver app({.ads = false});
    // So high that no level-up interrupts the rubbing, which is timed.
    PlayerPrefsKey::SetGameCurrentLevelData(20);
    app.Tap("Ages/3");
    app.Wait(1);
    app.Tap("StartGame");
    app.UntilScene("GameScene", 5);

    // A food adds 15, so the three ways of feeding take fullness from 30 to 45, 60 and 75.
    Tap(app, "OpenKitchenScene");
    Reach(app, "Slot3/Food");
    app.Drag("Slot3/Food", Where("MouthZone"), 0.4f);
    EXPECT_EQ(Fullness(), 45) << "dragged to the mouth";
    Tap(app, "Slot0/Food");
    EXPECT_TRUE(app.Until([] { return Fullness() == 60; }, 1)) << "flown to the mouth";
    Tap(app, "Slot1/Food");
    EXPECT_TRUE(app.Until([] { return Fullness() == 75; }, 2)) << "taken by hand";
    // Three foods are gone and four are still expected, so eaten ones have to be replaced.
    EXPECT_TRUE(app.Until([] { return FoodsOnTable() == 4; }, 2));

    Tap(app, "OpenBathRoomScene");
    Reach(app, "Beaker");
    app.Tap("Beaker");
    Reach(app, "Brush");
    // One second holds five fifths, so brushing adds 5 x 2 = 10 to the starting 30.
    Rub(app, "Brush", Where("BrushAtTeeth"), 60, 1);
    app.Step();
    EXPECT_EQ(Cleanliness(), 40) << "2 for each fifth of a second";
    EXPECT_TRUE(IsShown("Froth"));
    app.Up();
    app.Wait(1);
    EXPECT_FALSE(IsShown("Froth"));
    EXPECT_LT(Distance(NodeNamed("Brush").Position(), NodeNamed("BrushAtRest").Position()), 0.001f);
    Tap(app, "BackToMainCamera");

    Rub(app, "Soap", {360, 680}, 70, 0.5f);
    app.Up();
    app.Step();
    EXPECT_GT(Foams(), 20u);
    EXPECT_EQ(Cleanliness(), 40) << "soap alone cleans nothing";
    // The nozzle swings 120 to either side, wider than the soap's 70, so the water passes over the
    // whole soaped stretch.
    Rub(app, "Nozzle", {360, 900}, 120, 1.5f);
    EXPECT_TRUE(IsShown("Nozzle/Water"));
    app.Up();
    app.Step(2);
    EXPECT_FALSE(IsShown("Nozzle/Water"));
    EXPECT_EQ(Foams(), 0u);
    EXPECT_NEAR(Cleanliness(), 100, 0.01f);

    Tap(app, "OpenBedRoomScene");
    // Taken before the lamp goes out, as the later check only asks for a gain over this value.
    const float rested = PlayerPrefsKey::GetStateSleepData();
    Tap(app, "Lamp");
    app.Wait(1.5f);
    const Ref<PetEyes> eyes = Find<PetEyes>();
    EXPECT_EQ(Prefs::GetInt("PlayerIsSleep"), 1);
    EXPECT_TRUE(IsShown("Night") && IsShown("Zzz") && !IsShown("Light"));
    EXPECT_EQ(eyes->Skin->BlendShape(eyes->ClosedShape), 100);
    EXPECT_EQ(eyes->Self().Need<Animator>().Next().tag, "Sleep");
    EXPECT_GT(app.Listen(2).Peak(), 0.02f) << "it snores";
    Calendar::Shift(10 * 60);
    EXPECT_TRUE(app.Until([&] { return PlayerPrefsKey::GetStateSleepData() > rested; }, 65));

    Tap(app, "Lamp");
    app.Wait(1.2f);
    EXPECT_EQ(Prefs::GetInt("PlayerIsSleep"), 0);
    EXPECT_TRUE(!IsShown("Night") && !IsShown("Zzz") && IsShown("Light") && eyes->Blinks);
    EXPECT_EQ(eyes->Self().Need<Animator>().Next().tag, "WakeUp");
}

TEST(Care, FoodThatMissesTheMouthGoesBackAndTheHandTakesOneAtATime) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoKitChen");
    app.UntilScene("SceneKitchen", 5);
    Reach(app, "Slot0/Food");
    // Noted before the drag, since the food has to come back to exactly this place.
    const Vec3 plate = NodeNamed("Slot0/Food").Position();
    app.Drag("Slot0/Food", "100,900", 0.3f);
    EXPECT_LT(Distance(NodeNamed("Slot0/Food").Position(), plate), 0.001f);
    app.Tap("Slot0/Food");
    app.Wait(1);
    EXPECT_EQ(Fullness(), 30) << "the tap after a drag only clears its mark";

    // The second tap follows while the hand is still busy with the first food, so it must be
    // ignored, not queued: after 3 seconds fullness is 30 + 15 = 45, not 60.
    app.Tap("Slot1/Food");
    app.Tap("Slot2/Food");
    app.Wait(3);
    EXPECT_EQ(Fullness(), 45);
    app.Tap("Slot2/Food");
    app.Wait(2.5f);
    EXPECT_EQ(Fullness(), 60);
    EXPECT_EQ(FoodsOnTable(), 4);

    Tap(app, "BackToOutDoor");
    app.UntilScene("GameScene", 5);
}

TEST(Care, LeavingInTheMiddleOfAMealLosesNothing) {
    Driver app({.ads = false, .scene = "GameScene"});
    Tap(app, "OpenKitchenScene");
    Tap(app, "Slot1/Food");
    // Half a second is too short for the hand to finish, so the room changes with the food still
    // on its way. It must count all the same, and the hand must be free for the next one.
    app.Wait(0.5f);
    app.Tap("OpenBedRoomScene");
    app.Wait(3);
    Tap(app, "OpenKitchenScene");
    EXPECT_EQ(Fullness(), 45);
    EXPECT_EQ(FoodsOnTable(), 4);
    Tap(app, "Slot2/Food");
    EXPECT_TRUE(app.Until([] { return Fullness() == 60; }, 2));
}

TEST(Care, OnlyADirtyPetShowersByItself) {
    // The two values close in on the limit from both sides: 55 still brings the shower, 55.5 no
    // longer does. Both are exact as floats, so they can be compared for equality.
    for (const auto& [before, after] : {std::pair(55.f, 100.f), {55.5f, 55.5f}}) {
        Driver app({.ads = false, .scene = "GameScene"});
        // The call takes a difference, not a new value: from 30, it adds 25 to reach 55.
        PLayerStateManager::instance->ChangeValueClean(before - Cleanliness(), false);
        Tap(app, "OpenBathRoomScene");
        EXPECT_EQ(app.Until([] { return IsShown("Tub/Water"); }, 15), after > before);
        app.Wait(5.8f);
        EXPECT_EQ(Cleanliness(), after);
        EXPECT_FALSE(IsShown("Tub/Water"));
    }
}

TEST(Care, ToolsStayInTheirBoxAndFoamGoesWithTheRoom) {
    Driver app({.ads = false, .scene = "GameScene"});
    Tap(app, "OpenBathRoomScene");
    Rub(app, "Soap", {80, 900}, 20, 0.3f);
    app.Up();
    EXPECT_EQ(Foams(), 0u) << "off the pet";

    Node& nozzle = NodeNamed("Nozzle");
    const Vec3 hook = nozzle.Position();
    const auto& zone = nozzle.Need<TouchMoveZoneTrigger>();
    // The finger goes to the top left corner, but the nozzle may only rise to its upper boundary
    // and keeps the x of its hook. This is checked before Up, which sends it back.
    Rub(app, "Nozzle", {5, 1270}, 4, 0.2f);
    EXPECT_LT(Distance(nozzle.Position(), Vec3(hook.x, zone.boundaryMax)), 0.001f);
    app.Up();
    EXPECT_LT(Distance(nozzle.Position(), hook), 0.001f);
    EXPECT_EQ(Cleanliness(), 30) << "there was no foam to wash off";

    Rub(app, "Soap", {360, 680}, 50, 0.3f);
    app.Up();
    app.Step();
    // The reference does not keep the bubble alive; it turns empty once the node is destroyed,
    // which is what the last check looks for.
    const Ref<Node> foam = Find<FoamFactory>()->foam_list.at(0);
    app.Tap("OpenKitchenScene");
    app.Step();
    EXPECT_FALSE(foam);
}

TEST(Care, ASleepingPetIsStillAsleepInItsOwnBedroomScene) {
    Driver app({.ads = false, .scene = "GameScene"});
    GoFromYard(app, "GoBedRoom");
    app.UntilScene("SceneBedRoom", 5);
    Tap(app, "Lamp");
    app.Wait(0.2f);
    // Loading the scene afresh builds new nodes, so night and snoring can only return from state
    // kept outside them.
    app.Load("SceneBedRoom");
    app.Wait(0.2f);
    EXPECT_TRUE(IsShown("Night") && IsShown("Zzz"));
    Tap(app, "BackToOutDoor");
    app.UntilScene("GameScene", 5);
}

} // namespace chirpo
