/*
 * Taps an on-screen keyboard and checks that it comes with a text field's focus, edits the text
 * and goes away again. The fixture puts the field and a Tick button low on a panel's card, so the
 * card has to rise for the field to stay in sight. Tests wait 0.3 s after focusing, for the card
 * to finish moving, before they compare places.
 */
#include "kit/keyboard.h"
#include "kit/panels.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

namespace chirpo {
namespace {

/// A field low on a panel's card, where the keys would cover it.
class Keyboard : public testing::Test {
protected:
    void Wire(Node& scene) {
        const Panel panel = AddPanel(scene, "Panel", {.size = {600, 600}});
        panel.root.SetActive(true);
        field = AddTextField(panel.card, "Name", {0, -120}, 400, "Name");
        field->MaxLetters = 6;
        field->Submitted.Add([this](const std::string& text) { submitted = text; });
        card = panel.card;
        AddButton(panel.card, "Tick", {.at = {0, -240}}, [this] { ++ticks; });
    }

    void TapKeys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) app.Tap(std::string("Key:") + key);
    }

    Ref<TextField> field;
    Ref<Node> card;
    std::string submitted = "none";
    int ticks = 0;
    // Declared last because wiring runs while the Driver is built and fills in the members above,
    // whose own initialisers would otherwise overwrite the results.
    Driver app{{.ads = false, .wire = [this](Node& scene) { Wire(scene); }}};
};

TEST_F(Keyboard, RisesWithTheFocusTypesWordsWithCapitalsAndGoesWithDone) {
    const float cardAt = card->Position().y;
    EXPECT_FALSE(IsShown("Key:A"));
    app.Tap("Name");
    app.Wait(0.3f);
    ASSERT_TRUE(IsReachable("Key:A"));
    EXPECT_GT(field->Self().Need<Widget>().ScreenRect().y, NodeNamed("Keys").Need<Widget>().ScreenRect().Max().y - 40);

    // Capitals come at the start and after a space: P, i, p, space, then O, which is erased, and Q
    // takes its place as a capital. The question mark is the sixth letter, so Z is refused.
    TapKeys({"P", "I", "P", "Space", "O", "Erase", "Q", "Question", "Z"});
    EXPECT_EQ(field->Text, "Pip Q?") << "the sixth letter is the last";
    app.Type("x");
    EXPECT_EQ(field->Text, "Pip Q?");
    EXPECT_EQ(submitted, "none");

    app.Tap("Key:Done");
    app.Step();
    EXPECT_EQ(submitted, "Pip Q?");
    EXPECT_FALSE(field->HasFocus());
    EXPECT_FALSE(IsShown("Key:A"));
    EXPECT_FLOAT_EQ(card->Position().y, cardAt);
}

TEST_F(Keyboard, APressElsewhereTakesItAwayButLandsAndAClosedPanelTakesItsKeysAlong) {
    app.Tap("Name");
    app.Wait(0.3f);
    app.Tap("Tick");
    app.Step();
    EXPECT_EQ(ticks, 1) << "the card stays put under the finger";
    EXPECT_FALSE(IsShown("Key:A"));
    app.Tap("Name");
    app.Step();
    card->Parent()->SetActive(false);
    app.Step();
    EXPECT_FALSE(IsShown("Key:A"));
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(Keyboard, AFieldThatKeepsItsFocusStaysTypingAndACardCanLiftItself) {
    field->KeepsFocus = true;
    OnScreenKeyboard& keys = *field->Self().Get<OnScreenKeyboard>();
    // With nothing to lift, the keyboard leaves the card where it is and LiftFor tells the caller
    // how far to raise it.
    keys.Lifted = nullptr;
    const Widget& whole = card->Need<Widget>();
    const float cardAt = card->Position().y;
    EXPECT_EQ(keys.LiftFor(whole), 0);
    app.Tap("Name");
    app.Wait(0.3f);
    EXPECT_FLOAT_EQ(card->Position().y, cardAt) << "nothing lifts it but itself";
    const float lift = keys.LiftFor(whole);
    EXPECT_GT(lift, 0);
    card->SetPosition(card->Position() + Vec3(0, lift, 0));
    // The lift already applied is passed in; without it a raised card would seem to need no lift
    // and would sink back.
    EXPECT_FLOAT_EQ(keys.LiftFor(whole, lift), lift) << "the same, once it has risen";
    EXPECT_GT(field->Self().Need<Widget>().ScreenRect().y, NodeNamed("Keys").Need<Widget>().ScreenRect().Max().y - 40);
    app.Tap("Tick");
    app.Step();
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(IsShown("Key:A"));
    field->Blur();
    app.Step();
    EXPECT_FALSE(IsShown("Key:A"));
    EXPECT_EQ(keys.LiftFor(whole), 0);
}

} // namespace
} // namespace chirpo
