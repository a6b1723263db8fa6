/*
 * Walks the guide from the yard through its rooms and back, then tests its progress bar alone. In
 * each room the task fills the bar, and the button to the next room appears after that, so the
 * helpers wait for one before pressing the other. The guide is stored as done when the last room
 * is finished or when it is skipped.
 */
#include "core/prefs/player_prefs_key.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/ui_guide.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

void Press(Driver& app, const std::string& target) {
    app.UntilReachable(target, 12);
    app.Tap(target);
}

// The button must be in the loaded scene, since its node is used without a check.
float Fill(const std::string& button) { return FindNode(button)->Child("SpriteProgress").Need<Image>().Fill(); }

/// Does the scene's task, then waits for its bar to fill and the way on to appear.
void Play(Driver& app, const std::string& task, const std::string& door, const std::string& next) {
    // An empty task means that nothing is left to press: in the yard the test has pressed it
    // already, and in the bathroom the bar fills without a press.
    if (!task.empty()) Press(app, task);
    EXPECT_TRUE(app.Until([&] { return Fill(door) == 1; }, 12)) << door;
    Press(app, next);
}

} // namespace

TEST(Guide, LeadsThroughTheFiveRoomsIntoTheYardAndIsRemembered) {
    Driver app({.ads = false, .scene = "GameScene"});
    Press(app, "OpenGuide");
    app.UntilScene("SceneGuideOutDoor", 3);
    EXPECT_FALSE(FindNode("OpenKitchenScene")) << "the next room waits for the task";

    Press(app, "OutDoorStep1");
    app.Wait(0.5f);
    const Label& count = FindNode("OpenOutDoorScene")->Parent()->Child("CurrentValue").Need<Label>();
    EXPECT_TRUE(count.Text.ends_with("%")) << count.Text;
    // Half a second after the task the bar must be well on its way but not full, which shows that
    // it counts up instead of jumping.
    EXPECT_GT(Fill("OpenOutDoorScene"), 0.88f);
    EXPECT_LT(Fill("OpenOutDoorScene"), 1);
    Play(app, "", "OpenOutDoorScene", "OpenKitchenScene");

    app.UntilScene("SceneGuideKitchen", 3);
    Play(app, "Slot1/Food", "OpenKitchenScene", "OpenLivingRoomScene");
    app.UntilScene("SceneGuideLivingRoom", 3);
    Play(app, "Head", "OpenLivingRoomScene", "OpenBathRoomScene");
    app.UntilScene("SceneGuideBathroom", 3);
    Play(app, "", "OpenBathRoomScene", "OpenBedRoomScene");
    app.UntilScene("SceneGuideBedRoom", 3);
    // Four finished rooms are not enough: the flag stays unset until the lamp ends the last one.
    EXPECT_FALSE(PlayerPrefsKey::GetGameGuideIsUse());
    Press(app, "Lamp");
    app.UntilScene("GameScene", 15);
    EXPECT_TRUE(PlayerPrefsKey::GetGameGuideIsUse());
}

TEST(Guide, SkippingEndsItInTheYardEvenWhenTheHubIsTheOtherOne) {
    Driver app({.ads = false, .scene = "SceneGuideBathroom"});
    Prefs::SetString("LoadSceneName", "GameScene2");
    Press(app, "ButtonSkip");
    app.UntilScene("GameScene", 3);
    EXPECT_TRUE(PlayerPrefsKey::GetGameGuideIsUse());
}

TEST(Guide, ABarCountsUpInStepsAndWarnsWhenLow) {
    Driver app({.ads = false, .scene = "SceneGuideOutDoor"});
    UIGuide& guide = *UIGuide::instance;
    Node& button = *guide.button_outdoor;
    Image& fill = button.Child("SpriteProgress").Need<Image>();
    const Label& count = button.Parent()->Child("CurrentValue").Need<Label>();
    // The bar is emptied first so that the count has a known start and runs from 0% to 30%.
    fill.SetFill(0);
    guide.ChangePlayerStateValue(button, 30, false);
    EXPECT_TRUE(button.Child("SpriteProgressBg").IsActiveSelf());
    app.Step();
    EXPECT_EQ(count.Text, "0%");
    app.Wait(1.5f);
    EXPECT_GT(fill.Fill(), 0.1f);
    EXPECT_TRUE(app.Until([&] { return count.Text == "30%"; }, 3)) << count.Text;
    // The 1.2 seconds cover the half-second pause and the fade after it.
    app.Wait(1.2f);
    EXPECT_LT(count.Opacity, 0.05f) << "it fades half a second after the count ends";

    // A full bar is set at once, with no count, and it takes the low warning away.
    guide.ChangeValueOutDoor(true);
    EXPECT_FALSE(button.Child("SpriteProgressBg").IsActiveSelf());
    EXPECT_EQ(fill.Fill(), 1);
    app.Step(2);
    EXPECT_EQ(count.Text, "100%");
}

} // namespace chirpo
