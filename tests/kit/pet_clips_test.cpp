#include "engine/render/model.h"
#include "platform/product.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

/// Where each part of a model is, in the model's space, at one moment of a clip.
std::vector<Mat4> PlacesAt(const Model& model, const Clip& clip, float time) {
    std::vector<PartPose> poses;
    for (const Model::Part& part : model.parts) poses.push_back(part.rest);
    clip.Sample(time, poses);
    std::vector<Mat4> places;
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const Mat4 own = Compose(poses[i].position, poses[i].rotation, poses[i].scale);
        const int parent = model.parts[i].parent;
        places.push_back(parent < 0 ? own : places[parent] * own);
    }
    return places;
}

/// How far a foot gets along the ground from where it was set down, while its sole stays on the ground. The speeds at
/// which it does so go to `speeds`, but for those as it touches down and lifts off.
float Slide(const Model& model, const Clip& clip, int foot, std::vector<float>& speeds) {
    constexpr float kStep = 1.f / 60, kGround = 0.006f;
    // The middle of the sole, under the ankle.
    const Vec3 sole{0, -TransformPoint(PlacesAt(model, *model.FindClip("idle"), 0)[foot], {}).y, 0};
    std::optional<Vec3> planted, last;
    std::vector<float> stance;
    float worst = 0;
    const auto lift = [&] {
        if (stance.size() > 2) speeds.insert(speeds.end(), stance.begin() + 1, stance.end() - 1);
        planted.reset(), last.reset(), stance.clear();
    };
    for (float time = 0; time <= clip.seconds; time += kStep) {
        const Vec3 at = TransformPoint(PlacesAt(model, clip, time)[foot], sole);
        if (at.y > kGround) {
            lift();
            continue;
        }
        if (!planted) planted = at;
        if (last) stance.push_back(Length(Vec2(at.x - last->x, at.z - last->z)) / kStep);
        worst = std::max(worst, Length(Vec2(at.x - planted->x, at.z - planted->z)));
        last = at;
    }
    lift();
    return worst;
}

TEST(PetClips, NoFootSlidesWhileItStandsOnTheGround) {
    for (const std::string_view name : Product::kPets) {
        const std::string species(name);
        const ModelPtr model = LoadModel("pets/" + species);
        ASSERT_TRUE(model && model->FindClip("idle")) << species;
        for (const Clip& clip : model->clips)
            for (const std::string side : {"FootL", "FootR"}) {
                const auto foot = std::ranges::find(model->parts, side, &Model::Part::name);
                ASSERT_NE(foot, model->parts.end()) << species;
                std::vector<float> speeds;
                const float slid = Slide(*model, clip, static_cast<int>(foot - model->parts.begin()), speeds);
                const std::string what = species + " " + clip.name + " " + side;
                if (clip.name != "walk" && clip.name != "run") {
                    EXPECT_LT(slid, 0.012f) << what;
                    continue;
                }
                // A stride is taken on the spot: the foot on the ground goes back evenly, so that it stays put as
                // the pet is carried forwards.
                ASSERT_GT(speeds.size(), 5u) << what;
                const auto [slowest, fastest] = std::ranges::minmax(speeds);
                EXPECT_GT(slowest, 0.88f * fastest) << what;
            }
    }
}

} // namespace
} // namespace chirpo
