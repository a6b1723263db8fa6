/*
 * Builds the head and finishes the pet's skin. AddHeadAndSkin sculpts the skull around the origin,
 * fits ears, hair and face to it, and then scales and lifts the result onto the neck. It needs the
 * bones from AddBodyBones and the mesh from Body, which it joins with the head into a single
 * "Skin" part. The blend shapes work on that joined mesh and find their vertices by label or by
 * jaw weight, so those must be set before the parts are merged.
 */
#include "art/recipes/pets/head.h"

#include "art/recipes/pets/face.h"
#include "art/recipes/pets/markings.h"

namespace chirpo::art::pets {
namespace {

// Indices into the part's list of blend shapes. The indices not named here, apart from the
// species' sleepShape, keep a shape that does nothing.
constexpr int kShapeCount = 9, kSadShape = 1, kSurprisedShape = 2, kBlinkShape = 4, kBiteShape = 5, kGapeShape = 8;
/// From the middle of the lips, so that long and short muzzles open alike.
constexpr Vec3 kToJawHinge(0, 0.03f, -0.24f);
constexpr Color kInnerEar = 0xFFA9B8, kBlush = 0xFF8C96;

Sculpt Skull(const Species& species) {
    const Vec3 muzzle = species.muzzle, snout(0, -0.155f, 0.285f);
    Sculpt head(species.fur, 0.06f);
    head.Ball({0, 0.02f, 0}, {0.4f, 0.36f, 0.36f});
    head.Ball({0, -0.13f, 0.01f}, {species.cheeks, 0.235f, 0.325f});
    // The lower tuft of the ruff is smaller and hangs more: y -0.1 gives x 0.43 and a turn of -12
    // degrees, y -0.19 gives x 0.412 and -30.
    if (species.ruff)
        for (float y : {-0.1f, -0.19f})
            head.Ball({0.45f + y * 0.2f, y, 0.04f}, {0.13f + y * 0.1f, 0.05f, 0.09f})
                .Turn(0, 0, y * 200 + 8)
                .Blend(0.012f)
                .Mirror();
    if (species.hair == Hair::Tuft)
        for (float lean : {-48.f, -12.f, 28.f})
            head.Ball(Vec3(0, 0.33f, 0.1f) + AngleAxis(lean, kForward) * kUp * 0.055f, {0.032f, 0.07f, 0.04f})
                .Turn(0, 0, lean)
                .Blend(0.008f);
    head.Ball(snout, muzzle).Blend(0.045f);
    head.Ball({0, -0.245f, 0.235f}, {muzzle.x * 0.75f, 0.085f, muzzle.z}).Blend(0.04f);
    head.Ball({0, 0.5f, -0.15f}, 0.36f).Dab().Blend(0.25f).Paint(Lerp(species.fur, species.fur.Darker(0.3f), 0.5f));
    const Color blush = Lerp(species.fur, kBlush, 0.7f);
    // FrontOf sees the head as sculpted so far, so this has to come after the lumps that form the
    // cheeks and muzzle.
    head.Ball(FrontOf(head, {0.295f, -0.135f}), {0.07f, 0.05f, 0.08f}).Dab().Blend(0.05f).Paint(blush).Mirror();
    // Larger than the muzzle on each axis, so the pale colour runs a little way onto the face.
    head.Ball(snout + Vec3(0, -0.035f, 0.06f), muzzle + Vec3(0.025f, 0.035f, 0.06f))
        .Dab()
        .Blend(0.016f)
        .Paint(species.pale);
    if (species.blaze > 0)
        head.Ball({0, 0.06f, 0.3f}, {species.blaze, 0.3f, 0.3f}).Dab().Blend(0.014f).Paint(species.pale);
    return head;
}

// Points in the head's own space, before scaling. Saddle and unmarked pets get none.
std::vector<Spot> HeadSpots(Marks marks) {
    switch (marks) {
    case Marks::Spots:
        return {{{0.06f, 0.3f, 0.22f}, Vec2(0.045f), 0, 0.3f},    {{-0.1f, 0.33f, 0.16f}, Vec2(0.03f), 0, 0.3f},
                {{-0.33f, -0.03f, 0.22f}, Vec2(0.028f), 0, 0.3f}, {{-0.02f, 0.19f, 0.32f}, Vec2(0.018f), 0, 0.3f},
                {{0.26f, -0.24f, 0.2f}, Vec2(0.026f), 0, 0.3f},   {{0.15f, 0.15f, -0.3f}, Vec2(0.07f), 0, 0.3f},
                {{-0.16f, -0.05f, -0.33f}, Vec2(0.06f), 0, 0.3f}};
    case Marks::Patches:
        return {{{0, 0.27f, 0.26f}, Vec2(0.05f), 0, 0.35f},
                {{0.38f, 0.02f, 0.12f}, Vec2(0.055f), 0, 0.35f},
                {{-0.38f, 0.02f, 0.12f}, Vec2(0.055f), 0, 0.35f},
                {{0.18f, 0.1f, -0.3f}, Vec2(0.08f), 0, 0.35f},
                {{-0.17f, -0.05f, -0.33f}, Vec2(0.08f), 0, 0.35f}};
    case Marks::Stripes:
        return {{{0, 0.28f, 0.25f}, {0.022f, 0.105f}},
                {{0.075f, 0.31f, 0.2f}, {0.018f, 0.075f}},
                {{-0.075f, 0.31f, 0.2f}, {0.018f, 0.075f}}};
    case Marks::Freckles:
        return {{{0.02f, 0.3f, 0.22f}, Vec2(0.026f)},
                {{-0.06f, 0.27f, 0.25f}, Vec2(0.017f)},
                {{0.08f, 0.33f, 0.16f}, Vec2(0.016f)}};
    default: return {};
    }
}

/// The right ear, and where it joins the head.
struct Ear {
    Mesh mesh;
    // Becomes the pivot of the EarR bone and, with x reversed, of EarL.
    Vec3 root;
};

Ear EarOf(const Species& species) {
    Sculpt ear(species.fur, 0.05f);
    // For ears that are sculpted upright with their base at the origin. The yaw comes before the
    // roll, so the ear first turns on its own axis and then leans out.
    const auto placed = [&](Vec3 root, float yaw, float roll, float thickness = 1) {
        const Mesh mesh = ear.Build({.triangles = 520, .occlusion = 0.3f, .colorTolerance = 0.1f});
        return Ear{mesh.Scale(Vec3(1, 1, thickness) * species.earSize).Turn(0, yaw, 0).Turn(0, 0, roll).At(root), root};
    };
    // A teardrop that is draped over the side of the skull, its broad side half turned to the front.
    const auto hanging = [&](float length, float width) {
        // The limb's end is held back by its radius, so the ear is as long as asked: for Floppy
        // the last centre is at -0.305, and 0.125 more makes 0.43.
        ear.Limb({}, {0, width - length, 0}, 0.075f, width);
        ear.Ball({0, -length * 0.62f, 0}, {width * 1.08f, length * 0.42f, width});
        const auto drape = [](Vec3 p) {
            // The distance below the ear's top, which is at 0.075. The outward shift is -0.05
            // there, about 0.13 at a distance of 0.2, and levels off near 0.24, so the ear bends
            // over the skull and then hangs straight.
            const float down = 0.075f - p.y;
            return p + Vec3(0.29f * (1 - std::exp(-5.f * down)) - 0.05f, 0.02f, 0.06f * down);
        };
        const Vec3 root(0.28f, 0.25f, 0.03f);
        const Mesh flap = ear.Build({.triangles = 520, .colorTolerance = 1})
                              .Gradient(species.accent.Darker(0.12f), species.accent.Lighter(0.05f));
        // The warp comes before earSize, so a large ear has the same curve as a small one.
        return Ear{flap.Scale({1, 1, 0.5f}).Turn(0, 42, 0).Warp(drape).Scale(species.earSize).At(root), root};
    };
    switch (species.ears) {
    case Ears::None: break;
    case Ears::Floppy: return hanging(0.43f, 0.125f);
    case Ears::Long: return hanging(0.66f, 0.135f);
    case Ears::Woolly:
        // The place and radii match the ear solids in BearingOf, which keep the paws out of the
        // wool, so change both together. earSize has no effect here.
        return {Pompom(species.accent, {0.16f, 0.25f, 0.17f}, 18).Turn(0, 0, 12).At(0.47f, -0.02f, 0),
                {0.35f, 0.17f, 0}};
    // Five lumps, for t from 0 to 0.8. The limit is a little under 1 so that rounding in the sum
    // cannot add a sixth.
    case Ears::Pointed:
        // Each lump is a little slimmer than the last, so that the edges bow outwards.
        for (float t = 0; t < 0.99f; t += 0.2f) {
            const auto width = [](float at) { return 0.128f - 0.098f * at * std::sqrt(at); };
            ear.Limb(kUp * 0.21f * t, kUp * 0.21f * (t + 0.2f), width(t), width(t + 0.2f)).Blend(0.002f);
        }
        ear.Ball({0, 0.07f, 0.115f}, {0.075f, 0.135f, 0.085f}).Turn(-14, 0, 0).Carve().Blend(0.02f).Paint(kInnerEar);
        // Larger ears lean out further: a size of 1.2 gives about 31 degrees.
        return placed({0.25f, 0.27f, 0.02f}, 12, -species.earSize * 26, 0.55f);
    case Ears::Round:
        ear.Ball({0, 0.07f, 0}, {0.135f, 0.13f, 0.07f});
        ear.Ball({0, 0.07f, 0.065f}, {0.078f, 0.076f, 0.05f})
            .Carve()
            .Blend(0.02f)
            .Paint(Lerp(species.pale, kInnerEar, 0.45f).Darker(0.1f));
        // With a mane the ears move 0.13 forward, so that they stand out in front of it.
        return placed({0.27f, 0.27f, species.hair == Hair::Mane ? 0.13f : 0}, 8, -35);
    case Ears::Leaf:
        ear.Ball({0, 0.12f, 0}, {0.09f, 0.14f, 0.05f});
        ear.Limb({0, 0.15f, 0}, {0, 0.27f, 0}, 0.035f, 0.014f);
        ear.Ball({0, 0.14f, 0.048f}, {0.05f, 0.095f, 0.04f}).Carve().Blend(0.015f).Paint(kInnerEar);
        return placed({0.33f, 0.18f, 0}, 0, -66);
    }
    // No ears still gives a root, because the ear bones are added for every species.
    return {{}, {0.3f, 0.25f, 0}};
}

Mesh HairOf(const Species& species) {
    Sculpt hair(species.accent, 0.012f);
    switch (species.hair) {
    case Hair::Mane:
        hair.Ball({0, 0.04f, -0.13f}, {0.47f, 0.43f, 0.32f});
        for (int i = 0; i < 14; ++i) {
            // Returns the lump itself so that the caller can paint it. The lock is turned by the
            // same angle that places it, so it points away from the middle.
            const auto lock = [&](float degrees, float reach, float z, float size) -> Lump& {
                const Vec3 centre = AngleAxis(degrees, kForward) * Vec3(0, reach, z) * Vec3(1.08f, 0.95f, 1);
                return hair.Ball(centre + kUp * 0.03f, Vec3(0.115f, 0.16f, 0.105f) * size).Turn(0, 0, degrees);
            };
            // Runs from -136.5 to 136.5 degrees, with 0 at the top, which leaves a gap under the
            // chin.
            const float angle = 21.f * (i - 6.5f);
            // Three rows. The outer one leaves out both ends and has 12 locks. The front one has
            // 13, set half a step back so that they cover the gaps, from -126 to 126 degrees. The
            // last has 7 and goes all the way round the back of the head.
            if (i % 13 != 0) lock(angle, 0.47f, -0.13f, 1.08f);
            if (i > 0) lock(angle - 10.5f, 0.41f, 0.02f, 0.92f).Paint(species.accent.Lighter(0.1f));
            if (i % 2) lock(360.f * i / 14, 0.22f, -0.34f, 1.1f);
        }
        for (float lean : {-1.f, 1.f, 0.f})
            hair.Ball({0.095f * lean, 0.35f, 0.2f}, {0.07f, 0.125f - 0.025f * lean * lean, 0.07f})
                .Turn(-40, 0, 22 * lean)
                .Paint(species.accent.Lighter(0.1f));
        return hair.Build({.triangles = 3200, .cell = 0.014f, .occlusion = 0.45f, .colorTolerance = 1});
    case Hair::Wool: return Pompom(species.accent, {0.3f, 0.19f, 0.27f}, 24).At(0, 0.39f, 0.03f);
    case Hair::Horns:
        hair.Limb({0.11f, 0.33f, 0}, {0.145f, 0.48f, 0}, 0.042f, 0.03f).Paint(species.fur).Mirror();
        hair.Ball({0.15f, 0.51f, 0}, 0.058f).Mirror();
        // A ridge that runs from the crown down the back of the skull, 0.38 from its middle.
        for (float angle : {-5.f, -25.f, -45.f, -65.f, -85.f, -105.f})
            hair.Ball(AngleAxis(angle, kRight) * Vec3(0, 0.38f, 0), {0.04f, 0.065f, 0.065f});
        return hair.Build({.triangles = 800, .cell = 0.01f, .occlusion = 0.3f});
    default: return {};
    }
}

/// Labels and numbers the vertices of `rest`, and returns the blend shape that takes them to those of `target`.
std::function<void(Vertex&)> Morph(Mesh& rest, const Mesh& target, std::string_view name) {
    std::vector<Vertex> targets;
    const NameId label = Intern(name);
    for (size_t i = 0; i < rest.Surfaces.size(); ++i) {
        for (size_t j = 0; j < rest.Surfaces[i].vertices.size(); ++j) {
            Vertex& vertex = rest.Surfaces[i].vertices[j];
            vertex.label = label;
            // The number travels with the vertex in its uv, so the shape still finds its target
            // after `rest` has been merged into a larger mesh. This replaces the u that was there.
            vertex.uv.x = static_cast<float>(targets.size());
            targets.push_back(target.Surfaces.at(i).vertices.at(j));
        }
    }
    // Replaces the whole vertex, not just its position, so the targets must already be in the
    // pet's final space.
    return [label, targets](Vertex& vertex) {
        if (vertex.label == label) vertex = targets[RoundToInt(vertex.uv.x)];
    };
}

std::function<void(Vertex&)> DropJaw(float drop) {
    return [drop, jaw = Intern("Jaw")](Vertex& vertex) {
        // The mouth widens as it drops. With drop 0.06, a point at x 0.1 that is wholly on the jaw
        // moves 0.018 out, 0.06 down and 0.012 back. Points without jaw weight stay where they
        // are.
        vertex.position += Vec3(3 * vertex.position.x, -1, -0.2f) * drop * vertex.skin.WeightOf(jaw);
    };
}

/// Lifts the brows' inner ends by `inner` and their outer ends by `outer`, up the slope of the forehead.
std::function<void(Vertex&)> LiftBrows(float inner, float outer) {
    // The range 0.11 to 0.23 is close to what Brows covers at headSize 1, which is x 0.122 to
    // 0.232.
    return [=, brow = Intern("Brow")](Vertex& vertex) {
        if (vertex.label != brow) return;
        vertex.position +=
            Vec3(0, 1, -0.7f) * Lerp(inner, outer, InverseLerp(0.11f, 0.23f, std::abs(vertex.position.x)));
    };
}

} // namespace

// The bottom of the cheeks is 0.365 below the skull's middle, so this keeps it at 0.81 + neck
// whatever the head's size; a larger head grows upwards.
Vec3 HeadCentre(const Species& species) { return {0, 0.81f + species.neck + 0.365f * species.headSize, 0}; }

void AddHeadAndSkin(Model& pet, const Species& species, const Mesh& body) {
    const Mat4 place = Compose(HeadCentre(species), {}, Vec3(species.headSize));
    const auto placed = [&](Vec3 point) { return TransformPoint(place, point); };
    const Sculpt skull = Skull(species);
    const Smile smile(species);
    const Eye eye(species, skull);
    const Ear ear = EarOf(species);
    // Taken from the skull before it is hollowed, so the jaw and mouth bones are measured from the
    // outer surface.
    const Vec3 lips = FrontOf(skull, smile.Middle());

    pet.AddBone("Head", {0, 0.85f + species.neck, 0}, "Neck");
    pet.AddBone("Jaw", placed(lips + kToJawHinge), "Head");
    pet.AddBone("Mouth", placed(lips + kForward * 0.03f), "Head");
    for (const std::string side : {"L", "R"}) {
        const Vec3 flip(side == "L" ? -1 : 1, 1, 1);
        pet.AddBone("Ear" + side, placed(ear.root * flip), "Head");
        pet.AddBone("Eye" + side, placed(eye.Centre() * flip), "Head");
    }

    // Only the fur is built from the hollowed copy. The markings and the face are fitted to the
    // whole skull, since they would sink into the hollow otherwise.
    Sculpt hollowed = skull;
    smile.Hollow(hollowed);
    const Mesh fur = hollowed.Build({.triangles = 3000, .cell = 0.008f, .occlusion = 0.3f, .colorTolerance = 0.04f}) +
                     Markings(skull, species.accent, HeadSpots(species.marks));
    const Skin fixed = Skin::Of(Intern("Head")), hinged = Skin::Of(Intern("Jaw"));
    // Jaw weights go to the fur and the smile alone, while hair, nose and brows are bound to Head.
    // This happens before the head is placed, because JawShare measures in the head's own units.
    const Mesh head = (Furred(fur) + smile.Build(skull)).Edit([&](Vertex& vertex) {
        vertex.skin = Skin::Mix(fixed, hinged, smile.JawShare(vertex.position));
    }) + (Furred(HairOf(species)) + Snout(species, skull) + Brows(species, skull)).Bound("Head") +
                      Furred(ear.mesh).Bound("EarR").Mirrored();

    // Placed before Morph is called, and not const, because Morph writes labels and numbers into
    // it.
    Mesh eyes = eye.BuildPair(0).Transformed(place);
    const auto shut = Morph(eyes, eye.BuildPair(1).Transformed(place), "Eyes");
    Model::Part& skin = pet.Add("Skin", body + head.Transformed(place) + eyes);
    skin.lighter = kLighterShare;
    auto& shapes = skin.blendShapes;
    // Fills the list with functions that do nothing, since calling an empty std::function would
    // throw.
    shapes.assign(kShapeCount, [](Vertex&) {});
    shapes[kSadShape] = LiftBrows(0.025f, -0.012f);
    shapes[kSurprisedShape] = LiftBrows(0.03f, 0.03f);
    // Blinking and sleeping share the shut lids. sleepShape has to be below kShapeCount, as the
    // index is not checked.
    shapes[kBlinkShape] = shapes[species.sleepShape] = shut;
    shapes[kBiteShape] = DropJaw(0.06f);
    shapes[kGapeShape] = DropJaw(0.08f);
}

} // namespace chirpo::art::pets
