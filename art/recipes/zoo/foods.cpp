// What the zoo's visitors eat, in the order of the animals that they bring. Each is a small heap on y = 0, about a
// third of a unit across, and has a picture of itself for the shop.

#include "art/recipes/care/foods.h"

namespace chirpo::art {
namespace {

constexpr Color kStraw = 0xF5CE62, kBamboo = 0x8ED65A, kMeat = 0xE0605A;

Mesh Bananas() { return Banana().Turn(0, 20, 0) + Banana().Turn(0, -40, 12).At(0.05f, 0.02f, 0.06f); }

Mesh Hay() {
    // The two bands are 0.01 taller and deeper than the bale, so they stand out 0.005 from its
    // faces instead of sharing a plane with them.
    Mesh bale = Box({0.34f, 0.2f, 0.24f}, 0.05f).Paint(kStraw).At(0, 0.1f, 0) +
                Box({0.02f, 0.21f, 0.25f}, 0.005f, 0).Paint(0xC98A4B).Row(2, {0.16f, 0, 0}).At(0, 0.1f, 0);
    // The fixed seed gives the same straws each time the bale is made.
    Rng rng(3);
    for (int i = 0; i < 14; ++i)
        bale += Rod({0, 0, 0}, {rng.Range(-0.07f, 0.07f), 0.08f, rng.Range(-0.04f, 0.04f)}, 0.006f, 3)
                    .Paint(0xFFE08A)
                    .At(rng.Range(-0.15f, 0.15f), 0.19f, rng.Range(-0.1f, 0.1f));
    return bale;
}

Mesh Melons() { return Watermelon().Turn(0, 30, 0) + Watermelon().Turn(0, -50, 0).At(0.08f, 0, 0.08f); }

Mesh Apples() {
    return Apple().Scale(0.75f).At(-0.1f, 0, 0) + Apple().Scale(0.75f).Turn(0, 70, 0).At(0.1f, 0, 0.02f) +
           Apple().Scale(0.7f).Turn(0, 140, 0).At(0, 0.16f, 0.01f);
}

Mesh Meat() {
    const Mesh bone = Rod({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.03f, 10) + Ball(0.045f, 10).At(0.21f, 0.03f, 0).Mirrored() +
                      Ball(0.045f, 10).At(0.21f, -0.03f, 0).Mirrored();
    Sculpt meat(kMeat, 0.04f);
    meat.Ball({0, 0, 0}, {0.14f, 0.1f, 0.1f});
    meat.Ball({0.06f, 0.04f, -0.02f}, {0.08f, 0.06f, 0.09f}).Paint(0xF28A80);
    // The bone is painted before the meat joins it, so its cream doesn't cover the meat's two
    // reds. Scaling comes before the lift, which therefore stays 0.08.
    return (bone.Paint(kCream) + meat.Build({.triangles = 400}))
        .Glossy(0.4f)
        .Turn(0, 25, 0)
        .Scale(0.7f)
        .At(0, 0.08f, 0);
}

Mesh Bamboo() {
    Mesh bamboo;
    for (int i = 0; i < 3; ++i) {
        Mesh cane = Cylinder(0.035f, 0.42f, 0.008f, 10).Gradient(0x6DBE45, kBamboo);
        // Rings at 0.105, 0.21 and 0.315 split the cane's 0.42 into quarters.
        for (int ring = 1; ring < 4; ++ring)
            cane += Torus(0.037f, 0.009f, 10, 4).Paint(0x5AA838).At(0, 0.105f * ring, 0);
        // Turning after the move swings the leaf round the cane's axis, to 0, 60 and 120 degrees.
        cane += Ball({0.08f, 0.012f, 0.03f}, 8).Paint(0x4FB043).At(0.07f, 0.36f, 0).Turn(0, 60.f * i, 0);
        // The cane is tipped nearly flat first and only then fanned out by -25, 0 or 25 degrees.
        // The middle one lies at 0.1, over the other two at 0.04.
        bamboo += cane.Turn(0, 0, 80).Turn(0, -25 + 25.f * i, 0).At(0.2f, 0.04f + 0.06f * (i == 1), 0.07f * (i - 1));
    }
    return bamboo;
}

Mesh Cactus() {
    Sculpt cactus(0x5DBF5A, 0.035f);
    cactus.Limb({0, 0.05f, 0}, {0, 0.3f, 0}, 0.08f, 0.075f);
    cactus.Limb({0.05f, 0.15f, 0}, {0.13f, 0.17f, 0}, 0.04f, 0.04f).Mirror();
    // The elbows are mirrored but the upright arms are not, so that one reaches 0.26 and the other
    // 0.22.
    cactus.Limb({0.13f, 0.17f, 0}, {0.13f, 0.26f, 0}, 0.04f, 0.035f);
    cactus.Limb({-0.13f, 0.17f, 0}, {-0.13f, 0.22f, 0}, 0.04f, 0.035f);
    Mesh pot = Lathe({{0, 0}, {0.1f, 0}, {0.12f, 0.1f}, {0.105f, 0.1f}, {0, 0.09f}}, 16).Paint(kCoral);
    // The lift of 0.04 puts the stem's lower end at 0.09, level with the middle of the pot's
    // filling.
    return pot + cactus.Build({.triangles = 500}).At(0, 0.04f, 0) +
           Ball(0.035f, 8).Paint(kPink).Row(2, {0.03f, 0, 0}).At(0, 0.42f, 0);
}

Mesh Carrots() {
    return Carrot().Scale(0.85f) + Carrot().Scale(0.85f).Turn(0, 60, 0).At(0.04f, 0.03f, 0.05f) +
           Carrot().Scale(0.8f).Turn(0, -70, 0).At(-0.02f, 0.05f, -0.06f);
}

Mesh Fishes() { return Fish().Turn(0, 30, 0) + Fish().Turn(0, -40, 8).At(0.05f, 0.06f, 0.04f); }

const Recipes kZooFoods([](Book& book) {
    // Keep this in step with AllBeasts: entry 5 is bamboo, and index 5 there is the panda.
    const std::pair<const char*, Mesh (*)()> foods[] = {
        {"bananas", Bananas}, {"hay", Hay},       {"watermelon", Melons}, {"apples", Apples}, {"meat", Meat},
        {"bamboo", Bamboo},   {"cactus", Cactus}, {"carrots", Carrots},   {"fish", Fishes}};
    for (const auto& [name, make] : foods)
        book.AddModel(std::string("zoo/food_") + name, make, {.width = 160, .height = 160, .yaw = 200, .pitch = 20});
});

} // namespace
} // namespace chirpo::art
