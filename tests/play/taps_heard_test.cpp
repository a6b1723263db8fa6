#include "app/app.h"
#include "engine/scene/scenes.h"
#include "engine/ui/lists.h"
#include "tests/support/play.h"

#include <set>

namespace chirpo {
namespace {

/// A control answers its press with a sound this loud (−30 dBFS) within this long; anything else that a finger may
/// touch, such as the pet, answers within the tap at all.
constexpr float kControlHeard = 0.0316f, kControlWithin = 0.1f;
constexpr float kHeard = 0.01f;
/// A press is held this long, and listened to this long after its release.
constexpr float kHeld = 0.2f, kAfter = 0.4f;
/// For the scene to open and its greetings to end, and for a panel to come up.
constexpr float kSettle = 1.5f, kPanel = 1;

/// The loudest that `b` strays from `a` over the first `seconds`: the sound that a press added to the same frames.
float Difference(const Samples& a, const Samples& b, float seconds = 1e9f) {
    const size_t count = std::min(
        {a.values.size(), b.values.size(), static_cast<size_t>(std::min(seconds * static_cast<float>(a.rate), 1e9f))});
    float most = 0;
    for (size_t i = 0; i < count; ++i) most = std::max(most, std::abs(a.values[i] - b.values[i]));
    return most;
}

/// Something that a finger can press, and the press before it that brings it up, if any.
struct Touchable {
    Pressable pressable;
    /// A control on the screen, rather than a thing of the world such as the pet.
    bool control;
    std::optional<Vec2> opener;
};

/// What the screen offers to press now, but a list (which is for scrolling) and a talk button, which stays silent
/// because the microphone is open from its press.
std::vector<Touchable> Offered(std::optional<Vec2> opener) {
    std::vector<Touchable> touchables;
    for (const Pressable& pressable : Pressables()) {
        const Node* node = nullptr;
        ForEachNode([&](Node& each) { node = each.Path() == pressable.path ? &each : node; });
        if (!node || node->Get<ScrollList>() || node->Name == "StartRecoed") continue;
        touchables.push_back({pressable, node->Get<Control>() != nullptr, opener});
    }
    return touchables;
}

/// The mix of the frames after a press, and after its release.
struct Heard {
    Samples held, after;
};

/// Launches afresh, since a press may change what later ones do, as a mute button would; presses the opener, then the
/// touchable or, without one, nothing in the same frames.
Heard Listen(const DriverDef& def, const std::optional<Vec2>& opener, std::optional<Vec2> press) {
    Driver app(def);
    app.Wait(kSettle);
    if (opener) {
        app.Tap(*opener);
        app.Wait(kPanel);
    }
    Heard heard;
    if (press) app.Down(*press);
    else app.Step();
    heard.held = app.Listen(kHeld);
    if (press) app.Up();
    else app.Step();
    heard.after = app.Listen(kAfter);
    return heard;
}

class TapsHeard : public testing::TestWithParam<std::string> {};

// Every control and touchable thing of a scene and of the panels that its controls open answers a press with a sound:
// the same frames are run once with the press and once without, and the difference of the two mixes is the sound that
// the press made.
TEST_P(TapsHeard, EveryPressIsHeard) {
    const DriverDef def{.ads = false, .scene = GetParam()};
    std::vector<Touchable> touchables;
    {
        Driver app(def);
        app.Wait(kSettle);
        touchables = Offered({});
    }
    // What each control brings up that was not there before, in the same scene.
    std::set<std::string> seen;
    for (const Touchable& touchable : touchables) seen.insert(touchable.pressable.path);
    const size_t firsts = touchables.size();
    for (size_t i = 0; i < firsts; ++i) {
        if (!touchables[i].control) continue;
        Driver app(def);
        app.Wait(kSettle);
        app.Tap(touchables[i].pressable.point);
        app.Wait(kPanel);
        if (Scenes::ActiveName() != def.scene) continue;
        for (const Touchable& shown : Offered(touchables[i].pressable.point))
            if (seen.insert(shown.pressable.path).second) touchables.push_back(shown);
    }
    std::vector<std::pair<std::optional<Vec2>, Heard>> quiet;
    int answered = 0;
    for (const auto& [pressable, control, opener] : touchables) {
        auto still = std::ranges::find_if(quiet, [&](const auto& each) { return each.first == opener; });
        if (still == quiet.end()) still = quiet.insert(quiet.end(), {opener, Listen(def, opener, {})});
        const Heard tapped = Listen(def, opener, pressable.point);
        const std::string where = pressable.path + " at " + std::to_string(pressable.point.x) + "," +
                                  std::to_string(pressable.point.y) + (opener ? " in a panel" : "");
        if (control)
            EXPECT_GT(Difference(still->second.held, tapped.held, kControlWithin), kControlHeard)
                << where << " is not heard within " << kControlWithin << " s of its press";
        else
            EXPECT_GT(
                std::max(Difference(still->second.held, tapped.held), Difference(still->second.after, tapped.after)),
                kHeard)
                << where << " makes no sound";
        ++answered;
    }
    EXPECT_EQ(answered, static_cast<int>(touchables.size()));
}

// A talk button answers its press too, but with motion alone, since its microphone is open from the press: it sinks
// and its ring swells, even for a tap too short to record.
TEST(TapsHeard, TheYardsTalkButtonAnswersATapWithoutASound) {
    const DriverDef def{.ads = false, .scene = "GameScene"};
    {
        Driver app(def);
        app.Wait(kSettle);
        Node& ring = *FindNode("Circle1");
        app.Down("UIOutDoor/Panel_Menu/StartRecoed");
        app.Step(3);
        EXPECT_LT(FindNode("StartRecoed")->Child("Body").Scale().x, 1);
        EXPECT_GT(ring.Scale().x, 1.05f);
        app.Up();
    }
    const Heard still = Listen(def, {}, {});
    std::optional<Vec2> talk;
    {
        Driver app(def);
        app.Wait(kSettle);
        talk = PressPoint("UIOutDoor/Panel_Menu/StartRecoed");
    }
    const Heard tapped = Listen(def, {}, talk);
    EXPECT_LT(std::max(Difference(still.held, tapped.held), Difference(still.after, tapped.after)), kHeard);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneDef& scene : Catalogue())
        if (!scene.name.starts_with("Loading")) names.push_back(scene.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenes, TapsHeard, testing::ValuesIn(SceneNames()),
                         [](const auto& s) { return TestNameOf(s.param); });

} // namespace
} // namespace chirpo
