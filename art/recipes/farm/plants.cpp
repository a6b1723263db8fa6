// The nine crops: a bed of each at every stage, a bunch for the farm house, and a picture for its seed button.

#include "art/recipes/palette.h"

namespace chirpo::art {
namespace {

// The last stage. Stages run from 0, the sprout, to this one, and the shapes below are tuned to 1,
// 2 and 3, so raising it means revisiting their sizes and tests.
constexpr int kRipe = 3;
constexpr Color kStem = 0x58B848, kShoot = 0x9BE060;

/// Points up from its foot, then leans to one side.
Mesh Leaf(float length, float width, float lean, Color color = kLeaf) {
    return Ball({width * 0.3f, length / 2, width}, 6)
        .Gradient(color, color.Lighter(0.3f))
        .At(0, length / 2, 0)
        .Turn(0, 0, -lean);
}

Mesh Stem(float height, float radius = 0.028f, Color color = kStem) {
    return Cone(radius, height, radius * 0.8f, 5).Paint(color);
}

// Stage 0 of every crop; only the seed's colour tells them apart.
Mesh Sprout(Color seed) {
    return Ball({0.1f, 0.06f, 0.1f}, 8).Paint(seed) + Stem(0.14f) +
           Leaf(0.2f, 0.08f, 58, kShoot).Around(2).At(0, 0.12f, 0);
}

Mesh Beet(int stage) {
    // The root's radius is 0.1, 0.17 and 0.24 at stages 1 to 3. The leaves' height is worked out
    // from it, and their number grows from three to five.
    const float size = 0.07f * static_cast<float>(stage) + 0.03f;
    const Mesh leaf = Stem(0.2f, 0.022f, 0xC93A6E) + Leaf(0.22f + size, 0.07f + size / 4, 8).At(0, 0.12f, 0);
    const Mesh root = Ball(size, 12) + Cone(size * 0.45f, size * 0.7f, 0, 6).Turn(180, 0, 0).At(0, -size * 0.8f, 0);
    return root.Gradient(0x9C1F58, 0xE0427F).At(0, size * 0.7f, 0) +
           leaf.Turn(0, 0, -24).Around(2 + stage).Turn(0, 30, 0).At(0, size * 1.5f, 0);
}

Mesh Cob(Color kernels) {
    const Mesh cob = Ball({0.11f, 0.26f, 0.11f}, 10).Paint(kernels.Darker(0.12f));
    Mesh rows;
    // Five rings of seven kernels. The radius falls with the square of the row, 0.088 in the
    // middle, 0.08 and then 0.056 at the ends, to follow the cob's taper.
    for (int row = -2; row <= 2; ++row)
        rows += Ball(0.042f, 4).Paint(kernels).At(0.088f - 0.008f * row * row, 0.08f * row, 0).Around(7);
    return (cob + rows).At(0, 0.26f, 0) + Leaf(0.34f, 0.08f, 32).Around(2);
}

Mesh Corn(int stage) {
    const float height = 0.15f + 0.17f * static_cast<float>(stage);
    Mesh corn = Stem(height, 0.045f);
    // A turn of 170 degrees puts a leaf nearly opposite the last, and the missing 10 make the
    // leaves wind slowly round the stem.
    for (int i = 0; i <= stage; ++i) corn += Leaf(0.42f, 0.07f, 48).Turn(0, 170.f * i, 0).At(0, 0.06f + 0.13f * i, 0);
    // Stage 1 has no cob, stage 2 a small green one and the ripe stage a large yellow one.
    if (stage == 2) corn += Cob(kShoot).Scale(0.6f).At(0, height - 0.03f, 0);
    if (stage == kRipe) corn += Cob(0xFFD633).Scale(1.15f).At(0, height - 0.1f, 0);
    return corn;
}

Mesh Wheat(int stage) {
    const Color color = stage == kRipe ? Color(0xF5BE42) : stage == 2 ? Color(0xB9D65A) : kShoot;
    const float height = 0.2f + 0.13f * static_cast<float>(stage);
    Mesh stalk = Stem(height, 0.02f, color.Darker(0.1f)) +
                 Leaf(0.17f, 0.05f, 0, color).At(0, height + 0.08f * (stage - 1) * 1.4f - 0.03f, 0);
    // The ear grows by two pairs of grains a stage: none at 1, two pairs at 2 and four at 3. The
    // leaf above is raised with the stage too, so it stays on top of the ear.
    for (int i = 0; i < 2 * stage - 2; ++i)
        stalk += Ball({0.036f, 0.07f, 0.036f}, 4)
                     .Paint(color)
                     .Turn(0, 0, -35)
                     .At(0.042f, height - 0.05f + 0.08f * i, 0)
                     .Mirrored();
    // Three stalks in all: the upright one and a slightly smaller copy leaning to either side.
    return stalk + stalk.Scale(0.9f).Turn(0, 0, 19).Mirrored();
}

struct Bloom {
    Color petal, heart;
    int petals;
    /// Half a petal's length and width.
    Vec2 size;
    /// How far the petals close into a cup, in degrees.
    float cup;
};

Mesh Blossom(const Bloom& bloom, int stage) {
    const float height = 0.15f + 0.18f * static_cast<float>(stage);
    const Mesh plant = Stem(height) + Leaf(0.2f + 0.06f * stage, 0.09f, 52).Around(2).At(0, 0.06f, 0);
    // Before it is ripe the flower is a bud, 1.4 times the base size at stage 1 and 2.2 times at
    // stage 2. It starts from the stem's green and shows the petal's colour from stage 2.
    if (stage < kRipe)
        return plant + Ball(Vec3(0.04f, 0.055f, 0.04f) * (0.6f + 0.8f * stage), 8)
                           .Gradient(stage == 1 ? kStem : bloom.petal.Darker(0.1f), bloom.petal)
                           .At(0, height + 0.04f, 0);
    // The petal is moved out first, so that x = 0 is its inner end and the paint can shade by
    // distance: darkest there, lightest from x = 0.25 on.
    const Mesh petal = Ball({bloom.size.x, 0.035f, bloom.size.y}, 6).At(bloom.size.x, 0, 0).Paint([&](Vec3 p) {
        return Lerp(bloom.petal.Darker(0.12f), bloom.petal.Lighter(0.15f), Clamp01(p.x * 4));
    });
    // The turn raises the petal's outer end by the cup's angle. It has to come before the copies
    // are spread round the heart, so that they all close inwards.
    const Mesh head = petal.Turn(0, 0, bloom.cup).At(0.05f, 0, 0).Around(bloom.petals) +
                      Ball({0.1f, 0.06f, 0.1f}, 8).Paint(bloom.heart).At(0, 0.04f, 0);
    // Flat flowers are tipped 48 degrees to face the viewer. A deep cup, here the red one at 70,
    // is tipped only 12, so that its side is seen.
    return plant + head.Turn(bloom.cup > 45 ? -12 : -48, 0, 0).At(0, height, -0.03f);
}

// `color` is for the seed in the sprout. `grown` is called with stages 1 to kRipe; stage 0 goes to
// Sprout instead.
struct Kind {
    std::string name;
    Color color;
    std::function<Mesh(int stage)> grown;
};

// The petal's colour doubles as the seed's. The bloom is captured by copy, since the function
// outlives this call.
Kind Flowering(std::string name, Bloom bloom) {
    return {std::move(name), bloom.petal, [bloom](int stage) { return Blossom(bloom, stage); }};
}

/// Copies of a plant, each nodding in the breeze.
Model Planted(const Mesh& plant, const std::vector<Vec3>& places, float fan) {
    Model bed;
    Clip& breeze = bed.AddLoop("idle", 3);
    for (const Vec3& at : places) {
        const std::string name = "Plant" + std::to_string(bed.Parts.size());
        // The place is given twice, to put the plant there and to make its foot the point it sways
        // about.
        bed.Add(name, plant.Turn(0, at.x * 25, -at.x * fan).At(at), at);
        breeze.Layer([name, at](float t) {
            // A swing of 4 degrees either way, once in the loop's 3 seconds, so the ends meet. The
            // place shifts the phase, which keeps the plants from swaying in step.
            return Pose{{name, {.turn = {0, 0, 4 * std::sin(2 * kPi * t / 3 + 2 * at.x + at.z)}}}};
        });
    }
    return bed;
}

const Recipes kPlants([](Book& book) {
    const std::vector<Kind> kinds{{"beets", 0xC93A6E, Beet},
                                  {"corn", 0xFFD633, Corn},
                                  {"wheat", 0xF5BE42, Wheat},
                                  Flowering("orange", {0xFF8F2A, 0xFFE45C, 8, {0.11f, 0.08f}, 15}),
                                  Flowering("pink", {0xFF8FBF, 0xFFE45C, 5, {0.125f, 0.115f}, 12}),
                                  Flowering("purple", {0xA070F5, kCream, 6, {0.14f, 0.075f}, 25}),
                                  Flowering("red", {0xF5402F, kSun, 5, {0.19f, 0.12f}, 70}),
                                  Flowering("white", {0xFFFDF5, kSun, 10, {0.125f, 0.045f}, 8}),
                                  Flowering("yellow", {0xFFD92E, 0x8A5428, 11, {0.125f, 0.055f}, 5})};
    for (const Kind& kind : kinds) {
        const std::string name = "farm/" + kind.name;
        // Four models for a crop, named by stage, such as "farm/corn0" to "farm/corn3". `kind` and
        // `stage` are copied into the function because it outlives both loops.
        for (int stage = 0; stage <= kRipe; ++stage)
            book.AddModel(name + std::to_string(stage), [kind, stage] {
                // Three plants stand in the far row and two in the near one, so that the near ones
                // show between those behind.
                return Planted((stage ? kind.grown(stage) : Sprout(kind.color)).Scale(1.1f),
                               {{-0.62f, 0.26f, 0.4f},
                                {0, 0.26f, 0.4f},
                                {0.62f, 0.26f, 0.4f},
                                {-0.34f, 0.26f, -0.4f},
                                {0.34f, 0.26f, -0.4f}},
                               0);
            });
        book.AddModel(
            name + "_bunch",
            [kind] {
                return Planted(kind.grown(kRipe), {{-0.3f, 0.1f, -0.05f}, {0, 0.2f, 0.1f}, {0.3f, 0.1f, -0.05f}}, 35);
            },
            {.yaw = 0});
        // Only these three have a card, and the beets' card goes by another name than their
        // models.
        if (kind.name == "corn" || kind.name == "wheat" || kind.name == "beets")
            book.AddModel("cards/farm/" + std::string(kind.name == "beets" ? "beetroot" : kind.name), [kind] {
                return Planted(kind.grown(kRipe), {{-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}}, 30);
            });
        book.AddPicture(name + "_icon", [kind] {
            const Mesh plant = kind.grown(kRipe);
            // The frame starts at y = 0.36, which leaves the foot of the plant out, and ends at
            // the plant's own top, so crops of different heights fit. Beets keep the photo's own
            // framing.
            PhotoDef photo{.yaw = 0};
            // A beet is known by its root, the others by their heads.
            if (kind.name != "beets") photo.frame = Bounds{{-0.32f, 0.36f, -0.1f}, {0.32f, plant.Extent().max.y, 0.1f}};
            return Photo(plant, photo);
        });
    }
});

} // namespace
} // namespace chirpo::art
