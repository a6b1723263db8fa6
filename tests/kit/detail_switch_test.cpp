#include "engine/render/camera.h"
#include "kit/detail_switch.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Two models in front of a camera, one shown half size, each with a near and a far version.
class Detail : public testing::Test {
protected:
    void Wire(Node& scene) {
        camera = AddCamera(scene, {.at = {0, 0, -10}, .lookAt = {}}).Self();
        big = Add(scene, "Big", 1);
        small = Add(scene, "Small", 0.5f);
    }

    static DetailSwitch& Add(Node& scene, const std::string& name, float scale) {
        Node& model = scene.AddChild(name);
        model.SetScale(scale);
        DetailSwitch& detail = model.Add<DetailSwitch>();
        detail.Near = model.AddChild("Near");
        detail.Far = model.AddChild("Far");
        detail.Distance = 8;
        return detail;
    }

    static std::string Shown(const DetailSwitch& detail) {
        return std::string(detail.Near->IsActive() ? "near" : "") + (detail.Far->IsActive() ? "far" : "");
    }

    Ref<Node> camera;
    Ref<DetailSwitch> big, small;
    Driver app{{.wire = [this](Node& scene) { Wire(scene); }}};
};

TEST_F(Detail, ShowsOneVersionByDistanceInTheModelsOwnUnits) {
    app.Step();
    // 10 away: beyond 8 for both, and beyond 4 for the half-size one.
    EXPECT_EQ(Shown(*big), "far");
    EXPECT_EQ(Shown(*small), "far");
    camera->SetPosition({0, 0, -6});
    app.Step();
    EXPECT_EQ(Shown(*big), "near");
    EXPECT_EQ(Shown(*small), "far");
    camera->SetPosition({0, 0, -3});
    app.Step();
    EXPECT_EQ(Shown(*small), "near");
    camera->SetPosition({0, 0, -20});
    app.Step();
    EXPECT_EQ(Shown(*big), "far");
}

} // namespace
} // namespace chirpo
