// The kitchen's oven, juicer and dairy: what goes in, what comes out, and how they move and sound.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

constexpr Color kSteel = 0xD5DEE8, kSoot = 0x4A4258, kCrust = 0xE9A94F;

/// A machine's foot, with a saucer in front for its product.
Mesh Foot(Color color) {
    // The foot's top is at y = 0.08, where the bodies of all three machines begin. The saucer
    // starts at 0.075 so that it is sunk into the foot.
    return Box({0.92f, 0.08f, 1.05f}, 0.035f).Paint(color).At(0, 0.04f, -0.16f) +
           Cylinder(0.23f, 0.025f).Paint(kCream).At(0, 0.075f, -0.42f);
}

// `apart` is measured from the middle to one eye, so 0.17 puts the eyes 0.34 from each other.
// Mirroring comes last, which moves the glint outwards in both eyes.
Mesh Eyes(float apart) {
    return (Ball({0.075f, 0.09f, 0.035f}, 12) + Ball({0.048f, 0.06f, 0.025f}, 10).Paint(kSoot).At(0, 0, -0.02f) +
            Ball(0.016f, 6).Unlit().At(0.012f, 0.025f, -0.042f))
        .At(apart, 0, 0)
        .Mirrored();
}

Mesh Smile() {
    return Sweep(Curve({{-0.07f, 0.02f, 0}, {0, -0.02f, 0}, {0.07f, 0.02f, 0}}), 0.014f, 0.014f, 6).Paint(kSoot);
}

Mesh Funnel(Color color) {
    // The profile climbs the outer wall to the lip and comes back down inside to a floor at 0.06.
    // The underside is open, so the funnel's foot has to be sunk into a body, as it is at y = 0.86
    // under a top of 0.88.
    return Lathe({{0.1f, 0}, {0.12f, 0.08f}, {0.28f, 0.24f}, {0.25f, 0.25f}, {0, 0.06f}}).Paint(color).Glossy();
}

/// The body breathes at rest. At work it shakes while `busy` moves the rest, then hops and serves.
void AddWork(Model& model, const std::function<Pose(float seconds, float effort)>& busy) {
    // The body gets thinner as it gets taller: 0.985 * 1.03 * 0.985 is about 1, so it seems to
    // keep its volume.
    model.AddLoop("idle", 2).Key(1, {{"Body", {.scale = {0.985f, 1.03f, 0.985f}}}});
    // The empty key at 2.5 s holds the keyed pose at rest while the layer does the shaking. The
    // squash at 2.8 s and the hop at 3 s follow as the shake dies down, and the last key
    // overshoots a little before it settles. `busy` is captured by value because the clip keeps
    // the layer after this function has returned.
    model.AddClip("making", 3.4f)
        .Key(2.5f, {})
        .Key(2.8f, {{"Body", {.scale = {1.12f, 0.84f, 1.12f}}}})
        .Key(3, {{"Body", {.move = {0, 0.1f, 0}, .scale = {0.93f, 1.12f, 0.93f}}}})
        .Key(3.4f, {}, Ease::OutBack)
        .Layer([busy](float t) {
            // Effort rises over the first 0.4 s and falls from 2.3 s to 2.7 s, as the second step
            // has its edges reversed. At 0.2 s and at 2.5 s it is one half.
            const float effort = SmoothStep(0, 0.4f, t) * SmoothStep(2.7f, 2.3f, t);
            const Joint shake{.turn = {0, 0, 3.5f * std::sin(t * 24)}, .scale = Vec3(1 + 0.03f * std::sin(t * 13))};
            // Only the shake is faded here. What `busy` returns is added as it is, so each machine
            // must use `effort` itself or come to a stop in a pose that looks like rest.
            return Pose{{"Body", shake}} * effort + busy(t, effort);
        })
        .Raise(0.05f, "StartMaing")
        .Raise(0.6f, "MakingLoop")
        .Raise(2.4f, "MakingEndBefore")
        .Raise(3.1f, "MakingEnd")
        .Raise(3.2f, "ShowFinish");
}

Model Oven() {
    Model oven = Foot(kSun);
    oven.Add("Body", Box({0.8f, 0.8f, 0.52f}, 0.14f, 2).Paint(kCoral).Glossy().At(0, 0.48f, 0.08f) +
                         Box({0.56f, 0.32f, 0.06f}, 0.028f).Paint(kCream).At(0, 0.32f, -0.18f) +
                         Box({0.46f, 0.23f, 0.02f}, 0.008f).Gradient(0xFF8A2A, 0xFFD98A).Unlit().At(0, 0.32f, -0.21f) +
                         Eyes(0.17f).At(0, 0.68f, -0.18f) + Smile().At(0, 0.57f, -0.185f));
    // The pivot is the funnel's own foot, so the stretching in the layer below goes upwards from
    // the body. With "Body" as its parent, the funnel also shakes and hops along.
    oven.Add("Funnel", Funnel(kSun).At(0, 0.86f, 0.08f), {0, 0.86f, 0.08f}, "Body");
    const Vec3 hub(0.43f, 0.55f, 0.05f);
    // The hub is both the cog's place and its pivot; with any other pivot the cog would swing
    // round instead of spinning.
    oven.Add("Cog", Extrude(StarOutline(0.16f, 8, 0.72f), 0.07f).Paint(kSky).At(hub), hub, "Body");
    // The cog makes exactly three turns (1080 degrees) and stops at 2.7 s, so it ends as it began
    // and needs no effort to fade it.
    AddWork(oven, [](float t, float effort) {
        return Pose{{"Cog", {.turn = {0, 0, -1080 * SmoothStep(0, 2.7f, t)}}},
                    {"Funnel", {.scale = {1, 1 + 0.3f * effort * std::sin(t * 16), 1}}}};
    });
    return oven;
}

Model Juicer() {
    Model juicer = Foot(kLeaf);
    juicer.Add("Body", Box({0.72f, 0.52f, 0.52f}, 0.12f, 2).Paint(kGrass).Glossy().At(0, 0.34f, 0.08f) +
                           Eyes(0.16f).At(0, 0.43f, -0.18f) + Smile().At(0, 0.31f, -0.185f) +
                           (Cone(0.22f, 0.48f, 0.31f).Paint(0xD8F4FF).Glass() +
                            Torus(0.31f, 0.03f).Paint(kSun).At(0, 0.48f, 0) + Torus(0.23f, 0.035f).Paint(kSun) +
                            Sweep(Curve({{0.3f, 0.42f, 0}, {0.44f, 0.34f, 0}, {0.4f, 0.16f, 0}, {0.25f, 0.1f, 0}}),
                                  0.03f, 0.03f)
                                .Paint(kSun))
                               .At(0, 0.6f, 0.08f));
    // The jug stands on the body's top, 0.34 + 0.52 / 2 = 0.6. Juice and blades share this pivot,
    // so the juice grows from the jug's floor and the blades turn about its axis.
    const Vec3 bottom(0, 0.6f, 0.08f);
    juicer.Add("Juice", Cone(0.2f, 0.09f, 0.23f).Named("Juice").At(bottom), bottom, "Body");
    // At 0.12 above the floor the blades are clear of the resting juice, which is 0.09 deep, and
    // go under as it rises.
    juicer.Add("Blades", Box({0.36f, 0.02f, 0.06f}, 0.008f, 0).Paint(kSteel).At(bottom + kUp * 0.12f), bottom, "Body");
    // At full effort the juice is scaled by 3.6 to 4.4, a depth of 0.32 to 0.40, which stays below
    // the jug's rim at 0.48. The blades make six whole turns, so they too stop where they started.
    AddWork(juicer, [](float t, float effort) {
        return Pose{
            {"Blades", {.turn = {0, 2160 * SmoothStep(0, 2.7f, t), 0}}},
            {"Juice", {.scale = {1 + 0.08f * effort, 1 + effort * (3 + 0.4f * std::sin(t * 19)), 1 + 0.08f * effort}}}};
    });
    return juicer;
}

Model Dairy() {
    Model dairy = Foot(kSky);
    const Mesh muzzle = Ball({0.25f, 0.14f, 0.1f}).Paint(kPink) +
                        Ball({0.025f, 0.032f, 0.02f}, 8).Paint(kSoot).At(0.09f, 0.04f, -0.085f).Mirrored() +
                        Smile().At(0, -0.045f, -0.095f);
    dairy.Add("Body",
              Box({0.76f, 0.8f, 0.52f}, 0.16f, 2).Glossy().At(0, 0.48f, 0.08f) +
                  Ball({0.15f, 0.15f, 0.03f}).Paint(kInk).At(0.15f, 0.66f, -0.165f) +
                  Ball({0.11f, 0.08f, 0.03f}).Paint(kInk).At(-0.17f, 0.26f, -0.165f) +
                  Eyes(0.15f).At(0, 0.68f, -0.19f) + muzzle.At(0, 0.48f, -0.18f) +
                  Cone(0.055f, 0.2f, 0.015f, 10).Paint(kSun).Turn(0, 0, -30).At(0.28f, 0.82f, 0.03f).Mirrored() +
                  Funnel(kSky).At(0, 0.86f, 0.08f));
    // The pivot lies just inside the body's side at 0.38, while the ear's middle is at 0.46, so
    // the ear flaps from its inner end. The left ear needs the same pivot with x negated.
    const Vec3 root(0.36f, 0.7f, 0);
    const Mesh ear =
        Ball({0.13f, 0.07f, 0.04f}, 10).Paint(kInk) + Ball({0.08f, 0.04f, 0.02f}, 8).Paint(kPink).At(0, 0, -0.03f);
    dairy.Add("EarR", ear.At(0.46f, 0.7f, 0), root, "Body");
    dairy.Add("EarL", ear.At(-0.46f, 0.7f, 0), root * Vec3(-1, 1, 1), "Body");
    AddWork(dairy, [](float t, float effort) {
        // Only the right ear is posed; mirroring the pose supplies the left one, so the two beat
        // together.
        return Pose{{"EarR", {.turn = {0, 0, 35 * effort * std::sin(t * 15)}}}}.Mirrored();
    });
    return dairy;
}

// Products stand on y = 0.

Model Pie() {
    // Sixteen balls on a ring of radius 0.2 are about 0.079 apart and 0.084 across, so they just
    // overlap into a closed crust.
    return Cone(0.16f, 0.1f, 0.22f).Paint(kCrust) + Ball({0.2f, 0.07f, 0.2f}).Paint(kRed).Glossy().At(0, 0.1f, 0) +
           Ball(0.042f, 8).Paint(kCrust).At(0.2f, 0.11f, 0).Around(16) +
           Ball({0.08f, 0.06f, 0.08f}, 10).Paint(kCream).At(0, 0.18f, 0) +
           Ball(0.04f, 10).Paint(kRed).Glossy().At(0, 0.26f, 0);
}

Model Juice() {
    return Cone(0.1f, 0.28f, 0.14f).Named("Juice").Glossy() + Torus(0.14f, 0.016f).At(0, 0.28f, 0) +
           Sweep({{0, 0.25f, 0}, {0.05f, 0.42f, 0}, {0.15f, 0.46f, 0}}, 0.018f, 0.018f).Paint(kSky) +
           Extrude(StarOutline(0.06f), 0.02f).Paint(kCream).At(0, 0.15f, -0.125f);
}

Model Milk() {
    // The profile starts and ends on the axis, which closes the bottle. The blue band is 0.004
    // wider than the glass and ends at 0.17, below the shoulder that starts at 0.2.
    return Lathe({{0, 0}, {0.12f, 0}, {0.12f, 0.2f}, {0.065f, 0.29f}, {0.065f, 0.34f}, {0, 0.34f}}).Glossy() +
           Cylinder(0.124f, 0.12f).Paint(kSky).At(0, 0.05f, 0) + Cylinder(0.075f, 0.045f).Paint(kRed).At(0, 0.33f, 0) +
           Extrude(HeartOutline(0.04f), 0.02f).At(0, 0.11f, -0.122f);
}

// Ingredients are centred, and a little under a unit wide.

Model Dish() {
    return (Flat(CircleOutline(0.5f, 32)).Paint(0xFFE9B8).At(0, 0, -0.01f) + Flat(CircleOutline(0.55f, 32))).Unlit();
}

Model Egg() {
    // Width shrinks with height: x is multiplied by 0.85 at the top (y = 0.37) and by 1.15 at the
    // bottom. Depth is left alone, so the egg shape shows from the front.
    return Ball({0.28f, 0.37f, 0.28f})
        .Warp([](Vec3 p) { return p * Vec3(1 - p.y * 0.4f, 1, 1); })
        .Paint(0xE8A874)
        .Glossy();
}

Model Flour() {
    return Box({0.56f, 0.56f, 0.3f}, 0.1f, 2).Paint(kSky).At(0, -0.08f, 0) +
           Ball({0.24f, 0.18f, 0.12f}).At(0, 0.2f, 0) + Flat(CircleOutline(0.17f)).At(0, -0.08f, -0.155f) +
           Ball({0.04f, 0.03f, 0.02f}, 6).Paint(kCrust).At(0.035f, -0.08f, -0.16f).Mirrored().Row(4, {0, 0.06f, 0});
}

Model Grape() {
    Mesh bunch = Rod({0, 0.2f, 0}, {0.06f, 0.42f, 0}, 0.03f).Paint(kLeaf);
    // Row 1 has one grape at y = -0.26 and row 3 has three at 0.14, so the bunch narrows
    // downwards.
    for (int row = 1; row <= 3; ++row)
        bunch += Ball(0.135f, 12).Paint(0x9A55E8).Glossy().Row(row, {0.22f, 0, 0}).At(0, 0.2f * row - 0.46f, 0);
    return bunch;
}

Model Lemon() {
    return (Ball({0.35f, 0.27f, 0.27f}) + Ball(0.08f, 8).At(0.33f, 0, 0).Mirrored())
               .Paint(0xFFD81F)
               .Glossy()
               .Turn(0, 0, 25) +
           Ball({0.14f, 0.06f, 0.02f}, 8).Paint(kLeaf).At(0.2f, 0.29f, -0.1f);
}

// foods.h declares another Watermelon(), which returns a Mesh. The unnamed namespace keeps this
// one local, so the two do not clash.
Model Watermelon() {
    const auto half = [](float radius, float depth, Color color) {
        Outline arc;
        // Thirteen points, 15 degrees apart, run from the left through the bottom to the right;
        // the closing edge is the flat cut.
        for (int i = 0; i <= 12; ++i) arc.push_back(Vec2(-std::cos(i * kPi / 12), -std::sin(i * kPi / 12)) * radius);
        return Extrude(arc, depth).Paint(color);
    };
    // Each smaller half is 0.02 thicker, so it stands 0.01 proud of the one around it on both
    // faces and every colour shows.
    return (half(0.44f, 0.12f, kLeaf) + half(0.39f, 0.14f, kCream) + half(0.35f, 0.16f, 0xFF5468) +
            Ball({0.02f, 0.035f, 0.01f}, 6).Paint(kSoot).At(0, -0.14f, -0.085f).Row(3, {0.16f, 0, 0}))
        .At(0, 0.16f, 0);
}

Model Sheaf(Color color) {
    Mesh sheaf = Ball({0.13f, 0.06f, 0.1f}, 10).Paint(kRed);
    // Seven stalks are turned from -33 to 33 degrees about the origin, where the red tie is. They
    // reach 0.2 below it, so they cross there and spread both ways.
    for (int i = -3; i <= 3; ++i)
        sheaf += Sweep({{0, -0.2f, 0}, {0, 0.55f, 0}}, 0.045f, 0.02f, 6)
                     .Gradient(color, color.Lighter(0.2f))
                     .Turn(0, 0, 11.f * i);
    return sheaf.At(0, -0.15f, 0);
}

Model Clover() {
    return Extrude(HeartOutline(0.18f), 0.05f).Paint(kGrass).At(0, 0.2f, 0).Around(4, kForward) +
           Rod({0, 0, 0.05f}, {0.28f, -0.36f, 0.05f}, 0.025f).Paint(kLeaf);
}

Model Corn() {
    // Eight kernels make a ring and seven rings are stacked 0.095 apart. Kernels are 0.12 across,
    // so the rings overlap and no core is needed.
    return (Ball(0.06f, 6).Paint(kSun).At(0.1f, 0.03f, 0).Around(8).Row(7, {0, 0.095f, 0}) +
            Ball({0.08f, 0.28f, 0.17f}, 10).Paint(kLeaf).Turn(0, 0, -22).At(0.14f, -0.14f, 0).Mirrored())
        .Turn(0, 0, -20);
}

Audio Motor(float hz, float wobble) {
    // Both sounds have the same length and no decay, so the loop does not dip where it starts
    // again. The filter and the hiss follow the pitch: 110 Hz gives 660 and 880.
    return (Tone({.wave = Wave::Saw, .hz = hz, .seconds = 1.05f, .decay = 0, .vibrato = 0.08f, .vibratoHz = wobble})
                .LowPass(hz * 6) +
            Hiss({.hz = hz * 8, .seconds = 1.05f, .decay = 0}).Gain(0.25f))
        .Looped();
}

Audio Glugs(int count, float hz, float rise) {
    Audio glugs;
    // Each glug slides up an octave and lasts 0.1 s of its 0.11 s slot. A negative `rise` works
    // too: 300 with -40 starts the glugs at 300, 260 and 220 Hz.
    for (int i = 0; i < count; ++i)
        glugs += Tone({.hz = {hz + rise * i, 2 * (hz + rise * i)}, .seconds = 0.1f}).At(0.11f * i);
    return glugs;
}

const Recipes kMachines([](Book& book) {
    const std::pair<const char*, Model (*)()> models[] = {
        {"oven", Oven},     {"juicer", Juicer}, {"dairy", Dairy},
        {"dish", Dish},     {"egg", Egg},       {"flour", Flour},
        {"grape", Grape},   {"lemon", Lemon},   {"watermelon", Watermelon},
        {"clover", Clover}, {"corn", Corn}};
    for (const auto& [name, make] : models) book.AddModel(std::string("machines/") + name, make);
    book.AddModel("machines/grass", [] { return Sheaf(kLeaf); });
    // The hay's colour is written again for "cards/farm/hay", so the two have to be changed
    // together.
    book.AddModel("machines/hay", [] { return Sheaf(0xE0A020); });
    book.AddModel("machines/pie", Pie, PhotoDef{});
    book.AddModel("machines/juice", Juice, PhotoDef{});
    book.AddModel("machines/milk", Milk, PhotoDef{});
    book.AddModel("cards/farm/egg", Egg);
    book.AddModel("cards/farm/milk", Milk, PhotoDef{});
    book.AddModel("cards/farm/hay", [] { return Sheaf(0xE0A020); });

    book.AddSound("machines/rumble", [] { return Motor(110, 6); });
    book.AddSound("machines/whirr", [] { return Motor(220, 12); });
    // The ninth glug ends at 0.98 s, inside the motor's 1.05 s, so the glugs do not lengthen the
    // loop.
    book.AddSound("machines/churn", [] { return (Motor(90, 3).Gain(0.3f) + Glugs(9, 200, 8)).Looped(); });
    book.AddSound("machines/chop", [] { return Hiss({.hz = {2500, 700}, .seconds = 0.4f}) + Glugs(3, 300, -40); });
    book.AddSound("machines/pour", [] { return Glugs(7, 260, 45); });
    book.AddSound("machines/ding", [] { return Chimes("E6 E6", 0.18f, 0.8f); });
    book.AddSound("machines/yum", [] { return Chimes("C5 E5 G5 C6"); });
    book.AddSound("machines/moo", [] {
        return Voice({.hz = {150, 190, 140}, .vowels = "muou", .seconds = 0.6f, .throat = 0.9f});
    });
});

} // namespace
} // namespace chirpo::art
