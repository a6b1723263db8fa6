#include "app/app.h"
#include "engine/scene/scenes.h"
#include "engine/ui/lists.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// How far from the quiet run a tap's mix must stray to count as heard.
constexpr float kHeard = 0.01f;
/// A press is held this long, and listened to this long after its release.
constexpr float kHeld = 0.2f, kAfter = 0.4f;
/// For the scene to open and its greetings to end.
constexpr float kSettle = 1.5f;

float Difference(const Samples& a, const Samples& b) {
    float most = 0;
    for (size_t i = 0; i < std::min(a.values.size(), b.values.size()); ++i)
        most = std::max(most, std::abs(a.values[i] - b.values[i]));
    return most;
}

class TapsHeard : public testing::TestWithParam<std::string> {};

// Every control and touchable thing answers a tap with a sound: the same frames are run once with the tap and once
// without, and the two mixes must differ.
TEST_P(TapsHeard, EveryPressIsHeard) {
    const DriverDef def{.ads = false, .scene = GetParam()};
    std::vector<Pressable> pressables;
    {
        Driver app(def);
        app.Wait(kSettle);
        pressables = Pressables();
        // A list is for scrolling, not for tapping.
        std::erase_if(pressables, [](const Pressable& pressable) {
            bool list = false;
            ForEachNode([&](Node& node) { list = list || (node.Get<ScrollList>() && node.Path() == pressable.path); });
            return list;
        });
    }
    // The same frames without a press, which sound alike in every launch.
    Samples quiet[2];
    {
        Driver app(def);
        app.Wait(kSettle);
        app.Step();
        quiet[0] = app.Listen(kHeld);
        app.Step();
        quiet[1] = app.Listen(kAfter);
    }
    // Each in a fresh launch, since a press may change what later ones do, as a mute button would.
    for (const Pressable& pressable : pressables) {
        Samples tapped[2];
        Driver app(def);
        app.Wait(kSettle);
        app.Down(pressable.point);
        tapped[0] = app.Listen(kHeld);
        app.Up();
        tapped[1] = app.Listen(kAfter);
        EXPECT_GT(std::max(Difference(quiet[0], tapped[0]), Difference(quiet[1], tapped[1])), kHeard)
            << pressable.path << " at " << pressable.point.x << "," << pressable.point.y << " makes no sound";
    }
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneDef& scene : Catalogue())
        if (!scene.name.starts_with("Loading") && !scene.name.starts_with("Map")) names.push_back(scene.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scenes, TapsHeard, testing::ValuesIn(SceneNames()),
                         [](const auto& s) { return TestNameOf(s.param); });

} // namespace
} // namespace chirpo
