// The zoo's animals: one rig of four legs, a neck, a head with a jaw and ears, and a tail, sculpted as one soft toy and
// bound to its bones by the same blend that mixes its colours.

#include "art/recipes/zoo/beasts.h"

#include "art/recipes/pets/markings.h"

namespace chirpo::art::zoo {
namespace {

// Turns a Beast's proportions into a rigged model with a near and a far skin. `Frame` works out
// the joints once, and the sculpted forms, the bones and `SnoutReach` all read them from there,
// which keeps skin, rig and clips in step. `Figure` runs in a fixed order: forms first, then
// colour, then the eyes found by casting onto the finished head, then the cuts for mouth and
// nostrils, and at the end the meshes. Forms name the bone that they follow, and most paired parts
// are made on the right and mirrored. `AllBeasts` holds the proportions themselves.
constexpr Color kEyeDark = 0x2A1C1E, kMouth = 0x8A2E3E, kTooth = 0xFFFBF0, kHorn = 0xF2E6C8, kAntler = 0xE8C890,
                kTongue = 0xE8707E;

/// Where the rig's joints fall for an animal's proportions.
struct Frame {
    // `bodyY` is the height of the torso's centre and `side` is how far the legs stand out from
    // the middle.
    float bodyY, side;
    Vec3 neckBase, neckTop, head, snout, jaw, tailRoot, tailTip;

    // Each joint is placed from the ones before it, so the order of these lines matters. A longer
    // neck, for example, carries head, snout and jaw along with it.
    explicit Frame(const Beast& b) {
        // The torso's centre sits less than its own radius above the shoulders, so its belly hangs
        // below them and swallows the tops of the legs. For the hippo that is 0.45 + 0.225 =
        // 0.675, with the belly down at 0.175.
        bodyY = b.legs + b.torso.y * 0.45f;
        side = b.torso.x * 0.55f;
        // A unit vector up and forward along the neck: at 0 degrees, as for the crocodile, it
        // points straight ahead, and at 90 it would point straight up.
        const Vec3 rise(0, std::sin(Radians(b.neckRise)), std::cos(Radians(b.neckRise)));
        neckBase = {0, bodyY + b.torso.y * 0.3f, b.torso.z * 0.68f};
        neckTop = neckBase + rise * (b.neck + b.head.z * 0.25f);
        head = neckTop + Vec3(0, b.head.y * 0.25f, b.head.z * 0.45f);
        snout = head + Vec3(0, -b.head.y * 0.35f, b.head.z * 0.7f + b.snout.z * 0.45f);
        jaw = snout + Vec3(0, -b.snout.y * 0.25f, -b.snout.z * 0.7f);
        tailRoot = {0, bodyY + b.torso.y * (b.tail == Tail::Croc ? 0 : 0.25f), -b.torso.z * 0.92f};
        // A crocodile's tail runs almost level behind it, the others' hang down.
        tailTip = tailRoot + (b.tail == Tail::Croc ? Vec3(0, -0.08f, -0.7f) : Vec3(0, -0.2f, -0.2f));
    }

    // The right-hand side; callers mirror it or flip x for the left. The height is `legs`, so a
    // knee at half of it is halfway to the ground.
    Vec3 Shoulder(const Beast& b, bool front) const { return {side, b.legs, front ? b.reach : -b.reach}; }
    Vec3 Knee(const Beast& b, bool front) const { return Shoulder(b, front) * Vec3(1, 0.5f, 1); }
};

// Casts a ray from 3 units outside back towards `centre`, so it meets the outermost skin on that
// side. It sees the sculpt as it stands at the call, so forms added later do not count.
// `direction` need not have unit length but must not be zero.
Vec3 OnSurface(const Sculpt& sculpt, Vec3 centre, Vec3 direction) {
    const Vec3 way = Normalized(direction);
    return sculpt.Hit(centre + way * 3.f, -way);
}

/// Turns something made to look along +z so that it looks along `way`.
Mesh Facing(const Mesh& mesh, Vec3 way) {
    way = Normalized(way);
    // The pitch is negated because a positive turn about x tips +z downwards. Straight up, (0, 1,
    // 0), gives a pitch of -90.
    return mesh.Turn(-Degrees(std::asin(way.y)), Degrees(std::atan2(way.x, way.z)), 0);
}

Vec3 JawCentre(const Beast& b, const Frame& f) { return f.snout + Vec3(0, -b.snout.y * 0.45f, -b.snout.z * 0.1f); }
Vec3 JawSize(const Beast& b) { return b.snout * Vec3(0.88f, 0.5f, 0.9f); }
/// Where the jaws meet, in height.
float MouthLine(const Beast& b, const Frame& f) { return f.snout.y - b.snout.y * 0.3f; }
// Measured against the snout's radii: 2.6 is wider than its full width of 2, so the cut leaves no
// rim at the sides.
Vec3 MouthCutSize(const Beast& b) { return {b.snout.x * 2.6f, b.snout.y * 1.2f, b.snout.z * 1.6f}; }
/// The middle of the box that cuts the mouth out of the snout (`side` -1) or out of the lower jaw (+1).
Vec3 MouthCut(const Beast& b, const Frame& f, float side) {
    // The offset of half a height puts one face of the box exactly on the mouth line. For the
    // snout the cut runs from 0.3 to 1.5 radii below its centre, past the underside, and from half
    // a radius behind the centre to just beyond the tip.
    return {0, MouthLine(b, f) + side * MouthCutSize(b).y / 2, f.snout.z + b.snout.z * 0.3f};
}

void AddLegs(Sculpt& body, const Beast& b, const Frame& f) {
    for (const bool front : {true, false}) {
        const std::string end = front ? "FR" : "BR";
        const Vec3 top = f.Shoulder(b, front), knee = f.Knee(b, front);
        const float r = b.legRadius, thick = front ? 1.1f : 1.3f;
        // The foot's centre is as high as the foot ball's own vertical radius, so the sole rests
        // at height 0.
        const Vec3 foot(top.x, r * 0.62f, top.z + r * 0.15f);
        // Starts inside the torso, above the shoulder, so that the blend has something to join.
        // The hind legs are the thicker ones.
        body.Limb(top + kUp * (b.torso.y * 0.25f), knee, r * thick, r).Blend(0.05f).Bone("Leg" + end).Mirror();
        body.Limb(knee, foot, r, r * 0.95f).Blend(0.03f).Bone("Shin" + end).Mirror();
        body.Ball(foot, Vec3(r * 1.12f, r * 0.62f, r * 1.2f)).Blend(0.03f).Bone("Shin" + end).Mirror();
    }
}

void AddEars(Sculpt& body, const Beast& b, const Frame& f) {
    const float s = b.earSize;
    // `Figure` works out the ear bone's place with the same formula, so the two have to change
    // together or the ears will turn about a point off their root.
    const Vec3 root = f.head + b.head * Vec3(0.62f, 0.72f, -0.15f);
    switch (b.ears) {
    case Ears::None: break;
    case Ears::Round:
        body.Ball(root + Vec3(0.03f, 0.05f, 0) * s, Vec3(0.1f, 0.1f, 0.045f) * s).Blend(0.03f).Bone("EarR").Mirror();
        break;
    case Ears::Pointed:
        body.Ball(root + Vec3(0.03f, 0.1f, 0) * s, Vec3(0.055f, 0.13f, 0.035f) * s)
            .Turn(0, 0, -22)
            .Blend(0.02f)
            .Bone("EarR")
            .Mirror();
        break;
    case Ears::Flaps:
        // Flaps hang from the side of the head instead of the root on top, and are thin in x and
        // broad in the other two.
        body.Ball(f.head + Vec3(b.head.x * 0.95f, 0.02f, -0.12f), Vec3(0.07f, 0.34f, 0.3f) * s)
            .Turn(0, -28, 0)
            .Blend(0.04f)
            .Bone("EarR")
            .Mirror();
        break;
    case Ears::Tubes:
        // The tubes have a fixed size and do not use `earSize`.
        body.Limb(root, root + Vec3(0.04f, 0.13f, -0.02f), 0.05f, 0.045f).Blend(0.02f).Bone("EarR").Mirror();
        break;
    }
}

void AddTail(Sculpt& body, const Beast& b, const Frame& f) {
    switch (b.tail) {
    case Tail::Tuft:
        body.Limb(f.tailRoot, f.tailTip, 0.04f, 0.028f).Blend(0.02f).Bone("Tail");
        body.Ball(f.tailTip + Vec3(0, -0.06f, -0.02f), Vec3(0.06f, 0.1f, 0.06f))
            .Paint(b.dark)
            .Blend(0.02f)
            .Bone("TailTip");
        break;
    case Tail::Long: {
        const Vec3 bend = f.tailRoot + Vec3(0, -0.05f, -0.32f), tip = bend + Vec3(0, 0.32f, -0.22f);
        // Both limbs have radius 0.065 where they meet at the bend, so the tail has no step there.
        body.Limb(f.tailRoot, bend, 0.075f, 0.065f).Blend(0.02f).Bone("Tail");
        body.Limb(bend, tip, 0.065f, 0.055f).Blend(0.02f).Bone("TailTip");
        body.Ball(tip, 0.09f).Dab().Paint(b.dark).Blend(0.01f);
        // Rings at 0.1, 0.37 and 0.64 of the way from the bend to the tip, tilted to lie across
        // the rising tail.
        for (int i = 0; i < 3; ++i)
            body.Ball(Lerp(bend, tip, 0.1f + 0.27f * i), Vec3(0.1f, 0.03f, 0.1f))
                .Turn(-50, 0, 0)
                .Dab()
                .Paint(b.dark)
                .Blend(0.005f);
        break;
    }
    case Tail::Stub: body.Ball(f.tailRoot, b.legRadius * 0.7f).Blend(0.04f).Bone("Tail"); break;
    case Tail::Croc: {
        const Vec3 tip = f.tailTip + Vec3(0, -0.06f, -0.5f);
        // The tail is nearly as thick as the torso at its root and thins in two parts, which share
        // the radius of 0.45 torso heights at the joint.
        body.Limb(f.tailRoot, f.tailTip, b.torso.y * 0.8f, b.torso.y * 0.45f).Blend(0.06f).Bone("Tail");
        body.Limb(f.tailTip, tip, b.torso.y * 0.45f, 0.04f).Blend(0.04f).Bone("TailTip");
        break;
    }
    }
}

void AddMarks(Sculpt& body, const Beast& b, const Frame& f) {
    // Stripes are decals of their own; only the panda's patches are painted on.
    switch (b.marks) {
    case Coat::Plain:
    case Coat::Zebra:
    case Coat::Tiger: break;
    case Coat::Panda:
        // A band over the shoulders: 2.4 radii is more than the torso's full width and height, so
        // the colour goes all the way round.
        body.Box({0, f.bodyY, b.reach * 0.85f}, {b.torso.x * 2.4f, b.torso.y * 2.4f, 0.32f}, 0.05f)
            .Dab()
            .Paint(b.dark)
            .Blend(0.02f);
        for (const bool front : {true, false})
            body.Ball(f.Knee(b, front), Vec3(b.legRadius * 1.6f, b.legs * 0.75f, b.legRadius * 1.7f))
                .Dab()
                .Paint(b.dark)
                .Blend(0.02f)
                .Mirror();
        break;
    }
}

/// Stripes are laid on as crisp decals: painted into the sculpt, their edges would cost thousands of triangles.
std::vector<pets::Spot> Stripes(const Beast& b, const Frame& f) {
    std::vector<pets::Spot> spots;
    // `near` is a point close to the skin, not one worked out to lie on it; `pets::Markings` is
    // given the sculpt along with the spots.
    const auto add = [&](Vec3 near, Vec2 radii, float roll = 0) { spots.push_back({near, radii, roll, 0.25f}); };
    const bool zebra = b.marks == Coat::Zebra;
    constexpr int across = 3;
    const float pitch = zebra ? 0.19f : 0.2f, width = zebra ? 0.038f : 0.03f;
    // A zebra's bands run from its belly over its back, and its chest is left to its neck's; a tiger's run only down
    // its flanks.
    for (int i = -across; i <= across - zebra; ++i) {
        const float z = pitch * static_cast<float>(i) + 0.04f;
        for (const float x : {-1.f, 1.f})
            add({x * b.torso.x, f.bodyY + b.torso.y * (zebra ? 0.2f : 0.35f), z},
                {width, b.torso.y * (zebra ? 1.15f : 0.5f)}, zebra ? 0 : 12 * x);
        // The strip across the back lies at the same z as the two flank bands and joins them into
        // one.
        if (zebra) add({0, f.bodyY + b.torso.y, z}, {b.torso.x * 1.15f, width});
    }
    if (zebra) {
        // Four pairs from 0.3 to 0.9 of the way up the neck. Half of what the neck lacks to
        // upright is used as the roll, with its sign flipped from side to side: 16 degrees for a
        // neck that rises 58.
        for (int i = 0; i < 4; ++i)
            for (const float x : {-1.f, 1.f})
                add(Lerp(f.neckBase, f.neckTop, 0.3f + 0.2f * static_cast<float>(i)) + Vec3(x * 0.3f, 0, 0),
                    {0.17f, 0.032f}, x * (90 - b.neckRise) * 0.5f);
        for (const bool front : {true, false})
            for (int i = 0; i < 2; ++i)
                for (const float x : {-1.f, 1.f})
                    for (const float z : {-1.f, 1.f}) {
                        // Two heights on each leg, at 0.32 and 0.62 of its length, each with one
                        // mark in front and one behind: sixteen in all.
                        const Vec3 leg = f.Shoulder(b, front) * Vec3(x, 0.32f + 0.3f * static_cast<float>(i), 1);
                        add(leg + Vec3(0, 0, z * 0.3f), {b.legRadius * 1.2f, 0.028f});
                    }
    }
    // Three short marks on top of the head, for zebra and tiger alike.
    for (int i = -1; i <= 1; ++i) add(f.head + Vec3(0.08f * static_cast<float>(i), b.head.y, -0.02f), {0.022f, 0.07f});
    return spots;
}

/// Two rows of bumps along a crocodile's back.
std::vector<Vec3> Scutes(const Beast& b, const Frame& f) {
    // Nine pairs, 0.16 apart. Both the raised bumps and the far skin's spots take their places
    // from here, so they stay aligned when the model switches skins.
    std::vector<Vec3> at;
    for (int i = -4; i <= 4; ++i)
        for (const float x : {-0.12f, 0.12f})
            at.push_back({x, f.bodyY + b.torso.y * 0.9f, 0.16f * static_cast<float>(i)});
    return at;
}

void AddFeatures(Sculpt& body, const Beast& b, const Frame& f) {
    for (int i = 0; i < b.humps; ++i) {
        // One hump sits in the middle; of two, the first goes forward and the second back, at
        // 0.145 and -0.158 for the camel. The formula has places for two at most, as a third would
        // land on the second.
        const float z = b.humps == 1 ? 0 : (i ? -0.24f : 0.22f) * b.torso.z;
        body.Ball({0, f.bodyY + b.torso.y * 1.05f, z}, {0.24f, 0.3f, 0.22f}).Blend(0.05f).Bone("Body");
    }
    if (b.trunk) {
        // `AddBones` repeats these offsets for the trunk's joints: p1 is p0 + (0, -0.3, 0.13) and
        // p2 is p0 + (0, -0.58, 0.16). Change both places together, or the trunk will bend away
        // from its joints.
        const Vec3 p0 = f.snout + Vec3(0, -0.02f, b.snout.z * 0.4f), p1 = p0 + Vec3(0, -0.3f, 0.13f),
                   p2 = p1 + Vec3(0, -0.28f, 0.03f), p3 = p2 + Vec3(0, -0.14f, 0.1f);
        body.Limb(p0, p1, 0.14f, 0.11f).Blend(0.04f).Bone("Trunk1");
        body.Limb(p1, p2, 0.11f, 0.085f).Blend(0.03f).Bone("Trunk2");
        body.Limb(p2, p3, 0.085f, 0.075f).Blend(0.03f).Bone("Trunk3");
        body.Ball(p3, 0.08f).Dab().Paint(b.dark).Blend(0.01f);
    }
    if (b.mane) {
        // Tufts run from the base of the neck to the top of the head, in dark and coat colour by
        // turns. The last two follow the head, so the mane bends where the neck does.
        for (int i = 0; i < 7; ++i) {
            const Vec3 at = Lerp(f.neckBase + Vec3(0, 0.1f, -0.12f), f.head + Vec3(0, b.head.y * 0.7f, -0.12f),
                                 static_cast<float>(i) / 6);
            body.Ball(at + Vec3(0, 0.1f, -0.05f), Vec3(0.035f, 0.09f, 0.07f))
                .Paint(i % 2 ? b.dark : b.coat)
                .Blend(0.02f)
                .Bone(i < 5 ? "Neck" : "Head");
        }
    }
    if (b.scutes)
        for (const Vec3& at : Scutes(b, f))
            body.Ball(at, Vec3(0.05f, 0.05f, 0.06f)).Paint(b.dark).Blend(0.02f).Bone("Body");
}

// Lifts each point by 0.05, the bump's own vertical radius, to where the top of the bump would be.
std::vector<pets::Spot> ScuteSpots(const Beast& b, const Frame& f) {
    std::vector<pets::Spot> spots;
    for (const Vec3& at : Scutes(b, f)) spots.push_back({at + kUp * 0.05f, {0.045f, 0.055f}});
    return spots;
}

/// `steps` round each ball. A far eye needs few, and its glint is only white.
Mesh Eye(const Beast& b, int steps, bool far) {
    const float r = 0.062f * b.eyeSize;
    // The eye looks along +z until `Facing` turns it. The pupil is a flattened ball that reaches
    // 1.12 r, just proud of the white at 1 r, and the glint sits further out still, so neither is
    // buried.
    const Mesh eye =
        (Ball(r, steps) + Ball(Vec3(r * 0.72f, r * 0.76f, r * 0.4f), steps - 2).Paint(kEyeDark).At(0, 0, r * 0.72f))
            .Glossy(far ? 0 : 0.8f);
    const Mesh glint = Ball(r * 0.24f, 6).At(r * 0.25f, r * 0.32f, r * 1.02f);
    return eye + (far ? glint : glint.Unlit());
}

/// Teeth, horns, tusks and antlers: hard things that move with the head.
Mesh Hard(const Beast& b, const Frame& f, const Sculpt& body) {
    Mesh hard;
    if (b.tusks) {
        // The right tusk only; `Mirrored` supplies the left one.
        const Vec3 root = f.snout + Vec3(0.13f, -0.1f, 0);
        hard += Sweep(Curve({root, root + Vec3(0.03f, -0.14f, 0.1f), root + Vec3(0.02f, -0.12f, 0.24f)}), 0.045f,
                      0.016f, 10)
                    .Paint(kHorn)
                    .Glossy(0.5f)
                    .Mirrored();
    }
    if (b.horn) {
        // Both horns stand where a ray meets the snout, so the body must have its snout by now.
        // The front one is sunk by 0.04 so that its flat base does not show on the curved skin.
        const Vec3 top = OnSurface(body, f.snout, {0, 1, 0.5f});
        hard += Cone(0.11f, 0.34f, 0.015f, 14).Turn(-20, 0, 0).At(top - kUp * 0.04f) +
                Cone(0.07f, 0.16f, 0.012f, 12).Turn(-10, 0, 0).At(OnSurface(body, f.snout, {0, 1, -0.6f}));
        // Paints everything gathered in `hard` so far, which is why antlers and teeth, with
        // colours of their own, are added after it.
        hard = hard.Paint(kHorn).Glossy(0.3f);
    }
    if (b.antlers) {
        const Vec3 root = f.head + Vec3(0.09f, b.head.y * 0.78f, -0.06f);
        const Vec3 beam1 = root + Vec3(0.12f, 0.22f, -0.06f), beam2 = beam1 + Vec3(0.1f, 0.2f, 0.04f);
        // A beam of two bends, with three side branches that start halfway up its first stretch
        // and at each bend.
        Mesh antler = Sweep(Curve({root, beam1, beam2, beam2 + Vec3(-0.02f, 0.14f, 0.08f)}), 0.035f, 0.02f, 8);
        for (const auto& [from, way] : {std::pair(Lerp(root, beam1, 0.5f), Vec3(-0.02f, 0.1f, 0.14f)),
                                        {beam1, Vec3(0.1f, 0.08f, 0.1f)},
                                        {beam2, Vec3(0.13f, 0.02f, -0.03f)}})
            antler += Sweep({from, from + way}, 0.026f, 0.016f, 6);
        hard += antler.Paint(kAntler).Mirrored();
    }
    // These teeth hang from the upper jaw and point down. The hippo also has `teeth` but not this
    // tail, so it gets its pair in `LowerJaw`.
    if (b.teeth && b.tail == Tail::Croc) {
        for (int i = 0; i < 5; ++i) {
            const Vec3 at(b.snout.x * 0.85f, MouthLine(b, f) + 0.01f, f.snout.z - b.snout.z * 0.5f + 0.16f * i);
            hard += Cone(0.024f, 0.06f, 0, 6).Turn(180, 0, 0).At(at).Paint(kTooth).Mirrored();
        }
    }
    return hard;
}

/// A jaw that swings open on its hinge like a puppet's, with the mouth's colour and a tongue on top, and the
/// hippo's teeth standing on it. It is its own mesh, bound to the jaw alone, so it opens without stretching the skin.
Mesh LowerJaw(const Beast& b, const Frame& f) {
    // Without `teeth` the mesh is empty, and `Figure` sculpts a chin into the body skin instead.
    if (!b.teeth) return {};
    Sculpt jaw(b.pale, 0.03f);
    jaw.Ball(JawCentre(b, f), JawSize(b));
    // Cuts the top of the jaw flat at the mouth line. The tongue comes after it, because a cut
    // made later would take the tongue away too.
    jaw.Box(MouthCut(b, f, 1), MouthCutSize(b), 0.015f).Carve().Paint(kMouth).Blend(0.015f);
    jaw.Ball({0, MouthLine(b, f) - 0.01f, f.snout.z}, b.snout * Vec3(0.45f, 0.12f, 0.55f)).Paint(kTongue).Blend(0.02f);
    Mesh mesh = jaw.Build({.triangles = 360, .cell = 0.02f, .occlusion = 0.45f, .colorTolerance = 0.12f});
    if (b.tail != Tail::Croc)
        mesh += Cone(0.045f, 0.12f, 0.01f, 8)
                    .Paint(kTooth)
                    .Glossy(0.4f)
                    .At(Vec3(b.snout.x * 0.6f, MouthLine(b, f) - 0.02f, f.snout.z + b.snout.z * 0.55f))
                    .Mirrored();
    return mesh.Bound("Jaw");
}

// Places are given in the model's space, not relative to the parent, and a parent is added before
// its children. Every animal gets ears, eyes and tail bones, even the earless crocodile, so the
// clips can pose them without asking.
void AddBones(Model& model, const Beast& b, const Frame& f, const std::array<Vec3, 2>& eyes, Vec3 ear) {
    model.AddBone("Root", {});
    model.AddBone("Body", {0, f.bodyY, 0}, "Root");
    for (const std::string side : {"L", "R"}) {
        // The joints in `Frame` are on the right, so the left ones have x negated.
        const Vec3 flip(side == "L" ? -1 : 1, 1, 1);
        for (const bool front : {true, false}) {
            const std::string end = (front ? "F" : "B") + side;
            model.AddBone("Leg" + end, f.Shoulder(b, front) * flip, "Body");
            model.AddBone("Shin" + end, f.Knee(b, front) * flip, "Leg" + end);
        }
    }
    model.AddBone("Neck", f.neckBase, "Body");
    model.AddBone("Head", f.neckTop, "Neck");
    model.AddBone("Jaw", f.jaw, "Head");
    model.AddBone("EarR", ear, "Head");
    model.AddBone("EarL", ear * Vec3(-1, 1, 1), "Head");
    model.AddBone("EyeR", eyes[0], "Head");
    model.AddBone("EyeL", eyes[1], "Head");
    model.AddBone("Tail", f.tailRoot, "Body");
    model.AddBone("TailTip", f.tailTip, "Tail");
    // These bones exist for animals with a trunk alone, and the clips check the same flag before
    // they pose them.
    if (b.trunk) {
        const Vec3 p0 = f.snout + Vec3(0, -0.02f, b.snout.z * 0.4f);
        model.AddBone("Trunk1", p0, "Head");
        model.AddBone("Trunk2", p0 + Vec3(0, -0.3f, 0.13f), "Trunk1");
        model.AddBone("Trunk3", p0 + Vec3(0, -0.58f, 0.16f), "Trunk2");
    }
}

} // namespace

// Gives the snout's height at rest and its distance from the base of the neck, seen from the side.
// "eat" uses them to work out how far to bow.
Vec2 SnoutReach(const Beast& b) {
    const Frame f(b);
    const Vec3 way = f.snout - f.neckBase;
    return {f.snout.y, Length(Vec2(way.y, way.z))};
}

Model Figure(const Beast& b) {
    const Frame f(b);
    Sculpt body(b.coat, 0.06f);
    // Three overlapping balls, with a shorter one for the chest and one for the hips, make a long
    // body that is fuller at both ends.
    body.Ball({0, f.bodyY, 0}, b.torso).Bone("Body");
    body.Ball({0, f.bodyY + 0.02f, b.reach * 0.8f}, b.torso * Vec3(0.95f, 0.95f, 0.55f)).Bone("Body");
    body.Ball({0, f.bodyY, -b.reach * 0.8f}, b.torso * Vec3(0.97f, 0.95f, 0.55f)).Bone("Body");
    AddLegs(body, b, f);
    body.Limb(f.neckBase, f.neckTop, std::min(b.torso.x, b.torso.y) * 0.6f, b.head.y * 0.72f).Blend(0.07f).Bone("Neck");
    body.Ball(f.head, b.head).Blend(0.07f).Bone("Head");
    body.Ball(f.snout, b.snout).Blend(0.06f).Bone("Head");
    // One that shows its teeth has a lower jaw of its own (`LowerJaw`); the others' chins only stretch as they chew.
    if (!b.teeth) body.Ball(JawCentre(b, f), JawSize(b)).Blend(0.03f).Bone("Jaw");
    AddEars(body, b, f);
    AddTail(body, b, f);
    AddFeatures(body, b, f);

    // Colour, after the forms.
    AddMarks(body, b, f);
    // A pale belly, which the zebra goes without because its bands run on underneath.
    if (b.marks != Coat::Zebra)
        body.Ball({0, f.bodyY - b.torso.y * 0.75f, 0}, b.torso * Vec3(0.75f, 0.5f, 0.8f))
            .Dab()
            .Paint(b.pale)
            .Blend(0.04f);
    body.Ball(f.snout + Vec3(0, -0.02f, 0.02f), b.snout * 1.08f)
        .Dab()
        .Paint(b.marks == Coat::Zebra ? b.dark : b.pale)
        .Blend(0.03f);
    for (const bool front : {true, false})
        body.Ball(f.Shoulder(b, front) * Vec3(1, 0, 1),
                  Vec3(b.legRadius * 1.5f, b.legRadius * (b.hooves ? 1.2f : 0.8f), b.legRadius * 1.6f))
            .Dab()
            .Paint(b.feet)
            .Blend(0.01f)
            .Mirror();
    if (b.ears == Ears::Flaps || b.ears == Ears::Round)
        body.Ball(f.head + Vec3(b.head.x * (b.ears == Ears::Flaps ? 1.05f : 0.7f), b.head.y * 0.3f, 0.05f),
                  Vec3(0.05f, 0.2f, 0.18f) * b.earSize)
            .Dab()
            .Paint(b.marks == Coat::Panda  ? b.dark
                   : b.ears == Ears::Flaps ? 0xE8A8B8
                                           : b.dark)
            .Blend(0.04f)
            .Mirror();

    // Where the eyes sit decides the panda's patches, so find them first.
    const bool high = b.tail == Tail::Croc || b.snout.x > 0.3f;
    const Vec3 look = high ? Vec3(0.42f, 0.72f, 0.55f) : Vec3(0.62f, 0.3f, 0.72f);
    // Has to follow the forms, since the ray needs the finished head.
    const Vec3 eye = OnSurface(body, f.head, look);
    if (b.marks == Coat::Panda)
        body.Ball(eye + Vec3(0.01f, -0.02f, 0), Vec3(0.09f, 0.12f, 0.08f))
            .Turn(0, 0, -30)
            .Dab()
            .Paint(b.dark)
            .Blend(0.02f)
            .Mirror();
    // The snout of one that shows its teeth is cut flat underneath, the roof of its mouth, where the lower jaw shuts.
    if (b.teeth) body.Box(MouthCut(b, f, -1), MouthCutSize(b), 0.015f).Carve().Paint(kMouth).Blend(0.015f);
    // Nostrils and a smile.
    const Vec3 nose = OnSurface(body, f.snout, {0.35f, 0.5f, 1});
    body.Ball(nose, b.snout.x * 0.14f).Carve().Paint(kEyeDark).Blend(0.01f).Mirror();
    // Starts at the middle of the muzzle, level with the mouth line, and rises towards the corner;
    // the mirror completes the smile.
    body.Limb(f.snout + Vec3(0, -b.snout.y * 0.3f, b.snout.z * 0.9f),
              f.snout + Vec3(b.snout.x * 0.9f, -b.snout.y * 0.2f, 0), 0.012f, 0.01f)
        .Dab()
        .Paint(kMouth)
        .Mirror();

    const Vec3 ear = f.head + b.head * Vec3(0.62f, 0.72f, -0.15f);
    Model model;
    // Sinks the eye by a little under half its radius of 0.062 times `eyeSize`, so it sits in the
    // head and does not float on it. The bone is at the ball's centre, so a blink squashes the eye
    // in place.
    const Vec3 eyeCentre = eye - Normalized(look) * (0.03f * b.eyeSize);
    AddBones(model, b, f, {eyeCentre, eyeCentre * Vec3(-1, 1, 1)}, ear);
    // Stripes would split every triangle that they cross, so a striped coat forgives more.
    const bool striped = b.marks == Coat::Zebra || b.marks == Coat::Tiger;
    // Built once and shared by both skins, so horns and teeth cost the far skin as many triangles
    // as the near one.
    const Mesh hard = Hard(b, f, body).Bound("Head") + LowerJaw(b, f);
    // Both skins come from the same sculpt and differ in triangle budget, cell size, colour
    // tolerance and the detail of eyes and decals.
    const auto skin = [&](const SculptDef& def, int eyeSteps, bool coarse) {
        Mesh mesh =
            body.Build(def) + hard + Facing(Eye(b, eyeSteps, coarse), look).At(eyeCentre).Bound("EyeR").Mirrored();
        if (striped) mesh += pets::Markings(body, b.dark, Stripes(b, f), coarse);
        // A coarse skin melts the scutes' little bumps, so from afar they are spots.
        if (coarse && b.scutes) mesh += pets::Markings(body, b.dark, ScuteSpots(b, f), true);
        return mesh;
    };
    model.Add(kNearSkin,
              skin({.triangles = 1900, .cell = 0.02f, .occlusion = 0.45f, .colorTolerance = 0.12f}, 14, false));
    // Seen across the park an animal is a hundred pixels tall, where soft colour borders and plain facets pass, and a
    // glint in its eye is too small to see: all in one plain finish, it is drawn in one go.
    model.Add(kFarSkin,
              skin({.triangles = 450, .cell = 0.035f, .occlusion = 0.45f, .colorTolerance = 0.5f}, 8, true).Glossy(0));
    return model;
}

// The list is built on the first call and lives until the program ends, so the reference and
// pointers into it stay good. Fields that an entry leaves out keep the defaults declared in Beast,
// and the named ones must follow the order of their declaration.
const std::vector<Beast>& AllBeasts() {
    // In the order of the foods that bring them.
    // clang-format off
    static const std::vector<Beast> all{
        {.name = "Elephant", .coat = 0xA9B4CC, .pale = 0xC4CDE0, .dark = 0x6F7A94, .feet = 0xE8E2D2,
         .ears = Ears::Flaps, .earSize = 1.1f, .legs = 0.78f, .legRadius = 0.2f, .reach = 0.4f,
         .torso = {0.55f, 0.52f, 0.75f}, .neck = 0.12f, .neckRise = 30, .head = {0.4f, 0.38f, 0.38f},
         .snout = {0.16f, 0.16f, 0.12f}, .trunk = true, .tusks = true},
        {.name = "Zebra", .coat = 0xFFFFFF, .pale = 0xFFFFFF, .dark = 0x2E2A36, .feet = 0x2E2A36,
         .marks = Coat::Zebra, .ears = Ears::Pointed, .earSize = 1.05f, .legs = 0.95f, .legRadius = 0.11f,
         .torso = {0.36f, 0.36f, 0.66f}, .neck = 0.45f, .neckRise = 58, .head = {0.2f, 0.22f, 0.28f},
         .snout = {0.15f, 0.15f, 0.24f}, .mane = true, .hooves = true},
        {.name = "Hippo", .coat = 0x9C8FC4, .pale = 0xFFB3C6, .dark = 0x7A6CA6, .feet = 0x7A6CA6,
         .ears = Ears::Round, .earSize = 0.55f, .tail = Tail::Stub, .legs = 0.45f, .legRadius = 0.19f, .reach = 0.45f,
         .torso = {0.6f, 0.5f, 0.85f}, .neck = 0.08f, .neckRise = 15, .head = {0.42f, 0.34f, 0.36f},
         .snout = {0.4f, 0.3f, 0.36f}, .eyeSize = 0.9f, .teeth = true},
        {.name = "Rhino", .coat = 0xB4A89C, .pale = 0xCDC3B8, .dark = 0x857A70, .feet = 0x857A70,
         .ears = Ears::Tubes, .legs = 0.55f, .legRadius = 0.18f, .reach = 0.45f, .torso = {0.5f, 0.46f, 0.8f},
         .neck = 0.12f, .neckRise = 20, .head = {0.3f, 0.28f, 0.36f}, .snout = {0.24f, 0.22f, 0.28f},
         .eyeSize = 0.8f, .horn = true},
        {.name = "Tiger", .coat = 0xFF9A3C, .pale = 0xFFF4E4, .dark = 0x3A2A2A, .feet = 0xFFF4E4,
         .marks = Coat::Tiger, .ears = Ears::Round, .earSize = 0.8f, .tail = Tail::Long, .legs = 0.62f,
         .legRadius = 0.14f, .torso = {0.36f, 0.36f, 0.72f}, .neck = 0.18f, .neckRise = 35,
         .head = {0.34f, 0.31f, 0.3f}, .snout = {0.18f, 0.13f, 0.13f}, .eyeSize = 1.1f},
        {.name = "Panda", .coat = 0xFFFFFF, .pale = 0xFFFFFF, .dark = 0x33303A, .feet = 0x33303A,
         .marks = Coat::Panda, .ears = Ears::Round, .earSize = 1.1f, .tail = Tail::Stub, .legs = 0.5f,
         .legRadius = 0.18f, .reach = 0.35f, .torso = {0.5f, 0.48f, 0.62f}, .neck = 0.1f, .neckRise = 35,
         .head = {0.42f, 0.38f, 0.38f}, .snout = {0.16f, 0.12f, 0.12f}, .eyeSize = 1.05f},
        {.name = "Camel", .coat = 0xE4B774, .pale = 0xF6DDB0, .dark = 0xB8864A, .feet = 0xB8864A,
         .ears = Ears::Pointed, .earSize = 0.55f, .legs = 1.05f, .legRadius = 0.11f, .torso = {0.36f, 0.36f, 0.66f},
         .neck = 0.62f, .neckRise = 62, .head = {0.19f, 0.19f, 0.26f}, .snout = {0.15f, 0.13f, 0.2f}, .humps = 2},
        {.name = "Reindeer", .coat = 0xA86E45, .pale = 0xF4E6D2, .dark = 0x6E4428, .feet = 0x4A3020,
         .ears = Ears::Pointed, .earSize = 0.9f, .tail = Tail::Stub, .legs = 0.9f, .legRadius = 0.11f,
         .torso = {0.36f, 0.38f, 0.62f}, .neck = 0.34f, .neckRise = 60, .head = {0.21f, 0.21f, 0.25f},
         .snout = {0.14f, 0.13f, 0.17f}, .antlers = true, .hooves = true},
        {.name = "Crocodile", .coat = 0x5DB85A, .pale = 0xE6F2A0, .dark = 0x3E8C48, .feet = 0x4FA44E,
         .ears = Ears::None, .tail = Tail::Croc, .legs = 0.34f, .legRadius = 0.13f, .reach = 0.62f,
         .torso = {0.46f, 0.28f, 1.02f}, .neck = 0.14f, .neckRise = 0, .head = {0.33f, 0.22f, 0.38f},
         .snout = {0.25f, 0.13f, 0.62f}, .eyeSize = 1.15f, .teeth = true, .scutes = true},
    };
    // clang-format on
    return all;
}

} // namespace chirpo::art::zoo
