// The living room's furniture: three variants of each piece, each with a picture for the picker.

#include "art/recipes/interior.h"

namespace chirpo::art {
namespace {

// Several builders share these. kNight paints the piano's black keys and the background of the
// rocket picture; kFlame paints the chick's beak, the first fish and the rocket's fire.
constexpr Color kNight = 0x2E3180, kFlame = 0xFF8A2A;

// The rounding comes from the thinnest side, so slabs of any proportion look equally plump. At
// 0.42 it stays under half that side, so the roundings of opposite faces never meet: a seat of
// {1.3, 0.24, 0.7} gets 0.24 * 0.42 = 0.1.
Mesh Padded(Vec3 size, Color color) {
    return Box(size, std::min({size.x, size.y, size.z}) * 0.42f, 2).Gradient(color.Darker(0.1f), color.Lighter(0.1f));
}

// The two numbers in apart are full distances between feet. {1.1, 0.45} puts one foot at x 0.55,
// mirrors it to -0.55, then repeats the pair 0.45 apart in depth.
Mesh Feet(Vec2 apart, float height, Color color) {
    return Cone(0.035f, height, 0.055f, 8).Paint(color).At(apart.x / 2, 0, 0).Mirrored().Row(2, kForward * apart.y);
}

// The tilt is applied before the caller's At, so moving a cushion to another spot leaves its lean
// unchanged.
Mesh Cushion(const Outline& shape, Color color) {
    return Extrude(Rounded(shape, 0.04f), 0.11f, 0.035f).Paint(color).Turn(18, 0, 12);
}

Mesh Dot(float radius, Color color) { return Flat(CircleOutline(radius, 16)).Paint(color); }

// Sofas, 1.4 wide.

Model ComfySofa() {
    const Color cloth = 0x5AA9F0;
    // The front faces -z, so the backrest stands at positive z. Arm, seat pad and back pad are
    // given for one side and mirrored as a group; the cushion stays outside the brackets because
    // there is only one. A seat pad runs from 0.245 - 0.25 = -0.005 to 0.495, so the two pads
    // overlap slightly in the middle and leave no slit.
    return Feet({1.1f, 0.45f}, 0.12f, kWood) + Padded({1.3f, 0.24f, 0.7f}, cloth).At(0, 0.22f, 0) +
           Padded({1.25f, 0.85f, 0.22f}, cloth).At(0, 0.6f, 0.27f) +
           (Padded({0.24f, 0.55f, 0.74f}, cloth).At(0.6f, 0.39f, 0) +
            Padded({0.5f, 0.17f, 0.6f}, cloth.Lighter(0.3f)).At(0.245f, 0.4f, -0.07f) +
            Padded({0.5f, 0.52f, 0.18f}, cloth.Lighter(0.3f)).Turn(8, 0, 0).At(0.245f, 0.74f, 0.14f))
               .Mirrored() +
           Cushion(BoxOutline({0.32f, 0.32f}), kSun).At(-0.27f, 0.65f, -0.03f);
}

Model BunnySofa() {
    Sculpt back(kPink, 0.06f);
    back.Ball({0, 0.68f, 0.22f}, {0.62f, 0.44f, 0.17f});
    // The inner ear in the face below repeats this tilt of -14 and sits almost on the same centre,
    // so an ear must be moved or turned in both places.
    back.Ball({0.27f, 1.24f, 0.24f}, {0.13f, 0.3f, 0.08f}).Turn(0, 0, -14).Mirror();
    back.Limb({0.57f, 0.42f, 0.15f}, {0.57f, 0.4f, -0.2f}, 0.15f, 0.16f).Mirror();
    back.Box({0, 0.2f, 0}, {1.25f, 0.36f, 0.7f}, 0.15f);
    // The sculpt has one colour, so the coloured features are separate meshes laid on its front.
    // The nose is added after the mirroring because it lies on the centre line and would otherwise
    // be doubled.
    const Mesh face = (Ball({0.04f, 0.055f, 0.02f}, 10).Paint(kInk).At(0.19f, 0.84f, 0.07f) +
                       Ball({0.07f, 0.045f, 0.02f}, 10).Paint(kCoral).At(0.32f, 0.73f, 0.08f) +
                       Ball({0.065f, 0.2f, 0.03f}, 10).Turn(0, 0, -14).At(0.275f, 1.26f, 0.175f))
                          .Mirrored() +
                      Ball({0.05f, 0.035f, 0.03f}, 10).At(0, 0.76f, 0.05f);
    // The triangle count and the occlusion apply to the sculpt alone, as the face and the seat pad
    // are joined to the mesh it returns.
    return back.Build({.triangles = 1600, .occlusion = 0.3f}) + face +
           Padded({0.86f, 0.15f, 0.56f}, kCream).At(0, 0.42f, -0.08f);
}

Model RoyalSofa() {
    const Color velvet = 0x9B62E8;
    const Outline crown{{-0.58f, 0}, {0.58f, 0},     {0.66f, 0.8f}, {0.3f, 0.62f},
                        {0, 0.98f},  {-0.3f, 0.62f}, {-0.66f, 0.8f}};
    // The crown is raised by 0.3, which puts its points at heights 1.1 and 1.28. The balls at 1.12
    // and 1.3 sit on those points, so a new outline needs new ball positions too.
    const Mesh gold = Extrude(crown, 0.1f, 0.025f).At(0, 0.3f, 0.3f) +
                      Box({1.36f, 0.12f, 0.7f}, 0.04f).At(0, 0.19f, 0) + Feet({1.15f, 0.5f}, 0.15f, kSun) +
                      Ball(0.075f, 10).At(0.65f, 1.12f, 0.3f).Mirrored() + Ball(0.085f, 10).At(0, 1.3f, 0.3f) +
                      Ball({0.09f, 0.09f, 0.04f}, 12).At(0.6f, 0.55f, -0.36f).Mirrored();
    // Paint and Glossy cover just the parts gathered in gold. The velvet and the cushion are added
    // afterwards and keep their own colours without the shine.
    return gold.Paint(kSun).Glossy() + Padded({1.3f, 0.24f, 0.66f}, velvet).At(0, 0.35f, 0) +
           Padded({1.05f, 0.5f, 0.16f}, velvet).At(0, 0.64f, 0.2f) +
           Rod({0.6f, 0.55f, 0.15f}, {0.6f, 0.55f, -0.23f}, 0.135f, 14).Paint(velvet).Mirrored() +
           Ball({0.07f, 0.09f, 0.04f}, 6).Paint(kRed).Glossy().At(0, 1.02f, 0.24f) +
           Cushion(HeartOutline(0.19f), kPink).At(-0.24f, 0.65f, 0.02f);
}

// The showpiece under the window, 1 wide.

Mesh Cabinet(Color doors) {
    // One door spans x 0.015 to 0.435, which leaves a gap of 0.03 between it and its mirror image.
    // Its knob is at x 0.08, so the two knobs meet near the middle.
    const Mesh door =
        Box({0.42f, 0.3f, 0.04f}).Paint(doors).At(0.225f, 0.32f, -0.24f) + Ball(0.03f, 8).At(0.08f, 0.32f, -0.27f);
    // The top lies at 0.33 + 0.21 = 0.54. The telly (0.86 - 0.32) and the tank's lower rim (0.57 -
    // 0.03) stand exactly there, so a taller cabinet means raising both.
    return Feet({0.8f, 0.3f}, 0.13f, kWood) +
           Box({1, 0.42f, 0.48f}, 0.035f).Paint(kWood.Lighter(0.2f)).At(0, 0.33f, 0) + door.Mirrored();
}

Model Telly() {
    // Frame, picture and chick are placed relative to this point and move with it. The casing and
    // the three buttons have positions of their own.
    const Vec3 screen(-0.08f, 0.87f, -0.19f);
    const Mesh aerial =
        Rod({0, 1.17f, 0}, {0.18f, 1.42f, 0}, 0.012f, 6) + Ball(0.035f, 8).Paint(kSun).At(0.18f, 1.42f, 0);
    Model telly = Cabinet(kGrass) + Box({0.88f, 0.64f, 0.36f}, 0.1f, 2).Paint(kCoral).Glossy().At(0, 0.86f, 0) +
                  Extrude(Rounded(BoxOutline({0.62f, 0.5f}), 0.08f), 0.02f).At(screen + kForward * 0.008f) +
                  WindowView({0.52f, 0.4f}, View::Day).At(screen + kForward * 0.024f) + aerial.Mirrored() +
                  Ball({0.04f, 0.04f, 0.025f}, 10).Paint(kCream).Row(3, kUp * 0.13f).At(0.31f, 0.87f, -0.18f);
    // The eye lies 0.003 in front of the body, since two flat shapes in one plane would flicker.
    // The beak points towards +x.
    const Mesh chick = Dot(0.065f, kSun) + Dot(0.012f, kInk).At(0.025f, 0.02f, -0.003f) +
                       Flat({{0.055f, -0.02f}, {0.1f, 0}, {0.055f, 0.02f}}).Paint(kFlame);
    // The chick is a part of its own so that it can move apart from the set. The idle loop finds
    // it by the name "Chick", so both strings must agree.
    telly.Add("Chick", chick.Unlit().At(screen + Vec3(0, -0.09f, -0.02f)));
    telly.AddLoop("idle", 4).Layer([](float t) {
        // The sideways sine takes 4 seconds, the length of the loop, and the hops take half a
        // second each, so the end joins the start without a jump. The beak reaches at most 0.14 +
        // 0.1 = 0.24 from the middle, inside the picture's half width of 0.26.
        return Pose{{"Chick", {.move = {0.14f * std::sin(kPi * t / 2), 0.1f * std::abs(std::sin(2 * kPi * t)), 0}}}};
    });
    return telly;
}

Model FishTank() {
    const Mesh weed =
        Sweep(Curve({{0, 0, 0}, {0.03f, 0.1f, 0}, {-0.02f, 0.2f, 0}, {0.02f, 0.32f, 0}}), 0.025f, 0.012f, 6)
            .Paint(kLeaf);
    // The two rims are centred on 0.89 and 0.64 apart, so they lie at 0.57 and 1.21. The bright
    // sheet at z 0.18 is the water's background, just inside the back of the glass box, which
    // reaches 0.195.
    Model tank = Cabinet(kSky) + Box({0.94f, 0.06f, 0.42f}).Paint(0x3C7BD9).Row(2, kUp * 0.64f).At(0, 0.89f, 0) +
                 Box({0.88f, 0.6f, 0.02f}, 0, 0).Gradient(0x3FB4F0, 0xA8ECFF).Unlit().At(0, 0.89f, 0.18f) +
                 Box({0.86f, 0.08f, 0.34f}).Paint(0xFFE2A0).At(0, 0.62f, 0) + weed.At(0.3f, 0.65f, 0.11f).Mirrored() +
                 weed.Scale(0.7f).At(0.2f, 0.65f, 0.12f) +
                 Extrude(StarOutline(0.07f), 0.03f).Paint(kPink).At(-0.12f, 0.71f, 0.1f) +
                 Box({0.9f, 0.6f, 0.39f}, 0.01f, 0).Paint(kSky).Glass(0.2f).At(0, 0.89f, 0);
    // Both fish add their layer to this one clip, so they swim in a single idle loop.
    Clip& swim = tank.AddLoop("idle", 8);
    for (int i = 0; i < 2; ++i) {
        // The tail is at negative x, so an unturned fish looks towards +x; the turn below relies
        // on that. The eyes form a row through the body, one on each side.
        const Mesh fish =
            (Ball({0.09f, 0.065f, 0.035f}, 10) + Extrude({{-0.06f, 0}, {-0.15f, 0.06f}, {-0.15f, -0.06f}}, 0.015f, 0))
                .Paint(i ? kSun : kFlame) +
            Ball(0.014f, 6).Paint(kInk).Row(2, kForward * 0.05f).At(0.045f, 0.015f, 0);
        const std::string name = "Fish" + std::to_string(i);
        const Vec3 home(0, 0.82f + 0.2f * i, -0.03f);
        // Passing home as the pivot makes the fish turn about its own body instead of the tank's
        // origin.
        tank.Add(name, fish.At(home), home);
        // The name and index are captured by value because both end with this pass of the loop.
        swim.Layer([name, i](float t) {
            // The phase gains a full circle in 8 seconds, the clip's length, so the loop closes.
            // The offset of 2 radians keeps the second fish out of step with the first.
            const float phase = kPi * t / 4 + 2 * i;
            // The position follows the sine, so the cosine gives the direction of travel. Above
            // 0.3 the fish faces +x with no turn, below -0.3 it has turned 180 degrees, and at 0,
            // the end of its path, it is halfway round. The edges of SmoothStep are reversed on
            // purpose to get this falling curve.
            return Pose{{name,
                         {.turn = {0, 180 * SmoothStep(0.3f, -0.3f, std::cos(phase)), 0},
                          .move = {0.26f * std::sin(phase), 0.02f * std::sin(kPi * t), 0}}}};
        });
    }
    return tank;
}

Model Piano() {
    const Color paint = 0xF2564B;
    const Mesh body = Box({1, 1.05f, 0.3f}, 0.05f).At(0, 0.53f, 0.1f) +
                      Box({1.06f, 0.07f, 0.36f}, 0.03f).At(0, 1.06f, 0.1f) +
                      Box({1, 0.12f, 0.3f}, 0.03f).At(0, 0.52f, -0.15f) +
                      Cone(0.04f, 0.48f, 0.06f, 10).At(0.42f, 0, -0.22f).Mirrored();
    // The sheet's front is at z -0.07 and the notes lie at -0.074, just clear of it. Each note is
    // 0.025 higher than the one before.
    Model piano = body.Paint(paint).Glossy() + Box({0.4f, 0.26f, 0.02f}, 0.005f, 0).Paint(kCream).At(0, 0.84f, -0.06f) +
                  (Dot(0.028f, kInk) + Flat(BoxOutline({0.012f, 0.11f})).Paint(kInk).At(0.022f, 0.055f, 0))
                      .Row(3, {0.11f, 0.025f, 0})
                      .At(0, 0.8f, -0.074f) +
                  Ball({0.035f, 0.02f, 0.07f}, 8).Paint(kSun).Row(3, kRight * 0.12f).At(0, 0.07f, -0.08f) +
                  PotPlant(kSky, 2).Scale(0.3f).At(0.32f, 1.09f, 0.1f);
    // Subtracting 3.5 centres the eight white keys, from x -0.385 to 0.385. With a step of 0.11
    // and a width of 0.1, a gap of 0.01 shows between neighbours.
    for (int i = 0; i < 8; ++i) {
        const Vec3 key(0.11f * (i - 3.5f), 0.6f, -0.18f);
        // The keys join the first part, which holds the piano's body, because none of them moves
        // on its own.
        piano.Parts[0].mesh += Box({0.1f, 0.06f, 0.25f}, 0.012f, 0).At(key);
        // A black key lies half a step to the right of its white key. Counting from C, there is
        // none after E (2) or B (6), and the last C (7) has no right neighbour, so 0, 1, 3, 4 and
        // 5 get one.
        if (i != 2 && i < 6)
            piano.Parts[0].mesh +=
                Box({0.055f, 0.05f, 0.14f}, 0.01f, 0).Paint(kNight).At(key + Vec3(0.055f, 0.04f, 0.055f));
    }
    return piano;
}

// Paintings.

constexpr Vec2 kCanvas{0.86f, 0.66f};

// The list runs from back to front: each layer lies 0.003 nearer the viewer, so flat shapes in one
// picture do not flicker. The last of five layers is 0.012 in front of the first.
Mesh Layered(const std::vector<Mesh>& layers) {
    Mesh all;
    for (size_t i = 0; i < layers.size(); ++i) all += layers[i].At(0, 0, -0.003f * i);
    return all;
}

Model BoatPainting() {
    // The wave is multiplied by v, so the lower edge stays straight on the canvas's foot and just
    // the top ripples, about four waves across. The water line lies near y (0.26 - 0.5) * 0.66 =
    // -0.16. The hull starts at -0.2, so the sea, as the last layer, hides its bottom.
    const Mesh sea = Sheet(24, 1, [](float u, float v) {
        return Vec3(kCanvas * Vec2(u - 0.5f, v * (0.26f + 0.025f * std::sin(u * 25)) - 0.5f), 0);
    });
    return FramedPicture(
        kCanvas, kWood, 0xC4EEFF,
        Layered({Dot(0.08f, kSun).At(-0.27f, 0.19f, 0), Flat({{0.02f, -0.06f}, {0.22f, -0.06f}, {0.02f, 0.26f}}),
                 Flat({{-0.16f, -0.06f}, {-0.01f, -0.06f}, {-0.01f, 0.17f}}).Paint(kSun),
                 Flat({{-0.14f, -0.2f}, {0.16f, -0.2f}, {0.24f, -0.08f}, {-0.22f, -0.08f}}).Paint(kRed),
                 sea.Paint(0x3C9BF0)}));
}

Model RainbowPainting() {
    Mesh bow;
    for (int i = 0; i < 5; ++i)
        bow += Sheet(20, 1, [i](float u, float v) {
                   // Band i runs from radius 0.3 - 0.045 * i at v 0 to one step wider at v 1,
                   // which is where band i - 1 begins, so the colours touch without gaps. The
                   // first covers 0.3 to 0.345, the last 0.12 to 0.165.
                   return Vec3(Vec2(-std::cos(kPi * u), std::sin(kPi * u)) * (0.3f - 0.045f * (i - v)) - Vec2(0, 0.13f),
                               0);
               }).Paint(kBrights[i]);
    // The pair of clouds at x 0.23 and -0.23 covers the feet of the bow, whose bands span radii
    // 0.12 to 0.345.
    const Mesh cloud = Dot(0.07f, kWhite).Row(2, kRight * 0.14f) + Dot(0.09f, kWhite).At(0, 0.02f, 0);
    return FramedPicture(kCanvas, kPink, 0xBFE6FF, Layered({bow, cloud.At(0.23f, -0.16f, 0).Mirrored()}));
}

Model RocketPainting() {
    const Mesh rocket =
        Layered({Flat({{-0.05f, -0.14f}, {0, -0.3f}, {0.05f, -0.14f}}).Paint(kFlame),
                 Flat({{-0.15f, -0.19f}, {0, -0.12f}, {0.15f, -0.19f}, {0, 0.1f}}).Paint(kRed),
                 Dot(1, kWhite).Scale({0.085f, 0.2f, 1}).At(0, 0.04f, 0), Dot(0.045f, kSky).At(0, 0.08f, 0)});
    Mesh stars = Dot(0.075f, kCoral).At(0.29f, -0.18f, 0);
    for (const Vec2& at : {Vec2(-0.3f, 0.2f), Vec2(-0.12f, 0.24f), Vec2(-0.33f, -0.04f), Vec2(0.32f, 0.12f)})
        stars += Flat(StarOutline(0.045f)).Paint(kSun).At({at, 0});
    // The rocket is layered upright and turned as a whole. The turn is about z, so the depth order
    // of its layers survives.
    return FramedPicture(kCanvas, kSun, kNight, Layered({stars, rocket.Turn(0, 0, -35)}));
}

// Lamps hang with their shade about the origin.

Mesh Bulb() { return Ball(0.11f, 12).Paint(0xFFF6C4).Unlit(); }

Model Hanging(const Mesh& shade) {
    // The hook is the pivot of the part, so shade and rod swing together from the ceiling while
    // the shade itself stays at the origin.
    constexpr Vec3 kHook(0, 2.5f, 0);
    Model lamp;
    lamp.Add("Shade", shade + Rod({}, kHook, 0.012f, 5), kHook);
    lamp.AddLoop("idle", 5).Layer([](float t) {
        // One swing takes 2 / 0.4 = 5 seconds, exactly the loop. An angle of 0.7 degrees on a rod
        // of 2.5 moves the shade about 0.03 to each side.
        return Pose{{"Shade", {.turn = {0, 0, 0.7f * std::sin(0.4f * kPi * t)}}}};
    });
    return lamp;
}

Model FlowerLamp() {
    // The petal is moved out first and turned afterwards, so it swings down about the lamp's axis:
    // its centre goes from (0.2, 0) to about (0.15, -0.13). With the two calls swapped, it would
    // tilt in place.
    const Mesh petal =
        Ball({0.24f, 0.04f, 0.14f}, 12).Gradient(kCoral, kCoral.Lighter(0.3f)).At(0.2f, 0, 0).Turn(0, 0, -42);
    return Hanging(petal.Around(7).At(0, 0.18f, 0) + Ball({0.1f, 0.07f, 0.1f}, 10).Paint(kLeaf).At(0, 0.2f, 0) +
                   Bulb().At(0, -0.13f, 0));
}

Model MoonLamp() {
    Outline crescent;
    // The outer edge sweeps 260 degrees round the left side, from the upper horn at (0.186, 0.222)
    // to the lower one at (0.186, -0.222).
    for (int i = 0; i <= 16; ++i)
        crescent.push_back(Vec2(-std::sin(Radians(-40 + 260 * i / 16.f)), std::cos(Radians(-40 + 260 * i / 16.f))) *
                           0.29f);
    // The inner edge goes back up from the lower horn and bulges to x -0.054 halfway. It skips
    // steps 0 and 10 because those are the horn tips, which the outer edge has already added.
    for (int i = 1; i < 10; ++i)
        crescent.push_back(Vec2(0.186f - 0.24f * std::sin(kPi * i / 10), -0.222f * std::cos(kPi * i / 10)));
    return Hanging(Extrude(crescent, 0.1f, 0.015f).Gradient(0xFFC53A, 0xFFEE8A).Glossy() +
                   Extrude(StarOutline(0.11f), 0.06f).Paint(kSky).Glossy().At(0.17f, -0.01f, 0) +
                   Ball(0.018f, 6).Paint(kInk).At(-0.16f, 0.05f, -0.05f) +
                   Ball({0.035f, 0.025f, 0.01f}, 8).Paint(kCoral).At(-0.19f, -0.04f, -0.05f));
}

Model BalloonLamp() {
    Mesh balloon = Cone(0.06f, 0.09f, 0.08f, 10).Paint(kWood).At(0, -0.33f, 0) +
                   Rod({0.065f, -0.25f, 0}, {0.1f, -0.1f, 0}, 0.006f, 4).Around(4) +
                   Bulb().Scale(0.5f).At(0, -0.16f, 0);
    // Twelve strips of 30 degrees close the circle. Odd strips are white and even ones take
    // colours 0 to 5, so kBrights must have at least six entries.
    for (int i = 0; i < 12; ++i)
        balloon += Sheet(2, 10, [i](float u, float v) {
                       // Adding u to i makes the end of one strip the start of the next, so they
                       // share an edge. The pitch goes from 70 to -90 degrees, which leaves a
                       // mouth open at the bottom, above the basket, and closes at the top.
                       return FromEuler({70 - 160 * v, -30 * (i + u), 0}) * kForward * 0.25f + kUp * (0.11f);
                   }).Paint(i % 2 ? kWhite : kBrights[i / 2]);
    return Hanging(balloon);
}

// The rug is one mesh that takes three pictures.

Model PlainRug() {
    // The picture is mapped while the rug is still a circle of radius 1, so the coordinates stay
    // within 0.03 and 0.97. After the stretch to 1.15 they would run past 1. The rim shows the
    // picture at radius 0.94, inside the outermost ring of 0.98 that all three pictures paint.
    return Lathe({{1, 0.002f}, {0.985f, 0.018f}, {0, 0.018f}}, 48)
        .Edit([](Vertex& v) { v.uv = Vec2(v.position.x, -v.position.z) * 0.47f + 0.5f; })
        .Scale({1.08f, 1, 1.15f});
}

// Rings must be listed from the largest to the smallest, because each disc is painted over the
// middle of the one before.
Picture Rings(std::initializer_list<std::pair<float, Color>> rings) {
    Picture rug(384, 384);
    for (const auto& [radius, color] : rings) rug.Fill(Disc(radius), color);
    return rug;
}

Picture CandyRug() {
    // The 24 dots sit at radius 0.875, inside the coral ring, which shows from 0.8 to 0.98.
    return Rings({{0.98f, kCoral}, {0.8f, kCream}, {0.72f, kSky.Darker(0.1f)}, {0.54f, kCream}, {0.48f, kSky}})
        .Fill(Disc(0.03f).At(0.875f, 0).Around(24), kCream);
}

Picture MelonRug() {
    return Rings({{0.98f, kLeaf}, {0.85f, 0xE6F7C8}, {0.77f, 0xFF6F78}})
        .Fill(Slab({0.12f, 0.06f}, 0.03f).At(0.58f, 0).Around(12) + Slab({0.12f, 0.06f}, 0.03f).At(0.3f, 0).Around(6),
              kInk);
}

Picture StarryRug() {
    // Around repeats the small star alone; the large one is joined afterwards and stays single in
    // the centre.
    return Rings({{0.98f, kGrape}, {0.86f, 0x4A4FB8}})
        .Fill(Polygon(StarOutline(0.12f)).At(0, 0.65f).Around(9) + Polygon(StarOutline(0.36f)).Grown(0.03f), kSun);
}

// Five of these builders are registered a second time as picture cards, so a change to one of
// those pieces also alters its card.
const Recipes kFurniture([](Book& book) {
    book.AddModel("living/comfy_sofa", ComfySofa, {});
    book.AddModel("living/bunny_sofa", BunnySofa, {});
    book.AddModel("living/royal_sofa", RoyalSofa, {});
    book.AddModel("living/telly", Telly, {});
    book.AddModel("living/fish_tank", FishTank, {});
    book.AddModel("living/piano", Piano, {});
    // The frame of the lamps is fixed around the shade, 0.37 to each side of the origin, and
    // leaves out most of the rod, which runs up to 2.5. The largest height among the balloon's
    // strips, 0.11 + 0.25 = 0.36, just fits.
    const PhotoDef flat{.yaw = 8, .pitch = 4}, shade{.yaw = 8, .pitch = 0, .frame = Bounds{Vec3(-0.37f), Vec3(0.37f)}};
    book.AddModel("living/boat_painting", BoatPainting, flat);
    book.AddModel("living/rainbow_painting", RainbowPainting, flat);
    book.AddModel("living/rocket_painting", RocketPainting, flat);
    book.AddModel("living/flower_lamp", FlowerLamp, shade);
    book.AddModel("living/moon_lamp", MoonLamp, shade);
    book.AddModel("living/balloon_lamp", BalloonLamp, shade);
    book.AddModel("living/rug", PlainRug);
    book.AddPicture("living/candy_rug", CandyRug);
    book.AddPicture("living/melon_rug", MelonRug);
    book.AddPicture("living/starry_rug", StarryRug);
    // Picture cards.
    book.AddModel("cards/home/sofa", ComfySofa, {});
    book.AddModel("cards/home/television", Telly, {});
    book.AddModel("cards/home/fish_tank", FishTank, {});
    book.AddModel("cards/home/painting", BoatPainting, flat);
    book.AddModel("cards/music/piano", Piano, {});
});

} // namespace
} // namespace chirpo::art
