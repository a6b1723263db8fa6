#include "core/prefs/player_prefs_key.h"
#include "core/ui/ui_position.h"
#include "core/util/singleton.h"
#include "engine/render/screen.h"
#include "tests/support/play.h"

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
    first->Self().DestroyNow();
    EXPECT_EQ(Only::Instance(), nullptr);
}

TEST(UIPosition, FollowsAnchorsAndTheUnsafeStrip) {
    Driver app({.wire = [](Node& scene) { scene.Add<UIPosition>().ContainerCanvas = scene.AddChild("Bar"); }});
    PlayerPrefsKey::SafeArea->height = 960; // a quarter of the long side is unsafe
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
