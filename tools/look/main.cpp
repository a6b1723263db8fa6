// chirpo-look: draws baked models with the app's own renderer, so that art can be judged before a scene uses it.

#include "engine/anim/animator.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawing.h"
#include "engine/render/font.h"
#include "engine/render/model.h"

#include <CLI/CLI.hpp>

using namespace chirpo;

namespace {

// The help texts in main repeat these defaults by hand, so the two change together. A columns of 0
// leaves the row length to Look.
struct Options {
    std::vector<std::string> models, clips;
    std::vector<int> shapes;
    std::string out = "look.png";
    int size = 360, frames = 8, columns = 0;
    float yaw = 155, zoom = 1, height = 0.5f;
    bool bare = false;
};

/// Photographs one model at a time and lays the pictures out in rows.
class Studio {
public:
    explicit Studio(const Options& options)
        : options_(options), engine_({.scenes = {{"Studio", [](Node&) {}}}, .clock = 0}),
          target_(options.size, options.size, 4) {}

    // Clears the last model away before loading the next, so a reference from an earlier call is
    // dead after this one. It also sets focus_ and reach_, which Shoot frames by, so it has to
    // come first.
    Node& Show(const std::string& name) {
        Scenes::Root().DestroyChildren();
        Node& model = Spawn([&](Node& scene) -> Node& { return AddModel(scene, name); });
        const Bounds bounds = BoundsOf(model);
        reach_ = std::max(Length(bounds.Size()), 0.01f);
        focus_ = {bounds.Centre().x, Lerp(bounds.min.y, bounds.max.y, options_.height), bounds.Centre().z};
        for (SkinnedMesh* mesh : model.AllInChildren<SkinnedMesh>())
            for (int shape : options_.shapes) mesh->SetBlendShape(shape, 100);
        return model;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Tick();
    }

    /// From the usual camera's side at yaw 0, and from the side that a creature faces at 180.
    void Shoot(float yaw, float room, const std::string& caption) {
        Node& rig = Spawn([&](Node& scene) -> Node& {
            Node& node = scene.AddChild("Rig", focus_);
            node.SetEuler({0, yaw, 0});
            // Distance and clip planes grow with the model's diagonal, so large and small models
            // fill about the same share of a view. With reach_ 2, room 1 and zoom 1 the camera
            // stands at (0, 0.8, -3.8) from the focus and sees from 0.1 to 40.
            AddCamera(node, {.at = Vec3(0, 0.4f, -1.9f) * reach_ * room / options_.zoom, .fov = 26}).Far = reach_ * 20;
            node.GetInChildren<Camera>()->Near = reach_ / 20;
            auto& light = node.Add<Environment>();
            // Turned with the rig, so that the light falls from the same side of the picture at
            // every yaw.
            light.SunDirection = node.Rotation() * light.SunDirection;
            light.FogAmount = 0;
            light.ShadowCentre = focus_;
            light.ShadowRadius = reach_;
            return node;
        });
        Drawing::DrawScene(View::Of(*Camera::Main(), 1), target_);
        Bitmap& picture = pictures_.emplace_back(target_.Read());
        if (!options_.bare) Caption(picture, caption);
        // Gone at once, so that the next shot does not find a second camera and light in the
        // scene.
        rig.DestroyNow();
    }

    Bitmap Sheet(int columns) const {
        const int side = options_.size, count = static_cast<int>(pictures_.size());
        columns = std::clamp(options_.columns > 0 ? options_.columns : columns, 1, count);
        // Rounds the rows up: 12 pictures in 5 columns take (12 + 4) / 5 = 3, and the cells left
        // over stay white.
        Bitmap sheet(columns * side, (count + columns - 1) / columns * side, kWhite);
        for (int i = 0; i < count; ++i)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    sheet.Set(i % columns * side + x, i / columns * side + y, pictures_[i].At(x, y));
        return sheet;
    }

private:
    // Taken off the triangle count in each caption, so it has to follow the sky's mesh if that
    // changes.
    static constexpr int kSkyTriangles = 192;

    static void Caption(Bitmap& picture, const std::string& caption) {
        const std::string text = fmt::format("{}  {} tris", caption, Drawing::Counted.triangles - kSkyTriangles);
        const Bitmap words = TextTexture(text, 16, kBlack)->Pixels();
        for (int y = 0; y < words.height; ++y)
            for (int x = 0; x < words.width; ++x) picture.Blend(x, y, words.At(x, y));
    }

    const Options& options_;
    Engine engine_;
    RenderTarget target_;
    std::vector<Bitmap> pictures_;
    Vec3 focus_;
    float reach_ = 1;
};

Bitmap Look(const Options& options) {
    std::vector<std::string> models;
    for (const std::string& entry : options.models) {
        // A name with its own .glb is a model; any other is listed as a folder. One that lists
        // nothing is kept as it stands, so that a mistyped name still reaches Show.
        const std::vector<std::string> listed =
            Assets::Exists(entry + ".glb") ? std::vector<std::string>() : Assets::List(entry);
        if (listed.empty()) models.push_back(entry);
        std::ranges::copy_if(listed, std::back_inserter(models),
                             [](auto& name) { return Assets::Exists(name + ".glb"); });
    }
    Studio studio(options);
    for (const std::string& name : models) {
        for (const std::string& clip : options.clips) {
            Animator& animator = studio.Show(name).Need<Animator>();
            animator.Play(clip);
            const float step = animator.ClipSeconds(clip) / static_cast<float>(options.frames);
            // Two ticks of a sixtieth of a second move the clip on by one step, and the first view
            // comes after a single tick, at the middle of its step. A clip of 1.6 seconds in 8
            // frames has a step of 0.2 and a speed of 6, so the views fall at 0.1, 0.3 and on to
            // 1.5, as captioned.
            animator.Speed = step * 60 / 2;
            for (int i = 0; i < options.frames; ++i) {
                studio.Run(i == 0 ? 1 : 2);
                studio.Shoot(options.yaw, 1.15f, fmt::format("{} {:.2f}", clip, (static_cast<float>(i) + 0.5f) * step));
            }
        }
        if (!options.clips.empty()) continue;
        studio.Show(name);
        studio.Run(1);
        // A lone model gets its four fixed sides, whatever --yaw says.
        for (float yaw : models.size() == 1 ? std::vector{180.f, 130.f, 90.f, -20.f} : std::vector{options.yaw})
            studio.Shoot(yaw, 1, name);
    }
    // Each clip adds exactly options.frames pictures, so this gives it a row to itself unless
    // --columns says otherwise.
    return studio.Sheet(options.clips.empty() ? 5 : options.frames);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Draws one model from four sides, several side by side, or clips as strips of frames.", "chirpo-look");
    cli.add_option("models", options.models, "Models such as food/apple, or folders of them")->required();
    // One comma-separated value for each flag, so that a model's name after it is not taken for a
    // clip.
    cli.add_option("-c,--clip", options.clips, "Clips to draw, a strip for each")
        ->delimiter(',')
        ->allow_extra_args(false);
    cli.add_option("-s,--shape", options.shapes, "Blend shapes to set to 100")->delimiter(',')->allow_extra_args(false);
    cli.add_option("-o,--out", options.out, "The picture to write (look.png)");
    cli.add_option("--size", options.size, "Pixels for each view (360)")->check(CLI::Range(32, 2048));
    cli.add_option("--frames", options.frames, "Views in a strip (8)")->check(CLI::PositiveNumber);
    cli.add_option("--columns", options.columns, "Views in a row");
    cli.add_option("--yaw", options.yaw,
                   "Where strips and line-ups are seen from: 180 faces a creature, 0 scenery (155)");
    cli.add_option("--zoom", options.zoom, "Closer (1)");
    cli.add_option("--height", options.height, "What share of the way up the model to look at (0.5)");
    cli.add_flag("--bare", options.bare, "No captions");
    CLI11_PARSE(cli, argc, argv);

    Guarded(nullptr, [&] {
        Display::OpenOffscreen();
        if (!(std::ofstream(options.out, std::ios::binary) << Look(options).EncodePng()))
            Log::Error("cannot write {}", options.out);
    });
    // Look's Studio has been destroyed by now, so its engine and render target do not outlive the
    // display.
    Display::Close();
    return Log::ErrorCount() == 0 ? 0 : 1;
}
