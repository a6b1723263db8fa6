// The funfair of the mini-game hub.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

/// The top of the stage is y = 0.
constexpr float kGroundY = -0.22f;

/// Spins a curve of (radius, height) about y, in gores of two colours.
Mesh Striped(int gores, Color color, const std::function<Vec2(float)>& profile) {
    Mesh mesh;
    // Gore i covers the turn from i to i + 1 parts of the circle, starting at the front, where a
    // radius r lies at z = -r. With 20 gores each is 18 degrees wide. Colours alternate, so an odd
    // number would put two alike side by side.
    for (int i = 0; i < gores; ++i)
        mesh += Sheet(2, 5, [&](float u, float v) {
                    return AngleAxis(-360.f * (i + u) / gores, kUp) * Vec3(0, profile(v).y, -profile(v).x);
                }).Paint(i % 2 ? kCream : color);
    return mesh;
}

Mesh BigTop(Color color) {
    // The wall leans in from radius 1.7 at the ground to 1.6 at height 1.4.
    const Mesh wall = Striped(20, color, [](float v) { return Vec2(1.7f - 0.1f * v, 1.4f * v); });
    // The roof starts at radius 1.87, overhanging the wall, and climbs to 3.0. The squared term
    // makes it steeper towards the top, like hanging canvas, and the extra 0.02 keeps the tip from
    // shrinking to a point.
    const Mesh roof =
        Striped(20, color, [](float v) { return Vec2(1.85f * (1 - v) + 0.02f, 1.4f + 0.7f * v + 0.9f * v * v); });
    // The pole starts 0.1 below the tip of the roof, so the two join.
    const Mesh flag = Rod({0, 2.9f, 0}, {0, 3.55f, 0}, 0.03f, 5).Paint(kInk) +
                      Flat({{0, 3.2f}, {0.6f, 3.37f}, {0, 3.55f}}).Paint(kSun);
    const Mesh door = Flat({{-0.55f, 0}, {0.55f, 0}, {0.2f, 0.7f}, {0, 1.2f}, {-0.2f, 0.7f}}).Paint(0x5B3A7A);
    // Only the door is turned by 20 degrees. It stands 0.03 in front of the wall's foot.
    return wall + roof + flag + door.At(0, 0, -1.73f).Turn(0, 20, 0) +
           Ball({0.2f, 0.16f, 0.08f}, 6).Paint(kSun).At(0, 1.36f, -1.8f).Around(26);
}

Mesh Stage() {
    const Mesh star = Extrude(StarOutline(0.07f), 0.02f, 0).Paint(kSun).At(0, 0.11f, -0.83f);
    // The cream top is 0.22 high, the same amount by which `Grounds` lowers everything, which
    // brings the stage's surface to y = 0. Change this height and `kGroundY` together.
    return Cylinder(0.82f, 0.2f, 0.02f, 32).Paint(kGrape.Darker(0.1f)) + star.Around(14) +
           Cylinder(0.8f, 0.22f, 0.01f, 32).Paint(kCream) +
           Torus(0.82f, 0.03f, 32, 6).Paint(kSun).Glossy().At(0, 0.2f, 0);
}

Model Grounds() {
    // Built with the ground at y = 0 and lowered as a whole at the end. Larger z is further away,
    // and the second tent is smaller as well as further off, which deepens the view.
    const Mesh fair = LawnAndHills() + Stage() + FlowerBed({5, 7}, 30, 1.2f, 5).At(0, 0, 0.6f) +
                      BigTop(kRed.Lighter(0.15f)).At(3.1f, 0, 13) + BigTop(kSky).Scale(0.8f).At(0.5f, 0.5f, 22) +
                      PicketFence(7.5f).Scale(0.8f).At(0, 0, 7) + Bush(3).At(-2.2f, 0, 5.5f) +
                      Bush(4, kGrass).At(2.7f, 0, 6.4f) + Tree(2).At(5.8f, 0.3f, 21);
    return fair.At(0, kGroundY, 0);
}

Model Wheel() {
    constexpr int kCars = 8;
    constexpr float kRadius = 1.65f, kSeconds = 24;
    const Vec3 axle(0, 2.45f, 0);
    // Two legs, one mirrored, lean together behind the axle. They belong to the model itself, not
    // to the "Wheel" part, so they stay still.
    Model wheel = Rod({1.1f, 0, 0.3f}, axle + kForward * 0.2f, 0.09f).Paint(kGrape).Mirrored();
    // The rings are built lying flat, and are stood up to face the camera.
    const Mesh rims =
        (Torus(kRadius, 0.06f, 32, 6).Paint(kCoral) + Torus(0.85f, 0.04f, 24, 5).Paint(kSun)).Turn(90, 0, 0);
    wheel.Add("Wheel",
              (rims + Rod({}, kUp * kRadius, 0.035f, 5).Around(kCars, kForward) +
               Extrude(StarOutline(0.42f), 0.2f, 0.04f).Paint(kSun).At(0, 0, -0.1f))
                  .At(axle),
              axle);
    // One clip holds the motion of the wheel and of the cars, so the reference is kept for the
    // loop below.
    Clip& turning = wheel.AddLoop("idle", kSeconds);
    // One full turn in 24 seconds, 15 degrees a second, so the loop ends where it began.
    turning.Layer([=](float t) { return Pose{{"Wheel", {.turn = {0, 0, 360 * t / kSeconds}}}}; });
    for (int i = 0; i < kCars; ++i) {
        // Hooks are 45 degrees apart on the rim and 0.3 nearer the camera, which brings the cars
        // in front of the spokes. The lowest is at 2.45 - 1.65 = 0.8, and a car hangs 0.62 below
        // it, 0.18 clear of the ground.
        const Vec3 hook = axle + AngleAxis(360.f * i / kCars, kForward) * kUp * kRadius - kForward * 0.3f;
        const Mesh car = (Lathe({{0, -0.62f}, {0.22f, -0.58f}, {0.3f, -0.34f}, {0, -0.34f}}, 10) +
                          Cone(0.32f, 0.18f, 0.02f, 10).At(0, -0.14f, 0))
                             .Paint(kBrights[i % kBrights.size()]) +
                         Rod({0.2f, -0.35f, 0}, {0.2f, -0.13f, 0}, 0.02f, 4).Mirrored();
        const std::string name = "Car" + std::to_string(i);
        wheel.Add(name, car.At(hook), hook, "Wheel");
        // A car is a child of the wheel and would be carried upside down. Turning it back about
        // its hook by the same angle keeps it upright: after 6 seconds the wheel has turned 90 and
        // the car -90.
        turning.Layer([=](float t) { return Pose{{name, {.turn = {0, 0, -360 * t / kSeconds}}}}; });
    }
    return wheel;
}

Picture Awning() {
    Picture awning(960, 120);
    // The picture is 8 times as wide as high, so it spans -8 to 8, room for ten flaps of 1.6. The
    // second slab squares off the top corners, leaving only the lower edge rounded.
    const Figure flap = Slab({1.6f, 1.2f}, 0.55f).At(0, -0.05f) + Slab({1.6f, 0.8f}).At(0, 0.4f);
    // The shadows are painted in a pass of their own; in the loop below, each would darken the
    // flap before it.
    for (int i = 0; i < 10; ++i) awning.Fill(flap.At(1.6f * i - 7.2f, -0.16f), kInk.WithAlpha(0.2f), 0.12f);
    for (int i = 0; i < 10; ++i) {
        const Color color = i % 2 ? kWhite : kCoral;
        awning.Fill(flap.At(1.6f * i - 7.2f, 0), i % 2 ? Color(0xEBDDC8) : color.Darker(0.25f), color.Lighter(0.1f));
    }
    // The rail covers the tops of the flaps, and is wider than the picture so that its ends are
    // out of sight.
    return awning.Fill(Slab({17, 0.36f}).At(0, 0.8f), kSun.Lighter(0.35f), kSun.Darker(0.12f));
}

const Recipes kFunfair([](Book& book) {
    book.AddModel("funfair/grounds", Grounds);
    book.AddModel("funfair/wheel", Wheel);
    book.AddPicture("funfair/awning", Awning);
    // A waltz: with one step to a beat, each bar is three steps. All three lines run 16 bars, or
    // 48 steps, about 17 seconds at this speed.
    book.AddTune("funfair/tune",
                 {.beatsPerMinute = 168,
                  .stepsPerBeat = 1,
                  .lines = {{Instrument::Ocarina,
                             "A4 C5 F5 | E5 - C5 | D5 F5 D5 | C5 - . | Bb4 D5 G5 | F5 - D5 | E5 G5 E5 | C5 - . |"
                             "A4 C5 F5 | A5 - F5 | G5 Bb5 G5 | D5 - . | C5 F5 A5 | G5 E5 G5 | F5 - - | . . .",
                             0.8f},
                            {Instrument::Tuba,
                             "F2 . . | C2 . . | Bb1 . . | F2 . . | G2 . . | D2 . . | C2 . . | E2 . . |"
                             "F2 . . | A2 . . | G2 . . | Bb2 . . | C2 . . | C2 . . | F2 . . | C2 . .",
                             0.55f},
                            {Instrument::Marimba,
                             ". A3+C4 A3+C4 | . G3+C4 G3+C4 | . Bb3+D4 Bb3+D4 | . A3+C4 A3+C4 |"
                             ". Bb3+D4 Bb3+D4 | . A3+D4 A3+D4 | . G3+C4 G3+C4 | . Bb3+C4 Bb3+C4 |"
                             ". A3+C4 A3+C4 | . A3+C4 A3+C4 | . Bb3+D4 Bb3+D4 | . Bb3+D4 Bb3+D4 |"
                             ". A3+C4 A3+C4 | . Bb3+C4 Bb3+C4 | . A3+C4 A3+C4 | . A3+C4 .",
                             0.6f}}});
});

} // namespace
} // namespace chirpo::art
