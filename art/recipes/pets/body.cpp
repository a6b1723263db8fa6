/*
 * Sculpts the pet from the neck down and makes the bones that move it. Body builds the trunk as
 * one Sculpt and keeps it, because markings, paw pads and neckwear are fitted to its surface; the
 * tail is sculpted apart and joined as a mesh. The joint constants serve both the limbs' shapes
 * and AddBodyBones, so a limb and its pivot stay together when one is edited. Paired limbs are
 * made on the right and mirrored. Bone names given to the lumps must match those in AddBodyBones.
 */
#include "art/recipes/pets/body.h"

#include "art/recipes/pets/markings.h"

namespace chirpo::art::pets {
namespace {

// Joints of the pet's right side.
constexpr Vec3 kShoulder(0.22f, 0.72f, 0), kElbow(0.335f, 0.605f, 0), kWrist(0.44f, 0.5f, 0);
constexpr Vec3 kHip(0.13f, 0.3f, 0), kAnkle(0.14f, 0.1f, 0);
// The TailTip bone pivots at the bend, and the tails laid by TailOf's curve take it as their
// second point.
constexpr Vec3 kTailRoot(0, 0.33f, -0.19f), kTailBend(0, 0.38f, -0.37f);
constexpr Vec3 kPaw(0.475f, 0.465f, 0.005f);
constexpr float kCollarHeight = 0.795f;

// Shared by throat and neckwear, which must agree. Trunk takes 0.012 off it, so a pet without
// flippers has a throat of 0.156 inside a collar ring of 0.168.
float NeckRadius(const Species& species) { return species.flippers ? 0.2f : 0.168f; }

void AddPaws(Sculpt& body, const Species& species) {
    body.Limb(kShoulder - Vec3(0.03f, 0, 0), kElbow, 0.078f, 0.078f).Blend(0.03f).Bone("ArmR").Mirror();
    body.Limb(kElbow + Vec3(0.03f, -0.03f, 0), kWrist, 0.076f, 0.08f).Blend(0.02f).Bone("ForearmR").Mirror();
    body.Ball(kPaw, {0.095f, 0.095f, 0.085f}).Blend(0.02f).Bone("HandR").Mirror();
    body.Limb(kHip, kAnkle, 0.118f, 0.098f).Blend(0.04f).Bone("LegR").Mirror();
    body.Ball({0.155f, 0.072f, 0.045f}, {0.125f, 0.076f, 0.155f}).Blend(0.03f).Bone("FootR").Mirror();
    // Hooves have two thick digits in place of three slim ones. They also sit closer in: 0.07 from
    // the middle of the paw becomes about 0.054.
    const float plump = species.hooves ? 1.3f : 1;
    for (float digit : species.hooves ? std::vector{-0.7f, 0.7f} : std::vector{-1.f, 0.f, 1.f}) {
        // The fingers fan about -45 degrees, the line from elbow to wrist: digits -1, 0 and 1
        // point at -95, -45 and 5 degrees.
        const Vec3 finger = kPaw + AngleAxis(50 * digit - 45, kForward) * kRight * (0.07f / plump);
        // The row of toes is curved: without hooves the middle one is at z 0.16 and the outer ones
        // at 0.138.
        const Vec3 toe(0.163f + 0.068f * digit, 0.056f * plump, (0.16f - 0.022f * digit * digit) / plump);
        body.Ball(finger, 0.045f * plump).Blend(0.005f).Bone("HandR").Mirror();
        body.Ball(toe, Vec3(0.046f, 0.055f, 0.062f * plump) * plump).Blend(0.005f).Bone("FootR").Mirror();
    }
    // The paint reaches well past the paw and the foot, so that fingers and toes are coloured with
    // them.
    body.Ball(kPaw + Vec3(0.06f, -0.06f, 0), 0.17f).Dab().Blend(0.02f).Paint(species.paws).Mirror();
    body.Ball({0.15f, 0, 0.06f}, {0.24f, 0.155f, 0.34f}).Dab().Blend(0.02f).Paint(species.paws).Mirror();
}

// Uses the same bone names as AddPaws, so one skeleton serves both kinds of limb.
void AddFlippers(Sculpt& body, const Species& species) {
    body.Ball({0.28f, 0.66f, 0}, {0.14f, 0.075f, 0.07f}).Turn(0, 0, -45).Blend(0.03f).Bone("ArmR").Mirror();
    body.Ball({0.4f, 0.545f, 0}, {0.13f, 0.092f, 0.05f}).Turn(0, 0, -45).Blend(0.03f).Bone("ForearmR").Mirror();
    body.Ball({0.49f, 0.465f, 0}, {0.13f, 0.075f, 0.034f}).Turn(0, 0, -35).Blend(0.03f).Bone("HandR").Mirror();
    body.Ball({0, 0.27f, 0}, {0.28f, 0.19f, 0.25f}).Bone("Hips");
    body.Limb(kHip - kUp * 0.08f, kAnkle, 0.1f, 0.075f).Bone("LegR").Mirror();
    // Each toe is pushed out along its yaw and turned by the same yaw, so the three spread from
    // one point under the ankle.
    for (float yaw : {8.f, 32.f, 56.f})
        body.Ball(Vec3(0.13f, 0.04f, 0) + AngleAxis(yaw, kUp) * kForward * 0.14f, {0.055f, 0.04f, 0.16f})
            .Turn(0, yaw, 0)
            .Blend(0.015f)
            .Bone("FootR")
            .Mirror();
    body.Ball({0.58f, 0.4f, 0}, 0.17f).Dab().Blend(0.1f).Paint(species.paws).Mirror();
    body.Ball({0.25f, 0, 0.2f}, {0.25f, 0.1f, 0.25f}).Dab().Paint(species.paws).Mirror();
}

Sculpt Trunk(const Species& species) {
    // The chest takes only 60% of a change in girth: 1.2 at the hips gives 1.12 here, which makes
    // plump pets pear-shaped.
    const float girth = species.girth, chest = Lerp(1, girth, 0.6f);
    Sculpt body(species.fur, 0.07f);
    body.Ball({0, 0.42f, 0.01f}, {0.268f * girth, 0.235f, 0.232f * girth}).Bone("Hips");
    body.Ball({0, 0.61f, 0}, {0.212f * chest, 0.2f, 0.182f * chest}).Bone("Spine");
    const float throat = NeckRadius(species) - 0.012f;
    // A longer neck narrows more towards the top: with neck 0.2, a throat of 0.156 ends at 0.126.
    body.Limb({0, 0.82f, 0}, {0, 0.88f + species.neck, 0}, throat, throat - species.neck * 0.15f)
        .Blend(0.02f)
        .Bone("Neck");
    if (species.marks == Marks::Saddle)
        body.Ball({0, 0.52f, -0.2f}, {0.31f, 0.21f, 0.25f}).Dab().Blend(0.02f).Paint(species.accent);
    species.flippers ? AddFlippers(body, species) : AddPaws(body, species);
    body.Ball({0, 0.47f, 0.21f}, {0.185f * girth, 0.22f, 0.19f}).Dab().Blend(0.014f).Paint(species.pale);
    return body;
}

// The points need only lie near the fur: they ignore girth, and Markings is given the trunk along
// with them. They are not mirrored, so the two sides can differ. Saddle falls to the default and
// gets no spots, since Trunk paints it.
std::vector<Spot> BodySpots(const Species& species) {
    std::vector<Spot> spots;
    // Yaw 0 is the front and positive yaw goes towards the pet's right. Noise is read at the
    // spot's own position, so spots given the same radii still vary in size; a wobble of 0 keeps
    // the radii exact.
    const auto ring = [&](float y, float radius, std::initializer_list<float> yaws, Vec2 radii, float wobble) {
        for (float yaw : yaws) {
            const Vec3 near = AngleAxis(yaw, kUp) * Vec3(0, y, radius);
            spots.push_back({near, radii * (1 + wobble * Noise(near * 17.f)), 0, wobble});
        }
    };
    const auto limbs = [&](Vec2 radii, float wobble) {
        for (Vec3 near : {Vec3(0.3f, 0.66f, 0.07f), Vec3(-0.36f, 0.6f, 0.07f), Vec3(-0.26f, 0.72f, 0.06f),
                          Vec3(0.18f, 0.2f, 0.1f), Vec3(-0.14f, 0.19f, 0.11f), Vec3(0.35f, 0.6f, -0.07f)})
            spots.push_back({near, radii, 0, wobble});
    };
    switch (species.marks) {
    case Marks::Spots:
        ring(0.38f, 0.24f, {-42, 58, 115, -105, -155}, Vec2(0.046f), 0.3f);
        ring(0.55f, 0.2f, {28, -58, 150, -135}, Vec2(0.038f), 0.3f);
        ring(0.42f, 0.23f, {8}, Vec2(0.024f), 0.3f);
        limbs(Vec2(0.032f), 0.3f);
        break;
    case Marks::Patches:
        ring(0.38f, 0.24f, {-62, 62, 100, -100, 140, -140}, Vec2(0.055f), 0.35f);
        ring(0.55f, 0.2f, {60, -60, 125, -125, 180}, Vec2(0.045f), 0.35f);
        // This ring and the next are for the neck. Its axis ends at 0.88 + species.neck, so it
        // reaches the height of 1.02 only when neck is at least 0.14.
        ring(0.91f, 0.125f, {-35, 45, 125, -125}, Vec2(0.044f), 0.35f);
        ring(1.02f, 0.12f, {5, 85, -80, 180}, Vec2(0.044f), 0.35f);
        limbs(Vec2(0.036f), 0.35f);
        break;
    case Marks::Stripes:
        for (float y : {0.36f, 0.44f, 0.52f}) ring(y, 0.23f, {-78, 78}, {0.1f, 0.018f}, 0);
        for (float y : {0.48f, 0.57f, 0.66f}) ring(y, 0.19f, {180}, {0.13f, 0.02f}, 0);
        break;
    case Marks::Freckles:
        ring(0.36f, 0.3f, {-58, 60, 85, -95, 135}, Vec2(0.026f), 0.2f);
        ring(0.47f, 0.28f, {-68, 66, 160, -140}, Vec2(0.02f), 0.2f);
        break;
    default: break;
    }
    return spots;
}

Mesh TailOf(const Species& species) {
    Sculpt tail(species.fur, 0.012f);
    Mesh pompom;
    // Lays a tube through the points and returns its end, where a tip or pompom can go. It starts
    // 0.05 forward of the root, inside the body, so that no gap shows there. `beyond` is a copy,
    // so the caller's list is not changed.
    const auto curve = [&](std::vector<Vec3> beyond, float radius, float endRadius) {
        beyond.insert(beyond.begin(), {kTailRoot + kForward * 0.05f, kTailBend});
        const std::vector<Vec3> path = Curve(beyond, 3);
        const auto radiusAt = [&](size_t i) { return Lerp(radius, endRadius, static_cast<float>(i) / path.size()); };
        // Each piece starts at the radius where the last one ended, so the tube tapers without
        // steps.
        for (size_t i = 1; i < path.size(); ++i)
            tail.Limb(path[i - 1], path[i], radiusAt(i - 1), radiusAt(i)).Blend(0.002f);
        return path.back();
    };
    const auto dip = [&](Vec3 tip, float radius, Color color) { tail.Ball(tip, radius).Dab().Paint(color); };
    switch (species.tail) {
    case Tail::Wagging: {
        const Vec3 tip = curve({{0.05f, 0.48f, -0.47f}, {0.12f, 0.62f, -0.49f}}, 0.075f, 0.034f);
        dip(tip, 0.1f, species.marks == Marks::Spots ? species.accent : species.pale);
        break;
    }
    case Tail::Curled: {
        const Vec3 tip = curve({{0.12f, 0.5f, -0.47f}, {0.2f, 0.7f, -0.46f}, {0.33f, 0.8f, -0.46f}}, 0.042f, 0.058f);
        // The boxes are far wider than the tail, so height alone decides where a band falls.
        for (float y : {0.46f, 0.58f, 0.7f}) tail.Box({0, y, -0.45f}, {1, 0.045f, 1}, 0).Dab().Paint(species.accent);
        dip(tip, 0.09f, species.pale);
        break;
    }
    case Tail::Stub: tail.Ball(kTailRoot - kForward * 0.08f, 0.085f); break;
    case Tail::Tufted: {
        const Vec3 tip = curve({{0, 0.48f, -0.48f}, {0, 0.58f, -0.51f}}, 0.034f, 0.026f);
        tail.Limb(tip, tip + Vec3(0, 0.12f, 0.01f), 0.068f, 0.018f).Paint(species.accent);
        break;
    }
    case Tail::Pompom:
        // The call to curve also adds the stalk to `tail`. The pompom itself stays a separate
        // mesh, which is empty for other tails.
        pompom = Pompom(species.accent, Vec3(0.125f), 12).At(curve({{0.03f, 0.55f, -0.45f}}, 0.034f, 0.026f));
        break;
    case Tail::Fluke:
        tail.Limb({0, 0.27f, -0.14f}, {0, 0.22f, -0.43f}, 0.15f, 0.055f);
        tail.Ball({0.085f, 0.25f, -0.53f}, {0.07f, 0.032f, 0.14f}).Turn(18, -38, 0).Paint(species.paws).Mirror();
        break;
    }
    const Skin root = Skin::Of(Intern("Tail")), tip = Skin::Of(Intern("TailTip"));
    // Weights run smoothly along the tail instead of changing from lump to lump. Up to 0.1 from
    // the root a vertex follows Tail alone, at 0.2 it is shared equally, and from 0.3 it follows
    // TailTip alone. The pompom is added first so that it is skinned too.
    return (tail.Build({.triangles = 400, .cell = 0.01f, .occlusion = 0.3f}) + pompom).Edit([&](Vertex& vertex) {
        vertex.skin = Skin::Mix(root, tip, SmoothStep(0.1f, 0.3f, Distance(vertex.position, kTailRoot)));
    });
}

// Repeats the layout of AddPaws and has to change with it: the finger pads fan about the same -45
// degrees and the toe pads follow the same curved row, at sole height. It assumes three digits, so
// Body leaves it out for hooves and flippers.
Mesh PawPads(const Sculpt& trunk, const Species& species) {

    // The offset equals the hand ball's z radius, which puts the pad on the front of the palm.
    const Vec3 palm = kPaw + kForward * 0.085f;
    std::vector<Spot> pads{{palm, {0.038f, 0.032f}, 45}, {{0.155f, 0, 0.03f}, {0.06f, 0.07f}}};
    for (float toe : {-1.f, 0.f, 1.f}) {
        pads.push_back({palm + AngleAxis(45 * toe - 45, kForward) * Vec3(0.066f, 0, -0.02f), Vec2(0.015f)});
        pads.push_back({{0.163f + 0.066f * toe, 0, 0.165f - 0.022f * toe * toe}, Vec2(0.022f)});
    }
    return Markings(trunk, Lerp(species.paws, Color(0xFF94A4), 0.75f), pads).Mirrored();
}

/// Pompoms on the wrists and ankles.
Mesh Cuffs(Color color) {
    const Mesh cuff = Ball(0.052f, 8).Gradient(color.Darker(0.1f), color.Lighter(0.15f)).At(0.074f, 0, 0).Around(8);
    // The ring is turned by 45 degrees to sit square to the forearm, which slopes that much. The
    // leg is nearly upright, so its ring is only stretched.
    return (cuff.Turn(0, 0, 45).At(Lerp(kElbow, kWrist, 0.55f)).Bound("ForearmR") +
            cuff.Scale({1.16f, 1.05f, 1.25f}).At(kAnkle + Vec3(0.005f, 0.065f, 0.005f)).Bound("LegR"))
        .Mirrored();
}

Mesh NeckwearOf(const Species& species, const Sculpt& trunk) {
    const float radius = NeckRadius(species);
    const Vec3 front(0, kCollarHeight - 0.035f, radius + 0.03f);
    // The ring is common to the neckwear handled here. Collar and Bow return it with their own
    // addition, while Scarf leaves the switch and gets the bib below.
    Mesh worn = Torus(radius, 0.028f, 28).Scale({1.04f, 1.25f, 1}).Turn(7, 0, 0).At(0, kCollarHeight, 0);
    worn = worn.Paint(species.collar);
    Sculpt cloth(species.collar, 0.008f);
    switch (species.neckwear) {
    case Neckwear::Collar: {
        const Mesh tag = Ball({0.052f, 0.052f, 0.018f}).Paint(0xFFC02E) +
                         Extrude(StarOutline(0.034f), 0.02f, 0.005f).Paint(0xFFF0A8).At(0, 0, 0.012f);
        return worn + tag.Turn(-14, 0, 0).At(front + Vec3(0, -0.05f, 0.005f));
    }
    case Neckwear::Bow:
        cloth.Limb({0.02f, 0, 0}, {0.09f, 0.025f, -0.01f}, 0.018f, 0.036f).Mirror();
        cloth.Limb({0.02f, 0, 0}, {0.085f, -0.028f, -0.005f}, 0.018f, 0.034f).Mirror();
        cloth.Ball({0, 0, 0.012f}, 0.031f);
        return worn + cloth.Build({.triangles = 400, .colorTolerance = 1}).At(front);
    case Neckwear::Scarf: break;
    }
    // Finds the trunk's front and moves 0.024 forward, clear of the fur. The bib and its dots both
    // use this, so the dots lie on the cloth.
    const auto drape = [&](Vec2 at) { return FrontOf(trunk, at) + kForward * 0.024f; };
    const auto bib = [&](float u, float v) {
        // A triangle from y 0.775 down to 0.605. Half its width is 0.16 at the top, about 0.098
        // halfway down and 0 at the bottom, where it closes to a point.
        return drape({(2 * u - 1) * 0.16f * std::pow(1 - v, 0.7f), kCollarHeight - 0.02f - 0.17f * v});
    };
    worn += Sheet(8, 6, bib).Paint(species.collar);
    for (Vec2 dot :
         {Vec2(-0.07f, 0.715f), Vec2(0, 0.725f), Vec2(0.07f, 0.715f), Vec2(-0.03f, 0.665f), Vec2(0.03f, 0.665f)})
        worn += Ball({0.013f, 0.013f, 0.007f}, 8).At(drape(dot));
    return worn;
}

} // namespace

// Parents are added before their children. AddHeadAndSkin later hangs "Head" on "Neck".
void AddBodyBones(Model& pet) {
    pet.AddBone("Root", {});
    pet.AddBone("Hips", {0, 0.32f, 0}, "Root");
    pet.AddBone("Spine", {0, 0.5f, 0}, "Hips");
    pet.AddBone("Neck", {0, 0.78f, 0}, "Spine");
    pet.AddBone("Tail", kTailRoot, "Hips");
    pet.AddBone("TailTip", kTailBend, "Tail");
    for (const std::string side : {"L", "R"}) {
        // Only x changes sign, so the left joints mirror the right ones.
        const Vec3 flip(side == "L" ? -1 : 1, 1, 1);
        pet.AddBone("Arm" + side, kShoulder * flip, "Spine");
        pet.AddBone("Forearm" + side, kElbow * flip, "Arm" + side);
        pet.AddBone("Hand" + side, kWrist * flip, "Forearm" + side);
        pet.AddBone("Leg" + side, kHip * flip, "Hips");
        pet.AddBone("Foot" + side, kAnkle * flip, "Leg" + side);
    }
}

Mesh Body(const Species& species) {
    const Sculpt trunk = Trunk(species);
    Mesh fur = trunk.Build({.triangles = 3600, .cell = 0.009f, .occlusion = 0.4f, .colorTolerance = 0.08f}) +
               Markings(trunk, species.accent, BodySpots(species)) + TailOf(species);
    if (!species.flippers && !species.hooves) fur += PawPads(trunk, species);
    if (species.hair == Hair::Wool) fur += Cuffs(species.accent);
    // The neckwear joins after Furred, so it gets a gloss and no fur. It is bound to Spine, so it
    // stays with the chest when the neck turns.
    return Furred(fur) + NeckwearOf(species, trunk).Glossy().Bound("Spine");
}

} // namespace chirpo::art::pets
