// The toys and treats that come out for the pets' big actions, and their sounds.

#include "art/baker/sculpt.h"
#include "art/baker/shapes.h"
#include "art/baker/synth.h"
#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

constexpr Color kBone = 0xFFF1D6, kWater = 0x7FD8FF, kHoney = 0xFFB627, kPlank = 0xB97A44;

/// About its centre, with a stripe round it like a toy's.
Mesh StripedBall(float radius, Color color, Color stripe) {
    return Ball(radius, 20)
        .Paint([=](Vec3 at) { return std::abs(at.y) < radius * 0.22f ? stripe : color; })
        .Glossy(0.6f);
}

/// A football: white, with a dark patch about each of the twelve corners of an icosahedron.
Mesh Football(float radius) {
    // The golden ratio. The corners of an icosahedron are the points (0, ±1, ±g) and the same with
    // the coordinates rotated, so two signs times two signs times three orders make twelve.
    const float g = (1 + std::sqrt(5.f)) / 2;
    std::vector<Vec3> corners;
    for (const float a : {-1.f, 1.f})
        for (const float b : {-g, g})
            for (const Vec3& c : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)}) corners.push_back(Normalized(c));
    return Ball(radius, 28)
        .Paint([=](Vec3 at) {
            const Vec3 direction = Normalized(at);
            // Both vectors have length one, so the dot product is the cosine of the angle between
            // them, and 0.93 gives a patch about 21.6 degrees in radius. Neighbouring corners are
            // some 63.4 degrees apart, so patches stay separate until they reach half of that,
            // near a cosine of 0.85.
            for (const Vec3& corner : corners)
                if (Dot(direction, corner) > 0.93f) return Color(0x2E2E36);
            return Color(0xFFFFFF);
        })
        .Glossy(0.5f);
}

/// Six panels, as a beach ball has, about its centre.
Mesh BeachBall(float radius) {
    const std::array<Color, 3> panels{kRed, kSun, 0x2FA8E8};
    return Ball(radius, 24)
        .Paint([=](Vec3 at) {
            // The white caps at both poles cover the points where all the panels would meet.
            if (std::abs(at.y) > radius * 0.93f) return kWhite;
            // Maps the angle round the y axis from -pi..pi to 0..6. Straight along +z it gives 0.5
            // * 3 + 3 = 4.5, so panel 4 and the third colour; odd panels are white. The remainder
            // brings an angle of exactly pi, which gives 6, back to panel 0 instead of past the
            // end of the array.
            const float turn = std::atan2(at.z, at.x) / kPi * 3 + 3;
            const int panel = static_cast<int>(turn) % 6;
            return panel % 2 ? kWhite : panels[static_cast<size_t>(panel / 2)];
        })
        .Glossy(0.7f);
}

/// A chew bone along x, about its centre.
Mesh Bone(float length) {
    // The length runs between the centres of the knobs, not from end to end: at 0.3 they sit at x
    // = ±0.15, and with their radius of 0.05 the whole bone is about 0.4 long.
    Sculpt bone(kBone, 0.03f);
    bone.Limb({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.035f, 0.035f);
    bone.Ball({length / 2, 0.03f, 0}, 0.05f).Mirror();
    bone.Ball({length / 2, -0.03f, 0}, 0.05f).Mirror();
    bone.Ball({length / 2 + 0.012f, 0.03f, 0}, 0.05f).Turn(0, 180, 0);
    bone.Ball({length / 2 + 0.012f, -0.03f, 0}, 0.05f).Turn(0, 180, 0);
    return bone.Build({.triangles = 900}).Glossy(0.4f);
}

/// A ring of blown-up tube round a pool of water, its floor on the ground.
Mesh Pool() {
    Mesh pool = Cylinder(0.68f, 0.02f, 0.005f, 32).Paint(0x2FA8E8);
    // Each tube is 0.09 in radius, so the lower ring touches the ground, and the 0.17 between
    // rings is slightly less than a full tube, which makes them overlap and leaves no slit.
    for (int ring = 0; ring < 2; ++ring)
        pool += Torus(0.72f, 0.09f, 32, 10)
                    .Paint([=](Vec3 at) {
                        // Counts twelve stripes round the ring. At an angle of exactly pi the
                        // count reaches 12, which is even like stripe 0, so the seam doesn't show.
                        const int stripe = static_cast<int>((std::atan2(at.z, at.x) / kPi + 1) * 6);
                        return stripe % 2 ? kWhite : (ring ? kCoral : kSun);
                    })
                    .At(0, 0.09f + 0.17f * ring, 0);
    // The water is wider than the opening of the upper ring at this height, so its edge is buried
    // in the tube.
    pool += Cylinder(0.7f, 0.02f, 0.004f, 32).Paint(kWater).At(0, 0.22f, 0);
    return pool.Glossy(0.7f);
}

/// A wooden trough of water on two legs, along x.
Mesh Trough() {
    // Heights are measured from the ground. A box is placed by its centre, so the walls, 0.66 -
    // 0.36 = 0.3 high, go at 0.36 + 0.15 = 0.51 to stand between floor and rim.
    constexpr float kLength = 1.04f, kWidth = 0.4f, kFloor = 0.36f, kRim = 0.66f, kWall = 0.05f;
    const float wall = kRim - kFloor;
    // The side walls are pulled in by half their thickness to keep the outside at kWidth. Mirrored
    // binds to the last box alone, so it makes the second end wall and leaves the other parts
    // single.
    Mesh trough =
        Box({kLength, kWall, kWidth}, 0.015f).Paint(kPlank).At(0, kFloor, 0) +
        Box({kLength, wall, kWall}, 0.02f).Paint(kWood).At(0, kFloor + wall / 2, kWidth / 2 - kWall / 2) +
        Box({kLength, wall, kWall}, 0.02f).Paint(kWood).At(0, kFloor + wall / 2, kWall / 2 - kWidth / 2) +
        Box({kWall, wall, kWidth}, 0.02f).Paint(kWood).At(kLength / 2 - kWall / 2, kFloor + wall / 2, 0).Mirrored();
    trough +=
        Box({kLength - 2 * kWall, 0.02f, kWidth - 2 * kWall}, 0.004f, 0).Paint(kWater).Glossy(1).At(0, kRim - 0.07f, 0);
    // As tall as kFloor and centred at half of it, each leg reaches from the ground to the floor
    // of the trough. It is 0.06 wider than the trough, so it shows on both sides.
    const Mesh leg = Box({0.07f, kFloor, 0.46f}, 0.02f).Paint(kPlank).At(0.38f, kFloor / 2, 0).Mirrored();
    return (trough + leg).Glossy(0.25f);
}

/// A round hand mirror, its glass facing -z, its handle down.
Mesh HandMirror() {
    const Mesh rim = Torus(0.16f, 0.03f, 24, 8).Turn(90, 0, 0).Paint(kPink);
    const Mesh glass = Cylinder(0.15f, 0.02f, 0.004f, 24).Turn(90, 0, 0).Paint(0xDDF6FF).At(0, 0, 0.01f);
    const Mesh handle =
        Rod({0, -0.16f, 0}, {0, -0.42f, 0}, 0.028f, 10).Paint(kPink) + Ball(0.04f, 10).Paint(kSun).At(0, -0.44f, 0);
    const Mesh bow = Ball({0.05f, 0.03f, 0.02f}, 8).Paint(kSun).At(0.04f, 0.18f, 0).Mirrored();
    // The parts are laid out about the middle of the glass, then lifted by 0.44, which brings the
    // ball at the end of the handle to the origin. Changing the handle's length means changing
    // this lift too.
    return (rim + glass.Glossy(1) + handle + bow).At(0, 0.44f, 0).Glossy(0.6f);
}

/// A carrot with bites out of its tip: none, one or two.
Mesh BittenCarrot(int bites) {
    // The leafy end stays at y = 0.26 and each bite takes 0.08 off the other: one bite leaves
    // 0.18, two leave 0.1. More than two bites don't fit, as a fourth would make the length
    // negative.
    const float length = 0.26f - 0.08f * bites;
    Mesh carrot =
        Sweep({{0, 0.26f, 0}, {0, 0.26f - length / 2, 0}, {0, 0.26f - length, 0}}, 0.078f, bites ? 0.05f : 0.02f, 12)
            .Paint(0xFF8A2A);
    // Each bite removes a groove and shifts the rest up by the same 0.08, so they stay on what is
    // left: at 0.15 and 0.22 after one bite, at 0.23 after two.
    for (int i = 0; i < 3 - bites; ++i)
        carrot += Torus(0.034f + 0.016f * i, 0.005f, 12, 4).Paint(0xE06A14).At(0, 0.07f + 0.07f * i + 0.08f * bites, 0);
    if (bites) carrot += Cylinder(0.05f, 0.01f, 0.004f, 12).Paint(0xFFC07A).At(0, 0.26f - length - 0.005f, 0);
    for (int i = 0; i < 3; ++i)
        carrot += Sweep({{0, 0.25f, 0}, {0.03f * (i - 1), 0.33f, 0}, {0.07f * (i - 1), 0.4f, 0.01f}}, 0.016f, 0.006f, 6)
                      .Paint(kLeaf);
    return carrot.Turn(0, 0, -48).At(-0.16f, 0.03f, 0).Glossy(0.4f);
}

/// A honeycomb that hangs from a branch, with its door facing -z.
Mesh Hive() {
    Mesh hive;
    for (int i = 0; i < 5; ++i) {
        // The middle value 1.5 makes rings 1 and 2 the widest, at 0.1825, and tapers to 0.1125 at
        // the top. Rings are 0.09 apart with tubes 0.1 thick, so they overlap.
        const float y = 0.09f * i, radius = 0.2f - std::abs(i - 1.5f) * 0.035f;
        hive += Torus(radius, 0.05f, 20, 8).Paint(i % 2 ? kHoney : 0xF29B1A).At(0, y, 0);
    }
    hive += Ball({0.055f, 0.06f, 0.02f}, 10).Paint(kInk).At(0, 0.1f, -0.21f) +
            Rod({0, 0.36f, 0}, {0, 0.5f, 0}, 0.02f).Paint(kInk) +
            Ball({0.06f, 0.03f, 0.04f}, 8).Paint(kHoney).At(0.05f, -0.05f, -0.05f);
    // Brings the top of the stalk, at y = 0.5, to the origin, so the hive hangs below the point
    // where it is placed.
    return hive.At(0, -0.5f, 0).Glossy(0.5f);
}

/// A round bee with two wings, flying along -z.
Model Bee() {
    // The test on the distance along z gives two dark bands, one on each side of the middle.
    Mesh body = Ball({0.07f, 0.065f, 0.09f}, 28)
                    .Paint([](Vec3 at) { return std::abs(at.z) > 0.015f && std::abs(at.z) < 0.045f ? kInk : kSun; })
                    .Glossy(0.6f);
    body += Ball(0.012f, 6).Paint(kBlack).At(0.03f, 0.025f, -0.08f).Mirrored() +
            Cone(0.015f, 0.03f, 0, 6).Paint(kInk).Turn(-90, 0, 0).At(0, 0, 0.09f);
    const Mesh wing = Ball({0.06f, 0.008f, 0.035f}, 10).Paint(0xEAF8FF).Glossy(1).At(0.05f, 0, 0);
    Model bee = body;
    // The wing is tilted before it is mirrored, so both rise outwards alike. Despite its name,
    // WingL holds the pair, and one key moves both.
    bee.Add("WingL", wing.Turn(0, 0, 20).Mirrored().At(0, 0.05f, 0));
    // The wings flatten and narrow halfway through a 0.12 s loop, which makes about eight beats a
    // second.
    bee.AddLoop("idle", 0.12f).Key(0.06f, Pose{{"WingL", {.turn = {0, 0, 0}, .scale = {1, 1, 0.6f}}}});
    return bee;
}

const Recipes kProps([](Book& book) {
    book.AddModel("props/ball", [] { return Football(0.16f); });
    book.AddModel("props/small_ball", [] { return StripedBall(0.08f, 0xC8EE3C, kWhite); });
    book.AddModel("props/beach_ball", [] { return BeachBall(0.2f); });
    book.AddModel("props/bone", [] { return Bone(0.3f); });
    book.AddModel("props/pool", Pool);
    book.AddModel("props/trough", Trough);
    book.AddModel("props/hand_mirror", HandMirror);
    // The count is captured by value, since each recipe needs its own number after the loop has
    // moved on.
    for (int bites = 1; bites <= 2; ++bites)
        book.AddModel("props/carrot_bitten" + std::to_string(bites), [bites] { return BittenCarrot(bites); });
    book.AddModel("props/hive", Hive);
    book.AddModel("props/mirror_frame", [] {
        return (Torus(0.4f, 0.05f, 32, 10).Paint(0xFFC233) + Ball(0.05f, 10).Paint(kPink).At(0, 0.45f, -0.02f))
            .Glossy()
            .Turn(90, 0, 0);
    });
    book.AddModel("props/bee", Bee);

    book.AddSound("props/boing", [] {
        return Tone({.wave = Wave::Triangle, .hz = {220, 520, 330}, .seconds = 0.32f, .decay = 5, .vibrato = 0.03f});
    });
    book.AddSound("props/splash", [] {
        return Hiss({.hz = {900, 2600, 1600}, .seconds = 0.7f, .attack = 0.01f, .decay = 3}) +
               Tone({.hz = {700, 1400}, .seconds = 0.12f, .decay = 6}).Gain(0.3f).At(0.05f);
    });
    book.AddSound("props/slurp", [] {
        Audio sound;
        // Six slurps 0.32 s apart, the last starting at 1.6 s. The seed changes with each, so the
        // noise isn't the same every time.
        for (int i = 0; i < 6; ++i)
            sound += Tone({.hz = {380, 620}, .seconds = 0.14f, .decay = 5}).Gain(0.5f).At(0.32f * i) +
                     Hiss({.hz = 1400, .seconds = 0.1f, .seed = i + 1}).Gain(0.25f).At(0.32f * i + 0.04f);
        return sound;
    });
    book.AddSound("props/crunch", [] {
        // Two cracks: the second starts at 0.2 s, just after the first has ended at 0.18, and has
        // its own seed.
        return Hiss({.hz = {3000, 1800}, .seconds = 0.18f, .attack = 0.002f, .decay = 6, .sharpness = 3}) +
               Hiss({.hz = 2200, .seconds = 0.14f, .attack = 0.002f, .decay = 6, .seed = 3}).At(0.2f);
    });
    book.AddSound("props/buzz", [] {
        return Tone({.wave = Wave::Saw,
                     .hz = 210,
                     .seconds = 1.2f,
                     .attack = 0.1f,
                     .decay = 0,
                     .vibrato = 0.04f,
                     .vibratoHz = 9})
            .LowPass(1200)
            .Quieter(0.4f);
    });
});

} // namespace
} // namespace chirpo::art
