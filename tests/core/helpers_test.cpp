/*
 * Covers the singleton's lifetime and its creation under two threads, and the placing of a bar
 * beside the screen's unsafe strip.
 */
#include "core/prefs/player_prefs_key.h"
#include "core/ui/ui_position.h"
#include "core/util/singleton.h"
#include "engine/render/screen.h"
#include "tests/support/play.h"

#include <atomic>
#include <thread>

namespace chirpo {
namespace {

struct Only : Singleton<Only> {
    static constexpr const char* kName = "Only";
};

TEST(Singleton, IsMadeOnceOutlivesScenesAndIsNotMadeAgain) {
    Driver app({.wire = [](Node&) {}});
    const Ref<Only> first = Only::Instance();
    app.Load("Test");
    EXPECT_EQ(Only::Instance(), first.Get());
    EXPECT_EQ(first->Self().Name, "(singleton) Only");
    // Once its node is destroyed the singleton is gone for good: Instance gives null rather than a
    // second object.
    first->Self().DestroyNow();
    EXPECT_EQ(Only::Instance(), nullptr);
}

/// Asks for itself as it is made, as a singleton that wires its own parts may.
struct Eager : Singleton<Eager> {
    static constexpr const char* kName = "Eager";
    Eager* seen = nullptr;
    // This call comes while the first Instance is still at work, so a lock that its own thread
    // cannot take twice would hang here.
    void OnCreate() override { seen = Instance(); }
};

TEST(Singleton, TwoFirstCallsAtOnceMakeOneObjectEvenIfItAsksForItselfAsItIsMade) {
    Driver app({.wire = [](Node&) {}});
    std::atomic<int> ready = 0;
    Eager* got[2] = {};
    // Each thread reports in and spins until both have, so that the two calls to Instance come as
    // close together as possible.
    const auto ask = [&](int caller) {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        got[caller] = Eager::Instance();
    };
    std::thread first(ask, 0), second(ask, 1);
    first.join();
    second.join();
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->seen, got[0]);
    EXPECT_EQ(FindAll<Eager>().size(), 1u);
}

TEST(UIPosition, FollowsAnchorsAndTheUnsafeStrip) {
    Driver app({.wire = [](Node& scene) { scene.Add<UIPosition>().ContainerCanvas = scene.AddChild("Bar"); }});
    PlayerPrefsKey::SafeArea->height = 960; // a quarter of the long side is unsafe
    // The canvas measures 480 by 853.33, and a quarter of the long side is 213.33. Portrait's top
    // gives up that strip, 426.67 - 213.33 = 213.33, while its bottom stays at -426.67; in
    // landscape both ends give it up. An anchor of 0.25 is neither edge, so its place is 0.
    const struct {
        Orientation screen;
        Vec2 anchor, place;
    } cases[] = {{Orientation::Portrait, {1, 1}, {240, 213.33f}},
                 {Orientation::Portrait, {0.25f, 0}, {0, -426.67f}},
                 {Orientation::Landscape, {0, 1}, {-213.33f, 240}},
                 {Orientation::Landscape, {1, 0.5f}, {213.33f, 0}}};
    UIPosition& position = Scenes::Root().Need<UIPosition>();
    for (const auto& [screen, anchor, place] : cases) {
        Screen::SetOrientation(screen);
        position.AnchorMin = position.AnchorMax = anchor;
        position.SetCanvas();
        EXPECT_NEAR(Distance(Vec2(NodeNamed("Bar").LocalPosition()), place), 0, 0.02f) << anchor.x << "," << anchor.y;
    }
}

} // namespace
} // namespace chirpo
