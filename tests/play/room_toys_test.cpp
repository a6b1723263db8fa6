#include "engine/scene/scenes.h"
#include "kit/pet/pet_face.h"
#include "rooms/random_eyes_functions.h"
#include "tests/support/play.h"
#include "tools/driver/targets.h"

namespace chirpo {

TEST(EyeTracking, TheEyesFollowAHeldFingerAndLetGoWhenItLifts) {
    Driver app({.ads = false, .scene = "SceneLivingRoom"});
    const RandomEyesFunctions& tracking = *Find<RandomEyesFunctions>();
    const PetEyes& eyes = *tracking.randomEyes3D;
    Node& marker = *tracking.target;
    const Vec3 home = marker.Position();
    app.Step();
    EXPECT_FALSE(eyes.Target) << "the first frame writes no target";

    app.Down(Vec2(120, 1000));
    EXPECT_EQ(eyes.Target.Get(), &marker);
    app.Move(Vec2(100, 1040));
    app.Step(3);
    const Vec3 left = marker.Position();
    EXPECT_LT(left.x, home.x - 0.3f) << "a held button follows, as a finger does";
    EXPECT_FLOAT_EQ(left.z, home.z);
    app.Move(Vec2(640, 1040));
    app.Step(3);
    EXPECT_GT(marker.Position().x, left.x + 0.6f);
    app.Up();
    EXPECT_FALSE(eyes.Target) << "lifting clears the target in the same frame";
    EXPECT_LT(Distance(marker.Position(), home), 1e-4f);
}

} // namespace chirpo
