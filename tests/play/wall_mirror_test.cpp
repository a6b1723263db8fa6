/*
 * Tests the mirror's matrices with plain numbers, then the pictures that mirrors draw in small
 * wired scenes and in the bathroom. A wired scene gets a camera, an apple and one or two wall
 * mirrors; Shot draws a frame, after which the mirror's reflectionTexture can be read back and its
 * pixels counted. The eye is the MirrorCameraScript below a mirror's node, and its picture ends up
 * in the material of the child named Glass. Changes to a mirror's settings are checked after a
 * further Shot, as they are taken up while frames are drawn.
 */
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "rooms/mirror/mirror_script.h"
#include "scenes/wall_mirror.h"
#include "tests/support/play.h"

namespace chirpo {
namespace {

Vec3 Apply(const Mat4& matrix, Vec3 point) { return TransformPoint(matrix, point); }

TEST(MirrorMath, ReflectsAcrossItsPlaneAndClipsTheNearSideAway) {
    // The plane z = 2, facing -z: n = (0, 0, -1), d = 2.
    const Mat4 reflect = MirrorCameraScript::CalculateReflectionMatrix({0, 0, -1, 2});
    // The point lies n·p + d = 2 in front of the plane, so it moves by twice that against the
    // normal: z goes from 0 to 4 while x and y stay.
    EXPECT_LT(Distance(Apply(reflect, {1, 2, 0}), Vec3(1, 2, 4)), 1e-5f);
    EXPECT_LT(Distance(Apply(reflect, {0, 0, 2}), Vec3(0, 0, 2)), 1e-5f) << "the plane stays put";

    // This projection puts the near plane at depth -1 and the far plane at 1, which is what the
    // depths below are measured against.
    const Mat4 projection = glm::perspectiveLH_NO(Radians(40), 0.5625f, 0.1f, 200.f);
    // In front of a camera at the origin, everything nearer than z = 3 is to be cut away.
    const Mat4 oblique = MirrorCameraScript::CalculateObliqueMatrix(projection, {0, 0, 1, -3});
    const auto depth = [&](Vec3 point) {
        const Vec4 clip = oblique * Vec4(point, 1);
        return clip.z / clip.w;
    };
    // The plane is z - 3 = 0, positive on the far side. Points on it get depth -1, the point at
    // 2.5 falls below -1 and is clipped, and the one at 20 stays inside the range.
    EXPECT_NEAR(depth({0, 0, 3}), -1, 1e-4f) << "the plane is the new near plane";
    // A point off the axis shows that the whole plane was moved, and not just its middle.
    EXPECT_NEAR(depth({0.3f, -0.2f, 3}), -1, 1e-4f);
    EXPECT_LT(depth({0, 0, 2.5f}), -1);
    EXPECT_GT(depth({0, 0, 20}), -1);
    EXPECT_LT(depth({0, 0, 20}), 1);
    const Vec4 side = oblique * Vec4(1, 0.5f, 10, 1), plain = projection * Vec4(1, 0.5f, 10, 1);
    EXPECT_FLOAT_EQ(side.x, plain.x) << "only depth changes";
    // Negative zero compares equal to zero, so it has no sign here although its sign bit is set.
    EXPECT_EQ(MirrorCameraScript::Sign(-0.f), 0);
}

class Mirrors : public testing::Test {
protected:
    // Both must be declared before app: the wire callback assigns them while app is being built,
    // and members declared later would be initialised after that and lose the nodes.
    Ref<Node> first, second;
    Driver app{{.ads = false, .wire = [this](Node& scene) {
                    AddCamera(scene, {.at = {0, 1, -4}, .lookAt = {0, 1, 0}});
                    AddModel(scene, "food/apple", {.at = {0, 0.8f, 0}});
                    // The mirrors face each other across the apple, one at z = 2 and the other at
                    // z = -2, turned half round. That gives each something to show and lets the
                    // test compare two pictures from one frame.
                    first = AddWallMirror(scene, {0, 1, 2}, {});
                    second = AddWallMirror(scene, {0, 1, -2}, {0, 180, 0});
                }}};

    MirrorCameraScript& Eye(const Ref<Node>& mirror) { return *mirror->GetInChildren<MirrorCameraScript>(); }
    const Material& Glass(const Ref<Node>& mirror) {
        return mirror->Child("Glass").Need<MeshRenderer>().Surfaces.front().material;
    }
};

TEST_F(Mirrors, ShowWhatIsInFrontOfThemAndKeepTheirOwnPicture) {
    app.Shot();
    MirrorCameraScript& eye = Eye(first);
    ASSERT_TRUE(eye.reflectionTexture);
    // The glass has to show the very texture its own eye drew; with two mirrors, a shared texture
    // would fail the check after this one.
    EXPECT_EQ(Glass(first).texture, eye.reflectionTexture->Picture());
    EXPECT_NE(Glass(first).texture, Glass(second).texture);
    const Bitmap picture = eye.reflectionTexture->Read();
    EXPECT_EQ(picture.width, 256);
    // The apple stands between the camera and the mirror, so the middle of the reflection is red.
    const Color middle = picture.At(picture.width / 2, picture.height / 2);
    EXPECT_GT(middle.r, middle.b + 0.2f) << "the apple";
    // The flag is static and so common to all mirrors; it has to be down again when the frame is
    // done.
    EXPECT_FALSE(MirrorCameraScript::renderingMirror);
}

TEST_F(Mirrors, ARenewedSizeTakesWhenTheFixedClockReachesSixSecondsAndAHiddenMirrorCostsNothing) {
    app.Shot();
    MirrorCameraScript& eye = Eye(first);
    EXPECT_EQ(eye.reflectionTexture->Name, "MirrorRenderTexture_" + std::to_string(eye.Id().slot));
    eye.mirrorScript->TextureSize = 128;
    // The next multiple of six, with a small margin: at 0.3 it is 6, at 5.97 it is already 12.
    // Without the margin the old size might be checked just as the clock turns.
    const float due = 6 * std::ceil((Time::Now() + 0.05f) / 6);
    ASSERT_TRUE(app.Until([&] { return Time::Now() > due - 0.1f; }, 7));
    app.Shot();
    EXPECT_EQ(eye.reflectionTexture->Width(), 256) << "not before the clock's six seconds";
    // The wait above ended within the last 0.1 seconds before the due time, so 0.2 more carries
    // the clock over it.
    app.Wait(0.2f);
    app.Shot();
    EXPECT_EQ(eye.reflectionTexture->Width(), 128);

    // Disabling frees the texture at once. The one made after enabling takes the current size of
    // 128 and does not wait for the clock.
    first->SetActive(false);
    EXPECT_FALSE(eye.reflectionTexture) << "let go when disabled";
    app.Shot();
    first->SetActive(true);
    app.Shot();
    EXPECT_EQ(eye.reflectionTexture->Width(), 128);
}

TEST(Mirror, InRecursionModeShowsItsOwnCamerasViewFlippedOverTheWholeGlass) {
    Ref<Node> mirror;
    Driver app({.ads = false, .wire = [&](Node& scene) {
                    AddCamera(scene, {.at = {0, 1, -4}, .lookAt = {0, 1, 0}});
                    // On the viewer's right, which is the left of the mirror's camera, as it faces the room.
                    AddModel(scene, "food/apple", {.at = {0.3f, 0.9f, 0}});
                    mirror = AddWallMirror(scene, {0, 1, 2}, {});
                    mirror->Need<MirrorScript>().MirrorRecursion = true;
                }});
    app.Shot();
    const MirrorCameraScript& eye = *mirror->GetInChildren<MirrorCameraScript>();
    Node& glass = mirror->Child("Glass");
    // A reference, so that the last check sees the material as it is after the mode is switched
    // off.
    const MeshRenderer::Surface& surface = glass.Need<MeshRenderer>().Surfaces.front();
    EXPECT_TRUE(surface.material.IsKeywordEnabled("MIRROR_RECURSION"));
    const Bitmap picture = eye.reflectionTexture->Read();
    // Every second pixel in each direction is looked at, and it counts as apple when red exceeds
    // blue by more than 0.2.
    int left = 0, right = 0;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2)
            if (const Color c = picture.At(x, y); c.r > c.b + 0.2f) ++(x < picture.width / 2 ? left : right);
    EXPECT_GT(right, 20) << "flipped, the apple stands on the right, as in a mirror";
    // A few stray red pixels are allowed: with 80 on the right, up to 19 may lie on the left.
    EXPECT_LT(left, right / 4);
    // The picture lies over the glass as it is, its right edge on the glass's right.
    for (const Vertex& vertex : surface.mesh->Vertices)
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 0.8f + 0.5f, 1e-4f);

    mirror->Need<MirrorScript>().MirrorRecursion = false;
    app.Shot();
    EXPECT_FALSE(surface.material.IsKeywordEnabled("MIRROR_RECURSION"));
}

TEST(Mirror, AGlassWithNoCameraBesideItSaysSo) {
    // The glass is wired without an eye among its siblings, so there is nothing whose picture it
    // could show and the error is all that is expected.
    Driver app({.ads = false, .wire = [](Node& scene) { scene.AddChild("Glass").Add<MirrorReflectionScript>(); }});
    app.Step();
    ExpectLoggedError("Child script (MirrorCameraScript) should be in sibling object");
}

TEST(Mirror, ThePoodleSeesItselfInTheBathroomWithinTheFramesBudget) {
    Driver app({.pet = "Poodle", .ads = false, .scene = "GameScene"});
    app.UntilReachable("OpenBathRoomScene", 5);
    app.Tap("OpenBathRoomScene");
    app.Wait(1);
    // The hose and the soap are out, as they are while the child washes.
    const Driver::Benchmark cost = app.Bench(1);
    EXPECT_LE(cost.triangles, 60000);
    EXPECT_LE(cost.drawCalls, 150);
    app.Shot();
    const auto* eye = Find<MirrorCameraScript>().Get();
    ASSERT_TRUE(eye);
    ASSERT_TRUE(eye->reflectionTexture);
    const Bitmap picture = eye->reflectionTexture->Read();
    // The poodle's back is white; the sky behind the camera would be blue.
    int white = 0;
    // One pixel in 64 is sampled, so more than 40 white samples stand for about 2600 white pixels
    // or more.
    for (int y = 0; y < picture.height; y += 8)
        for (int x = 0; x < picture.width; x += 8)
            if (const Color c = picture.At(x, y); c.r > 0.85f && c.g > 0.8f && c.b > 0.8f) ++white;
    EXPECT_GT(white, 40);
}

} // namespace
} // namespace chirpo
