// The hungry dragon, its sky, and what falls from it that is not fruit.

#include "art/recipes/nature.h"

namespace chirpo::art {
namespace {

constexpr Color kScales = 0x58CC6C, kBelly = 0xFFEDA8, kWingSkin = 0xFF8F70;

// The snout points to -z, towards the camera. Skin that should flow together goes into the sculpt,
// while hard or separately coloured parts are plain meshes added after it is built. Nostril, horn,
// tooth and frill are made for the right side only and mirrored together at the end.
Mesh Head() {
    Sculpt head(kScales, 0.09f);
    head.Ball({0, 0.32f, 0}, {0.54f, 0.48f, 0.46f});
    head.Ball({0.3f, 0.12f, -0.08f}, {0.29f, 0.24f, 0.28f}).Mirror();
    head.Ball({0, 0.16f, -0.38f}, {0.35f, 0.16f, 0.26f}).Paint(kScales.Lighter(0.3f)).Blend(0.06f);
    head.Ball({0.13f, 0.26f, -0.52f}, 0.065f).Paint(kScales.Lighter(0.3f)).Blend(0.04f).Mirror();
    head.Ball({0.46f, 0.14f, -0.28f}, 0.11f).Paint(kPink).Blend(0.08f).Dab().Mirror();
    const Mesh nostril = Ball({0.028f, 0.034f, 0.02f}, 8).Paint(0x24693A).At(0.13f, 0.255f, -0.6f);
    const Mesh horn =
        Sweep(Curve({{0.24f, 0.66f, 0}, {0.33f, 0.86f, 0}, {0.3f, 1.02f, 0}}), 0.1f, 0.03f, 10).Gradient(kSun, kCream);
    // The cone is turned over to point down, from y = 0.06 to -0.02.
    const Mesh tooth = Cone(0.04f, 0.08f, 0.012f, 8).Turn(180, 0, 0).At(0.17f, 0.06f, -0.54f);
    Mesh frill;
    // Each ball is raised by 0.14 before it is turned, so the three fan out from a shared root
    // near their lower ends instead of spinning about their middles.
    for (const float angle : {-50.f, -80.f, -110.f})
        frill += Ball({0.065f, 0.16f, 0.04f}, 10).At(0, 0.14f, 0).Turn(0, 0, angle).At(0.45f, 0.42f, 0.05f);
    const Mesh crest = Ball({0.07f, 0.15f, 0.1f}, 10).At(0, 0.82f, -0.08f) + Ball(0.055f, 10).At(0, 0.73f, -0.27f);
    // The dark mouth belongs to the head, not the jaw. At rest the jaw reaches z = -0.55 and hides
    // the mouth, whose front is at -0.47; when the jaw drops, the mouth shows.
    const Mesh mouth = Ball({0.27f, 0.17f, 0.14f}).Paint(0x7A1F35).At(0, -0.01f, -0.33f);
    return head.Build({.triangles = 3200, .cell = 0.018f, .occlusion = 0.35f}) + mouth +
           (nostril + horn + tooth + frill.Paint(kWingSkin)).Mirrored() + crest.Paint(kWingSkin);
}

Mesh Jaw() {
    // Lifts the jaw by 1.5 * x * x, which is nothing in the middle and 0.135 at x = 0.3, so its
    // corners curl up in a smile. The tongue is added after the warp and keeps its shape.
    return Ball({0.3f, 0.115f, 0.27f}, 20).Paint(kBelly).At(0, -0.12f, -0.28f).Warp([](Vec3 p) {
        return p + kUp * p.x * p.x * 1.5f;
    }) + Ball({0.13f, 0.055f, 0.13f}, 12).Paint(0xFF6F96).At(0, -0.03f, -0.42f);
}

// `side` is 1 or -1. It moves the iris and pupil 0.015 towards the nose, but the two glints keep
// the same offsets from the pupil on both sides, so that the light seems to come from one place.
// That is why the left eye is built with -1 rather than mirrored from the right.
Mesh Eye(float side) {
    const float in = -0.015f * side;
    // Each layer is smaller but reaches further forward than the last: the white to z = -0.09, the
    // iris to -0.105, the pupil to -0.118 and the large glint to -0.143. Moving one back would
    // bury it in the layer behind.
    return (Ball({0.15f, 0.175f, 0.09f}, 18) + Ball({0.105f, 0.125f, 0.05f}).Paint(0x8A4A1C).At(in, 0.005f, -0.055f) +
            Ball({0.072f, 0.088f, 0.04f}).Paint(0x1C1018).At(in, 0.005f, -0.078f))
               .Glossy() +
           (Ball(0.033f, 8).At(in - 0.03f, 0.055f, -0.11f) + Ball(0.016f, 6).At(in + 0.035f, -0.04f, -0.115f)).Unlit();
}

Mesh Body() {
    Sculpt body(kScales, 0.08f);
    body.Ball({0, -0.52f, 0.05f}, {0.42f, 0.42f, 0.36f});
    body.Ball({0, -0.2f, 0.05f}, 0.27f);
    body.Limb({0.24f, -0.75f, 0}, {0.29f, -0.93f, -0.1f}, 0.16f, 0.12f).Mirror();
    body.Ball({0.31f, -0.98f, -0.17f}, {0.14f, 0.14f, 0.12f}).Blend(0.03f).Mirror();
    body.Ball({0, -0.53f, -0.26f}, {0.28f, 0.33f, 0.24f}).Paint(kBelly).Blend(0.02f).Dab();
    // The toes sit at the front of each foot, and mirroring gives the left foot its three.
    Mesh mesh = body.Build({.triangles = 1800, .cell = 0.018f, .occlusion = 0.35f}) +
                Ball(0.032f, 8).Paint(kCream).Row(3, {0.075f, 0, 0}).At(0.31f, -0.93f, -0.275f).Mirrored();
    // Three belly creases. Each point is found by casting a ray from z = -1 into the sculpt, so
    // the lines keep to the surface if the body's shape changes. The term x * x * 0.6 raises the
    // ends by 0.024, at x = 0.2, to follow the roundness of the belly.
    for (const float y : {-0.42f, -0.54f, -0.66f}) {
        std::vector<Vec3> line;
        for (const float x : {-0.2f, -0.1f, 0.f, 0.1f, 0.2f})
            line.push_back(body.Hit({x, y + x * x * 0.6f, -1}, kForward));
        mesh += Sweep(line, 0.009f, 0.009f, 4).Paint(0xF2C866);
    }
    return mesh;
}

Mesh Wing() {
    // These two are also the first and last points of the skin, so the arm bone covers its upper
    // edge. Move them in both places.
    const Vec3 root(0.25f, -0.3f, 0), wrist(0.78f, 0.22f, 0);
    const Outline skin{{0.25f, -0.3f}, {0.42f, -0.52f}, {0.58f, -0.38f}, {0.8f, -0.48f}, {0.88f, -0.27f},
                       {1.1f, -0.28f}, {1.1f, -0.08f},  {1.27f, 0.02f},  {0.78f, 0.22f}};
    Mesh wing = Extrude(skin, 0.03f, 0).Gradient(kSun, kWingSkin) + Sweep({root, wrist}, 0.06f, 0.05f).Paint(kScales);
    // The finger bones end on three points of the outline. The skin's points between those tips
    // lie nearer the wrist, which gives the edge its scallops.
    for (const Vec3& tip : {Vec3(0.8f, -0.48f, 0), Vec3(1.1f, -0.28f, 0), Vec3(1.27f, 0.02f, 0)})
        wing += Sweep({wrist, tip}, 0.04f, 0.022f).Paint(kScales);
    // Puts the root at (0.25, -0.3, 0.3), the joint that `Dragon` gives the wing, so that it flaps
    // from the shoulder.
    return wing.At(0, 0, 0.3f);
}

/// Hovering, whatever else it does. `beats` fit the clip exactly.
std::function<Pose(float)> Flight(float seconds, float beats) {
    // The returned function outlives this call, so it holds its own copies of `seconds` and
    // `beats`.
    return [=](float t) {
        // The angle runs through `beats` full circles in `seconds`. With a whole number of beats
        // the last frame meets the first; a fraction would make a loop jump.
        const float beat = 2 * kPi * beats * t / seconds;
        // Cosine on one axis and sine on the other put the two turns a quarter beat apart, so the
        // wing sweeps round rather than straight up and down. The amounts taken from `beat` are
        // delays in radians: with beats of 0.6 seconds, the tail's 2 comes about 0.19 seconds
        // after the wings. The body's minus sign sinks it while the wings are high.
        return Pose{{"WingR", {.turn = {0, 18 * std::cos(beat), 24 * std::sin(beat)}}},
                    {"ArmR", {.turn = {0, 0, 9 * std::sin(beat - 1)}}}}
                   .Mirrored() +
               Pose{{"Body", {.move = {0, -0.045f * std::sin(beat - 0.6f), 0}}},
                    {"Head", {.turn = {2 * std::sin(beat - 1.4f), 0, 0}}},
                    {"Tail", {.turn = {0, 0, 13 * std::sin(beat - 2)}}}};
    };
}

/// It faces the camera, with its mouth at the origin.
Model Dragon() {
    const Mesh arm = Sweep({{0.33f, -0.32f, -0.1f}, {0.53f, -0.45f, -0.24f}}, 0.1f, 0.095f, 12).Paint(kScales);
    const Mesh tail =
        Sweep(Curve({{0.1f, -0.75f, 0.25f}, {0.5f, -0.95f, 0.3f}, {0.78f, -0.9f, 0.3f}, {0.88f, -0.74f, 0.3f}}), 0.17f,
              0.05f, 10)
            .Paint(kScales) +
        Extrude(HeartOutline(0.14f), 0.07f, 0.02f).Paint(kWingSkin).Turn(0, 0, 160).At(0.91f, -0.66f, 0.3f);
    // A shut eye is a happy arch, which waits inside the head until it is needed.
    constexpr float kLashDepth = 0.13f;
    // The arch is highest in the middle, 0.08 above its ends. It is symmetrical, so one mesh
    // serves both eyes.
    const Mesh lash =
        Sweep(
            Curve({{-0.11f, -0.04f, -0.06f}, {-0.06f, 0.04f, -0.05f}, {0.06f, 0.04f, -0.05f}, {0.11f, -0.04f, -0.06f}}),
            0.026f, 0.026f)
            .Paint(0x1E4A2A);
    Model dragon;
    // Meshes are placed in the model's own space, and the point after each mesh is the joint it
    // turns about. Each part is added after the parent it names. Moving a mesh without its joint
    // would make it swing about the wrong place.
    dragon.Add("Body", Body(), {0, -0.4f, 0});
    dragon.Add("Head", Head(), {0, -0.1f, 0}, "Body");
    dragon.Add("Jaw", Jaw(), {0, 0, -0.05f}, "Head");
    dragon.Add("Tail", tail, {0.1f, -0.75f, 0.25f}, "Body");
    for (const auto& [side, x] : {std::pair("R", 1.f), {"L", -1.f}}) {
        // `flip` is (-1, 1, 1) on the left, and multiplies both the mesh and its joint so that
        // they stay together.
        const Vec3 flip(x, 1, 1), eye(0.235f * x, 0.46f, -0.36f);
        dragon.Add(std::string("Eye") + side, Eye(x).Turn(8, -14 * x, 0).At(eye), eye, "Head");
        // The lash waits 0.13 behind the eye's centre, at z = -0.23, inside the head.
        dragon.Add(std::string("Lash") + side, lash.Turn(12, -24 * x, 0).At(eye + kForward * kLashDepth), eye, "Head");
        dragon.Add(std::string("Wing") + side, Wing().Scale(flip), Vec3(0.25f, -0.3f, 0.3f) * flip, "Body");
        dragon.Add(std::string("Arm") + side, arm.Scale(flip), Vec3(0.33f, -0.32f, -0.1f) * flip, "Body");
    }

    // Flattens the eye to a tenth of its height and pushes it back, while the lash comes forward
    // by exactly the depth it was hidden at. Use the same constant for both, or the lash will stop
    // short or float off the face. The pose names right-hand parts only, and mirroring adds the
    // left.
    const Pose shut =
        Pose{{"EyeR", {.move = {0, 0, 0.05f}, .scale = {0.8f, 0.1f, 0.3f}}}, {"LashR", {.move = {0, 0, -kLashDepth}}}}
            .Mirrored();
    const Pose cheer = Pose{{"ArmR", {.turn = {0, 0, 65}}}}.Mirrored();
    // The jaw hangs from the head, so their turns add up: the head tips up 17 degrees and the jaw
    // drops 30 from it, ending 13 below level.
    const Pose gape =
        cheer + Pose{{"Head", {.turn = {17, 0, 0}}}, {"Jaw", {.turn = {-30, 0, 0}, .move = {0, -0.05f, 0}}}};
    // The jaw turns 14 degrees the other way, past its resting place, and the head widens and
    // flattens for a moment, so that the bite has some force.
    const Pose chomp =
        shut + Pose{{"Head", {.turn = {-6, 0, 0}, .scale = {1.14f, 0.9f, 1}}}, {"Jaw", {.turn = {14, 0, 0}}}};
    const Pose left{{"Head", {.turn = {3, 10, 5}}}}, right = left.Flipped();
    // It looks to one side, blinks, then looks to the other. The repeated poses at 0.8 and 1.5,
    // and at 2.4 and 3, hold the look still. The blink takes 0.08 seconds to close and 0.12 to
    // open. `Flight` is layered over the keys, and must be given the clip's own length: here 6
    // beats of 0.6 seconds make 3.6.
    dragon.AddLoop("idle", 3.6f)
        .Key(0.8f, left)
        .Key(1.5f, left)
        .Key(1.58f, left + shut)
        .Key(1.7f, left)
        .Key(2.4f, right)
        .Key(3, right)
        .Layer(Flight(3.6f, 6));
    dragon.AddLoop("gape", 0.4f).Key(0, gape).Layer(Flight(0.4f, 1));
    // Starts from the pose that "gape" holds, so going from one to the other does not jump. The
    // mouth snaps shut within 0.07 seconds, chews once more at 0.3 with a squash of the body, and
    // comes to rest at the end. Its single wing beat finishes where the idle loop's begins.
    dragon.AddClip("eat", 0.5f)
        .Key(0, gape)
        .Key(0.07f, chomp)
        .Key(0.2f, shut)
        .Key(0.3f, chomp + Pose{{"Body", {.scale = {1.08f, 0.95f, 1}}}})
        .Key(0.5f, {})
        .Layer(Flight(0.5f, 1));
    // Two beats in 0.4 seconds, three times as fast as when idle.
    dragon.AddLoop("tumble", 0.4f).Key(0, gape + shut).Layer(Flight(0.4f, 2));
    return dragon;
}

/// Its head alone, with its mouth wide open.
Picture Portrait() {
    // There are no joints here, so the jaw is turned by hand: its hinge at z = -0.05 is moved to
    // the origin, turned, and moved back, with a further drop of 0.04.
    Mesh head = Head() + Jaw().At(0, 0, 0.05f).Turn(-18, 0, 0).At(0, -0.04f, -0.05f);
    // The same angles and places as in `Dragon`; change them together so that the tile matches the
    // model.
    for (const float x : {-1.f, 1.f}) head += Eye(x).Turn(8, -14 * x, 0).At(0.235f * x, 0.46f, -0.36f);
    return Photo(head.Turn(0, 0, -8), {.width = 256, .height = 256, .yaw = 8, .pitch = 0});
}

Mesh Bomb() {
    // The inner end is lower than the outer, 0.12 against 0.2, which makes the face look cross.
    const Mesh brow = Rod({0.06f, 0.12f, -0.385f}, {0.23f, 0.2f, -0.28f}, 0.025f).Paint(kCoral);
    const Mesh eye = Ball({0.08f, 0.085f, 0.04f}, 10).At(0.14f, 0.03f, -0.36f) +
                     Ball(0.04f, 8).Paint(0x1C1018).At(0.125f, 0.02f, -0.385f);
    const Mesh frown =
        Sweep(Curve({{-0.1f, -0.19f, -0.34f}, {0, -0.14f, -0.38f}, {0.1f, -0.19f, -0.34f}}), 0.018f, 0.018f);
    // The fuse starts at y = 0.45, just inside the collar, whose top is at 0.47, so no gap shows.
    return (Ball(0.4f, 24).Paint(0x3A3654) + (brow + eye).Mirrored() + frown +
            Cylinder(0.12f, 0.12f, 0.02f).Paint(0x9AA0B8).At(0, 0.35f, 0) +
            Sweep(Curve({{0, 0.45f, 0}, {0.03f, 0.58f, 0}, {0.16f, 0.64f, 0}}), 0.028f, 0.028f).Paint(kWood))
        .Glossy();
}

Mesh Meteor() {
    Sculpt rock(0x6A4650, 0.05f);
    // A fixed seed gives the same lumps on every build.
    Rng rng(4);
    rock.Ball({}, 0.38f);
    // Normalizing puts the lumps' centres exactly 0.24 out. With a radius of 0.19 they reach 0.43,
    // so they stand 0.05 proud of the core.
    for (int i = 0; i < 9; ++i) rock.Ball(Normalized(rng.InsideSphere()) * 0.24f, 0.19f);
    // The six directions all have a negative z, so the craters are spent on the side that is seen.
    // Each is centred 0.45 out and cuts in to 0.31.
    for (const Vec3& crater : {Vec3(0.5f, 0.5f, -1),
                               {-0.7f, 0.2f, -1},
                               {0.1f, -0.7f, -1},
                               {1, -0.3f, -0.3f},
                               {-0.3f, 1, -0.3f},
                               {-1, -0.7f, -0.3f}})
        rock.Ball(Normalized(crater) * 0.45f, 0.14f).Carve().Paint(0xFF7A1E).Blend(0.02f);
    return rock.Build({.triangles = 700});
}

Mesh Clock() {
    const Mesh bell = Ball({0.16f, 0.11f, 0.14f}).Paint(kSun).At(0, 0.45f, 0).Turn(0, 0, -36) +
                      Rod({0.18f, -0.28f, 0}, {0.27f, -0.42f, 0}, 0.04f).Paint(kSun);
    const Mesh drum = Cylinder(0.38f, 0.2f, 0.06f, 28).Paint(0x3E8CF0) + Cylinder(0.3f, 0.215f, 0.01f, 28);
    const Mesh hands =
        Sweep({{0, 0, 0}, {0, 0.2f, 0}}, 0.028f, 0.02f) + Sweep({{0, 0, 0}, {0.14f, -0.06f, 0}}, 0.028f, 0.02f);
    const Mesh marks = Ball(0.02f, 6).Paint(kCoral).At(0, 0.25f, 0).Around(12, kForward);
    // Cylinders are built upright, so the drum is tipped to face the camera. After the move its
    // face is at z = 0.1 - 0.215 = -0.115, and the hands and marks at -0.12 lie just in front. If
    // the drum gets thicker they must move too.
    return (drum.Turn(-90, 0, 0).At(0, 0, 0.1f) + bell.Mirrored() + (hands.Paint(kInk) + marks).At(0, 0, -0.12f))
        .Glossy();
}

Mesh Tower(float radius, float height, Color roof) {
    // Sizes follow from the radius. The roof is 2.4 radii tall and the flag starts at 2.35,
    // slightly below the tip, so it stays attached.
    return Cylinder(radius, height, 0.02f, 12).Paint(kCream) +
           Cone(radius * 1.35f, radius * 2.4f, 0, 12).Paint(roof).At(0, height, 0) +
           Ball({radius * 0.28f, radius * 0.45f, 0.03f}, 8).Paint(0x7A6AB8).At(0, height * 0.7f, -radius) +
           Flat({{0, 0}, {0.2f, 0.06f}, {0, 0.12f}}).Paint(kSun).At(0, height + radius * 2.35f, 0);
}

// `crown` is whatever stands on the island, built up from y = 0. The grass rises to 0.12 in the
// middle, so the crown is rooted in it. The final tilt leans the top towards the camera to show
// the grass.
Mesh Island(int seed, const Mesh& crown) {
    Sculpt rock(0xC9A0C4, 0.1f);
    Rng rng(seed);
    rock.Limb({0, -0.35f, 0}, {0.1f, -1.1f, 0}, 0.45f, 0.1f);
    // Six tapering rocks hang at 60-degree steps round the main one. The seed decides only how far
    // down they reach.
    for (int i = 0; i < 6; ++i) {
        const Vec3 at = AngleAxis(60.f * i, kUp) * kRight * 0.55f;
        rock.Limb(at - kUp * 0.25f, at * 0.8f - kUp * rng.Range(0.45f, 0.8f), 0.28f, 0.1f);
    }
    rock.Ball({0, -0.08f, 0}, {1, 0.2f, 0.95f}).Paint(0xA4DE7C).Blend(0.02f);
    return (rock.Build({.triangles = 800, .occlusion = 0.3f}) + crown).Turn(-12, 0, 0);
}

/// Fills a view 6 wide and 10 high, from behind the plane of play.
Model Sky() {
    // The sheet is 8 by 12, a margin of 1 all round the view. Both gradients start from the same
    // pale blue at y = 0, so no seam shows there.
    const Mesh air = Sheet(1, 16, [](float u, float v) { return Vec3(8 * u - 4, 12 * v - 6, 30); }).Paint([](Vec3 p) {
        return p.y > 0 ? Lerp(Color(0xA8DDFF), Color(0x58A8F8), p.y / 5)
                       : Lerp(Color(0xA8DDFF), Color(0xFFD6E4), -p.y / 3.5f);
    });
    Mesh sky = air.Unlit();
    for (int i = 0; i < 5; ++i)
        sky += Sheet(32, 1,
                     [i](float u, float v) {
                         // A band's inner edge, at v = 0, is the next band's outer edge, at v = 1,
                         // so the five touch without gaps. They run from radius 3.5 in to 2.65.
                         const float radius = 3.5f - 0.17f * (i + 1 - v);
                         return Vec3(0.6f - radius * std::cos(u * kPi), radius * std::sin(u * kPi) - 4.4f, 28);
                     })
                   .Paint(kBrights[i].Lighter(0.55f))
                   .Unlit();
    // Two banks of clouds hide the feet of the rainbow, one at z = 24 and one in front at 18. The
    // comparison counts as 0 or 1, and lifts the first and last clouds of the far bank by 0.3.
    for (int i = 0; i < 4; ++i)
        sky += Cloud(i + 1)
                   .Gradient(0xF0C4EC, 0xFFF0F6)
                   .Scale(0.8f)
                   .At(1.9f * i - 2.9f, -4.35f + 0.3f * (i % 3 == 0), 24) +
               Cloud(i + 5).Gradient(0xE4DCFF, kWhite).Scale(0.7f).At(1.7f * i - 2.4f, -5 + 0.15f * (i % 2), 18);
    return sky;
}

Model CastleIsland() {
    return Island(1, Tower(0.24f, 1.05f, kCoral).At(0, 0, 0.15f) +
                         Tower(0.17f, 0.6f, kGrape).At(0.46f, 0, -0.2f).Mirrored() +
                         Box({0.9f, 0.42f, 0.3f}).Paint(kCream).At(0, 0.25f, -0.2f) +
                         Ball({0.12f, 0.2f, 0.03f}, 10).Paint(kWood).At(0, 0.12f, -0.36f));
}

Model OrchardIsland() {
    return Island(2, Tree(1, 0x7ED06A).Scale(0.36f).At(-0.3f, 0, 0) + Tree(2, kPink).Scale(0.27f).At(0.45f, 0, -0.2f));
}

Model AirBalloon() {
    Mesh balloon = Box(Vec3(0.2f)).Paint(kWood).At(0, -0.8f, 0) +
                   Rod({0.08f, -0.72f, 0}, {0.15f, -0.45f, 0}, 0.008f, 4).Mirrored();
    // Eight fat, overlapping segments make the balloon. The number must be even for the two
    // colours to alternate all the way round.
    for (int i = 0; i < 8; ++i)
        balloon += Sweep({{0.2f, 0.05f, 0}, {0.07f, -0.45f, 0}}, 0.3f, 0.08f, 10)
                       .Paint(i % 2 ? kCream : kPink)
                       .Turn(0, 45.f * i, 0);
    return balloon;
}

Audio Munch(float pitch) {
    const Audio bite = Hiss({.hz = {2400, 900}, .seconds = 0.07f});
    // The voice comes in at 0.04 seconds, before the 0.07-second crunch has ended, so the two are
    // heard as one bite.
    return bite.Gain(0.6f) +
           Voice({.hz = {pitch, pitch * 1.35f, pitch * 1.1f}, .vowels = "aum", .seconds = 0.24f, .throat = 1.45f})
               .At(0.04f);
}

// Registers everything under the names that the rest of the program asks for, mostly by passing
// the builder functions themselves.
const Recipes kDragon([](Book& book) {
    const PhotoDef front{.yaw = 0, .pitch = 0};
    book.AddModel("dragon/dragon", Dragon, {.width = 320, .height = 320, .yaw = 10, .pitch = 0});
    book.AddPicture("dragon/tile", Portrait);
    book.AddModel("dragon/bomb", Bomb, front);
    book.AddModel("dragon/meteor", Meteor, front);
    book.AddModel("dragon/clock", Clock, front);
    book.AddModel("dragon/sky", Sky);
    book.AddModel("dragon/castle", CastleIsland);
    book.AddModel("dragon/orchard", OrchardIsland);
    book.AddModel("dragon/balloon", AirBalloon);
    book.AddModel("dragon/cloud", [] { return Cloud(3); });
    // A question mark. The arc ends at -60 degrees, which is (0.2, 0.074), and the stem takes over
    // from there.
    book.AddPicture("dragon/help", [] {
        return Picture(128, 128).Fill(Arc(0.4f, -60, 170, 0.3f).At(0, 0.42f) +
                                          Stroke({{0.2f, 0.07f}, {0, -0.08f}, {0, -0.22f}}, 0.3f) +
                                          Disc(0.19f).At(0, -0.72f),
                                      kWhite);
    });
    book.AddPicture("dragon/record", [] {
        // The notch is cut 0.4 deep into the right end and repeated half a turn round for the
        // left. Its base lies past the ribbon's edge at 2.7, so no sliver is left.
        const Figure ribbon = Slab({5.4f, 1.1f}, 0.1f) - Polygon({{2.8f, -0.6f}, {2.8f, 0.6f}, {2.3f, 0}}).Around(2);
        const Figure crown = Polygon({{-0.5f, -0.4f},
                                      {0.5f, -0.4f},
                                      {0.62f, 0.35f},
                                      {0.28f, 0.05f},
                                      {0, 0.5f},
                                      {-0.28f, 0.05f},
                                      {-0.62f, 0.35f}});
        const Figure star = Polygon(StarOutline(0.33f)).Grown(0.04f);
        // Painted from back to front: a white border for the whole shape, the ribbon, the medal,
        // then the crown and stars.
        return Picture(480, 160)
            .Fill(ribbon.Grown(0.07f) + Disc(0.98f), kWhite)
            .Fill(ribbon, kPink, kCoral)
            .Fill(Disc(0.9f), kGrape, kGrape.Darker(0.2f))
            .Fill(crown.Grown(0.05f) + star.At(1.55f, 0) + star.At(-1.55f, 0), 0xFFEE8A, kSun);
    });

    // Pitches are 330, 385 and 440. Each recipe keeps its own copy of `i`.
    for (int i = 0; i < 3; ++i) book.AddSound("dragon/eat" + std::to_string(i), [i] { return Munch(330 + 55.f * i); });
    book.AddSound("dragon/boom", [] {
        return Tone({.hz = {170, 45}, .seconds = 0.45f}) + Hiss({.hz = {1100, 150}, .seconds = 0.55f}) +
               Voice({.hz = {520, 560, 300}, .vowels = "uoa", .seconds = 0.5f, .throat = 1.45f}).Gain(0.6f).At(0.2f);
    });
    book.AddSound("dragon/fuse", [] {
        return Hiss({.hz = {5000, 3500}, .seconds = 0.6f, .attack = 0.08f, .decay = 2}).Quieter(0.35f);
    });
    book.AddSound("dragon/whistle", [] {
        return Tone({.hz = {1500, 600}, .seconds = 0.8f, .attack = 0.1f, .decay = 2}).Quieter(0.35f);
    });
    book.AddSound("dragon/tick", [] {
        return Tone({.hz = 1250, .seconds = 0.05f}).Then(Tone({.hz = 900, .seconds = 0.05f}), 0.1f).Quieter(0.7f);
    });
    book.AddSound("dragon/alarm", [] { return Chimes("A6 F6 A6 F6 A6 F6 A6 F6 A6 F6 A6 F6 A6 F6", 0.055f, 0.3f); });
    book.AddSound("dragon/bonus", [] { return Chimes("G5 D6 G6 B6", 0.06f); });
    book.AddSound("dragon/record", [] { return Chimes("F5 A5 C6 F6 C6 F6 A6", 0.08f, 0.7f); });
    // Plays once. Both lines are 12 steps long.
    book.AddTune("dragon/fall", {.beatsPerMinute = 132,
                                 .loops = false,
                                 .lines = {{Instrument::Clarinet, "C6 A5 F5 D5 Bb4 - G4 - F4 - - -"},
                                           {Instrument::Pizzicato, "F3 . D3 . Bb2 . C3 . F2 . . .", 0.8f}}});
    // Melody and harp each fill eight bars of eight steps, so keep them equal when editing; the
    // drum pattern is only four steps long.
    book.AddTune(
        "dragon/tune",
        {.beatsPerMinute = 126,
         .lines = {
             {Instrument::Ocarina,
              "F5 - A5 C6 A5 - F5 . | G5 A5 Bb5 G5 D5 - . . | E5 - G5 C6 Bb5 - G5 . | A5 G5 F5 G5 A5 - . . |"
              "D6 - C6 Bb5 F5 - Bb5 . | C6 - A5 F5 C5 - F5 . | G5 Bb5 D6 Bb5 A5 G5 E5 G5 | F5 - C6 - F5 - . .",
              0.8f},
             {Instrument::Harp,
              "F3 C4 F4 A4 F3 C4 F4 A4 | G3 D4 G4 Bb4 G3 D4 G4 Bb4 | C3 G3 E4 G4 C3 G3 E4 G4 | F3 C4 F4 A4 F3 C4 F4 A4 "
              "|"
              "Bb2 F3 D4 F4 Bb2 F3 D4 F4 | A2 F3 C4 F4 A2 F3 C4 F4 | G3 D4 G4 Bb4 C3 G3 E4 G4 | F3 C4 F4 A4 F3 . . .",
              0.7f},
             {Instrument::Drums, "C2 A#4 E5 A#4", 0.35f}}});
});

} // namespace
} // namespace chirpo::art
