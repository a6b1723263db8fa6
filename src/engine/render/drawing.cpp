/*
 * Draws a frame: shadows first, then the main camera and the overlays, then the widgets and the
 * debug overlay on top. Each view gathers the renderers it can see into a list of items, which is
 * split into opaque and blended ones, sorted and drawn around the sky. The shadow map is shared by
 * the views, so it must be updated before any of them is drawn. On request, shaders are warmed up
 * one a frame once the picture is done.
 */
#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_map.h"
#include "engine/scene/world.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/widget.h"

namespace chirpo {
namespace {

constexpr Color kNothingShown = 0xFFF6E0;

ShadowMap shadows;
bool warmUpWanted = false;

void Clear(Color color) {
    // The colour is multiplied by its alpha, so white at alpha 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A grid over the far plane, coloured by the way each corner looks.
void DrawSky(const View& view, const Environment& light) {
    constexpr int kColumns = 4, kRows = 24;
    static Mesh grid;
    static const Material kSky{.unlit = true, .twoSided = true};
    // In a GLM projection this element is 1 for an orthographic view and 0 for a perspective one.
    const bool parallel = view.projection[3][3] == 1;
    const Mat4 toWorld = Inverse(view.view);
    const auto corner = [&](int column, int row) {
        const Vec2 at = 2.f * Vec2(column, row) / Vec2(kColumns, kRows) - 1.f;
        // Dividing by the projection's scales undoes it, giving the direction through this corner
        // at depth 1, which is then turned into world space.
        const Vec3 way = TransformVector(toWorld, {at.x / view.projection[0][0], at.y / view.projection[1][1], 1});
        // Reaches 1 at 35 degrees above the horizon: at 17 degrees it is 0.29 / 0.57, about 0.5.
        // Parallel rays all look the same way, so an orthographic view uses the height on the
        // screen instead.
        const float height = parallel ? (at.y + 1) / 2 : Normalized(way).y / std::sin(Radians(35));
        // In perspective the colour leaves the horizon quickly and then levels off, so height 0.5
        // gives 0.75; in an orthographic view it gives 0.5.
        const float fade = 1 - (1 - Clamp01(std::abs(height))) * (parallel ? 1 : 1 - Clamp01(std::abs(height)));
        // Just short of the far plane, so the sky passes the depth test where nothing was drawn
        // and fails behind opaque surfaces.
        return Vertex{.position = {at, 0.99999f},
                      .color = Lerp(light.SkyHorizon, height > 0 ? light.SkyTop : light.SkyBelow, fade).Bytes()};
    };
    grid.Clear();
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            grid.AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
    grid.Changed();
    DrawItems({}, {{&grid, &kSky, Mat4(1)}});
}

void SortByDepth(std::vector<DrawItem>& items, const Mat4& view, bool farFirst) {
    const auto key = [&](const DrawItem& item) {
        const float depth = TransformPoint(view, TransformPoint(item.matrix, item.mesh->Extent().Centre())).z;
        // The material's `order` outranks depth. Negating the depth puts the farthest first
        // without a second comparison.
        return std::pair(item.material->order, farFirst ? -depth : depth);
    };
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

void DrawSurfaces(const View& view, const std::vector<DrawItem>& items, RenderTarget& target) {
    const Environment& light = Environment::Current();
    std::vector<DrawItem> opaque, blended;
    for (const DrawItem& item : items) (item.material->blending == Material::Opaque ? opaque : blended).push_back(item);
    SortByDepth(opaque, view.view, false);
    // Blended surfaces mix with what is already there, so they go from far to near. Opaque ones go
    // from near to far, which lets the depth test reject hidden pixels early.
    SortByDepth(blended, view.view, true);

    Pass pass{.viewProjection = view.projection * view.view,
              .view = view.view,
              .environment = &light,
              .mirrored = view.mirrored};
    target.Bind();
    shadows.ApplyTo(pass);
    glEnable(GL_DEPTH_TEST);
    // Depth is cleared for overlays too, so the scene beneath cannot hide them; only the colour is
    // kept.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!view.overlay) Clear(view.background.value_or(light.SkyHorizon));
    DrawItems(pass, opaque);
    // Comes after the opaque surfaces, to fill just the pixels they left, and before the blended
    // ones, which must mix with it.
    if (!view.overlay && !view.background) DrawSky(view, light);
    DrawItems(pass, blended);
}

} // namespace

View View::Of(const Camera& camera, std::optional<float> aspect) {
    return {.view = camera.ViewMatrix(),
            .projection = camera.Projection(aspect),
            .mask = camera.Mask,
            .overlay = camera.Overlay};
}

void Drawing::DrawView(const View& view, RenderTarget& target) {
    const Mat4 viewProjection = view.projection * view.view, toWorld = Inverse(view.view);
    // The inverse view's third and second columns are the camera's forward and up directions in
    // the world.
    const Quat viewer = LookRotation(toWorld[2], toWorld[1]);
    std::vector<DrawItem> items;
    for (Renderer* renderer : Renderer::All())
        if (InMask(view.mask, renderer->Self().Layer) && renderer->WorldBounds().IsInView(viewProjection))
            renderer->Submit(items, viewer);
    if (view.lighter)
        for (DrawItem& item : items)
            if (Mesh* lighter = item.mesh->Lighter()) item.mesh = lighter;
    DrawSurfaces(view, items, target);
}

void Drawing::DrawScene(const View& view, RenderTarget& target) {
    shadows.Update(Environment::Current(), view.mask);
    Counted = {};
    DrawView(view, target);
}

namespace {

/// Compiles the next shader not yet compiled; true once all are.
bool WarmUpNext() {
    // The software renderer compiles a shader at its first draw, and once for each way of blending.
    static const Material materials[] = {
        {},
        {.gloss = 1},
        {.unlit = true},
        {.gloss = 1, .blending = Material::Alpha},
        {.texture = std::make_shared<Texture>(Bitmap(4, 4)), .unlit = true, .blending = Material::Alpha}};
    static size_t warmed = 0;
    // Without a context this also answers true, which makes `DrawFrame` stop asking.
    if (!gl::IsOpen() || warmed == std::size(materials)) return true;
    Mesh quad;
    quad.AddQuad({{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}});
    quad.Changed();
    // Moves on by one material a call, so the fifth call draws the last and returns true.
    const std::vector<DrawItem> items{{&quad, &materials[warmed++], Mat4(1)}};
    RenderTarget target(8, 8);
    shadows.Update(Environment::Current(), 0);
    DrawSurfaces({.view = Mat4(1), .projection = Mat4(1)}, items, target);
    glFlush();
    return warmed == std::size(materials);
}

} // namespace

void Drawing::DrawFrame(RenderTarget& target) {
    Counted = {};
    World::Interpolated([&] {
        // A canvas that hides the scene saves the whole 3D part. Without a main camera the
        // overlays are not drawn either.
        const Camera* main = Canvas::HidesScene() ? nullptr : Camera::Main();
        if (main) {
            shadows.Update(Environment::Current(), main->Mask);
            // Drops the triangles of the shadow pass but keeps its draw calls in the count.
            Counted.triangles = 0;
            // Listeners may bind targets of their own, since each view binds `target` again before
            // drawing.
            Preparing.Raise();
            for (const Camera* camera : Camera::OnScreen()) DrawView(View::Of(*camera), target);
        } else {
            target.Bind();
            Clear(kNothingShown);
        }
        // Widgets are laid out in logical units: a target 1600 high for a screen of 800 gives a
        // scale of 2.
        Painter painter(static_cast<float>(target.Height()) / Screen::Size().y);
        Canvas::DrawAll(painter);
        // Lifts any clip left by the widgets, which would otherwise cut the debug overlay.
        painter.Clip(std::nullopt);
        DebugOverlay::Draw(painter);
    });
    target.Resolve();
    // Runs after the picture is resolved, and the wish is dropped once every material has been
    // drawn.
    if (warmUpWanted) warmUpWanted = !WarmUpNext();
}

void Drawing::WarmUpLater() { warmUpWanted = true; }

} // namespace chirpo
