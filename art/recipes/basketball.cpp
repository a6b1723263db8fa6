/*
 * Builds the models, the icon and the sounds of a basketball game and registers them by name. The
 * hoop's ring, net, board and cheeks are placed from shared constants, so that a change to the
 * ring's height moves them together. Painted and Arc make the court's lines, Court lays them on
 * the slab, and CourtYard surrounds the result with scenery. Bounce, Clang and Swish make the
 * knocks, the metallic rings and the net sounds, varied by pitch, length or noise seed. The icon
 * reuses the ball and the hoop in its rest pose.
 */
#include "art/baker/shapes.h"
#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kOrange = 0xFF8A2A, kSeam = 0x5A2A14, kSteel = 0xE4E9F2, kCourt = 0x58B8F0, kPaint = 0xFF9D5C;
/// The hoop's measures: the ring's height and radius, how far it stands out from the board, and the board, whose centre
/// is above the ring. A child's hoop, low and wide, with the ring against a tall board.
constexpr float kRingHeight = 1.6f, kRingRadius = 0.46f, kRingOut = 0.44f;
constexpr Vec2 kBoardSize{1.5f, 2.1f};
// With the ring at 1.6 the board's centre is at 2.5 and the board spans 1.45 to 3.55, so the ring
// is 0.15 above its lower edge.
constexpr float kBoardAboveRing = 0.9f;
/// The cheeks that stand out from the board either side of the ring.
constexpr Vec3 kCheekSize{0.05f, 1.4f, 0.6f};
// The inner face of a cheek is at 0.525, just clear of the ring's outer edge at 0.46 + 0.026 =
// 0.486. The cheeks start 0.05 above the ring.
constexpr float kCheekApart = 0.55f, kCheekAboveRing = 0.75f;
constexpr float kNetDepth = 0.55f;
constexpr int kNetCords = 16;

/// In metres: the top of the court's paint.
constexpr float kCourtTop = 0.0735f;

/// A line painted on the court, through points on the ground.
Mesh Painted(const std::vector<Vec3>& path, float width = 0.07f) {
    // The paths lie at height 0. The sweep is flattened to a tenth before it is raised, since the
    // other order would scale the height too.
    return Sweep(path, width / 2, width / 2, 6).Scale({1, 0.1f, 1}).At(0, kCourtTop, 0).Paint(kWhite);
}

// Angles are in degrees from +z towards +x. Both ends are included, so 24 steps give 25 points,
// and at least one step is needed for the division.
std::vector<Vec3> Arc(Vec3 centre, float radius, float from, float to, int steps = 24) {
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(from, to, static_cast<float>(i) / steps));
        points.push_back(centre + Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return points;
}

/// The play area, about its middle, with the hoop's end towards -z.
Mesh Court() {
    constexpr float kHalfWidth = 3.4f, kHalfLength = 4.8f, kHoopEnd = -4.8f;
    const Mesh slab = Box({2 * kHalfWidth + 0.3f, 0.06f, 2 * kHalfLength + 0.3f}, 0.03f).Paint(kCream).At(0, 0.03f, 0) +
                      Box({2 * kHalfWidth, 0.07f, 2 * kHalfLength}, 0.02f).Paint(kCourt).At(0, 0.035f, 0);
    // The key's top is 0.036 + 0.0375 = 0.0735, which is kCourtTop, and lies 0.0035 above the blue
    // at 0.07 so that the two faces do not flicker. Change these heights together.
    const Mesh key = Box({2.2f, 0.075f, 2.6f}, 0.01f).Paint(kPaint).At(0, 0.036f, kHoopEnd + 1.3f);
    const float edge = 0;
    Mesh lines = Painted({{-kHalfWidth, edge, -kHalfLength}, {kHalfWidth, edge, -kHalfLength}}) +
                 Painted({{-kHalfWidth, edge, kHalfLength}, {kHalfWidth, edge, kHalfLength}}) +
                 Painted({{-kHalfWidth, edge, -kHalfLength}, {-kHalfWidth, edge, kHalfLength}}) +
                 Painted({{kHalfWidth, edge, -kHalfLength}, {kHalfWidth, edge, kHalfLength}});
    lines += Painted({{-1.1f, edge, kHoopEnd},
                      {-1.1f, edge, kHoopEnd + 2.6f},
                      {1.1f, edge, kHoopEnd + 2.6f},
                      {1.1f, edge, kHoopEnd}});
    // From -90 to 90 an arc bows towards +z, into the court from the hoop's end. The one from 90
    // to 270 passes through 180, so it bows towards -z from the far edge.
    lines += Painted(Arc({0, edge, kHoopEnd + 2.6f}, 1.1f, -90, 90));
    lines += Painted(Arc({0, edge, kHoopEnd + 0.6f}, 3, -88, 88, 32));
    lines += Painted(Arc({0, edge, kHalfLength}, 1.2f, 90, 270));
    const Mesh star = Extrude(StarOutline(0.42f), 0.02f, 0.005f).Turn(90, 0, 0).Paint(kSun).At(0, kCourtTop, -0.75f);
    return slab + key + lines + star;
}

Mesh Bench() {
    const Mesh legs = Box({0.06f, 0.4f, 0.36f}, 0.015f).Paint(kWood).At(0.62f, 0.2f, 0).Mirrored();
    return legs + Box({1.5f, 0.07f, 0.42f}, 0.03f).Paint(kCoral).At(0, 0.43f, 0) +
           Box({1.5f, 0.34f, 0.06f}, 0.03f).Paint(kCoral).At(0, 0.66f, -0.2f);
}

/// The court with the yard round it: a lawn that runs out to hills beyond the hoop, hedges, trees and bunting.
Model CourtYard() {
    // The lawn is 0.01 below zero, where the slab's underside lies, so the two do not share a
    // plane.
    Mesh scene = LawnAndHills().Turn(0, 180, 0).At(0, -0.01f, 2) + Court();
    for (const float side : {-1.f, 1.f}) {
        for (int i = 0; i < 6; ++i) {
            // The seeds run from 11 to 16 on the -x side and from 31 to 36 on the +x side, so no
            // two bushes here share one.
            const int seed = 11 + i + (side > 0 ? 20 : 0);
            scene +=
                Bush(seed, i % 2 ? kLeaf : 0x5CBF4A).Scale(1.2f).At(side * (4.6f + 0.3f * (i % 2)), 0, -6 + 2.2f * i);
        }
        scene += Tree(side > 0 ? 5 : 6, side > 0 ? kPink : kLeaf).At(side * 6.2f, 0, -6.5f);
        scene += Tree(side > 0 ? 7 : 8, kGrass).Scale(0.8f).At(side * 7.4f, 0, -1);
        scene += PicketFence(4).Turn(0, 90, 0).At(side * 3.95f, 0, -2.6f);
        scene += FlowerBed({1.2f, 6}, 14, 0, side > 0 ? 3 : 4).At(side * 4.4f, 0, 0);
    }
    scene += PicketFence(7).At(0, 0, -6.2f);
    scene += Tree(9, kLeaf).Scale(1.2f).At(-3.4f, 0, -8.5f) + Tree(10, kPink).At(3.8f, 0, -9.5f);
    scene += Bench().Turn(0, 90, 0).At(-4.1f, 0, 1.6f);
    std::vector<Vec3> rope;
    Mesh flags;
    constexpr int kFlags = 13;
    const Vec3 from(-3.9f, 2.9f, -6.1f), to(3.9f, 2.9f, -6.1f);
    for (int i = 0; i <= kFlags + 1; ++i) {
        const float t = static_cast<float>(i) / (kFlags + 1);
        // The sag is a parabola, zero at both posts and deepest in the middle, where t = 0.5 gives
        // 0.9 * 0.25 = 0.225.
        rope.push_back(Lerp(from, to, t) - kUp * (0.9f * t * (1 - t)));
        if (i > 0 && i <= kFlags)
            flags += Flat({{-0.1f, 0}, {0, -0.26f}, {0.1f, 0}}).Paint(kBrights[i % 6]).Turn(0, 180, 0).At(rope.back());
    }
    scene += flags.TwoSided() + Sweep(rope, 0.01f, 0.01f, 4).Paint(kCream) +
             Rod({from.x, 0, from.z}, from, 0.04f, 8).Paint(kWood) + Rod({to.x, 0, to.z}, to, 0.04f, 8).Paint(kWood);
    return scene;
}

/// A cone of cords from the ring down, in diamonds, about the ring's centre.
Mesh NetMesh() {
    Mesh net;
    // Gives a knot of the net. Odd rows are turned by half a cord, and a cord number of -1 or 16
    // is valid, as the angle simply goes round.
    const auto point = [](int cord, int row) {
        const float t = static_cast<float>(row) / 4;
        const float radius = Lerp(kRingRadius - 0.01f, kRingRadius * 0.62f, t);
        const float angle = 2 * kPi * (cord + 0.5f * (row % 2)) / kNetCords;
        return Vec3(std::sin(angle) * radius, -t * kNetDepth, std::cos(angle) * radius);
    };
    for (int cord = 0; cord < kNetCords; ++cord)
        for (int row = 0; row < 4; ++row) {
            // The two rods go to the knots half a cord to either side in the next row. An odd row
            // is already half a cord on, so it takes cord + 1 and cord where an even one takes
            // cord and cord - 1.
            net += Rod(point(cord, row), point(cord + (row % 2), row + 1), 0.007f, 4);
            net += Rod(point(cord, row), point(cord - 1 + (row % 2), row + 1), 0.007f, 4);
        }
    for (int row = 1; row <= 4; row += 3)
        net += Torus(Length(Vec2(point(0, row).x, point(0, row).z)), 0.007f, 24, 4).At(0, point(0, row).y, 0);
    return net.Paint(kWhite);
}

/// Standing on its base, facing +z: a pole, a board, the ring and a net that swishes.
Model Hoop() {
    const float boardMiddle = kRingHeight + kBoardAboveRing, poleTop = boardMiddle + 0.3f;
    const Mesh pole = Rod({0, 0, -0.55f}, {0, poleTop, -0.55f}, 0.07f, 12).Paint(kSteel) +
                      Rod({0, boardMiddle, -0.55f}, {0, boardMiddle, -0.08f}, 0.05f, 10).Paint(kSteel) +
                      Cylinder(0.28f, 0.08f, 0.03f, 20).Paint(kGrape).At(0, 0, -0.55f) +
                      Ball(Vec3(0.09f), 10).Paint(kSun).At(0, poleTop + 0.02f, -0.55f);
    // The white board is 0.06 thick about -0.03, so its face is the plane z = 0, from which the
    // ring, the square and the star are measured. The coral one behind is 0.04 larger on each side
    // and shows as a border.
    const Mesh board =
        Box({kBoardSize.x, kBoardSize.y, 0.06f}, 0.04f).Paint(kWhite).At(0, boardMiddle, -0.03f) +
        Box({kBoardSize.x + 0.08f, kBoardSize.y + 0.08f, 0.04f}, 0.03f).Paint(kCoral).At(0, boardMiddle, -0.07f);
    // The thrower's square, and a star above it to aim at.
    const float rim = 0.04f;
    const Mesh square = Box({0.7f, rim, 0.012f}, 0.005f).At(0, kRingHeight + 0.6f, 0.005f) +
                        Box({0.7f, rim, 0.012f}, 0.005f).At(0, kRingHeight + 0.1f, 0.005f) +
                        Box({rim, 0.54f, 0.012f}, 0.005f).At(0.33f, kRingHeight + 0.35f, 0.005f).Mirrored();
    const Mesh star = Extrude(StarOutline(0.16f), 0.02f, 0.005f).Paint(kSun).At(0, kRingHeight + 1.15f, 0.01f);
    const Mesh ring = Torus(kRingRadius, 0.026f, 36, 8).Paint(kOrange).Glossy().At(0, 0, kRingOut) +
                      Box({0.18f, 0.04f, 0.1f}, 0.01f).Paint(kOrange).At(0, 0, 0.03f);

    Model hoop;
    const Mesh cheeks =
        Box(kCheekSize, 0.02f).Paint(kSun).At(kCheekApart, kRingHeight + kCheekAboveRing, kCheekSize.z / 2).Mirrored();
    hoop.Add("Hoop", pole + board.Glossy(0.4f) + square.Paint(kOrange) + star + cheeks.Glossy(0.3f));
    hoop.Add("Ring", ring.At(0, kRingHeight, 0), {0, kRingHeight, 0}, "Hoop");
    // The net's pivot is the ring's centre, so the swish stretches it down from the ring and not
    // up from the ground. At a scale of 1.3 its depth of 0.55 becomes 0.715.
    hoop.Add("Net", NetMesh().At(0, kRingHeight, kRingOut), {0, kRingHeight, kRingOut}, "Hoop");
    hoop.AddLoop("idle", 3).Layer([](float time) {
        // One whole swing takes 3 seconds, the loop's length, so the end meets the start.
        return Pose{{"Net", {.turn = {std::sin(time * 2 * kPi / 3) * 2, 0, 0}}}};
    });
    const Pose stretched{{"Net", {.turn = {6, 0, 0}, .scale = {0.86f, 1.3f, 0.86f}}}};
    const Pose flared{{"Net", {.turn = {-3, 0, 0}, .scale = {1.08f, 0.9f, 1.08f}}}};
    hoop.AddClip("swish", 0.9f).Key(0.12f, stretched, Ease::OutCubic).Key(0.4f, flared).Key(0.9f, {}, Ease::OutBack);
    return hoop;
}

Mesh BasketBall() {
    constexpr float kRadius = 0.12f;
    const Mesh seam = Torus(kRadius, 0.0045f, 32, 4);
    // The last paint colours by distance from the centre: the ball ends at 0.12 and the seam tubes
    // rise to 0.1245, so what lies beyond 0.1215 is seam.
    return (Ball(Vec3(kRadius), 24).Paint(kOrange) + seam + seam.Turn(90, 0, 0) + seam.Turn(0, 0, 90))
        .Paint([](Vec3 p) { return Length(p) > 0.1215f ? Color(kSeam) : Color(kOrange); })
        .Glossy(0.35f);
}

Mesh BallIcon() { return BasketBall().Scale(3) + Hoop().Posed().Scale(0.3f).At(0.2f, -0.55f, -0.5f); }

/// A ball's knock: a falling tone with a slap.
Audio Bounce(float hz, float seconds, float slap) {
    return Tone({.hz = {hz * 1.6f, hz, hz * 0.8f}, .seconds = seconds, .attack = 0.002f}) +
           Hiss({.hz = hz * 6, .seconds = 0.03f, .attack = 0.001f}).Gain(slap);
}

Audio Clang(float hz, float seconds, int seed) {
    Audio sound = Hiss({.hz = {hz * 3, hz * 2}, .seconds = 0.05f, .attack = 0.001f, .seed = seed}).Gain(0.4f);
    // The partials are not whole multiples of the pitch, which makes the tone metallic, and the
    // higher ones are quieter: 620 Hz adds 1711 Hz at 0.36 and 3348 Hz at 0.19.
    for (const float partial : {1.f, 2.76f, 5.4f})
        sound += Tone({.hz = hz * partial, .seconds = seconds, .attack = 0.001f, .decay = 4}).Gain(1 / partial);
    return sound.Quieter(0.8f);
}

Audio Swish(float seconds, int seed) {
    return Hiss({.hz = {1800, 4200, 2600}, .seconds = seconds, .attack = 0.04f, .seed = seed});
}

const Recipes kBasketball([](Book& book) {
    book.AddModel("basketball/court", CourtYard);
    book.AddModel("basketball/hoop", Hoop);
    book.AddModel("basketball/ball", [] { return Model(BasketBall()); });
    book.AddPicture("basketball/icon", [] { return Photo(BallIcon(), {.width = 320, .height = 320, .yaw = 200}); });

    book.AddSound("basketball/floor1", [] { return Bounce(95, 0.22f, 0.5f); });
    book.AddSound("basketball/floor2", [] { return Bounce(105, 0.2f, 0.6f); });
    book.AddSound("basketball/ring1", [] { return Clang(620, 0.7f, 1); });
    book.AddSound("basketball/ring2", [] { return Clang(680, 0.6f, 2); });
    book.AddSound("basketball/board", [] { return Bounce(160, 0.16f, 0.9f).LowPass(2400); });
    book.AddSound("basketball/pole", [] { return Clang(310, 0.9f, 3).LowPass(3000); });
    book.AddSound("basketball/grab", [] { return Bounce(240, 0.12f, 0.25f).Gain(0.45f); });
    book.AddSound("basketball/net1", [] { return Swish(0.35f, 4); });
    book.AddSound("basketball/net2", [] { return Swish(0.3f, 5); });
    book.AddSound("basketball/whoosh1", [] {
        return Hiss({.hz = {500, 1500, 700}, .seconds = 0.3f, .attack = 0.06f, .seed = 6}).Gain(0.6f);
    });
    book.AddSound("basketball/whoosh2", [] {
        return Hiss({.hz = {600, 1800, 800}, .seconds = 0.26f, .attack = 0.05f, .seed = 7}).Gain(0.6f);
    });
    book.AddSound("basketball/goal", [] {
        return Chimes("C5 E5 G5 C6", 0.09f, 0.5f) +
               Hiss({.hz = {900, 1400}, .seconds = 1.1f, .attack = 0.15f, .seed = 8}).Gain(0.35f).At(0.05f);
    });
    book.AddSound("basketball/clear_goal", [] { return Chimes("G5 C6 E6 G6 C7", 0.07f, 0.6f); });
    book.AddSound("basketball/complete", [] { return Chimes("C5 G5 E5 C6 G6", 0.12f, 0.8f); });
});

} // namespace
} // namespace chirpo::art
