/*
 * Checks how presses, drags, keys and typed text reach colliders and widgets. The fixture's
 * handlers add a word to one story string, so a single comparison shows both which events came and
 * in what order. The tests drive the Driver by node name or screen position and then read the
 * story or the Input state.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "kit/panels.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// A toy in the middle of the screen, and an empty canvas.
class Touching : public testing::Test {
protected:
    void Wire(Node& scene) {
        AddCamera(scene, {.at = {0, 0, -5}});
        Node& toy = scene.AddChild("Toy").Add<SphereCollider>().Self();
        toy.Pressed.Add([this] { story += "press "; });
        toy.Clicked.Add([this] { story += "click "; });
        toy.DragBegan.Add([this] { story += "begin "; });
        toy.DragEnded.Add([this] { story += "end "; });
        screen = AddCanvas(scene);
    }
    // Keeps the pointer and not a copy of the text, so the word has to outlive the callback, as a
    // string literal does.
    Callback Say(const char* word) {
        return [this, word] { story += word; };
    }

    // Wire fills screen while app is being constructed, so story and screen have to be declared
    // before app.
    std::string story;
    Ref<Node> screen;
    Driver app{{.wire = [this](Node& scene) { Wire(scene); }}};
};

TEST_F(Touching, CollidersHearTapsAndDragsEvenUnderAWidget) {
    app.Drag("Toy", "10,10", 0.2f);
    AddButton(*screen, "Over", {.at = {360, 640}}, Say("button "));
    app.Step();
    app.Tap("Over");
    EXPECT_EQ(story, "press begin end press button click ");
}

TEST_F(Touching, AQuickClickStillHasAPressFrameAndAReleaseFrame) {
    // Both events are queued before a single step, yet the release has to wait for the second
    // frame.
    Input::QueuePress(0, {5, 5});
    Input::QueueRelease(0, {5, 5});
    app.Step();
    EXPECT_TRUE(Input::Pressed() && Input::Held());
    app.Step();
    EXPECT_TRUE(Input::Released() && !Input::Held());
}

TEST_F(Touching, APanelCancelsThePressUnderWayHidesNewOnesAndWorksWhilePaused) {
    const Panel panel = AddConfirmPanel(*screen, "Ask", "🏠", "Leave?", {"Yes", Say("yes ")}, {"No", Say("no ")});
    app.Down("Toy");
    Time::SetScale(0);
    panel.root.SetActive(true);
    app.Up();
    EXPECT_FALSE(Input::Released());
    app.Down("360,640");
    EXPECT_FALSE(Input::Held());
    app.Up();
    // The toy is still in its place, but the open panel covers it, so the driver refuses the tap
    // by throwing.
    EXPECT_THROW(app.Tap("Toy"), std::runtime_error);
    app.Tap("Yes");
    EXPECT_EQ(story, "press yes ");
}

TEST_F(Touching, AStillFingerTapsAButtonThatMovedFromUnderItButASlideOffDoesNot) {
    Button& button = AddButton(*screen, "Grows", {.at = {120, 200}}, Say("click "));
    app.Down("120,200");
    // The button moves 300 away while the finger stays put, and the click still counts; below, the
    // finger slides 180 sideways and it does not.
    button.Self().SetPosition({120, 500, 0});
    app.Up();
    EXPECT_EQ(story, "click ");
    app.Down("Grows");
    app.Move("300,500");
    app.Up();
    EXPECT_EQ(story, "click ");
}

TEST_F(Touching, AListScrollsInsteadOfClickingAndHidesWhatIsCutOff) {
    ScrollList& list = AddScrollList(*screen, "List", {100, 400}, {150, 300});
    for (int i = 0; i < 6; ++i) AddButton(*list.Content, "Row" + std::to_string(i), {.at = {0, -120 * i}}, Say("row "));
    app.Step();
    EXPECT_FALSE(IsReachable("Row5"));
    // Six rows of 108 with a margin of 16 either side, in a window of 300.
    EXPECT_FLOAT_EQ(list.Range(), 5 * 120 + 108 + 32 - 300);
    app.Drag("Row1", "100,900", 0.3f);
    // The list is still moving when the finger lets go, and has to coast to rest by itself.
    EXPECT_NE(list.Speed(), 0);
    app.Wait(2);
    EXPECT_NEAR(list.Speed(), 0, 0.01f);
    EXPECT_EQ(story, "");
    EXPECT_FALSE(IsReachable("Row0"));
    app.Tap("Row5");
    EXPECT_EQ(story, "row ");
}

TEST_F(Touching, KeysStandForFingersAndFieldsTakeText) {
    Button& gas = AddButton(*screen, "Gas", {.at = {100, 100}}, Say("click "));
    gas.StandIn = Key::Up;
    gas.Pressed.Add(Say("down "));
    TextField& field = AddTextField(*screen, "Name", {360, 1000}, 400, "");
    app.PressKey(Key::Up, 0.2f);
    EXPECT_EQ(story, "down click ");
    app.Tap("Name");
    app.Type("小狗é");
    // One Backspace has to remove the whole é, which takes more than one byte in UTF-8.
    app.PressKey(Key::Backspace);
    EXPECT_EQ(field.Text, "小狗");
}

TEST_F(Touching, LabelsWrapBeforeTheyShrink) {
    Label& label = AddLabel(*screen, "one two three", {.size = {150, 200}});
    EXPECT_EQ(label.ShownFontSize(), 40);
    EXPECT_GT(label.Measure(150).y, 80);
    // The wrapped lines no longer fit into a height of 40, so now the font has to give way.
    label.Size.y = 40;
    EXPECT_LT(label.ShownFontSize(), 30);
}

} // namespace
} // namespace chirpo
